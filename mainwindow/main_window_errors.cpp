#include "mainwindow/main_window.h"

#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/error_policy.h"
#include "mainwindow/start_values.h"
#include "platform/widgets/message_box.h"

#include <QAction>

void TfrmMain::AppOnException(QObject *, const std::exception &error)
{
    // An error inside a dialog closes it and comes back here once it has gone.
    if (deferToDialog())
        return;
    const ErrorResponse response = ResponseTo(error);
    // A leave that fails and the mode switch that caused it reset what they must but show only
    // the first box.
    if (TApplication::instance()->FirstMessageOfAction())
        MessageBox::information(response.message);
    if (response.resetInputs) {
        // The start values come back in the three boxes the mode shows; the box of the
        // quantity it calculates keeps its value. The focus goes to the top box.
        if (const auto mode = CalcModeOfItem(rgCalculate->ItemIndex())) {
            const Arrangement shown = arrangement(*mode);
            for (std::size_t i = 0; i < 3; ++i)
                resetToStartValue(shown.edits[i]);
            shown.edits[0]->setFocus();
        }
        CleanGrid();
        ChooseMirelton();
    }
    // Also after the recalculation above, which allowed printing again.
    DisallowPrinting();
}

void TfrmMain::resetToStartValue(QWidget *edit)
{
    if (edit == edtLoan)
        edtLoan->setValue(StartLoan);
    else if (edit == edtInterest)
        edtInterest->setValue(StartInterest);
    else if (edit == edtTerm)
        edtTerm->setValue(StartTerm);
    else if (edit == edtPayment)
        edtPayment->setValue(StartPayment);
}

void TfrmMain::AllowPrinting()
{
    mnuFilePrint->setEnabled(true);
    mnuPopPrint->setEnabled(true);
}

void TfrmMain::DisallowPrinting()
{
    mnuFilePrint->setEnabled(false);
    mnuPopPrint->setEnabled(false);
}

void TfrmMain::edtTermInvalidEntry()
{
    if (TApplication::instance()->FirstMessageOfAction()) {
        MessageBox::information(tr("The number of months must be between %1 and %2.")
                                    .arg(MinTermMonths)
                                    .arg(MaxTermMonths));
    }
    edtTerm->setFocus();
}
