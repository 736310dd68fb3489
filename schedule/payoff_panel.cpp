/*
 * Answers two questions about a loan: the least extra that meets a payoff goal, and the sum that
 * settles the loan on a day. Both work from the copies setLoan() keeps, so that call comes first.
 * A goal is searched for by the button or Enter and kept in m_found, which showGoal() turns into
 * text and the state of the Apply button. The quote is not kept but worked out anew when its date
 * or the loan changes. Apply leaves the panel's loan alone: it emits the extra, and a new loan
 * comes in through setLoan().
 */
#include "schedule/payoff_panel.h"

#include "calc/money_text.h"
#include "calc/payoff_quote.h"
#include "controls/entry_boxes.h"
#include "controls/fnp_numeric_edit.h"
#include "platform/core/date_text.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/form_parts.h"
#include "platform/widgets/tab_chain.h"
#include "platform/widgets/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Stored as the data of the combo box's items, so the choice is read by meaning and not by
// position or translated text.
enum GoalBy
{
    ByDate,
    WithinPayments,
};

QLabel *Line(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TPayoffPanel::TPayoffPanel(const QLocale &locale, QWidget *parent) : QWidget(parent), m_locale(locale)
{
    setObjectName(QStringLiteral("pnlPayoff"));
    setLocale(locale);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    cmbGoalBy = new QComboBox(this);
    cmbGoalBy->setObjectName(QStringLiteral("cmbGoalBy"));
    cmbGoalBy->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbGoalBy->addItem(tr("a date"), ByDate);
    cmbGoalBy->addItem(tr("a number of payments"), WithinPayments);
    dteGoal = MakeDateBox("dteGoal", QDate(), locale, this);
    dteGoal->setAccessibleName(tr("Paid off by"));
    // The upper bound is the weekly payment count of the longest schedule, whatever the frequency
    // of the loan shown.
    edtGoalPayments = MakeMonthBox("edtGoalPayments", 1, PaymentsIn(MaxScheduleMonths, PaymentFrequency::Weekly), this);
    edtGoalPayments->setAccessibleName(tr("Paid off within payments"));
    edtGoalPayments->setFixedWidth(70);
    edtGoalPayments->setValue(1);
    // The combo box starts on its first item, the date, and the handler that switches the two
    // boxes is connected further down, so the starting state is set by hand.
    edtGoalPayments->setEnabled(false);
    RefuseOutsideRange(edtGoalPayments, [](const QString &, const QString &most) {
        return tr("The number of payments must be between 1 and %1.").arg(most);
    });
    btnFindGoal = MakeButton("btnFindGoal", tr("Find Extra"), this);
    lblGoal = Line("lblGoal", this);
    btnApplyGoal = MakeButton("btnApplyGoal", tr("Apply Extra"), this);
    btnApplyGoal->setEnabled(false); // until an extra is found
    dteQuote = MakeDateBox("dteQuote", QDate(), locale, this);
    lblQuote = Line("lblQuote", this);

    grid->addWidget(MakeCaption(tr("Pay off by:"), cmbGoalBy, this), 0, 0);
    grid->addWidget(cmbGoalBy, 0, 1);
    grid->addWidget(dteGoal, 0, 2);
    grid->addWidget(edtGoalPayments, 0, 3);
    grid->addWidget(btnFindGoal, 0, 4);
    grid->addWidget(btnApplyGoal, 0, 5);
    grid->addWidget(lblGoal, 1, 0, 1, 7);
    grid->addWidget(MakeCaption(tr("Payoff &quote on:"), dteQuote, this), 2, 0);
    grid->addWidget(dteQuote, 2, 1);
    grid->addWidget(lblQuote, 3, 0, 1, 7);
    // Column 6 holds no box and takes the spare width, which keeps the boxes together; the two
    // answer lines span columns 0 to 6.
    grid->setColumnStretch(6, 1);

    // firstBox() and lastBox() return the two ends of this chain, so a change of its ends has to
    // be made there too.
    ChainTabOrder({cmbGoalBy, dteGoal, edtGoalPayments, btnFindGoal, btnApplyGoal, dteQuote});

    connect(cmbGoalBy, &QComboBox::currentIndexChanged, this, [this] {
        const bool byDate = cmbGoalBy->currentData().toInt() == ByDate;
        dteGoal->setEnabled(byDate);
        edtGoalPayments->setEnabled(!byDate);
    });
    connectGuarded(btnFindGoal, &QPushButton::clicked, this, &TPayoffPanel::btnFindGoalClick);
    // The extra is held in whole cents and emitted in currency units: 12345 goes out as 123.45.
    connectGuarded(btnApplyGoal, &QPushButton::clicked, this, [this] {
        if (m_found && m_found->outcome == PayoffGoalResult::Outcome::Found)
            emit extraChosen(double(m_found->extra) / 100);
    });
    connectGuarded(dteQuote, &QDateEdit::dateChanged, this, &TPayoffPanel::showQuote);
}

QWidget *TPayoffPanel::firstBox() const
{
    return cmbGoalBy;
}

QWidget *TPayoffPanel::lastBox() const
{
    return dteQuote;
}

// Fills one half of the goal and leaves the other at its empty value, a null date or 0 payments.
PayoffGoal TPayoffPanel::goal() const
{
    if (cmbGoalBy->currentData().toInt() == ByDate)
        return PayoffGoal{dteGoal->date(), 0};
    return PayoffGoal{QDate(), int(NumberIn(edtGoalPayments))};
}

void TPayoffPanel::setLoan(const AmortizationTerms &loan, const AmortizationSchedule &schedule)
{
    m_loan = loan;
    m_schedule = schedule;
    const bool sound = !schedule.rows.empty();
    // The first sound schedule proposes a goal five years early and a quote a year and a few
    // days on, which the user changes at will.
    if (sound && !m_proposed) {
        m_proposed = true;
        // Without the blockers the new quote date would run showQuote() here and again at the end
        // of setLoan().
        const QSignalBlocker quietGoal(dteGoal);
        const QSignalBlocker quietQuote(dteQuote);
        const int payments = schedule.months();
        // For 360 monthly payments this is 360 - 60 = 300. A loan of 48 payments would give -12,
        // so the goal stops at payment 1; the rows count from 0, hence the index early - 1.
        const int early = std::max(1, payments - 5 * PaymentsPerYear(loan.frequency));
        dteGoal->setDate(schedule.rows[std::size_t(early - 1)].date);
        edtGoalPayments->setValue(early);
        // With 360 monthly payments the twelfth one, row 11, plus ten days; a loan shorter than a
        // year takes its last payment instead.
        dteQuote->setDate(schedule.rows[std::size_t(std::min(payments, PaymentsPerYear(loan.frequency)) - 1)].date.addDays(10));
    }
    btnFindGoal->setEnabled(sound);
    // A goal on show is searched for again with the new loan and what the boxes hold now. Without
    // a result there is nothing to follow, and the button starts the search.
    if (m_found)
        findGoal();
    showGoal();
    showQuote();
}

void TPayoffPanel::btnFindGoalClick()
{
    // Enter clicks the button while the focus is still in a box, so the typing is taken up before
    // goal() reads the values.
    TakeTyping(this);
    findGoal();
    showGoal();
}

void TPayoffPanel::findGoal()
{
    // The old result goes first, so one that belongs to an earlier loan or goal can't outlast a
    // search that finds nothing.
    m_found.reset();
    if (m_schedule.rows.empty())
        return;
    try {
        m_found = FindPayoffGoal(m_loan, goal());
    } catch (const EScheduleError &error) {
        lblGoal->setText(ScheduleErrorText(error, m_locale));
    }
}

void TPayoffPanel::showGoal()
{
    // Compared in cents: once the loan itself carries the extra found, say 50.00 against 5000
    // cents, there is nothing left to apply.
    btnApplyGoal->setEnabled(m_found && m_found->outcome == PayoffGoalResult::Outcome::Found
                             && m_found->extra != ToCents(m_loan.monthlyExtra));
    if (!m_found || m_schedule.rows.empty()) {
        lblGoal->clear();
        return;
    }
    const PayoffGoalResult &found = *m_found;
    switch (found.outcome) {
    case PayoffGoalResult::Outcome::Found:
        lblGoal->setText(tr("An extra of %1 with each payment pays the loan off with payment %2 on %3 and saves %4 "
                            "of interest; a cent less would not.")
                             .arg(MoneyText(m_locale, found.extra), m_locale.toString(found.payments),
                                  ShortDateText(m_locale, found.payoffDate), MoneyText(m_locale, found.interestSaved)));
        break;
    case PayoffGoalResult::Outcome::AlreadyMet:
        lblGoal->setText(tr("The loan is paid off by then without an extra with each payment: with payment %1 on %2.")
                             .arg(m_locale.toString(found.payments), ShortDateText(m_locale, found.payoffDate)));
        break;
    case PayoffGoalResult::Outcome::OutOfReach:
        lblGoal->setText(tr("No extra with each payment below the loan's balance pays it off by then."));
        break;
    }
}

void TPayoffPanel::showQuote()
{
    if (m_schedule.rows.empty()) {
        lblQuote->clear();
        return;
    }
    try {
        const PayoffQuote quote = QuotePayoff(m_loan, m_schedule, dteQuote->date());
        // A lastPayment of 0 means that no payment comes before the day, so the text speaks of the
        // loan and its start instead of a balance after a payment.
        const QString owed = quote.lastPayment > 0
                                 ? tr("the balance of %1 after payment %2 on %3")
                                       .arg(MoneyText(m_locale, quote.balance), m_locale.toString(quote.lastPayment),
                                            ShortDateText(m_locale, quote.since))
                                 : tr("the loan of %1 from %2")
                                       .arg(MoneyText(m_locale, quote.balance), ShortDateText(m_locale, quote.since));
        // tr() fills in %Ln from the days and picks the plural form; arg() then puts in the five
        // texts in a single pass.
        lblQuote->setText(tr("Settled on %1: %2, %3 and %4 of interest for %Ln day(s) since, %5 a day.", nullptr,
                             quote.days)
                              .arg(ShortDateText(m_locale, quote.day), MoneyText(m_locale, quote.amount()), owed,
                                   MoneyText(m_locale, quote.interest), MoneyText(m_locale, quote.dailyInterest)));
    } catch (const EPayoffQuote &error) {
        lblQuote->setText(PayoffQuoteErrorText(error, m_locale));
    }
}

void TPayoffPanel::keyPressEvent(QKeyEvent *event)
{
    // Enter in the goal's boxes finds the extra.
    QWidget *box = QApplication::focusWidget();
    // The focus may be on the date box or on a child of it, and isAncestorOf() doesn't count the
    // widget itself, so both are tested.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (box == edtGoalPayments || dteGoal->isAncestorOf(box) || box == dteGoal)) {
        // click() does nothing while the button is disabled, as it is without a schedule; the key
        // counts as handled all the same.
        btnFindGoal->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
