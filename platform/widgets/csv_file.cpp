
/*
 * Chains the save dialog to the warning save, so one call covers both.
 */
#include "platform/widgets/csv_file.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/file_save_warning.h"

#include <QCoreApplication>

bool SaveCsvFile(QWidget *parent, const QString &caption, const QString &fileName, const QByteArray &bytes)
{
    const QString name = FileDialog::getSaveFileName(
        parent, {caption, FileDialog::proposedPath(fileName), QCoreApplication::translate("CsvFile", "CSV files (*.csv)"),
                 QStringLiteral("csv")});
    // A cancel returns false without a warning; a failed save below also returns false.
    if (name.isEmpty())
        return false;
    return SaveFileOrWarn(caption, name, bytes);
}
