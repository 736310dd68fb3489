#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Asks for a file name through the file dialog, suggesting `fileName` in the documents folder
// (or the home folder where there is none), and writes `bytes` there. The file is written beside the target and put in place only when
// complete, so a failure leaves any earlier file of that name as it was; it is reported in a
// warning naming the file and the reason. True when the file was written.
bool SaveCsvFile(QWidget *parent, const QString &caption, const QString &fileName, const QByteArray &bytes);
