/*
 * Asks for a file to save or open through Qt's dialog, or takes the reply from the current
 * Recorder. Either way the caller gets a path, or an empty string when nothing was chosen.
 */
#include "platform/widgets/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

QString FileDialog::getSaveFileName(QWidget *parent, const Request &request)
{
    if (Recorder *recorder = Recorder::current()) {
        recorder->requests.append(request);
        // Queued answers come before acceptProposals, so a queued empty one still cancels.
        if (!recorder->answers.isEmpty())
            return recorder->answers.takeFirst();
        return recorder->acceptProposals ? request.suggestedName : QString();
    }

    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    // Added when the typed name has no suffix: with "txt", "notes" comes back as "notes.txt".
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString FileDialog::getOpenFileName(QWidget *parent, const Request &request)
{
    if (Recorder *recorder = Recorder::current()) {
        recorder->requests.append(request);
        // The suggested name is a folder here, not a file to return, so acceptProposals plays no
        // part.
        return recorder->answers.isEmpty() ? QString() : recorder->answers.takeFirst();
    }

    QFileDialog dialog(parent, request.caption, request.suggestedName, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString FileDialog::proposedPath(const QString &fileName, QStandardPaths::StandardLocation kind)
{
    // The desktop names such a folder even where none was ever made.
    const QString preferred = QStandardPaths::writableLocation(kind);
    // An empty path must be ruled out first, because QDir takes it as the current directory, which
    // exists.
    const QDir folder(!preferred.isEmpty() && QDir(preferred).exists() ? preferred : QDir::homePath());
    return folder.filePath(fileName);
}
