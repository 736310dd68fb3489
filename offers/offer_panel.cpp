/*
 * Shows one offer as a form and reads it back as an Offer. The boxes hold all values except the
 * fees, which live in m_fees; the list on screen is rebuilt from that vector after each change.
 * Edits end in one notification, OnChange, and whoever listens then asks for the whole offer
 * again. The first payment date follows the loan's date and frequency as long as the user has not
 * set another. The object and accessible names of the boxes derive from the panel's number and are
 * made anew when it changes.
 */
#include "offers/offer_panel.h"

#include "calc/loan_choices.h"
#include "calc/money_text.h"
#include "controls/entry_boxes.h"
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "offers/core/offers_document.h"
#include "platform/widgets/event_guard.h"
#include "platform/core/exceptions.h"
#include "platform/widgets/message_box.h"
#include "platform/core/number_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

TFnpNumericEdit *NumberBox(QWidget *parent, int decimals, double low, double high, int integerDigits)
{
    auto *edit = new TFnpNumericEdit(parent);
    edit->setAlignment(taCenter);
    edit->setDecimals(decimals);
    edit->setMinValue(low);
    edit->setMaxValue(high);
    edit->setMaxIntegerDigits(integerDigits);
    return edit;
}

// A box whose text is no number at the moment, as in the middle of typing, counts as 0, so offer()
// can be called at any time without an exception from these boxes.
double ValueOf(const TFnpNumericEdit *edit)
{
    try {
        return edit->Value();
    } catch (const EConvertError &) {
        return 0;
    }
}

} // namespace

TOfferPanel::TOfferPanel(int number, const Offer &offer, const QLocale &locale, QWidget *parent)
    : QGroupBox(parent)
    , m_locale(locale)
    , m_fees(offer.fees)
{
    // The order matters: the layout needs the boxes, setNumber names the captions the layout made,
    // and showFees fills the list and switches the button made in createFeeBoxes. The boxes are
    // filled before they are connected, so the starting values do not report a change.
    setLocale(locale);
    createLoanBoxes(offer);
    createFeeBoxes();
    createProblem();
    layOut();
    connectBoxes();
    setNumber(number);
    showFees();
}

void TOfferPanel::createLoanBoxes(const Offer &offer)
{
    m_name = new QLineEdit(offer.name, this);
    m_name->setMaxLength(MaxOfferNameLength);
    m_loan = MakeMoneyBox("edtLoan", this);
    m_loan->setValue(offer.loanAmount);
    // Three digits before the point leave room for 100, the highest rate, and three after it for a
    // rate such as 6.125.
    m_rate = NumberBox(this, 3, 0, MaxOfferPercent, 3);
    m_rate->setValue(offer.annualPercent);
    // The same upper bound as in ParseOffer, so that years entered here can be read back from a
    // file.
    m_fixedYears = NumberBox(this, 0, 0, MaxScheduleMonths / 12, 2);
    m_fixedYears->setValue(offer.fixedYears);
    m_rateAfter = NumberBox(this, 3, 0, MaxOfferPercent, 3);
    m_rateAfter->setValue(offer.thenPercent);
    m_term = MakeMonthBox("edtTerm", 1, MaxScheduleMonths, this);
    m_term->setValue(offer.months);
    m_frequency = new QComboBox(this);
    for (PaymentFrequency frequency : FrequencyChoices)
        m_frequency->addItem(FrequencyName(frequency), int(frequency));
    // The entry is found by the value stored with it, not by its place, so the order of the
    // choices can change freely. offer() reads the same stored value.
    m_frequency->setCurrentIndex(m_frequency->findData(int(offer.frequency)));
    m_compounding = new QComboBox(this);
    for (Compounding compounding : CompoundingChoices)
        m_compounding->addItem(CompoundingName(compounding), int(compounding));
    m_compounding->setCurrentIndex(m_compounding->findData(int(offer.compounding)));
    m_points = NumberBox(this, 3, 0, MaxOfferPoints, 2);
    m_points->setValue(offer.pointsPercent);
    m_loanDate = MakeDateBox("dteLoan", offer.loanDate, m_locale, this);
    m_firstDate = MakeDateBox("dteFirstPayment", offer.firstDate, m_locale, this);
    // Worked out from the loan's date and frequency, not copied from the offer's first date. An
    // offer that arrives with a different first payment therefore does not match it and keeps its
    // date when the loan's date changes.
    m_defaultFirst = DefaultFirstPayment(offer.loanDate, offer.frequency, PaymentTiming::EndOfPeriod);
}

void TOfferPanel::createFeeBoxes()
{
    m_feeName = new QLineEdit(this);
    m_feeName->setMaxLength(MaxOfferNameLength);
    m_feeName->setPlaceholderText(tr("Fee"));
    m_feeAmount = MakeMoneyBox("edtFeeAmount", this);
    m_feeFinanced = new QCheckBox(tr("Financed"), this);
    m_feeCharge = new QCheckBox(tr("Finance charge"), this);
    m_feeCharge->setChecked(true);
    m_addFee = new QPushButton(tr("Add Fee"), this);
    // In a dialog a push button is an auto-default one unless told otherwise, and Enter in some
    // other box could then press it.
    m_addFee->setAutoDefault(false);
    m_feeList = new QListWidget(this);
    // Room for about three lines; the list scrolls when there are more.
    m_feeList->setFixedHeight(m_feeList->fontMetrics().height() * 3 + 8);
    // A long fee wraps: its amount is never cut.
    m_feeList->setWordWrap(true);
    // Wrapping alone would still let the view shorten a text with dots or scroll it sideways.
    m_feeList->setTextElideMode(Qt::ElideNone);
    m_feeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_removeFee = new QPushButton(tr("Remove Fee"), this);
    m_removeFee->setAutoDefault(false);
    m_removeFee->setEnabled(false);
}

void TOfferPanel::createProblem()
{
    m_problem = new QLabel(this);
    m_problem->setWordWrap(true);
    QPalette warning = m_problem->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    m_problem->setPalette(warning);
    // Hidden, it takes no room in the grid; setProblem shows it when there is a text.
    m_problem->hide();
}

void TOfferPanel::layOut()
{
    auto *grid = new QGridLayout(this);
    int row = 0;
    auto addRow = [&](const QString &caption, QWidget *box) {
        auto *label = new QLabel(caption, this);
        // setNumber finds the box of a caption through this link. The problem label has no buddy,
        // which is how it keeps a name of its own.
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    };
    addRow(tr("Name:"), m_name);
    addRow(tr("Loan amount:"), m_loan);
    addRow(tr("Note rate (%):"), m_rate);
    addRow(tr("Fixed for (years):"), m_fixedYears);
    addRow(tr("Rate after (%):"), m_rateAfter);
    addRow(tr("Term (months):"), m_term);
    addRow(tr("Payments:"), m_frequency);
    addRow(tr("Compounding:"), m_compounding);
    addRow(tr("Points (%):"), m_points);
    addRow(tr("Loan date:"), m_loanDate);
    addRow(tr("First payment:"), m_firstDate);
    addRow(tr("Fee:"), m_feeName);
    addRow(tr("Amount:"), m_feeAmount);
    auto *flags = new QHBoxLayout;
    flags->addWidget(m_feeFinanced);
    flags->addWidget(m_feeCharge);
    flags->addStretch(1);
    grid->addLayout(flags, row++, 0, 1, 2);
    auto *feeButtons = new QHBoxLayout;
    feeButtons->addWidget(m_addFee);
    feeButtons->addWidget(m_removeFee);
    feeButtons->addStretch(1);
    grid->addLayout(feeButtons, row++, 0, 1, 2);
    grid->addWidget(m_feeList, row++, 0, 1, 2);
    grid->addWidget(m_problem, row++, 0, 1, 2);
    // Here row is one past the last row used. This empty row takes all spare height, so the boxes
    // stay together at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
}

void TOfferPanel::connectBoxes()
{
    auto change = [this](QObject *) { changed(); };
    // The loan amount reports only when the box is left, the boxes below also at each valid value
    // while typing.
    m_loan->OnExit = change;
    for (TFnpNumericEdit *box : {m_rate, m_fixedYears, m_rateAfter, m_term, m_points}) {
        box->OnValidChange = change;
        box->OnExit = change;
    }
    // textEdited comes from the user's typing only, not from a text set by code.
    connect(m_name, &QLineEdit::textEdited, this, [this] { changed(); });
    connect(m_compounding, &QComboBox::currentIndexChanged, this, [this] { changed(); });
    // The frequency and the loan's date do not call changed() directly: followDefaultFirstPayment
    // does so once the first payment is settled, so a listener never sees the new date with the
    // old default.
    connect(m_frequency, &QComboBox::currentIndexChanged, this, [this] { followDefaultFirstPayment(); });
    connect(m_loanDate, &QDateEdit::dateChanged, this, [this] { followDefaultFirstPayment(); });
    connect(m_firstDate, &QDateEdit::dateChanged, this, [this] { changed(); });
    connectGuarded(m_addFee, &QPushButton::clicked, this, &TOfferPanel::addFee);
    connectGuarded(m_removeFee, &QPushButton::clicked, this, &TOfferPanel::removeFee);
    connect(m_feeList, &QListWidget::itemSelectionChanged, this,
            [this] { m_removeFee->setEnabled(!m_feeList->selectedItems().isEmpty()); });
    // removeFee works on the selection, so the selection has to go along with the current item.
    // The pointer is null when no item is current, as after the list is cleared.
    connect(m_feeList, &QListWidget::currentItemChanged, this, [](QListWidgetItem *current) {
        if (current)
            current->setSelected(true);
    });
    // Enter in the fee's boxes adds it.
    connectGuarded(m_feeName, &QLineEdit::returnPressed, this, &TOfferPanel::addFee);
}

// May be called again when the panel takes another place. Each name is built from its fixed stem,
// not from the present name, so "edtLoan2" becomes "edtLoan1" and not "edtLoan21".
void TOfferPanel::setNumber(int number)
{
    m_number = number;
    setTitle(tr("Offer %1").arg(number));
    setObjectName(QStringLiteral("pnlOffer%1").arg(number));
    // QT_TR_NOOP only marks the texts below for translation; the lookup happens in the tr call
    // here.
    auto name = [&](QWidget *widget, const char *objectName, const char *accessible) {
        widget->setObjectName(QLatin1String(objectName) + QString::number(number));
        widget->setAccessibleName(tr("Offer %1 %2", "an offer's box, by its number and what it holds").arg(number).arg(tr(accessible)));
    };
    name(m_name, "edtName", QT_TR_NOOP("name"));
    name(m_loan, "edtLoan", QT_TR_NOOP("loan amount"));
    name(m_rate, "edtRate", QT_TR_NOOP("note rate in percent"));
    name(m_fixedYears, "edtFixedYears", QT_TR_NOOP("years the note rate is fixed, 0 for the whole term"));
    name(m_rateAfter, "edtRateAfter", QT_TR_NOOP("rate in percent after the fixed years"));
    name(m_term, "edtTerm", QT_TR_NOOP("term in months"));
    name(m_frequency, "cmbFrequency", QT_TR_NOOP("payments"));
    name(m_compounding, "cmbCompounding", QT_TR_NOOP("compounding"));
    name(m_points, "edtPoints", QT_TR_NOOP("points in percent of the loan"));
    name(m_loanDate, "dteLoan", QT_TR_NOOP("loan date"));
    name(m_firstDate, "dteFirstPayment", QT_TR_NOOP("first payment date"));
    name(m_feeName, "edtFeeName", QT_TR_NOOP("fee name"));
    name(m_feeAmount, "edtFeeAmount", QT_TR_NOOP("fee amount"));
    name(m_feeFinanced, "chkFeeFinanced", QT_TR_NOOP("fee financed, added to the loan"));
    name(m_feeCharge, "chkFeeCharge", QT_TR_NOOP("fee is a finance charge"));
    name(m_addFee, "btnAddFee", QT_TR_NOOP("add fee"));
    name(m_feeList, "lstFees", QT_TR_NOOP("fees"));
    name(m_removeFee, "btnRemoveFee", QT_TR_NOOP("remove fee"));
    name(m_problem, "lblProblem", QT_TR_NOOP("problem"));
    // Each caption after the box it names: "lblEdtLoan2".
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (const QWidget *box = label->buddy()) {
            // The boxes must have their new names by now. Taking the first character needs a name
            // that is not empty, so a box that gets a caption in layOut must also be named above.
            QString boxName = box->objectName();
            boxName[0] = boxName.at(0).toUpper();
            label->setObjectName(QStringLiteral("lbl") + boxName);
        }
}

// Gives what the boxes hold, without judging whether the values go together. A fee still in the
// entry boxes is not part of it until addFee has moved it to m_fees.
Offer TOfferPanel::offer() const
{
    Offer offer;
    offer.name = m_name->text();
    offer.loanAmount = double(m_loan->Value());
    offer.annualPercent = ValueOf(m_rate);
    // The box takes no decimals, so the cast cuts nothing off.
    offer.fixedYears = int(ValueOf(m_fixedYears));
    offer.thenPercent = ValueOf(m_rateAfter);
    offer.months = int(ValueOf(m_term));
    offer.frequency = PaymentFrequency(m_frequency->currentData().toInt());
    offer.compounding = Compounding(m_compounding->currentData().toInt());
    offer.pointsPercent = ValueOf(m_points);
    offer.fees = m_fees;
    offer.loanDate = m_loanDate->date();
    offer.firstDate = m_firstDate->date();
    return offer;
}

void TOfferPanel::setProblem(const QString &problem)
{
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
}

QWidget *TOfferPanel::firstBox() const
{
    return m_name;
}

// The problem label is left out, as nothing can be entered there.
QList<QWidget *> TOfferPanel::boxes() const
{
    return {m_name, m_loan, m_rate, m_fixedYears, m_rateAfter, m_term, m_frequency, m_compounding, m_points, m_loanDate, m_firstDate,
            m_feeName, m_feeAmount, m_feeFinanced, m_feeCharge, m_addFee, m_removeFee, m_feeList};
}

void TOfferPanel::followDefaultFirstPayment()
{
    // A first payment left at its default follows the loan's date and frequency, by the rule the
    // schedule window has.
    const QDate proposed = DefaultFirstPayment(m_loanDate->date(), PaymentFrequency(m_frequency->currentData().toInt()),
                                               PaymentTiming::EndOfPeriod);
    // Compared with the previous proposal, so m_defaultFirst must not be updated before this test.
    // A date the user chose differs from it and stays; one that happens to equal it counts as the
    // default and moves.
    if (m_firstDate->date() == m_defaultFirst) {
        // Without the blocker, dateChanged would call changed() here and the listener would run
        // twice for one edit.
        const QSignalBlocker quiet(m_firstDate);
        m_firstDate->setDate(proposed);
    }
    // Kept up to date even when the user's own date stays. If that date is later set to the
    // current proposal, it starts to follow again.
    m_defaultFirst = proposed;
    changed();
}

void TOfferPanel::changed()
{
    // Calling an empty std::function throws, and the panel may be used before anyone listens.
    if (OnChange)
        OnChange();
}

void TOfferPanel::addFee()
{
    // A box still being typed in takes its text first.
    if (QApplication::focusWidget() == m_feeAmount) {
        m_feeAmount->clearFocus();
        m_feeAmount->setFocus(Qt::OtherFocusReason);
    }
    // Judged in whole cents, the unit in which showFees shows the amount, so a fee that would come
    // to 0 cents is turned down.
    if (ToCents(double(m_feeAmount->Value())) <= 0) {
        MessageBox::information(tr("Enter the amount of the fee."));
        m_feeAmount->setFocus();
        return;
    }
    // The same limit ParseOffer puts on a file, so a saved offer can be opened again.
    if (int(m_fees.size()) >= MaxFeesPerOffer) {
        MessageBox::information(tr("An offer takes at most %1 fees.").arg(m_locale.toString(MaxFeesPerOffer)));
        return;
    }
    const QString name = m_feeName->text().trimmed();
    // With two fees in the list, a nameless third becomes "Fee 3". After a removal a name may
    // occur twice, which does no harm as fees are told apart by their row.
    m_fees.push_back({name.isEmpty() ? tr("Fee %1").arg(m_fees.size() + 1) : name,
                      double(m_feeAmount->Value()), m_feeFinanced->isChecked(), m_feeCharge->isChecked()});
    m_feeName->clear();
    // Back at zero, a second Enter adds no copy of the fee. The two check boxes keep their state
    // for the next one.
    m_feeAmount->setValue(0);
    showFees();
    changed();
}

void TOfferPanel::removeFee()
{
    const QList<QListWidgetItem *> selected = m_feeList->selectedItems();
    if (selected.isEmpty())
        return;
    // showFees lists the fees in the order of m_fees, so a row in the list is also the index in
    // the vector.
    const int row = m_feeList->row(selected.constFirst());
    m_fees.erase(m_fees.begin() + row);
    showFees();
    // Rebuilding the list dropped the selection. The fee that moved into the gap is chosen, or the
    // last one: removing row 2 of three fees leaves two, and min(2, 1) gives row 1. Fees can thus
    // be removed one after another.
    if (m_feeList->count() > 0)
        m_feeList->setCurrentRow(std::min(row, m_feeList->count() - 1));
    changed();
}

void TOfferPanel::showFees()
{
    m_feeList->clear();
    for (const OfferFee &fee : m_fees) {
        const QString how = QStringLiteral("%1, %2")
                                .arg(fee.financed ? tr("added to the loan") : tr("paid at closing"),
                                     fee.financeCharge ? tr("finance charge")
                                                       : tr("no finance charge"));
        // The three arguments go in with one call, so a "%2" typed in a fee's name is left as it
        // is and not taken for a place to fill.
        m_feeList->addItem(QStringLiteral("%1: %2 (%3)")
                               .arg(fee.name, MoneyText(m_locale, ToCents(fee.amount)), how));
    }
    // Nothing is selected in a list just rebuilt.
    m_removeFee->setEnabled(false);
}
