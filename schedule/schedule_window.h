#pragma once

#include "calc/amortization.h"

#include <QDialog>
#include <QLocale>

#include <memory>
#include <vector>

class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class TFnpNumericEdit;
class TNumEdit;
class TQRSchedule;
class TScheduleChart;
class TScheduleModel;

// The amortization schedule of one loan: a first payment date, an extra payment every month
// from a chosen month and any number of one-off extras, the table of payments, its totals and
// what the extras save, and a picture of the balance and of each payment's parts. It saves the
// table as CSV and prints it through the preview. Created for each showing; it keeps nothing.
class TfrmSchedule : public QDialog
{
    Q_OBJECT

public:
    // `loan` without a date or extras; the first payment falls on the first of the month after
    // `today`.
    TfrmSchedule(const AmortizationTerms &loan, const QLocale &locale, QDate today, QWidget *parent = nullptr);
    ~TfrmSchedule() override;

    // The loan with the extras and date as entered.
    AmortizationTerms terms() const;
    const AmortizationSchedule &schedule() const { return m_schedule; }
    const AmortizationSchedule &plainSchedule() const { return m_plain; }
    const std::vector<OneOffExtra> &oneOffExtras() const { return m_oneOffs; }
    TQRSchedule &report() { return *m_report; }

private:
    QLabel *lblLoan;
    QDateEdit *dteFirstPayment;
    TNumEdit *edtMonthlyExtra;
    TFnpNumericEdit *edtExtraFrom;
    TFnpNumericEdit *edtOneOffMonth;
    TNumEdit *edtOneOffAmount;
    QPushButton *btnAddOneOff;
    QListWidget *lstOneOffs;
    QPushButton *btnRemoveOneOff;
    QLabel *lblMessage;
    QLabel *lblDates;
    QLabel *lblTotals;
    QLabel *lblSaved;
    QTableView *grdSchedule;
    TScheduleChart *chtSchedule;
    QPushButton *btnSaveCsv;
    QPushButton *btnPrintPreview;
    QPushButton *btnClose;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *createInputs();
    void createButtons();

    // Works the schedule out anew from the inputs; an unsound loan shows why in place of totals.
    void Recalculate();
    void btnAddOneOffClick();
    void btnRemoveOneOffClick();
    void btnSaveCsvClick();
    void btnPrintPreviewClick();
    void showOneOffs();

    AmortizationTerms m_loan;
    QLocale m_locale;
    std::vector<OneOffExtra> m_oneOffs;
    AmortizationSchedule m_schedule;
    AmortizationSchedule m_plain;
    TScheduleModel *m_model;
    std::unique_ptr<TQRSchedule> m_report;
};
