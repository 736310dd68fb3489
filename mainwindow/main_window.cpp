/*
 * Builds the main window by hand at fixed pixel places, wires its controls and takes it down again
 * in a set order. The constructor runs the create methods one after another: the actions come
 * first, because the tool bar and the menus only hand out the same QAction objects. Leaving an
 * input box, choosing an increment and clicking the grid all lead to ChooseMirelton(). Printing
 * reads the last table from m_calcState together with what the boxes hold at that moment. One
 * pop-up menu serves the whole window, and attachPopup() links each widget to it.
 */
#include "mainwindow/main_window.h"

#include "calc/increments.h"
#include "chart/payment_chart.h"
#include "chart/print_command.h"
#include "controls/entry_boxes.h"
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "mainwindow/main_window_accessibility.h"
#include "mainwindow/start_values.h"
#include "platform/pictures/stored_picture.h"
#include "platform/print/preview_window.h"
#include "platform/widgets/design_font.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/first_drawing.h"
#include "platform/widgets/string_align_grid.h"
#include "platform/widgets/tab_chain.h"
#include "platform/widgets/typing.h"
#include "program_info.h"
#include "web/links/url.h"
#include "web/update/web_file_info.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr int ClientWidth = 612;
constexpr int ClientHeight = 404;
constexpr int ToolBarHeight = 32;
constexpr int PanelHeight = 97;
constexpr int GridHeight = 257;
constexpr int StatusBarHeight = 19;

// Every label on the panel to the left of the edits ends at this x.
constexpr int CaptionRight = 46;

// The topic of the print preview in the help file.
constexpr int PreviewHelpTopic = 35;

// Only marked for translation here; createStatusBar() looks the text up, after a translator has
// had the chance to be installed.
const char *const WelcomeText = QT_TRANSLATE_NOOP("TfrmMain", " Welcome to Brannoway Software's Mirelton Pro!");

// The order of the increments is kept, so button n of a radio group stands for increment n.
QStringList itemCaptions(std::span<const Increment> increments)
{
    QStringList items;
    for (const Increment &increment : increments)
        items << QCoreApplication::translate("Increment", increment.item);
    return items;
}

// The caption is translated here, so callers pass it wrapped in QT_TR_NOOP; without that mark the
// translation tools would not find the text.
QLabel *makeLabel(const char *name, const char *caption, QWidget *parent)
{
    auto *label = new QLabel(TfrmMain::tr(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel *makeCaption(const char *name, const char *caption, int left, int top, QWidget *parent)
{
    QLabel *label = makeLabel(name, caption, parent);
    label->move(left, top);
    // No layout manages these labels, so the label must be fitted to its translated caption here
    // or a long one would be cut off.
    label->adjustSize();
    return label;
}

// Right-aligned in a box that ends at CaptionRight, so any caption keeps that right edge.
QLabel *makeRightCaption(const char *name, const char *caption, int top, QWidget *parent)
{
    QLabel *label = makeLabel(name, caption, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setGeometry(0, top, CaptionRight, label->sizeHint().height());
    return label;
}

// Gives an input box the same look under any desktop theme. The font is set in pixels because the
// box has a fixed height in pixels. Base and text colour are set together: with only one of them
// fixed, a dark theme could put light text on white.
void styleEdit(QWidget *edit, const char *hint, QRect geometry)
{
    edit->setStatusTip(TfrmMain::tr(hint));
    edit->setGeometry(geometry);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    edit->setFont(font);
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Text, Qt::black);
    edit->setPalette(colors);
}

// Our picture in both sizes, so that it stays sharp on screens that double the pixels.
QIcon toolIcon(const char *name)
{
    // The name and the size make the resource path: "print" gives ":/icons/toolbar/print-16" and
    // ":/icons/toolbar/print-32".
    QIcon ours;
    for (int size : {16, 32})
        ours.addPixmap(QPixmap::fromImage(
            StoredImage(QStringLiteral(":/icons/toolbar/%1-%2").arg(QLatin1String(name)).arg(size))));
    return ours;
}

// The hint shows as tooltip on a tool bar button and on the status line.
void setHint(QAction *action, const char *hint)
{
    // The tooltip takes what GetShortHint() makes of the translated text, while the status line
    // gets the whole of it.
    action->setToolTip(GetShortHint(TfrmMain::tr(hint)));
    action->setStatusTip(TfrmMain::tr(hint));
}

} // namespace

// CustomizeWindowHint switches off the default title bar buttons, so just those listed appear.
// There is no maximize button among them, as the window has a fixed size.
TfrmMain::TfrmMain(const QLocale &locale, const ProgramFolders &folders, Clock clock, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_locale(locale)
    , m_clock(std::move(clock))
    , m_folders(folders)
{
    setObjectName(QStringLiteral("frmMain"));
    // The boxes take the window's locale for their digits and separators.
    setLocale(locale);
    setWindowTitle(QStringLiteral(MRT_PRODUCT_NAME " " MRT_VERSION));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ClientWidth, ClientHeight);
    // Set before any child is made: the labels take their size once, from the font they inherit at
    // that moment, and a later change would leave them with the wrong size.
    client->setFont(DesignFont());
    setCentralWidget(client);

    // The order matters. createToolBar() and createMenus() read the action pointers that
    // createActions() fills in, and they would pass on null pointers if they ran before it.
    createActions();
    createToolBar(client);
    createInputPanel(client);
    createGrid(client);
    createStatusBar(client);
    createMenus();
    createPrinting();
    createScheduleCommands();
    createOffersCommands();
    createFileCommands();

    // The window takes the size its layout asks for, the client plus the menu bar, and cannot be
    // resized by the user. activate() applies this at once, so that size() is already final when
    // the next line centres the window on the free part of the screen.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));

    // Runs after all the create methods, when the controls, menus and commands are in place.
    RunGuarded(this, [this] { FormCreate(); });
    describeForAssistiveTools(*this);
}

// The preview is a child of the window, and Qt deletes children only in the base class destructor.
// By then the members, QRPaymentChart among them, are already gone, so the preview has to be
// deleted here while the chart still exists.
TfrmMain::~TfrmMain()
{
    // Once it has checked, its exception filter stands in front of this window's handler, and
    // takes itself out of the chain first.
    WebFileInfo.reset();
    // The preview refers to the chart's report.
    delete frmPreview;
    // The handlers go before the controls they reach.
    TApplication *app = TApplication::instance();
    // Puts back the handlers that were in place before this window's own. They can be moved out,
    // as the members are not read again.
    app->setOnException(std::move(m_previousOnException));
    app->setOnHint(std::move(m_previousOnHint));
}

// Makes the actions that the tool bar and the menus share. createLinks() has to run before the
// support command is made, whose caption is read from UrlEmailSupport.
void TfrmMain::createActions()
{
    // The links come first: commands open them.
    createLinks();

    mnuFilePrint = makeCommand("mnuFilePrint", tr("&Print"), &TfrmMain::mnuFilePrintClick);
    mnuFilePrint->setIcon(toolIcon("print"));
    // The hint is only marked here, since setHint() translates it; captions go through tr() at
    // once, because makeCommand() takes them as finished text.
    setHint(mnuFilePrint, QT_TR_NOOP(" Print ..."));
    mnuFilePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Disabled in the design; the first calculation enables it.
    mnuFilePrint->setEnabled(false);

    mnuFilePrinterSetup = makeCommand("mnuFilePrinterSetup", tr("Prin&t Setup..."),
                                      &TfrmMain::mnuFilePrinterSetupClick);
    mnuFilePrinterSetup->setIcon(toolIcon("printer-setup"));
    setHint(mnuFilePrinterSetup, QT_TR_NOOP(" Printer Setup ..."));

    mnuFileExit = makeCommand("mnuFileExit", tr("E&xit"), &TfrmMain::mnuFileExitClick);
    mnuFileExit->setIcon(toolIcon("exit"));
    setHint(mnuFileExit, QT_TR_NOOP(" Exit"));
    // Not the platform's Quit key, which some desktops leave empty.
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    actDisclaim = makeCommand("actDisclaim", tr("&Disclaimer..."), &TfrmMain::ShowDisclaim);
    actDisclaim->setIcon(toolIcon("disclaimer"));
    setHint(actDisclaim, QT_TR_NOOP(" Disclaimer ..."));

    mnuInternetWebHome = makeCommand("mnuInternetWebHome", tr("&Home Page"),
                                     &TfrmMain::mnuInternetWebHomeClick);
    mnuInternetWebApplication = makeCommand("mnuInternetWebApplication", tr("&Mirelton Pro Page"),
                                            &TfrmMain::mnuInternetWebApplicationClick);
    mnuInternetWebFreeware = makeCommand("mnuInternetWebFreeware", tr("Brannoway' Freeware Page"),
                                         &TfrmMain::mnuInternetWebFreewareClick);
    mnuInternetWebSuggest = makeCommand("mnuInternetWebSuggest", tr("&Suggestion Box"),
                                        &TfrmMain::mnuInternetWebSuggestClick);
    mnuInternetEmailSuggest = makeCommand("mnuInternetEmailSuggest", tr("&Send Suggestions"),
                                          &TfrmMain::mnuInternetEmailSuggestClick);
    mnuInternetEmailSupport = makeCommand("mnuInternetEmailSupport", tr("Contact &Tech Support"),
                                          &TfrmMain::mnuInternetEmailSupportClick);
    // An address may hold "&", which would otherwise mark an access key.
    QString supportAddress = UrlEmailSupport->URL();
    // Each "&" is doubled, so "a&b" becomes "a&&b" and the menu draws "a&b". The replacement
    // changes the local copy, not the text that the link holds.
    mnuHelpEmailSupport = makeCommand("mnuHelpEmailSupport", supportAddress.replace(u'&', QLatin1String("&&")),
                                      &TfrmMain::mnuInternetEmailSupportClick);

    mnuHelpContents = makeCommand("mnuHelpContents", tr("&Contents"), &TfrmMain::mnuHelpContentsClick);
    mnuHelpContents->setIcon(toolIcon("help"));
    setHint(mnuHelpContents, QT_TR_NOOP(" Help ..."));
    mnuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpSearch =
        makeCommand("mnuHelpSearch", tr("&Search for Help On..."), &TfrmMain::mnuHelpSearchClick);
    mnuHelpHow = makeCommand("mnuHelpHow", tr("&How to Use Help"), &TfrmMain::mnuHelpHowClick);

    mnuHelpUpdate = makeCommand("mnuHelpUpdate", tr("Check for &Update ..."), &TfrmMain::ShowUpdate);
    mnuHelpUpdate->setIcon(toolIcon("update"));
    setHint(mnuHelpUpdate, QT_TR_NOOP(" Check for Updates ..."));

    mnuHelpAbout = makeCommand("mnuHelpAbout", tr("&About..."), &TfrmMain::ShowAbout);

    // The desktop's own pictures where its theme has them, once the window is on the screen:
    // reading the theme takes longer than the window's start.
    const std::vector<std::pair<QAction *, const char *>> themed{
        {mnuFilePrint, "document-print"},   {mnuFilePrinterSetup, "document-page-setup"},
        {mnuFileExit, "application-exit"},  {actDisclaim, "dialog-warning"},
        {mnuHelpContents, "help-contents"}, {mnuHelpUpdate, "system-software-update"}};
    // The list is captured by copy because this function has long returned when the lambda runs.
    // The icon already set is passed as the fallback, so a picture missing from the theme leaves
    // ours in place. The tool bar buttons change with their actions.
    AfterFirstPaint(this, [themed] {
        for (auto [action, themeName] : themed)
            action->setIcon(QIcon::fromTheme(QLatin1String(themeName), action->icon()));
    });
}

// The window owns the action as its parent. The caption must come already translated; icon, hint
// and shortcut are added by the caller where a command has them.
QAction *TfrmMain::makeCommand(const char *name, const QString &caption, void (TfrmMain::*handler)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    // The window holds every command, so its shortcut works wherever the focus is in it.
    addAction(action);
    // The guarded connection brings an error thrown in the handler to the application's error
    // handling instead of letting it pass through Qt's event loop.
    connectGuarded(action, &QAction::triggered, this, handler);
    return action;
}

void TfrmMain::createToolBar(QWidget *client)
{
    auto *bar = new QFrame(client);
    bar->setObjectName(QStringLiteral("pnlToolBar"));
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setGeometry(0, 0, ClientWidth, ToolBarHeight);
    pnlToolBar = bar;
    attachPopup(pnlToolBar);

    // The buttons on the left stand 32 pixels apart, 24 of button and 8 of gap: 10, 42, 74, 106,
    // 138. Each is centred in the bar's height, (32 - 24) / 2 = 4 pixels from the top.
    auto makeButton = [this](const char *name, QAction *action, int left) {
        auto *button = new QToolButton(pnlToolBar);
        button->setObjectName(QLatin1String(name));
        button->setAutoRaise(true);
        // A click on the bar leaves the keyboard focus where it is, and Tab passes the buttons by.
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // The button takes its picture, tooltip, enabled state and click from the action, so
        // nothing is connected here and disabling the command greys the button too.
        button->setDefaultAction(action);
        button->setIconSize(QSize(16, 16));
        button->setGeometry(left, (ToolBarHeight - 24) / 2, 24, 24);
        return button;
    };
    btnPrint = makeButton("btnPrint", mnuFilePrint, 10);
    btnPrinterSetup = makeButton("btnPrinterSetup", mnuFilePrinterSetup, 42);
    btnDisclaim = makeButton("btnDisclaim", actDisclaim, 74);
    btnUpdate = makeButton("btnUpdate", mnuHelpUpdate, 106);
    btnHelp = makeButton("btnHelp", mnuHelpContents, 138);
    btnExit = makeButton("btnExit", mnuFileExit, 579);
}

void TfrmMain::createInputPanel(QWidget *client)
{
    auto *panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, ToolBarHeight, ClientWidth, PanelHeight);
    Panel1 = panel;
    attachPopup(Panel1);

    Label1 = makeCaption("Label1", QT_TR_NOOP("Loan Variables:"), 50, 2, Panel1);
    Label7 = makeCaption("Label7", QT_TR_NOOP("Calculate:"), 165, 2, Panel1);
    lblLeft = makeCaption("lblLeft", QT_TR_NOOP("Increment Loan Amounts By:"), 284, 2, Panel1);
    lblRight = makeCaption("lblRight", QT_TR_NOOP("Increment Interest Rates By:"), 451, 2, Panel1);
    // Each caption starts 4 pixels below the top of its box, 25 against 21, 50 against 46 and 75
    // against 71, which brings its text level with the text in the box.
    lbl1 = makeRightCaption("lbl1", QT_TR_NOOP("Loan"), 25, Panel1);
    lbl2 = makeRightCaption("lbl2", QT_TR_NOOP("Months"), 50, Panel1);
    lbl3 = makeRightCaption("lbl3", QT_TR_NOOP("Rate"), 75, Panel1);

    // The edits must exist before the groups, because createRadioGroups() ends by chaining both
    // into one tab order.
    createEdits();
    createRadioGroups();
}

void TfrmMain::createEdits()
{
    // Assigned to OnExit, so a calculation runs when a box is left and not at each key. The lambda
    // holds nothing but the window pointer and may therefore outlive this function.
    auto recalculate = [this](QObject *) { ChooseMirelton(); };

    auto makeAmount = [&](const char *name, const char *hint, QRect geometry) {
        TNumEdit *edit = MakeMoneyBox(name, Panel1);
        styleEdit(edit, hint, geometry);
        edit->OnExit = recalculate;
        return edit;
    };

    edtLoan = makeAmount("edtLoan", QT_TR_NOOP(" Enter the amount of the loan"), {50, 21, 105, 21});
    // The digit limit set below is 9 where int has 32 bits: 999999999 still fits under 2147483647,
    // while a number of ten digits might not. A term outside the range given here can thus be
    // typed and is then answered by edtTermInvalidEntry().
    edtTerm = MakeMonthBox("edtTerm", MinTermMonths, MaxTermMonths, Panel1);
    styleEdit(edtTerm, QT_TR_NOOP("Enter the term of the loan in months"), {50, 46, 105, 21});
    // More digits than a term has bring the range message rather than a refused key, up to
    // what the spreads' 32-bit months hold.
    edtTerm->setMaxIntegerDigits(std::numeric_limits<int>::digits10);
    edtTerm->OnExit = recalculate;
    edtTerm->OnInvalidEntry = [this](QObject *) { edtTermInvalidEntry(); };
    edtInterest = new TFnpNumericEdit(Panel1);
    edtInterest->setObjectName(QStringLiteral("edtInterest"));
    styleEdit(edtInterest, QT_TR_NOOP(" Enter the interest rate"), {50, 71, 105, 21});
    edtInterest->setAlignment(taCenter);
    edtInterest->setDecimals(3);
    edtInterest->OnExit = recalculate;
    // Its box spans the rows 56 to 76 and so lies across the term box (46 to 66) and the rate box
    // (71 to 91). It starts hidden, since the first mode calculates the payment and does not ask
    // for it.
    edtPayment = makeAmount("edtPayment", QT_TR_NOOP(" Enter the monthly payment amount"), {31, 56, 105, 21});
    edtPayment->hide();
}

void TfrmMain::createRadioGroups()
{
    auto makeGroup = [this](const char *name, const char *hint, const QStringList &items, int columns,
                            QRect geometry, int itemIndex) {
        auto *group = new TRadioGroup(items, columns, Panel1);
        group->setObjectName(QLatin1String(name));
        group->setStatusTip(tr(hint));
        group->setGeometry(geometry);
        // OnClick is still empty at this point, so setting the first choice cannot start a
        // calculation before the grid has been made.
        group->setItemIndex(itemIndex);
        attachPopup(group);
        return group;
    };
    auto recalculate = [this](QObject *) { ChooseMirelton(); };

    // The position of a caption is its item index, so a caption moved in this list would select
    // another mode. Index 0, the payment, is the one chosen at the start. "&&" shows as a single
    // "&".
    rgCalculate = makeGroup("rgCalculate",
                            QT_TR_NOOP(" Click the radio button of the variable to be calculated and displayed in the grid."),
                            {tr("PMT (P && I)"), tr("Loans"), tr("Rates"),
                             tr("Term (months)")},
                            1, {165, 15, 102, 78}, 0);
    // The mode has a handler of its own, as it also decides which boxes and increment groups the
    // panel shows.
    rgCalculate->OnClick = [this](QObject *) { rgCalculateClick(); };
    rgLoan = makeGroup("rgLoan", QT_TR_NOOP(" Click the radio button of the loan amount increment to use for calculations"),
                       itemCaptions(LoanIncrements), 3, {284, 15, 150, 78}, DefaultIncrementIndex);
    rgLoan->OnClick = recalculate;
    rgInterest = makeGroup("rgInterest",
                           QT_TR_NOOP(" Click the radio button of the interest rate increment to use for calculations"),
                           itemCaptions(RateIncrements), 3, {451, 15, 150, 78}, DefaultIncrementIndex);
    rgInterest->OnClick = recalculate;
    // Overlaps rgLoan, x 276 to 425 against 284 to 433, and therefore starts hidden.
    rgPayments = makeGroup("rgPayments", QT_TR_NOOP(" Click the radio button of the payment increment to use for calculations"),
                           itemCaptions(PaymentIncrements), 3, {276, 15, 150, 78}, DefaultIncrementIndex);
    rgPayments->OnClick = recalculate;
    rgPayments->hide();

    // The tab order of the panel: the edits, then the groups' checked buttons.
    QList<QWidget *> order{edtLoan, edtTerm, edtInterest, edtPayment};
    // All buttons are listed, not just the checked ones, because the user's choice changes which
    // one is checked. Hidden boxes and groups may stay in the chain, as Qt skips invisible widgets
    // when Tab is pressed.
    for (const TRadioGroup *group : {rgInterest, rgLoan, rgPayments, rgCalculate}) {
        for (QAbstractButton *button : group->Buttons())
            order << button;
    }
    ChainTabOrder(order);
}

void TfrmMain::createGrid(QWidget *client)
{
    grdLS = new TStringAlignGrid(SpreadColumns, SpreadRows, client);
    grdLS->setObjectName(QStringLiteral("grdLS"));
    grdLS->setGeometry(0, ToolBarHeight + PanelHeight, ClientWidth, GridHeight);
    // The first column and the first row are fixed, so they stay in place as headings.
    grdLS->setFixedCols(1);
    grdLS->setFixedRows(1);
    grdLS->setDefaultColWidth(75);
    grdLS->setDefaultRowHeight(20);
    // The grid takes the focus by a click but is no stop for Tab, which is why createRadioGroups()
    // leaves it out of the chain.
    grdLS->setFocusPolicy(Qt::ClickFocus);
    grdLS->setSelectedColors(Qt::red, Qt::yellow);
    attachPopup(grdLS);
    connectGuarded(grdLS, &TStringAlignGrid::click, this, &TfrmMain::ChooseMirelton);
    connectGuarded(grdLS, &TStringAlignGrid::mouseMove, this, &TfrmMain::grdLSMouseMove);
}

void TfrmMain::createStatusBar(QWidget *client)
{
    // A plain child of the client, not handed to setStatusBar(), so it is placed by hand. Calling
    // the window's statusBar() would create a second bar; use StatusBar1 instead.
    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The bar starts at 404 - 19 = 385. The grid starts at 32 + 97 = 129 and is 257 high, so its
    // last row is 385 too.
    StatusBar1->setGeometry(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight);
    QPalette colors = StatusBar1->palette();
    colors.setColor(QPalette::WindowText, colors.color(QPalette::Highlight));
    StatusBar1->setPalette(colors);
    StatusBar1->showMessage(tr(WelcomeText));
    // The grid's last pixel row lies under the status bar, as the heights add up to one more
    // than the client area.
    StatusBar1->raise();
}

void TfrmMain::createMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The parent is generic because menus are added both to the menu bar and to other menus, and
    // the two classes share no addMenu() in a common base.
    auto addMenu = [](auto *parent, const char *name, const char *caption) {
        QMenu *menu = parent->addMenu(TfrmMain::tr(caption));
        menu->setObjectName(QLatin1String(name));
        return menu;
    };

    mnuFile = addMenu(MainMenu1, "mnuFile", QT_TR_NOOP("&File"));
    mnuFile->addAction(mnuFilePrinterSetup);
    mnuFile->addAction(mnuFilePrint);
    mnuFile->addSeparator();
    mnuFile->addAction(mnuFileExit);

    mnuInternet = addMenu(MainMenu1, "mnuInternet", QT_TR_NOOP("&Internet"));
    mnuInternetWeb = addMenu(mnuInternet, "mnuInternetWeb", QT_TR_NOOP("&Brannoway on the Web"));
    mnuInternetWeb->addAction(mnuInternetWebHome);
    mnuInternetWeb->addAction(mnuInternetWebApplication);
    mnuInternetWeb->addAction(mnuInternetWebFreeware);
    mnuInternetWeb->addSeparator();
    mnuInternetWeb->addAction(mnuInternetWebSuggest);
    mnuInternetEmail = addMenu(mnuInternet, "mnuInternetEmail", QT_TR_NOOP("Contact Brannoway by &Email"));
    mnuInternetEmail->addAction(mnuInternetEmailSuggest);
    mnuInternetEmail->addAction(mnuInternetEmailSupport);

    mnuHelp = addMenu(MainMenu1, "mnuHelp", QT_TR_NOOP("&Help"));
    mnuHelp->addAction(mnuHelpContents);
    mnuHelp->addSeparator();
    mnuHelp->addAction(mnuHelpSearch);
    mnuHelp->addAction(mnuHelpHow);
    mnuHelp->addSeparator();
    mnuHelpEmail = addMenu(mnuHelp, "mnuHelpEmail", QT_TR_NOOP("Contact Tech Support by &Email"));
    mnuHelpEmail->addAction(mnuHelpEmailSupport);
    mnuHelp->addSeparator();
    mnuHelp->addAction(mnuHelpUpdate);
    mnuHelp->addSeparator();
    mnuHelp->addAction(mnuHelpAbout);

    mnuPop = new QMenu(this);
    mnuPop->setObjectName(QStringLiteral("mnuPop"));
    // A second action for the same handler, because the pop-up words the command differently.
    mnuPopPrint = makeCommand("mnuPopPrint", tr("&Print Preview"), &TfrmMain::mnuFilePrintClick);
    // Being separate from mnuFilePrint, it does not follow that action's state, so whoever enables
    // or disables one must do the same for the other.
    mnuPopPrint->setEnabled(false);
    mnuPop->addAction(mnuPopPrint);
    // This is the very action of the Help menu under a second name, and mnuPopExit is likewise the
    // one of the File menu; a change to either shows in both menus.
    mnuPopAbout = mnuHelpAbout;
    mnuPop->addAction(mnuPopAbout);
    mnuPop->addSeparator();
    mnuPopExit = mnuFileExit;
    mnuPop->addAction(mnuPopExit);
    attachPopup(this);
}

void TfrmMain::createPrinting()
{
    // The previews of the schedule and the offers, too, name the program and open its topic.
    TfrmPreview::setProgram({QStringLiteral(MRT_PRODUCT_NAME " " MRT_VERSION), PreviewHelpTopic});
    // The chart is made before the preview, which is built on the chart's report, and
    // InstallPreview() needs both. The window's clock is passed on, so the chart is dated by the
    // same clock as the rest.
    QRPaymentChart = std::make_unique<TQRPaymentChart>(m_clock);
    frmPreview = new TfrmPreview(QRPaymentChart->Rep, this);
    InstallPreview(*QRPaymentChart, *frmPreview);
}

void TfrmMain::mnuFilePrintClick()
{
    // The table comes from the last calculation, the four numbers from the boxes as they stand
    // now. They are matched by position: loan, rate, term, payment, which is not the order of the
    // boxes on the panel, where the term comes before the rate.
    PrintPaymentChart(*QRPaymentChart,
                      {m_calcState.table, double(edtLoan->Value()), edtInterest->Value(), edtTerm->Value(),
                       double(edtPayment->Value())},
                      m_locale);
}

// Links a widget to the shared pop-up menu. It may be called before the menu or the grid exists,
// since mnuPop is not touched here and grdLS is read only when a menu is asked for.
void TfrmMain::attachPopup(QWidget *widget)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the place in its viewport; from the keyboard it is not the mouse's.
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    QWidget *origin = area ? area->viewport() : widget;
    // Only the grid passes on the cell that was pointed at; from any other widget the schedule
    // item takes the loan in the centre of the table.
    connect(widget, &QWidget::customContextMenuRequested, this, [this, widget, origin](QPoint pos) {
        popUp(origin->mapToGlobal(pos), widget == grdLS ? m_pointedCell : QPoint(SpreadCentreColumn, SpreadCentreRow));
    });
}

void TfrmMain::mnuFileExitClick()
{
    // Goes through closeEvent() as the title bar's button does, so leaving by the menu does not
    // bypass what is done there.
    close();
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    // Enter in an input calculates with what was typed, as leaving the box does.
    QWidget *box = focusWidget();
    // Compares with all four boxes, whichever of them the mode shows; a hidden box cannot hold the
    // focus.
    const bool input = box == edtLoan || box == edtTerm || box == edtInterest || box == edtPayment;
    // The key counts as handled only if EnterTakesTyping() says so. Other keys, and keys pressed
    // outside the boxes, go on to QMainWindow.
    if (input && EnterTakesTyping(event, box))
        return;
    QMainWindow::keyPressEvent(event);
}
