#include "platform/print/printer_setup.h"

#include "platform/print/printer.h"
#include "platform/widgets/modal.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

bool PrinterSetup::execute(QWidget *parent)
{
    if (Recorder *recorder = Recorder::current()) {
        ++recorder->shown;
        const Choice choice = recorder->answers.isEmpty() ? Choice() : recorder->answers.takeFirst();
        if (!choice)
            return false;
        choice(CurrentPrinter());
        return true;
    }

    // Qt's print dialog writes its settings to the printer only when accepted.
    QPrintDialog dialog(&CurrentPrinter(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setWindowTitle(QCoreApplication::translate("PrinterSetup", "Print Setup"));
    // Choosing here prints nothing: no page range, and the button that confirms says so.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    for (QDialogButtonBox *buttons : dialog.findChildren<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("PrinterSetup", "OK"));
    }
    return ShowModal(dialog) == QDialog::Accepted;
}
