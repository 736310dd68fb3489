#pragma once

#include "platform/widgets/test_seam.h"

#include <QList>
#include <QStandardPaths>
#include <QString>

class QWidget;

// The program's file dialogs. A test installs a FileDialog::Recorder, which records each
// request and answers it, so no window appears.
class FileDialog
{
public:
    struct Request
    {
        QString caption;
        QString suggestedName; // a full path
        QString filter;
        QString defaultSuffix;
    };

    // The chosen file name, or an empty text when the user cancelled.
    static QString getSaveFileName(QWidget *parent, const Request &request);
    // The same for a file to open, which must exist; `suggestedName` is the folder to start in.
    static QString getOpenFileName(QWidget *parent, const Request &request);

    // Where a save dialog proposes `fileName`: in the user's folder of that kind (documents,
    // unless another is named) where it exists, else in the home folder, so that accepting the
    // proposal saves.
    static QString proposedPath(const QString &fileName,
                                QStandardPaths::StandardLocation kind = QStandardPaths::DocumentsLocation);

    // Recorders nest: the innermost one records. An empty answer, or none left, is a cancel,
    // unless the recorder accepts what each dialog proposes once its answers are used up.
    class Recorder : public SeamStandIn<Recorder>
    {
    public:
        QList<Request> requests;
        QList<QString> answers;
        bool acceptProposals = false;
    };
};
