#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Asks for a file name through the file dialog, suggesting `fileName` in the documents folder
// (or the home folder where there is none), and saves `bytes` there whole or not at all; a
// failure leaves any earlier file of that name as it was and is reported in one warning naming
// the file and the reason. True when the file was written.
bool SaveCsvFile(QWidget *parent, const QString &caption, const QString &fileName, const QByteArray &bytes);
