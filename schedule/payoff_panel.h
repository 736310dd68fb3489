#pragma once

#include "calc/amortization.h"
#include "calc/payoff_goal.h"

#include <QLocale>
#include <QWidget>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TFnpNumericEdit;

// Two questions about the schedule shown: the least extra with each payment that pays the loan
// off by a date or within a number of payments, and the interest it saves, put into the
// schedule with one button; and what settles the loan on a given day.
class TPayoffPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TPayoffPanel(const QLocale &locale, QWidget *parent = nullptr);

    // The loan and its schedule as the window shows them; the schedule is empty where the loan
    // has no sound one. A goal found goes on following the loan.
    void setLoan(const AmortizationTerms &loan, const AmortizationSchedule &schedule);

    // Where Tab comes in and goes out.
    QWidget *firstBox() const;
    QWidget *lastBox() const;

signals:
    // Apply: the extra found goes with each payment.
    void extraChosen(double amount);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void btnFindGoalClick();
    void findGoal();
    void showGoal();
    void showQuote();
    PayoffGoal goal() const;

    QLocale m_locale;
    AmortizationTerms m_loan;
    AmortizationSchedule m_schedule;
    std::optional<PayoffGoalResult> m_found;
    bool m_proposed = false;

    QComboBox *cmbGoalBy;
    QDateEdit *dteGoal;
    TFnpNumericEdit *edtGoalPayments;
    QPushButton *btnFindGoal;
    QLabel *lblGoal;
    QPushButton *btnApplyGoal;
    QDateEdit *dteQuote;
    QLabel *lblQuote;
};
