#pragma once

#include "calc/offer.h"

#include <QGroupBox>
#include <QLocale>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TFnpNumericEdit;
class TNumEdit;

// One offer's inputs: its name, loan amount, note rate with the years it is fixed and the rate
// after them (0 years: fixed for the term), term, points, the loan's and the first payment's
// dates, and its fees, each added to the loan or paid at closing and a finance charge
// or not. Its boxes carry the offer's number in their object names ("edtLoan2").
class TOfferPanel : public QGroupBox
{
    Q_OBJECT

public:
    TOfferPanel(int number, const Offer &offer, const QLocale &locale, QWidget *parent = nullptr);

    // The panel's place among the offers, from 1; it titles the panel and names its boxes.
    void setNumber(int number);
    Offer offer() const;
    // The offer's own problem, or an empty text.
    void setProblem(const QString &problem);

    // Runs after every change that alters the offer.
    std::function<void()> OnChange;

    QWidget *firstBox() const;
    // The boxes in the order Tab visits them.
    QList<QWidget *> boxes() const;

private:
    // The panel is built in these steps, in this order.
    void createLoanBoxes(const Offer &offer);
    void createFeeBoxes();
    void createProblem();
    void layOut();
    void connectBoxes();

    void addFee();
    void removeFee();
    void showFees();
    // The loan's date or frequency changed.
    void followDefaultFirstPayment();
    void changed();

    int m_number = 0;
    QLocale m_locale;
    std::vector<OfferFee> m_fees;
    // The first payment last proposed: while the box holds it, it follows the choices.
    QDate m_defaultFirst;

    QLineEdit *m_name;
    TNumEdit *m_loan;
    TFnpNumericEdit *m_rate;
    TFnpNumericEdit *m_fixedYears;
    TFnpNumericEdit *m_rateAfter;
    TFnpNumericEdit *m_term;
    QComboBox *m_frequency;
    QComboBox *m_compounding;
    TFnpNumericEdit *m_points;
    QDateEdit *m_loanDate;
    QDateEdit *m_firstDate;
    QLineEdit *m_feeName;
    TNumEdit *m_feeAmount;
    QCheckBox *m_feeFinanced;
    QCheckBox *m_feeCharge;
    QPushButton *m_addFee;
    QListWidget *m_feeList;
    QPushButton *m_removeFee;
    QLabel *m_problem;
};
