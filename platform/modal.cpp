/*
 * Runs a dialog with exec() or, while a driver exists, shows it, lets the next queued step act on
 * it and rejects it if it is still open.
 */
#include "platform/modal.h"

#include <QDialog>

namespace {

ModalDriver *s_driver = nullptr;

} // namespace

// Drivers nest: each remembers the one before it and puts it back when destroyed, so they must end
// in reverse order.
ModalDriver::ModalDriver()
    : m_outer(std::exchange(s_driver, this))
{
}

ModalDriver::~ModalDriver()
{
    s_driver = m_outer;
}

int ShowModal(QDialog &dialog)
{
    if (!s_driver)
        return dialog.exec();

    ModalDriver &driver = *s_driver;
    driver.shown.append(dialog.objectName());
    dialog.setResult(QDialog::Rejected);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    if (!driver.steps.isEmpty())
        driver.steps.takeFirst()(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}
