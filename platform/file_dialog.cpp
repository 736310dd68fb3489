#include "platform/file_dialog.h"

#include <QFileDialog>

#include <utility>

FileDialog::Recorder *FileDialog::s_recorder = nullptr;

FileDialog::Recorder::Recorder()
    : m_outer(std::exchange(s_recorder, this))
{
}

FileDialog::Recorder::~Recorder()
{
    s_recorder = m_outer;
}

QString FileDialog::getSaveFileName(QWidget *parent, const Request &request)
{
    if (s_recorder) {
        s_recorder->requests.append(request);
        return s_recorder->answers.isEmpty() ? QString() : s_recorder->answers.takeFirst();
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
