#pragma once

#include "calc/spread.h"
#include "platform/application.h"

#include <QMainWindow>

#include <array>
#include <exception>
#include <initializer_list>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;
class TFnpNumericEdit;
class TNumEdit;
class TRadioGroup;
class TStringAlignGrid;

// The main window: the loan inputs, the choice of what to calculate and the increments above
// the spread table, which every input change recalculates. It is the spreads' host and the
// application's error and hint handler while it lives.
class TfrmMain : public QMainWindow, public SpreadHost
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Handlers
    void rgCalculateClick();
    void ChooseMirelton();
    void CleanGrid();
    void grdLSMouseMove();
    void edtTermInvalidEntry();
    void AppOnException(QObject *sender, const std::exception &error);
    void DisallowPrinting();
    void DisplayHint();
    void FormActivate();
    void mnuFileExitClick();

    // SpreadHost
    CalcState &calcState() override { return m_calcState; }
    int calculateIndex() const override;
    double loanValue() override;
    double interestValue() override;
    double termValue() override;
    double paymentValue() override;
    int loanIncrementIndex() const override;
    int rateIncrementIndex() const override;
    int paymentIncrementIndex() const override;
    void setCell(int column, int row, const QString &text) override;
    void setSelection(int column, int row) override;
    void setColorCol(int column, Qt::GlobalColor color) override;
    void setColorRow(int row, Qt::GlobalColor color) override;
    void AllowPrinting() override;

    // Tool bar
    QWidget *pnlToolBar = nullptr;
    QToolButton *btnPrint = nullptr;
    QToolButton *btnExit = nullptr;

    // Input panel
    QWidget *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *lblLeft = nullptr;
    QLabel *lblRight = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    TNumEdit *edtLoan = nullptr;
    TFnpNumericEdit *edtTerm = nullptr;
    TFnpNumericEdit *edtInterest = nullptr;
    TNumEdit *edtPayment = nullptr;
    TRadioGroup *rgCalculate = nullptr;
    TRadioGroup *rgLoan = nullptr;
    TRadioGroup *rgInterest = nullptr;
    TRadioGroup *rgPayments = nullptr;

    TStringAlignGrid *grdLS = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *mnuFile = nullptr;
    QAction *mnuFilePrint = nullptr;
    QAction *mnuFileExit = nullptr;
    QMenu *mnuPop = nullptr;
    QAction *mnuPopPrint = nullptr;
    QAction *mnuPopExit = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    // What a calculation mode shows in the input panel.
    struct Arrangement
    {
        std::array<QWidget *, 4> edits; // top, middle, bottom, hidden
        std::array<const char *, 3> captions; // lbl1, lbl2, lbl3
        std::array<TRadioGroup *, 3> groups; // left, right, hidden
        const char *leftCaption;
        const char *rightCaption;
    };

    void createToolBar(QWidget *client);
    void createInputPanel(QWidget *client);
    void createEdits();
    void createRadioGroups();
    void createGrid(QWidget *client);
    void createStatusBar(QWidget *client);
    void createMenus();
    void attachPopup(QWidget *widget);
    void FormCreate();

    std::array<Arrangement, 4> arrangements() const;
    void arrange(const Arrangement &arrangement);
    void chainTabOrder(std::initializer_list<QWidget *> widgets);

    CalcState m_calcState;
    bool m_activated = false;
    TApplication::ExceptionHandler m_previousOnException;
    TApplication::HintHandler m_previousOnHint;
};
