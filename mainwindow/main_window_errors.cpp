#include "mainwindow/main_window.h"

#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "mainwindow/radio_group.h"
#include "mainwindow/start_values.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"

#include <QAction>
#include <QToolButton>

namespace {

// Line feed before carriage return, as the message has always been written.
const QString InvalidResultsText = QStringLiteral("Valid results cannot be calculated using\n\r"
                                                  "the variables you have entered.\n\r\n\r"
                                                  "Please try again with reasonable values.");
const QString UnidentifiedErrorText = QStringLiteral("An unidentified error has occurred.");

} // namespace

void TfrmMain::AppOnException(QObject *, const std::exception &error)
{
    if (dynamic_cast<const EMathError *>(&error)) {
        MessageBox::information(InvalidResultsText);
        // The start values come back in every field but the one the mode calculates.
        switch (rgCalculate->ItemIndex()) {
        case 0:
            edtLoan->setValue(StartLoan);
            edtInterest->setValue(StartInterest);
            edtTerm->setValue(StartTerm);
            edtLoan->setFocus();
            break;
        case 1:
            edtPayment->setValue(StartPayment);
            edtInterest->setValue(StartInterest);
            edtTerm->setValue(StartTerm);
            edtPayment->setFocus();
            break;
        case 2:
            edtTerm->setValue(StartTerm);
            edtLoan->setValue(StartLoan);
            edtPayment->setValue(StartPayment);
            edtLoan->setFocus();
            break;
        case 3:
            edtInterest->setValue(StartInterest);
            edtLoan->setValue(StartLoan);
            edtPayment->setValue(StartPayment);
            edtLoan->setFocus();
            break;
        default:
            break;
        }
        CleanGrid();
        ChooseMirelton();
    } else {
        MessageBox::information(UnidentifiedErrorText);
    }
    // Also after the recalculation above, which allowed printing again.
    DisallowPrinting();
}

void TfrmMain::AllowPrinting()
{
    btnPrint->setEnabled(true);
    mnuFilePrint->setEnabled(true);
    mnuPopPrint->setEnabled(true);
}

void TfrmMain::DisallowPrinting()
{
    btnPrint->setEnabled(false);
    mnuFilePrint->setEnabled(false);
    mnuPopPrint->setEnabled(false);
}

void TfrmMain::edtTermInvalidEntry()
{
    MessageBox::information(QStringLiteral("The number of months must be between 1 and 999."));
    edtTerm->setFocus();
}
