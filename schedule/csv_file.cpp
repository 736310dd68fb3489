/*
 * Writes the bytes to a file the user picks. False means either that the dialog gave no name,
 * which passes silently, or that writing failed, which the user has then already been told.
 */
#include "schedule/csv_file.h"

#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

bool SaveCsvFile(QWidget *parent, const QString &caption, const QString &fileName, const QByteArray &bytes)
{
    const QString name = FileDialog::getSaveFileName(
        parent, {caption, FileDialog::proposedPath(fileName), QCoreApplication::translate("CsvFile", "CSV files (*.csv)"),
                 QStringLiteral("csv")});
    if (name.isEmpty())
        return false;

    QSaveFile file(name);
    // The chain stops at the first failure and a short write counts as one, so commit() runs only
    // once all the bytes were taken.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        MessageBox::show({caption,
                          QCoreApplication::translate("CsvFile", "\"%1\" could not be written:\n%2")
                              .arg(QDir::toNativeSeparators(name), reason),
                          MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
    }
    return written;
}
