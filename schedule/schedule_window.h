#pragma once

#include "calc/amortization.h"
#include "calc/schedule_totals.h"
#include "platform/core/clock.h"

#include <QDialog>
#include <QLocale>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;
class QTableView;
class TFnpNumericEdit;
class TNumEdit;
class TPayoffPanel;
class TRateChangesPanel;
class TQRSchedule;
class TScheduleChart;
class TScheduleModel;
class TYearTotalsModel;

// The amortization schedule of one loan: how often payments fall, how interest compounds, at
// which end of each period payments fall, a balloon or a longer amortization period,
// interest-only months, the loan's and the first payment's date, an extra payment with each
// payment from a chosen one, a yearly extra and any number of one-off extras, changes of the
// rate; the payoff goal and a payoff quote for any day; the table of
// payments or of its yearly totals, its totals, what the extras save and how it compares with
// monthly payments, and a picture of the balance and of each payment's parts. It saves the
// table as CSV, copies it and prints it through the preview. It opens on monthly payments at
// the end of each month, as the main window has them. The loan with all its choices opens from
// and saves to a loan file; closing over changes not saved asks whether to save them.
class TfrmSchedule : public QDialog
{
    Q_OBJECT

public:
    // `loan` without a date or extras, taken out on the clock's day; the first payment falls one
    // payment period after it, clamped to the month's end. The printed pages are dated by the clock.
    TfrmSchedule(const AmortizationTerms &loan, const QLocale &locale, const Clock &clock, QWidget *parent = nullptr);
    ~TfrmSchedule() override;

    // The loan with the extras and date as entered.
    AmortizationTerms terms() const;
    const AmortizationSchedule &schedule() const { return m_schedule; }
    const AmortizationSchedule &plainSchedule() const { return m_plain; }
    const std::vector<OneOffExtra> &oneOffExtras() const { return m_oneOffs; }
    TQRSchedule &report() { return *m_report; }

    // Opens a loan file in the window; a file refused is told in a box and the window keeps
    // what it had. True when opened.
    bool openFile(const QString &path);
    // The loan file the user picks to open, or an empty text when they cancel.
    static QString AskLoanFile(QWidget *parent);
    const QString &fileName() const { return m_fileName; }
    // Closing with changes not saved asks to save them first, and stays open on Cancel.
    void done(int result) override;

signals:
    // A loan file was opened or saved, for the list of recent files.
    void fileUsed(const QString &path);

private:
    QLabel *lblLoan;
    QComboBox *cmbFrequency;
    QComboBox *cmbCompounding;
    QComboBox *cmbTiming;
    QDateEdit *dteLoanDate;
    TFnpNumericEdit *edtAmortization;
    TNumEdit *edtBalloon;
    TFnpNumericEdit *edtInterestOnly;
    QDateEdit *dteFirstPayment;
    TNumEdit *edtMonthlyExtra;
    TFnpNumericEdit *edtExtraFrom;
    TFnpNumericEdit *edtOneOffMonth;
    TNumEdit *edtOneOffAmount;
    QCheckBox *chkOneOffDate;
    QDateEdit *dteOneOff;
    TNumEdit *edtYearlyExtra;
    QComboBox *cmbYearlyMonth;
    QPushButton *btnAddOneOff;
    QListWidget *lstOneOffs;
    QPushButton *btnRemoveOneOff;
    QLabel *lblMessage;
    QLabel *lblDates;
    QLabel *lblCapitalised; // the interest added to the loan before a deferred first payment
    QLabel *lblTotals;
    QLabel *lblSaved;
    QLabel *lblRate;
    QLabel *lblRateChanges;
    QLabel *lblNote;
    QLabel *lblCompare;
    TRateChangesPanel *pnlRateChanges;
    TPayoffPanel *pnlPayoff;
    QComboBox *cmbShow;
    QTableView *grdSchedule;
    TScheduleChart *chtSchedule;
    QPushButton *btnOpen;
    QPushButton *btnSave;
    QPushButton *btnSaveAs;
    QPushButton *btnSaveCsv;
    QPushButton *btnPrintPreview;
    QPushButton *btnCopy;
    QPushButton *btnClose;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The window is built in these steps, in this order.
    void createLines();
    QWidget *createChoices();
    QWidget *createInputs();
    // The rate changes with their fillers, and the payoff goal and quote.
    void createRateParts();
    QWidget *createResults();
    void createButtons();
    QLayout *createButtonRow();
    void layOut(QWidget *choices, QWidget *inputs, QWidget *results, QLayout *buttons);
    // As large as the screen has room for, up to what shows the table and the pictures well.
    void fitScreen();

    // Works the schedule out anew from the inputs; an unsound loan shows why in place of totals.
    void Recalculate();
    void btnAddOneOffClick();
    void btnRemoveOneOffClick();
    void btnOpenClick();
    bool btnSaveClick();
    bool btnSaveAsClick();
    // The loan saved in `name`, which the window then stands for; a failure is told under `title`.
    bool saveTo(const QString &name, const QString &title);
    // The window's choices set to `loan`, as a file holds them.
    void setLoan(const AmortizationTerms &loan);
    // True when the window's loan may be set aside: nothing unsaved, or saved or discarded as
    // the user chose.
    bool mayDiscard();
    void showTitle();
    void btnSaveCsvClick();
    void btnPrintPreviewClick();
    // The yearly totals the table shows, or none where it shows every payment.
    std::optional<YearKind> shownTotals() const;
    void btnCopyClick();
    // The loan's date, frequency or timing changed.
    void cmbTimingChange();
    void cmbShowChange();
    void showOneOffs();
    // Leaving the monthly extra's boxes: an extra from after the loan's last payment is named.
    void monthlyExtraExit();
    // The captions of the extras name months for monthly payments, payments otherwise.
    void showExtraCaptions();

    AmortizationTerms m_loan;
    // The first payment last proposed: while the box holds it, it follows the choices.
    QDate m_defaultFirst;
    QLocale m_locale;
    std::vector<OneOffExtra> m_oneOffs;
    AmortizationSchedule m_schedule;
    AmortizationSchedule m_plain;
    AmortizationSchedule m_monthly;
    TScheduleModel *m_model;
    TYearTotalsModel *m_yearModel;
    QLabel *lblExtraEach = nullptr;
    QLabel *lblExtraFrom = nullptr;
    QLabel *lblOneOffNumber = nullptr;
    std::unique_ptr<TQRSchedule> m_report;
    QString m_fileName;
    // The loan as last opened or saved, to tell changes by.
    QByteArray m_saved;
};
