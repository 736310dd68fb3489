/*
 * Puts an offers command into the File menu and the pop-up menu and opens the offers window from
 * it. Both commands lead to showOffers, which picks the loan to start from, runs the window
 * modally and then keeps the marking rate chosen there in m_calcState.
 */
#include "mainwindow/main_window.h"

#include "calc/cell_loan.h"
#include "calc/offer.h"
#include "platform/widgets/modal.h"
#include "offers/offers_window.h"

#include <QAction>
#include <QMenu>

void TfrmMain::createOffersCommands()
{
    auto command = [this](const char *name) {
        QAction *action = makeCommand(name, tr("&Compare Offers..."), &TfrmMain::mnuFileOffersClick);
        action->setStatusTip(tr(" Compare loan offers by their APR, points, fees and cost over time"));
        return action;
    };
    mnuFileOffers = command("mnuFileOffers");
    mnuPopOffers = command("mnuPopOffers");
    // Beside the schedule, the other look at one loan.
    mnuFile->insertAction(mnuFileSaveTable, mnuFileOffers);
    mnuPop->insertAction(mnuPopAbout, mnuPopOffers);
}

void TfrmMain::mnuFileOffersClick()
{
    showOffers(QString());
}

void TfrmMain::showOffers(const QString &file)
{
    Offer start;
    if (const std::optional<AmortizationTerms> loan = LoanOfCell(m_calcState, SpreadCentreColumn, SpreadCentreRow)) {
        start.loanAmount = loan->principal;
        start.annualPercent = loan->annualPercent;
        start.months = loan->months;
    } else {
        // The last inputs calculated, as the settings file keeps them.
        start.loanAmount = m_calcState.LastLoan;
        start.annualPercent = m_calcState.LastInterest;
        start.months = int(m_calcState.LastTerm);
    }
    std::optional<MarkingRate> markedBy;
    // The stored number is 0 for no choice yet, 1 for APR and 2 for APRC; 0 leaves markedBy empty.
    if (m_calcState.OffersMarkingRate != 0)
        markedBy = m_calcState.OffersMarkingRate == 1 ? MarkingRate::Apr : MarkingRate::Aprc;
    TfrmOffers offers(start, m_locale, m_clock, markedBy, this);
    connect(&offers, &TfrmOffers::fileUsed, this, &TfrmMain::rememberFile);
    // A file that fails to open ends here: no window is shown and the stored marking rate stays as
    // it was.
    if (!file.isEmpty() && !offers.openFile(file))
        return;
    ShowModal(offers);
    // Remembered for the next showing and, through the settings file, the next run.
    m_calcState.OffersMarkingRate = offers.markedBy() == MarkingRate::Apr ? 1 : 2;
}
