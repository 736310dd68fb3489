/*
 * Keeps a list of rate changes for a loan, entered singly or filled in by one of two rules, and
 * tells the window through signals when it changes. m_changes is the list itself and the list
 * widget its picture: showChanges() sorts the one and rebuilds the other, so a row number is good
 * for both. setLoan() supplies two schedules: the plain one decides with which payment a change
 * begins, the other where the payoff falls. The button handlers alter m_changes, call
 * showChanges() and emit changed() last, so a listener that reads changes() finds the sorted list.
 */
#include "schedule/rate_changes_panel.h"

#include "calc/rate_scenarios.h"
#include "controls/entry_boxes.h"
#include "controls/fnp_numeric_edit.h"
#include "platform/core/date_text.h"
#include "platform/core/number_text.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/form_parts.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/tab_chain.h"
#include "platform/widgets/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// A rate, points or years, beginning at its least.
TFnpNumericEdit *NumberBox(const char *name, int decimals, double low, double high, QWidget *parent)
{
    TFnpNumericEdit *edit = MakeNumberBox(name, decimals, low, high, parent);
    edit->setValue(low);
    edit->setFixedWidth(70);
    // A free function has no tr() of its own; calling the panel's keeps the message in the panel's
    // translation context.
    RefuseOutsideRange(edit, [](const QString &least, const QString &most) {
        return TRateChangesPanel::tr("The value must be between %1 and %2.").arg(least, most);
    });
    return edit;
}

QString PercentText(const QLocale &locale, double percent)
{
    // At most three decimals, as many as the rate boxes take.
    return FormatPercentTrimmed(locale, percent, 3);
}

} // namespace

TRateChangesPanel::TRateChangesPanel(const QLocale &locale, QWidget *parent) : QWidget(parent), m_locale(locale)
{
    setObjectName(QStringLiteral("pnlRateChanges"));
    setLocale(locale);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    // Starts at 2, the least that firstPaymentOf() gives for a dated change too: the first payment
    // goes at the loan's own rate.
    edtChangePayment = MakeMonthBox("edtChangePayment", 2, PaymentsIn(MaxScheduleMonths, PaymentFrequency::Weekly), this);
    edtChangePayment->setFixedWidth(70);
    edtChangePayment->setValue(13);
    RefuseOutsideRange(edtChangePayment, [](const QString &, const QString &most) {
        return tr("The payment number must be between 2 and %1.").arg(most);
    });
    chkChangeDate = new QCheckBox(tr("or from date:"), this);
    chkChangeDate->setObjectName(QStringLiteral("chkChangeDate"));
    // The loan's date a year on, once the window hands the loan in.
    dteChange = MakeDateBox("dteChange", QDate(), locale, this);
    dteChange->setAccessibleName(tr("Date of the rate change"));
    dteChange->setEnabled(false);
    edtChangeRate = NumberBox("edtChangeRate", 3, 0, 1000, this);
    btnAddChange = MakeButton("btnAddChange", tr("Add Change"), this);
    lstRateChanges = new QListWidget(this);
    lstRateChanges->setObjectName(QStringLiteral("lstRateChanges"));
    lstRateChanges->setAccessibleName(tr("Rate changes"));
    lstRateChanges->setMaximumHeight(lstRateChanges->fontMetrics().height() * 4 + 8);
    // Items wrap instead of being cut short or scrolled sideways, since itemText() can add a
    // remark that makes them long.
    lstRateChanges->setWordWrap(true);
    lstRateChanges->setTextElideMode(Qt::ElideNone);
    lstRateChanges->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    btnRemoveChange = MakeButton("btnRemoveChange", tr("Remove Change"), this);
    btnRemoveChange->setEnabled(false); // until a change is chosen
    cmbChangeRule = new QComboBox(this);
    cmbChangeRule->setObjectName(QStringLiteral("cmbChangeRule"));
    cmbChangeRule->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The item data holds the rule as a number, which rule() casts back and setChanges() looks up,
    // so the order of the items is free except that the first one is the fallback for an unknown
    // rule.
    cmbChangeRule->addItem(tr("recalculate the payment over the rest of the term"), int(RateChangeRule::Recast));
    cmbChangeRule->addItem(tr("keep the payment, so the term moves"), int(RateChangeRule::KeepPayment));
    edtFixedYears = NumberBox("edtFixedYears", 0, 1, 50, this);
    edtFixedYears->setValue(5);
    edtFixedRate = NumberBox("edtFixedRate", 3, 0, 1000, this);
    edtFixedRate->setAccessibleName(tr("Fixed rate"));
    edtThenRate = NumberBox("edtThenRate", 3, 0, 1000, this);
    edtThenRate->setAccessibleName(tr("Rate after the fixed years"));
    btnFillFixed = MakeButton("btnFillFixed", tr("Fill In"), this);
    btnFillFixed->setAccessibleName(tr("Fill in the fixed years and the rate after them"));
    edtRisePoints = NumberBox("edtRisePoints", 3, 0.001, 100, this);
    edtRisePoints->setValue(1);
    edtRiseYears = NumberBox("edtRiseYears", 0, 1, 50, this);
    edtRiseYears->setValue(2);
    edtRiseCap = NumberBox("edtRiseCap", 3, 0, 1000, this);
    edtRiseCap->setAccessibleName(tr("Highest rate"));
    btnFillRising = MakeButton("btnFillRising", tr("Fill In"), this);
    btnFillRising->setAccessibleName(tr("Fill in the rising rates"));

    // Left empty here, because the wording depends on the payment frequency, which setLoan()
    // brings.
    lblChangeFrom = MakeCaption(QString(), edtChangePayment, this);
    grid->addWidget(lblChangeFrom, 0, 0);
    grid->addWidget(edtChangePayment, 0, 1);
    grid->addWidget(chkChangeDate, 0, 2);
    grid->addWidget(dteChange, 0, 3);
    grid->addWidget(MakeCaption(tr("to rate (%):"), edtChangeRate, this), 0, 4);
    grid->addWidget(edtChangeRate, 0, 5);
    grid->addWidget(btnAddChange, 0, 6);
    grid->addWidget(MakeCaption(tr("Rate changes:"), lstRateChanges, this), 1, 0, Qt::AlignTop);
    grid->addWidget(lstRateChanges, 1, 1, 1, 5);
    grid->addWidget(btnRemoveChange, 1, 6, Qt::AlignTop);
    grid->addWidget(MakeCaption(tr("At a rate change:"), cmbChangeRule, this), 2, 0);
    grid->addWidget(cmbChangeRule, 2, 1, 1, 5);
    grid->addWidget(MakeCaption(tr("Fixed for (years):"), edtFixedYears, this), 3, 0);
    grid->addWidget(edtFixedYears, 3, 1);
    grid->addWidget(MakeCaption(tr("at (%):"), edtFixedRate, this), 3, 2);
    grid->addWidget(edtFixedRate, 3, 3);
    grid->addWidget(MakeCaption(tr("then (%):"), edtThenRate, this), 3, 4);
    grid->addWidget(edtThenRate, 3, 5);
    grid->addWidget(btnFillFixed, 3, 6);
    grid->addWidget(MakeCaption(tr("Rates ri&se by (points):"), edtRisePoints, this), 4, 0);
    grid->addWidget(edtRisePoints, 4, 1);
    grid->addWidget(MakeCaption(tr("every (years):"), edtRiseYears, this), 4, 2);
    grid->addWidget(edtRiseYears, 4, 3);
    grid->addWidget(MakeCaption(tr("up to (%):"), edtRiseCap, this), 4, 4);
    grid->addWidget(edtRiseCap, 4, 5);
    grid->addWidget(btnFillRising, 4, 6);
    // An empty column after the buttons takes the spare width, so the boxes don't spread apart.
    grid->setColumnStretch(7, 1);

    // A change in the order it is filled: its payment or date and rate, then Add.
    ChainTabOrder({edtChangePayment, chkChangeDate, dteChange, edtChangeRate, btnAddChange, lstRateChanges,
                   btnRemoveChange, cmbChangeRule, edtFixedYears, edtFixedRate, edtThenRate, btnFillFixed,
                   edtRisePoints, edtRiseYears, edtRiseCap, btnFillRising});

    // One of the two boxes is open at a time, and btnAddChangeClick() reads the one that the check
    // box selects. setLoan() also takes an enabled date box as a sign that the user is working
    // with dates.
    connect(chkChangeDate, &QCheckBox::toggled, this, [this](bool byDate) {
        dteChange->setEnabled(byDate);
        edtChangePayment->setEnabled(!byDate);
    });
    connectGuarded(btnAddChange, &QPushButton::clicked, this, &TRateChangesPanel::btnAddChangeClick);
    connectGuarded(btnRemoveChange, &QPushButton::clicked, this, &TRateChangesPanel::btnRemoveChangeClick);
    connectGuarded(btnFillFixed, &QPushButton::clicked, this, &TRateChangesPanel::btnFillFixedClick);
    connectGuarded(btnFillRising, &QPushButton::clicked, this, &TRateChangesPanel::btnFillRisingClick);
    connectGuarded(cmbChangeRule, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
    // This and the next connection are silent while showChanges() rebuilds the list, which is why
    // that method sets the button itself.
    connect(lstRateChanges, &QListWidget::itemSelectionChanged, this,
            [this] { btnRemoveChange->setEnabled(!lstRateChanges->selectedItems().isEmpty()); });
    // The change the keyboard stands on is the one Remove takes.
    connect(lstRateChanges, &QListWidget::currentItemChanged, this, [](QListWidgetItem *current) {
        if (current)
            current->setSelected(true);
    });
}

QWidget *TRateChangesPanel::firstBox() const
{
    return edtChangePayment;
}

QWidget *TRateChangesPanel::lastBox() const
{
    return btnFillRising;
}

RateChangeRule TRateChangesPanel::rule() const
{
    return RateChangeRule(cmbChangeRule->currentData().toInt());
}

void TRateChangesPanel::setChanges(const std::vector<RateChange> &changes, RateChangeRule rule)
{
    // Copied before the list is shown; showChanges() then sorts the panel's own copy, so the
    // caller's order is left alone.
    m_changes = changes;
    // Choosing an item would otherwise emit changed(), and the caller would be told of a change it
    // has just made.
    const QSignalBlocker quiet(cmbChangeRule);
    // findData() gives -1 for a rule that isn't in the box; the bound turns that into item 0, the
    // recalculated payment.
    cmbChangeRule->setCurrentIndex(std::max(0, cmbChangeRule->findData(int(rule))));
    showChanges();
}

// Starting values around the loan's rate. For a loan at 6 the boxes get 7 for a change, 6 for the
// fixed years, 8 after them and 11 as the highest rate. The list stays as it is until a button is
// pressed.
void TRateChangesPanel::proposeRates(double annualPercent)
{
    edtChangeRate->setValue(annualPercent + 1);
    edtFixedRate->setValue(annualPercent);
    edtThenRate->setValue(annualPercent + 2);
    edtRiseCap->setValue(annualPercent + 5);
}

void TRateChangesPanel::setLoan(const AmortizationTerms &loan, const AmortizationSchedule &schedule,
                                const AmortizationSchedule &plain)
{
    m_loan = loan;
    m_schedule = schedule;
    m_plain = plain;
    const bool monthly = loan.frequency == PaymentFrequency::Monthly;
    lblChangeFrom->setText(monthly ? tr("Ad&just the rate from month:") : tr("Ad&just the rate from payment:"));
    // The proposed date follows the loan's start, a year on, until the user turns to dates or a
    // change is listed; from then on a new loan doesn't overwrite it.
    if (!dteChange->isEnabled() && m_changes.empty()) {
        const QSignalBlocker quiet(dteChange);
        dteChange->setDate(LoanStart(loan).addYears(1));
    }
    // Needed even if the changes are the same: their order, the payment numbers and the payoff
    // remarks depend on the schedules just stored.
    showChanges();
}

// Puts changes by number and changes by date on one scale, the payment number, which the sorting,
// the checks and the list's texts all use. With payments on the 1st, a change dated 15 March meets
// the payment of 1 April first; if that is payment 4, the new rate begins with payment 5. A date
// before the first payment gives 2.
int TRateChangesPanel::firstPaymentOf(const RateChange &change) const
{
    if (!change.date.isValid())
        return change.payment;
    // With no rows to look the date up in, 0 stands for "not known"; the callers test for it
    // before they show or compare the number.
    if (m_plain.rows.empty())
        return 0;
    // A dated change begins with the payment after the first payment on or after its date.
    for (const AmortizationRow &row : m_plain.rows)
        if (row.date >= change.date)
            return std::max(2, row.number + 1);
    // The date lies after the last payment. For 360 payments this gives 361, which
    // btnAddChangeClick() recognizes as being past the end.
    return m_plain.months() + 1;
}

QString TRateChangesPanel::itemText(const RateChange &change) const
{
    const bool monthly = m_loan.frequency == PaymentFrequency::Monthly;
    const QString rate = PercentText(m_locale, change.annualPercent);
    const int first = firstPaymentOf(change);
    QString text;
    // No payment number can be told without a plain schedule, so the date stands alone.
    if (change.date.isValid() && first == 0)
        text = tr("From %1: %2").arg(ShortDateText(m_locale, change.date), rate);
    else if (change.date.isValid())
        text = (monthly ? tr("From %1 (month %2 on): %3") : tr("From %1 (payment %2 on): %3"))
                   .arg(ShortDateText(m_locale, change.date), m_locale.toString(first), rate);
    else
        text = (monthly ? tr("From month %1: %2") : tr("From payment %1: %2")).arg(m_locale.toString(first), rate);
    // The extras can pay the loan off before a change; the list says so.
    const int payoff = m_schedule.months();
    // The change is numbered by the plain schedule and the payoff by the one with extras. If
    // extras end a loan of 360 payments with number 290, a change from payment 300 gets the
    // remark. Without a schedule payoff is 0 and no remark is made.
    if (payoff > 0 && first > payoff)
        text = (monthly ? tr("%1 (after the payoff in month %2)") : tr("%1 (after the payoff with payment %2)"))
                   .arg(text, m_locale.toString(payoff));
    return text;
}

// Rebuilds the list after a change of m_changes or of the loan. Sorting m_changes itself keeps its
// indexes equal to the list's rows, which btnRemoveChangeClick() relies on. The sort is stable, so
// changes with an equal number, such as dated ones that all give 0 without a schedule, keep their
// order.
void TRateChangesPanel::showChanges()
{
    // In the order the payments meet them.
    std::stable_sort(m_changes.begin(), m_changes.end(),
                     [this](const RateChange &a, const RateChange &b) { return firstPaymentOf(a) < firstPaymentOf(b); });
    // Read before clear() loses it. The position is kept, not the change: if row 3 was current and
    // two items are left, row 1 becomes current.
    const int current = lstRateChanges->currentRow();
    // Clearing and refilling would otherwise set off the selection handlers for states in between.
    const QSignalBlocker quiet(lstRateChanges);
    lstRateChanges->clear();
    for (const RateChange &change : m_changes)
        lstRateChanges->addItem(itemText(change));
    if (current >= 0 && lstRateChanges->count() > 0)
        lstRateChanges->setCurrentRow(std::min(current, lstRateChanges->count() - 1));
    btnRemoveChange->setEnabled(!lstRateChanges->selectedItems().isEmpty());
}

void TRateChangesPanel::btnAddChangeClick()
{
    TakeTyping(this);
    const bool byDate = chkChangeDate->isChecked();
    // A dated change gets payment 2 as a mere filler, since firstPaymentOf() goes by the date when
    // there is a valid one. A change by number gets a null date, which is how the two kinds are
    // told apart.
    const RateChange change(byDate ? 2 : int(NumberIn(edtChangePayment)), NumberIn(edtChangeRate),
                            byDate ? dteChange->date() : QDate());
    const bool monthly = m_loan.frequency == PaymentFrequency::Monthly;
    // Both checks below work on this number. It is 0 for a dated change without a plain schedule,
    // which passes both, as there is nothing to check it against.
    const int first = firstPaymentOf(change);
    // The loan has no payment after its last one for a change to begin with.
    if (const int last = m_plain.months(); last > 0 && first > last) {
        if (byDate)
            MessageBox::information(tr("The loan's last payment is on %1, so no payment comes at a rate from %2.")
                                        .arg(ShortDateText(m_locale, m_plain.payoffDate()),
                                             ShortDateText(m_locale, change.date)));
        else
            MessageBox::information((monthly ? tr("The loan's last payment is in month %1, so there is no month %2 "
                                                  "for a change of the rate.")
                                             : tr("The loan's last payment is payment %1, so there is no payment %2 "
                                                  "for a change of the rate."))
                                        .arg(m_locale.toString(last), m_locale.toString(first)));
        (byDate ? static_cast<QWidget *>(dteChange) : edtChangePayment)->setFocus();
        return;
    }
    // Compared by payment and not by date, because two dates can lead to the same payment: with
    // payments on the 1st, 10 March and 20 March both wait for 1 April and would set two rates
    // from the payment after it.
    if (first > 0 && std::any_of(m_changes.begin(), m_changes.end(),
                                 [&](const RateChange &other) { return firstPaymentOf(other) == first; })) {
        MessageBox::information((monthly ? tr("A change of the rate begins with month %1 already.")
                                         : tr("A change of the rate begins with payment %1 already."))
                                    .arg(m_locale.toString(first)));
        (byDate ? static_cast<QWidget *>(dteChange) : edtChangePayment)->setFocus();
        return;
    }
    // Added at the end; showChanges() moves it to its place, so the new change need not be in the
    // last row afterwards.
    m_changes.push_back(change);
    showChanges();
    emit changed();
}

void TRateChangesPanel::btnRemoveChangeClick()
{
    const QList<QListWidgetItem *> selected = lstRateChanges->selectedItems();
    if (selected.isEmpty())
        return;
    // Taken before showChanges() clears the list, which deletes the items that the pointers in
    // selected refer to.
    const int row = lstRateChanges->row(selected.constFirst());
    m_changes.erase(m_changes.begin() + row);
    showChanges();
    // The next change takes the removed one's place, so Remove can go on down the list.
    if (lstRateChanges->count() > 0)
        lstRateChanges->setCurrentRow(std::min(row, lstRateChanges->count() - 1));
    emit changed();
}

// Replaces the whole list, with the changes entered by hand among it, and reports it with one
// signal instead of one for each change.
void TRateChangesPanel::fill(std::vector<RateChange> changes)
{
    m_changes = std::move(changes);
    showChanges();
    emit changed();
}

void TRateChangesPanel::btnFillFixedClick()
{
    TakeTyping(this);
    const double fixed = NumberIn(edtFixedRate);
    // Worked out in full before any signal goes out, because a listener of loanRateChosen() may
    // hand in a new loan through setLoan() and so replace m_loan.
    const AmortizationTerms filled = FixedThenVariable(m_loan, int(NumberIn(edtFixedYears)), fixed, NumberIn(edtThenRate));
    m_loan.annualPercent = fixed;
    // The loan's rate goes out ahead of the list, so a listener of changed() already has the rate
    // that the fixed years run at.
    emit loanRateChosen(fixed);
    fill(filled.rateChanges);
}

void TRateChangesPanel::btnFillRisingClick()
{
    TakeTyping(this);
    try {
        // RisingRates() finishes before fill() is entered, so if it throws, the old list stays and
        // no signal is sent.
        fill(RisingRates(m_loan, NumberIn(edtRisePoints), int(NumberIn(edtRiseYears)), NumberIn(edtRiseCap)).rateChanges);
    } catch (const EScheduleError &error) {
        MessageBox::information(ScheduleErrorText(error, m_locale));
    }
}

void TRateChangesPanel::keyPressEvent(QKeyEvent *event)
{
    // Enter in a change's boxes adds it, in a filler's boxes fills the list.
    QWidget *box = QApplication::focusWidget();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Stays null for a focus elsewhere, such as the list or the rule's box, and the key then takes
    // its normal way.
    QPushButton *press = nullptr;
    if (box == edtChangePayment || box == edtChangeRate)
        press = btnAddChange;
    else if (box == edtFixedYears || box == edtFixedRate || box == edtThenRate)
        press = btnFillFixed;
    else if (box == edtRisePoints || box == edtRiseYears || box == edtRiseCap)
        press = btnFillRising;
    if (enter && press) {
        // Goes through the button, so Enter takes the same path as the mouse, with the same taking
        // up of typed text and the same checks.
        press->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
