/*
 * Runs a dialog in exec() or hands it to the current driver, and reports its result either way.
 */
#include "platform/widgets/modal.h"

#include <QDialog>

int ShowModal(QDialog &dialog)
{
    ModalDriver *const current = ModalDriver::current();
    if (!current)
        return dialog.exec();

    ModalDriver &driver = *current;
    driver.shown.append(dialog.objectName());
    dialog.setResult(QDialog::Rejected);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // The step leaves the list before it runs, so a dialog it opens takes the next one.
    if (!driver.steps.isEmpty())
        driver.steps.takeFirst()(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}
