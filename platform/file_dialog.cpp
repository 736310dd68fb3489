/*
 * Asks for the name to save under, through Qt's file dialog or, while a recorder is current, from
 * its prepared answers without opening a window.
 */
#include "platform/file_dialog.h"

#include <QFileDialog>

QString FileDialog::getSaveFileName(QWidget *parent, const Request &request)
{
    if (Recorder *recorder = Recorder::current()) {
        recorder->requests.append(request);
        // Once the answers run out the result is empty, the same as for a cancelled dialog.
        return recorder->answers.isEmpty() ? QString() : recorder->answers.takeFirst();
    }

    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
