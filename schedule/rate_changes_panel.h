#pragma once

#include "calc/amortization.h"

#include <QLocale>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class TFnpNumericEdit;

// The schedule's rate changes, entered, listed and removed as its one-off extras are: each from
// a payment (a month for monthly payments) or a date to a new rate; whether a change recasts the
// payment or keeps it; and two ways to fill the list at once, "fixed for N years at R1, then R2"
// and "rates rise by X points every Y years up to Z".
class TRateChangesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TRateChangesPanel(const QLocale &locale, QWidget *parent = nullptr);

    const std::vector<RateChange> &changes() const { return m_changes; }
    RateChangeRule rule() const;
    // As a loan file holds them, without a signal.
    void setChanges(const std::vector<RateChange> &changes, RateChangeRule rule);
    // The boxes of the rates start from the loan's rate.
    void proposeRates(double annualPercent);
    // The loan as the window has it now, and its schedules: the captions follow its frequency,
    // the checks its payments, the list tells where a change begins and which ones the payoff
    // leaves out. `plain` is empty where the loan has no sound schedule.
    void setLoan(const AmortizationTerms &loan, const AmortizationSchedule &schedule, const AmortizationSchedule &plain);

    // Where Tab comes in and goes out.
    QWidget *firstBox() const;
    QWidget *lastBox() const;

signals:
    // The list or the rule changed.
    void changed();
    // "Fixed for N years at R1" set the loan's rate to R1.
    void loanRateChosen(double annualPercent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void btnAddChangeClick();
    void btnRemoveChangeClick();
    void btnFillFixedClick();
    void btnFillRisingClick();
    void fill(std::vector<RateChange> changes);
    void showChanges();
    // The first payment at a change's rate in the plain schedule; past its last payment where
    // it never comes, 0 for a dated change while the loan has no sound schedule.
    int firstPaymentOf(const RateChange &change) const;
    QString itemText(const RateChange &change) const;

    QLocale m_locale;
    std::vector<RateChange> m_changes;
    AmortizationTerms m_loan;
    AmortizationSchedule m_schedule;
    AmortizationSchedule m_plain;

    QLabel *lblChangeFrom;
    TFnpNumericEdit *edtChangePayment;
    QCheckBox *chkChangeDate;
    QDateEdit *dteChange;
    TFnpNumericEdit *edtChangeRate;
    QPushButton *btnAddChange;
    QListWidget *lstRateChanges;
    QPushButton *btnRemoveChange;
    QComboBox *cmbChangeRule;
    TFnpNumericEdit *edtFixedYears;
    TFnpNumericEdit *edtFixedRate;
    TFnpNumericEdit *edtThenRate;
    QPushButton *btnFillFixed;
    TFnpNumericEdit *edtRisePoints;
    TFnpNumericEdit *edtRiseYears;
    TFnpNumericEdit *edtRiseCap;
    QPushButton *btnFillRising;
};
