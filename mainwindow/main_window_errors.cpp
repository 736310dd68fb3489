#include "mainwindow/main_window.h"

#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/start_values.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/message_box.h"

#include <QAction>

namespace {

// Line feed before carriage return, as the message has always been written.
const char *const InvalidResultsText = QT_TRANSLATE_NOOP("TfrmMain", "Valid results cannot be calculated using\n\r"
                                                                  "the variables you have entered.\n\r\n\r"
                                                                  "Please try again with reasonable values.");
const char *const UnidentifiedErrorText = QT_TRANSLATE_NOOP("TfrmMain", "An unidentified error has occurred.");

} // namespace

void TfrmMain::AppOnException(QObject *, const std::exception &error)
{
    // An error inside a dialog closes it and comes back here once it has gone.
    if (deferToDialog())
        return;
    // A leave that fails and the mode switch that caused it reset what they must but show only
    // the first box.
    const bool tell = TApplication::instance()->FirstMessageOfAction();
    if (dynamic_cast<const EMathError *>(&error)) {
        if (tell)
            MessageBox::information(TfrmMain::tr(InvalidResultsText));
        // The start values come back in the three boxes the mode shows; the box of the
        // quantity it calculates keeps its value. The focus goes to the top box.
        if (const auto mode = CalcModeOfItem(rgCalculate->ItemIndex())) {
            const Arrangement shown = arrangement(*mode);
            for (int i = 0; i < 3; ++i)
                resetToStartValue(shown.edits[i]);
            shown.edits[0]->setFocus();
        }
        CleanGrid();
        ChooseMirelton();
    } else if (tell) {
        MessageBox::information(TfrmMain::tr(UnidentifiedErrorText));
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
