#pragma once

#include "calc/spread.h"
#include "mainwindow/program_folders.h"
#include "platform/core/clock.h"
#include "platform/widgets/application.h"

#include <QLocale>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <exception>
#include <functional>
#include <memory>

struct AmortizationTerms;
class QAction;
class QCloseEvent;
class QDialog;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;
class TFnpNumericEdit;
class TQRPaymentChart;
class TfrmPreview;
class TNumEdit;
class TRadioGroup;
class TStringAlignGrid;
class TURL;
class TWebFileInfo;

// The main window: the loan inputs, the choice of what to calculate and the increments above
// the spread table, which every input change recalculates. The spreads read their inputs from
// it; it shows the table they make, and is the application's error and hint handler while it
// lives. Its number texts follow the locale it is given, which its boxes take over.
class TfrmMain : public QMainWindow, public SpreadInputs
{
    Q_OBJECT

public:
    // Reads the last values from the settings folder and keeps them there at exit, unless it is
    // empty; sets the application's help file in the help folder. The schedules and offers it
    // opens start on the clock's day, and what it and they print is dated by the clock.
    explicit TfrmMain(const QLocale &locale, const ProgramFolders &folders = {}, Clock clock = SystemClock(),
                      QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The close query's draw: a whole number from 0 to 4, where 0 asks the user.
    using FarewellDraw = std::function<int()>;
    void setFarewellDraw(FarewellDraw draw);

    // Opens each loan or offers file in its window, as the command line names them; a file that
    // is missing or not ours gets a message.
    void OpenFiles(const QStringList &paths);
    // The loan and offers files last opened or saved, the latest first.
    const QStringList &recentFiles() const { return m_recentFiles; }

    // The last calculation: the table on screen, its mode and increments, and the inputs.
    const CalcState &calcState() const { return m_calcState; }

    // SpreadInputs
    int calculateIndex() const override;
    double loanValue() override;
    double interestValue() override;
    double termValue() override;
    double paymentValue() override;
    int loanIncrementIndex() const override;
    int rateIncrementIndex() const override;
    int paymentIncrementIndex() const override;

private:
    // Handlers
    void rgCalculateClick();
    void ChooseMirelton();
    void CleanGrid();
    void grdLSMouseMove(const QPoint &pos);
    void edtTermInvalidEntry();
    void AppOnException(QObject *sender, const std::exception &error);
    void DisallowPrinting();
    void DisplayHint();
    void FormActivate();
    void mnuFilePrintClick();
    void mnuFileExitClick();
    void mnuFilePrinterSetupClick();
    void ShowAbout();
    void ShowDisclaim();
    void ShowUpdate();
    void mnuHelpContentsClick();
    void mnuHelpSearchClick();
    void mnuHelpHowClick();
    void mnuInternetWebHomeClick();
    void mnuInternetWebApplicationClick();
    void mnuInternetWebFreewareClick();
    void mnuInternetWebSuggestClick();
    void mnuInternetEmailSuggestClick();
    void mnuInternetEmailSupportClick();

    void AllowPrinting();

    void ApplicationActivate();
    void FormCloseQuery(bool &CanClose);
    void FormClose();
    void SaveValuesAtExit();

    // The schedule of a loan of the table, and the table for other programs.
    void mnuFileScheduleClick();
    void mnuPopScheduleClick();
    void grdLSDblClick(int column, int row);
    void mnuEditCopyClick();
    void mnuFileSaveTableClick();
    // A fresh comparison of offers, the first of them the loan in the centre of the table.
    void mnuFileOffersClick();
    void mnuFileOpenLoanClick();
    void OpenFile(const QString &path);

    // Whether the term box holds a term outside its range while the mode reads the term.
    bool termRefused() const;

    // Tool bar
    QWidget *pnlToolBar = nullptr;
    QToolButton *btnPrint = nullptr;
    QToolButton *btnExit = nullptr;
    QToolButton *btnPrinterSetup = nullptr;
    QToolButton *btnDisclaim = nullptr;
    QToolButton *btnUpdate = nullptr;
    QToolButton *btnHelp = nullptr;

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

    // The chart and its preview window live as long as the window.
    std::unique_ptr<TQRPaymentChart> QRPaymentChart;
    TfrmPreview *frmPreview = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *mnuFile = nullptr;
    // One action a command, shared by its menu items and tool bar button.
    QAction *mnuFilePrint = nullptr; // also btnPrint
    QAction *mnuFileExit = nullptr;  // also btnExit and mnuPopExit
    QMenu *mnuPop = nullptr;
    QAction *mnuPopPrint = nullptr; // a caption of its own, switched with mnuFilePrint
    QAction *mnuPopExit = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuEditCopy = nullptr;
    QAction *mnuFileSaveTable = nullptr;
    QAction *mnuFileSchedule = nullptr;
    QAction *mnuPopSchedule = nullptr; // the cell the pop-up was opened on
    QAction *mnuFileOffers = nullptr;
    QAction *mnuPopOffers = nullptr;
    QAction *mnuFileOpenLoan = nullptr;
    QMenu *mnuFileRecent = nullptr;
    QAction *mnuFilePrinterSetup = nullptr; // also btnPrinterSetup
    QAction *actDisclaim = nullptr;         // btnDisclaim alone
    QMenu *mnuInternet = nullptr;
    QMenu *mnuInternetWeb = nullptr;
    QAction *mnuInternetWebHome = nullptr;
    QAction *mnuInternetWebApplication = nullptr;
    QAction *mnuInternetWebFreeware = nullptr;
    QAction *mnuInternetWebSuggest = nullptr;
    QMenu *mnuInternetEmail = nullptr;
    QAction *mnuInternetEmailSuggest = nullptr;
    QAction *mnuInternetEmailSupport = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpContents = nullptr; // also btnHelp
    QAction *mnuHelpSearch = nullptr;
    QAction *mnuHelpHow = nullptr;
    QMenu *mnuHelpEmail = nullptr;
    QAction *mnuHelpEmailSupport = nullptr; // the support address as its caption
    QAction *mnuHelpUpdate = nullptr;       // also btnUpdate
    QAction *mnuHelpAbout = nullptr;        // also mnuPopAbout
    QAction *mnuPopAbout = nullptr;

    // The maker's pages and mail addresses that the commands open.
    TURL *UrlBrannoway = nullptr;
    TURL *UrlApplication = nullptr;
    TURL *UrlFreeware = nullptr;
    TURL *UrlSuggest = nullptr; // also offered by the farewell window
    TURL *UrlEmailSuggest = nullptr;
    TURL *UrlEmailSupport = nullptr;
    // The version check and update that the update center works with; its windows take this
    // window's font.
    std::unique_ptr<TWebFileInfo> WebFileInfo;

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Its controls' names for screen readers, given in a file of their own.
    friend void describeForAssistiveTools(TfrmMain &window);

    // What a calculation mode shows in the input panel.
    struct Arrangement
    {
        std::array<QWidget *, 4> edits; // top, middle, bottom, hidden
        std::array<const char *, 3> captions; // lbl1, lbl2, lbl3
        std::array<TRadioGroup *, 3> groups; // left, right, hidden
        const char *leftCaption;
        const char *rightCaption;
    };

    void createActions();
    void createToolBar(QWidget *client);
    void createInputPanel(QWidget *client);
    void createEdits();
    void createRadioGroups();
    void createGrid(QWidget *client);
    void createStatusBar(QWidget *client);
    void createMenus();
    void createPrinting();
    void createScheduleCommands();
    void createOffersCommands();
    void createFileCommands();
    // The Recent Files menu anew from the list.
    void showRecentFiles();
    // Puts the file at the top of the recent files.
    void rememberFile(const QString &path);
    // The comparison of offers, opened on `file` unless it is empty.
    void showOffers(const QString &file);
    // A schedule window on `loan`, or on the loan file `file` where one is given; a file it
    // refuses is told in a box and no window stays.
    void showSchedule(const AmortizationTerms &loan, const QString &file);
    void openLoanFile(const QString &file);
    void attachPopup(QWidget *widget);
    // Opens the pop-up menu; its schedule item takes `cell`.
    void popUp(const QPoint &globalPos, const QPoint &cell);
    // The schedule items are offered only for a cell with a loan.
    void offerCentreSchedule();
    // The maker's links and the version component, which share the maker's site.
    void createLinks();
    // A command's action: its handler runs guarded, as every event handler does.
    QAction *makeCommand(const char *name, const QString &caption, void (TfrmMain::*handler)());
    // Shows a fresh dialog modally and destroys it. An error inside it closes it and reaches the
    // error handler once it has gone.
    template <typename Dialog, typename... Args>
    void showDialog(Args &&...args);
    // True when the error belongs to a dialog that showDialog has open; it then closes.
    bool deferToDialog();
    void FormCreate();

    Arrangement arrangement(CalcMode mode) const;
    void arrange(const Arrangement &arrangement);
    // The start value of an input box, for the reset after an arithmetic failure.
    void resetToStartValue(QWidget *edit);
    void showTable();
    void markCentre();
    void showGridHint();

    QLocale m_locale;
    Clock m_clock;
    CalcState m_calcState;
    // The cell under the pointer when the grid's pop-up menu was last asked for by the mouse;
    // the centre when asked for by a key.
    QPoint m_pointedCell{SpreadCentreColumn, SpreadCentreRow};
    // The cell the open pop-up menu's schedule item shows (column, row).
    QPoint m_popupCell{SpreadCentreColumn, SpreadCentreRow};
    bool m_activated = false;
    TApplication::ExceptionHandler m_previousOnException;
    TApplication::HintHandler m_previousOnHint;
    ProgramFolders m_folders;
    QStringList m_recentFiles;
    FarewellDraw m_farewellDraw;
    // The main window went inactive under a modal window that is no message box.
    bool m_coveredByDialog = false;
    QDialog *m_dialog = nullptr;
    std::exception_ptr m_dialogFailure;
};
