/*
 * Gives the main window's commands by simulated clicks, keys and triggered actions, and compares
 * what they set off with an expected list of lines. init() puts recorders for addresses, help,
 * printer setup, progress and messages in place, with a driver for modal dialogs, and builds the
 * window after them. effects() turns most of those records into one list. A test that has to act
 * inside a dialog queues a step in modal->steps before giving the command that opens it. cleanup()
 * takes everything down in reverse and checks that nothing was printed unasked.
 */
#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "dialogs/about_box.h"
#include "dialogs/farewell.h"
#include "mainwindow/main_window.h"
#include "maker_site.h"
#include "platform/help/help.h"
#include "platform/print/preview_window.h"
#include "platform/print/printer.h"
#include "platform/print/printer_setup.h"
#include "platform/print/report_progress.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/shell.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/find_child.h"
#include "tests/support/handler_guard.h"
#include "tests/support/test_main.h"
#include "web/update/update_center.h"
#include "web/update/web_file_info.h"

#include <QAbstractPrintDialog>
#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>
#include <stdexcept>

namespace {

// Expected hosts and mail addresses are read from here, so the rows write out only the paths.
const MakerSite Site = DefaultMakerSite();

QString web(const QString &path)
{
    return QStringLiteral("open http://") + Site.host + path;
}

// The mail counterpart of web(), with the same "open " in front that effects() puts before an
// address.
QString mail(const QString &address)
{
    return QStringLiteral("open mailto:") + address;
}

// A dialog that fails in one of its event handlers.
class FailingFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt sends no event of this type on its own, so the failure comes at the moment the test
        // sends one.
        if (event->type() == QEvent::User)
            throw std::runtime_error("failed inside the dialog");
        // Everything else goes on to the dialog, which works as usual until then.
        return false;
    }
};

// The menus as a list of lines: items with their shortcuts, submenus indented, "-" a separator.
void describeMenu(const QMenu *menu, const QString &indent, QStringList &lines)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines << indent + QStringLiteral("-");
            continue;
        }
        QString line = indent + action->text();
        // toString() gives the portable form, such as "Ctrl+P", on each platform, so the expected
        // list needs no variants.
        if (!action->shortcut().isEmpty())
            line += QStringLiteral("\t") + action->shortcut().toString();
        lines << line;
        // The submenu follows its own item, two blanks further in for each level, so the indent
        // alone shows what belongs to what.
        if (action->menu())
            describeMenu(action->menu(), indent + QStringLiteral("  "), lines);
    }
}

// Asks the pdfinfo tool for the page size. From "Page size: 595 x 420 pts" it drops the 10
// characters of the label and the blanks, leaving "595 x 420 pts". If the tool is missing, finds
// no such line or takes over 30 seconds, the result is empty and the caller's comparison fails.
QString pdfPageSize(const QString &file)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    pdfinfo.waitForFinished(30000);
    for (const QString &line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(QLatin1String("Page size:")))
            return line.mid(10).trimmed();
    }
    return QString();
}

} // namespace

// Every command of the main window as a user reaches it: menus, access keys, shortcuts, the
// pop-up menu and the tool bar, with what each one does.
class tst_Commands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuStructure();
    void accessKeysDifferInEachMenu();
    void commands_data();
    void commands();
    void toolBarHints_data();
    void toolBarHints();
    void toolBarIcons();
    void accessKeys_data();
    void accessKeys();
    void shortcuts_data();
    void shortcuts();
    void shortcutsReachOneAction();
    void disabledPrintHasNoShortcut();
    void popupOnEachControl_data();
    void popupOnEachControl();
    void supportMailFromBothMenus();
    void everyPreviewNamesTheProgramAndOpensItsTopic_data();
    void everyPreviewNamesTheProgramAndOpensItsTopic();
    void f1InTheScheduleOpensItsTopic();
    void exitAsksTheFarewell_data();
    void exitAsksTheFarewell();
    void twoAboutWindows();
    void updateCenterChecksWithTheWindowsComponent();
    void handlerBeforeTheWindowComesBackAfterACheck();
    void failureInsideDialogAfterItHasGone();
    void focusAfterDialog_data();
    void focusAfterDialog();
    void printerSetupChoiceIsThePrinterUsed();
    void printerSetupCancelChangesNothing();
    void printerSetupDialogOnTheCurrentPrinter();

private:
    // What the commands did since the test began, one line each.
    QStringList effects() const;
    void clickMenuPath(const QStringList &path);
    void openPopup(QWidget *widget);

    // Removed with its contents when the test object goes, so printed files do not outlive the
    // run.
    QTemporaryDir m_folder;
    QString m_printFile;
    std::unique_ptr<MessageBox::Recorder> boxes;
    std::unique_ptr<Shell::Recorder> shell;
    // Holds the steps to run inside modal dialogs, one for each dialog in the order they open, and
    // the object names of those shown.
    std::unique_ptr<ModalDriver> modal;
    // Answers the printer setup in place of a dialog. Tests that want Qt's own dialog reset it
    // before giving the command.
    std::unique_ptr<PrinterSetup::Recorder> setup;
    std::unique_ptr<Help::Recorder> help;
    std::unique_ptr<ReportProgress::Recorder> progress;
    std::unique_ptr<TfrmMain> w;
};

void tst_Commands::initTestCase()
{
    // The window is given its locale directly; this one serves code that asks for the default,
    // whatever the machine is set to.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_folder.isValid());
    m_printFile = m_folder.filePath(QStringLiteral("printed.pdf"));
}

void tst_Commands::init()
{
    // Whatever a test prints lands in a file that no command may write without the preview.
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
    // The current printer is shared by all the tests, and printerSetupChoiceIsThePrinterUsed()
    // leaves another file, A5 and landscape in it, so file, orientation and size are set again
    // before each test.
    CurrentPrinter().setOutputFileName(m_printFile);
    CurrentPrinter().setPageOrientation(QPageLayout::Portrait);
    CurrentPrinter().setPageSize(QPageSize(QPageSize::Letter));
    // A file left by an earlier test would make this one look as if it had printed.
    QFile::remove(m_printFile);

    // The recorders come before the window, so whatever it asks for while being built or shown is
    // already caught.
    boxes = std::make_unique<MessageBox::Recorder>();
    shell = std::make_unique<Shell::Recorder>();
    modal = std::make_unique<ModalDriver>();
    setup = std::make_unique<PrinterSetup::Recorder>();
    progress = std::make_unique<ReportProgress::Recorder>();
    help = std::make_unique<Help::Recorder>();
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates));
    // The farewell window only where a test asks for it.
    w->setFarewellDraw([] { return 1; });
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_Commands::cleanup()
{
    // The window goes first, while the recorders can still take what it does on its way out.
    // Resetting one that a test has already dropped does no harm.
    w.reset();
    help.reset();
    progress.reset();
    setup.reset();
    modal.reset();
    shell.reset();
    boxes.reset();
    // Runs after each test, so a stray print fails the test that caused it. The exception goes by
    // the function's name as a string, and renaming that function means changing it here as well.
    QVERIFY(!QFile::exists(m_printFile) || QTest::currentTestFunction()
                                               == QLatin1String("printerSetupChoiceIsThePrinterUsed"));
}

// The lines are grouped by kind, not by time: addresses, dialogs, help, printer setups, closing,
// messages. A printer setup followed by a preview therefore reads "dialog frmPreview", "printer
// setup". Within a kind they keep the order in which they were recorded.
QStringList tst_Commands::effects() const
{
    QStringList lines;
    for (const Shell::Call &call : shell->calls)
        lines << QStringLiteral("open ") + call.address.toString();
    for (const QString &dialog : modal->shown)
        lines << QStringLiteral("dialog ") + dialog;
    for (const Help::Request &request : help->requests) {
        // Indexed by the number of the command, so the words must stay in the order of
        // Help::Command; a number past the end gives an empty word.
        static const QStringList names{"contents", "search", "how to use", "topic", "quit"};
        QString line = QStringLiteral("help ") + names.value(int(request.command));
        // A topic request carries its number, as in "help topic 35".
        if (request.command == Help::Command::Topic)
            line += QStringLiteral(" %1").arg(request.topic);
        lines << line;
    }
    for (int i = 0; i < setup->shown; ++i)
        lines << QStringLiteral("printer setup");
    // Reads the window itself, so w must still exist when effects() is called; a closed window is
    // hidden, not destroyed.
    if (!w->isVisible())
        lines << QStringLiteral("closed");
    for (const MessageBox::Request &box : boxes->requests)
        lines << QStringLiteral("message ") + box.text;
    return lines;
}

// Clicks its way through the menus. The first entry is a caption on the menu bar or "pop-up", the
// rest are the items to click, as in {"&File", "E&xit"}. Captions must match the action's text
// exactly, ampersands included. A caption that is not found fails the test and ends this helper,
// not the calling function.
void tst_Commands::clickMenuPath(const QStringList &path)
{
    // Gives the first action with that text, or null, which the callers check before using it.
    auto find = [](const QList<QAction *> &actions, const QString &text) -> QAction * {
        for (QAction *action : actions) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    };

    auto *MainMenu1 = Child<QMenuBar>(w.get(), "MainMenu1");
    QMenu *menu = nullptr;
    if (path.first() == QLatin1String("pop-up")) {
        // Any control would do for the pop-up menu; popupOnEachControl() tries them one after
        // another.
        openPopup(Child<QWidget>(w.get(), "Panel1"));
        menu = Child<QMenu>(w.get(), "mnuPop");
    } else {
        QAction *top = find(MainMenu1->actions(), path.first());
        QVERIFY2(top, qPrintable(path.first()));
        QTest::mouseClick(MainMenu1, Qt::LeftButton, {}, MainMenu1->actionGeometry(top).center());
        menu = top->menu();
        // The menu has to be on screen before the position of its items can be clicked.
        QTRY_VERIFY(menu->isVisible());
    }
    for (const QString &caption : path.mid(1)) {
        QAction *item = find(menu->actions(), caption);
        QVERIFY2(item, qPrintable(caption));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        // An item with a submenu opens it and the search goes on one level down; an item without
        // one is the command itself.
        if (item->menu()) {
            menu = item->menu();
            QTRY_VERIFY(menu->isVisible());
        }
    }
    // The caller looks at the effects next, so the menus must have closed by then.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Sends the event a right click in the middle of the widget would cause. It goes through the
// application, so a widget that ignores it passes it on to its parent, as with a real click.
void tst_Commands::openPopup(QWidget *widget)
{
    const QPoint pos = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}

void tst_Commands::menuStructure()
{
    QStringList lines;
    // The top-level captions stand without indent and their items two blanks in, followed by the
    // pop-up menu under a heading of its own.
    for (QAction *top : Child<QMenuBar>(w.get(), "MainMenu1")->actions()) {
        lines << top->text();
        describeMenu(top->menu(), QStringLiteral("  "), lines);
    }
    lines << QStringLiteral("pop-up");
    describeMenu(Child<QMenu>(w.get(), "mnuPop"), QStringLiteral("  "), lines);

    // The comparison is exact: a moved item, a changed access key, a lost shortcut or an extra
    // separator all fail it. The support address is itself a caption in the Help menu, so it is
    // taken from Site.
    const QStringList expected{
        "&File",
        "  Prin&t Setup...",
        "  &Print\tCtrl+P",
        "  -",
        "  Amortization &Schedule...",
        "  &Compare Offers...",
        "  Save Table &As...",
        "  -",
        "  Open &Loan...",
        "  Recent &Files",
        "  -",
        "  E&xit\tCtrl+Q",
        "&Edit",
        "  &Copy Table\tCtrl+C",
        "&Internet",
        "  &Brannoway on the Web",
        "    &Home Page",
        "    &Mirelton Pro Page",
        "    Brannoway' Freeware Page",
        "    -",
        "    &Suggestion Box",
        "  Contact Brannoway by &Email",
        "    &Send Suggestions",
        "    Contact &Tech Support",
        "&Help",
        "  &Contents\tF1",
        "  -",
        "  &Search for Help On...",
        "  &How to Use Help",
        "  -",
        "  Contact Tech Support by &Email",
        "    " + Site.supportMail,
        "  -",
        "  Check for &Update ...",
        "  -",
        "  &About...",
        "pop-up",
        "  &Print Preview",
        "  Amortization &Schedule...",
        "  &Compare Offers...",
        "  &About...",
        "  -",
        "  E&xit\tCtrl+Q",
    };
    QCOMPARE(lines, expected);
}

void tst_Commands::accessKeysDifferInEachMenu()
{
    // The pop-up menu may turn up again among the window's menus; checking it twice changes
    // nothing.
    QList<const QWidget *> menus{Child<QMenuBar>(w.get(), "MainMenu1"), Child<QMenu>(w.get(), "mnuPop")};
    for (const QMenu *menu : w->findChildren<QMenu *>())
        menus << menu;
    for (const QWidget *menu : menus) {
        QMap<QChar, QStringList> items;
        for (const QAction *action : menu->actions()) {
            // A double ampersand is a printed one and marks no key, so it is removed first: "R&&D
            // &Report" becomes "RD &Report", and its key is R.
            const QString text = QString(action->text()).replace(QLatin1String("&&"), QString());
            const qsizetype mark = text.indexOf(u'&');
            // The key is the character after the mark, in lower case, since "&S" and "&s" answer
            // to the same key. A mark at the very end has no character after it and is left out.
            if (mark >= 0 && mark + 1 < text.size())
                items[text.at(mark + 1).toLower()] << action->text();
        }
        // as_const() keeps the loop from detaching the map's shared data. The message names the
        // items that claim the same key.
        for (const QStringList &sharing : std::as_const(items))
            QVERIFY2(sharing.size() == 1, qPrintable(menu->objectName() + ": " + sharing.join(u' ')));
    }
}

// path is a menu path for clickMenuPath(), or "tool bar" and the object name of a button. hint is
// the exact status tip, leading blank included, and is empty for commands without one.
void tst_Commands::commands_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("expected");

    const QString preview = QStringLiteral("dialog frmPreview");
    // Closing tells the help window to quit.
    const QStringList closed{"help quit", "closed"};
    QTest::newRow("File Printer Setup") << QStringList{"&File", "Prin&t Setup..."} << " Printer Setup ..."
                                        << QStringList{"printer setup"};
    QTest::newRow("File Print opens the preview") << QStringList{"&File", "&Print"} << " Print ..."
                                                  << QStringList{preview};
    // No farewell dialog is expected in the rows that close, because init() makes the draw give 1;
    // exitAsksTheFarewell() covers the other case.
    QTest::newRow("File Exit closes") << QStringList{"&File", "E&xit"} << " Exit" << closed;
    QTest::newRow("home page") << QStringList{"&Internet", "&Brannoway on the Web", "&Home Page"} << ""
                               << QStringList{web("")};
    QTest::newRow("product page") << QStringList{"&Internet", "&Brannoway on the Web", "&Mirelton Pro Page"} << ""
                                  << QStringList{web("/MrtPro/MrtPro.htm")};
    QTest::newRow("freeware page") << QStringList{"&Internet", "&Brannoway on the Web", "Brannoway' Freeware Page"}
                                   << "" << QStringList{web("/freeware.htm")};
    QTest::newRow("suggestion box") << QStringList{"&Internet", "&Brannoway on the Web", "&Suggestion Box"} << ""
                                    << QStringList{web("/suggest.htm")};
    QTest::newRow("suggestion mail") << QStringList{"&Internet", "Contact Brannoway by &Email", "&Send Suggestions"}
                                     << "" << QStringList{mail(Site.suggestMail)};
    QTest::newRow("support mail from Internet")
        << QStringList{"&Internet", "Contact Brannoway by &Email", "Contact &Tech Support"} << ""
        << QStringList{mail(Site.supportMail)};
    QTest::newRow("Help Contents") << QStringList{"&Help", "&Contents"} << " Help ..."
                                   << QStringList{"help contents"};
    QTest::newRow("Help Search") << QStringList{"&Help", "&Search for Help On..."} << ""
                                 << QStringList{"help search"};
    QTest::newRow("Help How to Use") << QStringList{"&Help", "&How to Use Help"} << ""
                                     << QStringList{"help how to use"};
    QTest::newRow("support mail from Help") << QStringList{"&Help", "Contact Tech Support by &Email", Site.supportMail}
                                            << "" << QStringList{mail(Site.supportMail)};
    QTest::newRow("Help Check for Update") << QStringList{"&Help", "Check for &Update ..."}
                                           << " Check for Updates ..." << QStringList{"dialog frmUpdate"};
    QTest::newRow("Help About") << QStringList{"&Help", "&About..."} << "" << QStringList{"dialog AboutBox"};
    // Opens the same preview as File Print but has an action of its own, hence the empty hint and
    // the different caption.
    QTest::newRow("pop-up Print Preview") << QStringList{"pop-up", "&Print Preview"} << ""
                                          << QStringList{preview};
    QTest::newRow("pop-up About") << QStringList{"pop-up", "&About..."} << "" << QStringList{"dialog AboutBox"};
    QTest::newRow("pop-up Exit closes") << QStringList{"pop-up", "E&xit"} << " Exit" << closed;
    QTest::newRow("Print button opens the preview") << QStringList{"tool bar", "btnPrint"} << " Print ..."
                                                    << QStringList{preview};
    QTest::newRow("Printer Setup button") << QStringList{"tool bar", "btnPrinterSetup"} << " Printer Setup ..."
                                          << QStringList{"printer setup"};
    QTest::newRow("Disclaimer button") << QStringList{"tool bar", "btnDisclaim"} << " Disclaimer ..."
                                       << QStringList{"dialog frmDisclaim"};
    QTest::newRow("Update button") << QStringList{"tool bar", "btnUpdate"} << " Check for Updates ..."
                                   << QStringList{"dialog frmUpdate"};
    QTest::newRow("Help button") << QStringList{"tool bar", "btnHelp"} << " Help ..."
                                 << QStringList{"help contents"};
    QTest::newRow("Exit button closes") << QStringList{"tool bar", "btnExit"} << " Exit" << closed;
}

void tst_Commands::commands()
{
    QFETCH(QStringList, path);
    QFETCH(QString, hint);
    QFETCH(QStringList, expected);

    QAction *action = nullptr;
    if (path.first() == QLatin1String("tool bar")) {
        auto *button = Child<QToolButton>(w.get(), path.at(1));
        // The button carries the command as its default action, so its hint can be compared with
        // the tool tip without a menu.
        action = button->defaultAction();
        QCOMPARE(button->toolTip(), hint);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        // Listens to all the window's actions before the click, so the test learns which one the
        // menu really triggered instead of assuming it from the caption.
        for (QAction *candidate : w->findChildren<QAction *>()) {
            QObject::connect(candidate, &QAction::triggered, this, [&action, candidate] { action = candidate; });
        }
        clickMenuPath(path);
        // Stays null when the path led to no command, for example after a failed lookup in
        // clickMenuPath().
        QVERIFY(action);
    }
    // The action can still be read after an exit command, since closing hides the window and w
    // goes on owning it.
    QCOMPARE(action->statusTip(), hint);
    QCOMPARE(effects(), expected);
    // No command prints: only the preview's Print button does.
    QVERIFY(!QFile::exists(m_printFile));
}

// The buttons are 24 pixels wide with gaps of 8, so each starts 32 after the last: 10, 42, 74,
// 106, 138. Exit stands apart at 579 and ends at 603.
void tst_Commands::toolBarHints_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("hint");
    QTest::newRow("print") << "btnPrint" << 10 << " Print ...";
    QTest::newRow("printer setup") << "btnPrinterSetup" << 42 << " Printer Setup ...";
    QTest::newRow("disclaimer") << "btnDisclaim" << 74 << " Disclaimer ...";
    QTest::newRow("update") << "btnUpdate" << 106 << " Check for Updates ...";
    QTest::newRow("help") << "btnHelp" << 138 << " Help ...";
    QTest::newRow("exit at the right end") << "btnExit" << 579 << " Exit";
}

void tst_Commands::toolBarHints()
{
    QFETCH(QString, button);
    QFETCH(int, left);
    QFETCH(QString, hint);
    auto *tool = Child<QWidget>(w.get(), "pnlToolBar")->findChild<QToolButton *>(button);
    QVERIFY(tool);
    QCOMPARE(tool->geometry(), QRect(left, 4, 24, 24));
    QCOMPARE(tool->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(tool->autoRaise());
    // Moves to the middle of the button, as a user pointing at it would, which brings its hint to
    // the status bar.
    QTest::mouseMove(tool);
    QCOMPARE(Child<QStatusBar>(w.get(), "StatusBar1")->currentMessage(), hint);
    QCOMPARE(tool->toolTip(), hint);
}

void tst_Commands::toolBarIcons()
{
    // Sharp on a screen that doubles the pixels: a picture drawn at 32 pixels, not 16 scaled up.
    for (QToolButton *tool : Child<QWidget>(w.get(), "pnlToolBar")->findChildren<QToolButton *>()) {
        const QIcon icon = tool->icon();
        QVERIFY2(!icon.isNull(), qPrintable(tool->objectName()));
        // Asks for 16 by 16 at a ratio of 2, which is 32 real pixels each way. An icon holding
        // nothing larger than 16 would give a smaller pixmap, since QIcon does not scale its
        // pictures up.
        const QPixmap doubled = icon.pixmap(QSize(16, 16), 2.0);
        QCOMPARE(doubled.deviceIndependentSize(), QSizeF(16, 16));
        QCOMPARE(doubled.size(), QSize(32, 32));
        // Which sizes an icon theme offers is its own affair, so the list is checked only when no
        // theme is in use.
        if (QIcon::themeName().isEmpty())
            QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    }
}

void tst_Commands::accessKeys_data()
{
    QTest::addColumn<QString>("keys"); // menu bar key with Alt, then the keys in the menus
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Alt+F T printer setup") << "ft" << QStringList{"printer setup"};
    QTest::newRow("Alt+F P print preview") << "fp" << QStringList{"dialog frmPreview"};
    QTest::newRow("Alt+F X exit") << "fx" << QStringList{"help quit", "closed"};
    QTest::newRow("Alt+I B H home page") << "ibh" << QStringList{web("")};
    QTest::newRow("Alt+I B M product page") << "ibm" << QStringList{web("/MrtPro/MrtPro.htm")};
    QTest::newRow("Alt+I B S suggestion box") << "ibs" << QStringList{web("/suggest.htm")};
    QTest::newRow("Alt+I E S suggestion mail") << "ies" << QStringList{mail(Site.suggestMail)};
    QTest::newRow("Alt+I E T support mail") << "iet" << QStringList{mail(Site.supportMail)};
    QTest::newRow("Alt+H C contents") << "hc" << QStringList{"help contents"};
    QTest::newRow("Alt+H S search") << "hs" << QStringList{"help search"};
    QTest::newRow("Alt+H H how to use help") << "hh" << QStringList{"help how to use"};
    QTest::newRow("Alt+H U update center") << "hu" << QStringList{"dialog frmUpdate"};
    QTest::newRow("Alt+H A about") << "ha" << QStringList{"dialog AboutBox"};
}

void tst_Commands::accessKeys()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, expected);
    // The focus is in a text box, so the test also shows that Alt with a letter reaches the menu
    // bar from there.
    Child<TFnpNumericEdit>(w.get(), "edtTerm")->setFocus();
    QTest::keyClick(w.get(), keys.at(0).toLatin1(), Qt::AltModifier);
    for (QChar key : keys.mid(1)) {
        // A key goes to the menu on top at that moment, so one has to be open before it is
        // pressed.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), key.toLatin1());
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(effects(), expected);
}

// focus names the widget that gets the key. The rows choose boxes, the grid and radio buttons,
// which handle keys of their own and could keep a shortcut from the window.
void tst_Commands::shortcuts_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Ctrl+P in the loan box") << QKeySequence(Qt::CTRL | Qt::Key_P) << "edtLoan"
                                            << QStringList{"dialog frmPreview"};
    QTest::newRow("Ctrl+P in the grid") << QKeySequence(Qt::CTRL | Qt::Key_P) << "grdLS"
                                        << QStringList{"dialog frmPreview"};
    QTest::newRow("F1 in the rate box") << QKeySequence(Qt::Key_F1) << "edtInterest"
                                        << QStringList{"help contents"};
    QTest::newRow("F1 on a radio button") << QKeySequence(Qt::Key_F1) << "rgCalculate"
                                          << QStringList{"help contents"};
    QTest::newRow("Ctrl+Q in the term box") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "edtTerm"
                                            << QStringList{"help quit", "closed"};
    QTest::newRow("Ctrl+Q on a radio button") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "rgLoan"
                                              << QStringList{"help quit", "closed"};
}

void tst_Commands::shortcuts()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, focus);
    QFETCH(QStringList, expected);
    QWidget *target = Child<QWidget>(w.get(), focus);
    // A group stands for its chosen button, the one a user would have the focus on; the group must
    // therefore have a choice.
    if (auto *group = qobject_cast<TRadioGroup *>(target))
        target = group->Buttons().at(group->ItemIndex());
    target->setFocus();
    QTest::keySequence(target, key);
    QCOMPARE(effects(), expected);
}

void tst_Commands::shortcutsReachOneAction()
{
    // Qt triggers neither of two enabled actions that claim the same key, so a second owner would
    // silence the command in both places.
    QMap<QKeySequence, QStringList> owners;
    for (QAction *action : w->findChildren<QAction *>()) {
        for (const QKeySequence &key : action->shortcuts())
            owners[key] << action->objectName();
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(it.key().toString() + ": " + it.value().join(u' ')));
    QCOMPARE(owners.value(QKeySequence(Qt::CTRL | Qt::Key_P)), QStringList{"mnuFilePrint"});
    // Exit shows Ctrl+Q in the File menu and in the pop-up menu; one owner means that both hold
    // the same action.
    QCOMPARE(owners.value(QKeySequence(Qt::CTRL | Qt::Key_Q)), QStringList{"mnuFileExit"});
    QCOMPARE(owners.value(QKeySequence(Qt::Key_F1)), QStringList{"mnuHelpContents"});
}

void tst_Commands::disabledPrintHasNoShortcut()
{
    // A failure stops printing until the next calculation.
    TApplication::instance()->handleException(w.get(), std::runtime_error("a failure"));
    // The failure has put up a message of its own, which effects() would list; with it cleared,
    // the next check sees only what the print commands do.
    boxes->requests.clear();
    QVERIFY(!Child<QToolButton>(w.get(), "btnPrint")->isEnabled());
    QTest::keySequence(Child<TNumEdit>(w.get(), "edtLoan"), QKeySequence(Qt::CTRL | Qt::Key_P));
    QTest::mouseClick(Child<QToolButton>(w.get(), "btnPrint"), Qt::LeftButton);
    // Neither the shortcut nor the click on the disabled button may open the preview.
    QVERIFY(effects().isEmpty());
    // The next calculation allows printing, and the shortcut works again.
    QTest::mouseClick(Child<TRadioGroup>(w.get(), "rgLoan")->Buttons().at(1), Qt::LeftButton);
    QVERIFY(Child<QAction>(w.get(), "mnuFilePrint")->isEnabled());
    QTest::keySequence(Child<TNumEdit>(w.get(), "edtLoan"), QKeySequence(Qt::CTRL | Qt::Key_P));
    // A single line: the two attempts made while printing was off have not been saved up for
    // later.
    QCOMPARE(effects(), QStringList{"dialog frmPreview"});
}

void tst_Commands::popupOnEachControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("mode"); // one that shows the control
    QTest::newRow("window") << "client" << 0;
    QTest::newRow("tool bar panel") << "pnlToolBar" << 0;
    QTest::newRow("input panel") << "Panel1" << 0;
    QTest::newRow("grid") << "grdLS" << 0;
    QTest::newRow("calculate group") << "rgCalculate" << 0;
    QTest::newRow("loan increments") << "rgLoan" << 0;
    QTest::newRow("rate increments") << "rgInterest" << 0;
    // This group is not on screen in the starting mode, so the row goes to mode 1 first.
    QTest::newRow("payment increments, loans mode") << "rgPayments" << 1;
}

void tst_Commands::popupOnEachControl()
{
    QFETCH(QString, control);
    QFETCH(int, mode);
    QTest::mouseClick(Child<TRadioGroup>(w.get(), "rgCalculate")->Buttons().at(mode), Qt::LeftButton);
    QWidget *widget = Child<QWidget>(w.get(), control);
    if (auto *group = qobject_cast<TRadioGroup *>(widget))
        widget = group->Buttons().at(0); // a click on a button inside the group
    else if (auto *grid = qobject_cast<QAbstractScrollArea *>(widget))
        widget = grid->viewport();
    QVERIFY(widget->isVisible());
    openPopup(widget);
    auto *mnuPop = Child<QMenu>(w.get(), "mnuPop");
    QTRY_VERIFY(mnuPop->isVisible());
    // At the place asked for, or moved just enough to stay on the screen.
    const QPoint place = widget->mapToGlobal(widget->rect().center());
    // contains() is given one pixel of slack on each side: a menu whose corner is at (101, 101)
    // still counts as opened at (100, 100).
    QVERIFY(mnuPop->geometry().adjusted(-1, -1, 1, 1).contains(place));
    // Closed without a choice, so opening the menu must leave no effect behind.
    mnuPop->close();
    QVERIFY(effects().isEmpty());
}

void tst_Commands::supportMailFromBothMenus()
{
    // Two separate actions lead to the same address; triggering them directly leaves the menus
    // out, as commands() already clicks through them.
    Child<QAction>(w.get(), "mnuInternetEmailSupport")->trigger();
    Child<QAction>(w.get(), "mnuHelpEmailSupport")->trigger();
    QCOMPARE(shell->calls.size(), 2);
    QCOMPARE(shell->calls.at(0), shell->calls.at(1));
    QCOMPARE(shell->calls.at(0).address, QUrl(QStringLiteral("mailto:") + Site.supportMail));
    QCOMPARE(Child<QAction>(w.get(), "mnuHelpEmailSupport")->text(), Site.supportMail);
}

void tst_Commands::everyPreviewNamesTheProgramAndOpensItsTopic_data()
{
    // The command that opens the window whose Print Preview button shows the preview; none for
    // the main window's own.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("expected");
    // All three previews open topic 35, whichever window they were called from. The dialogs are
    // listed in the order they opened, the outer window first.
    QTest::newRow("payment chart") << "" << QStringList{"dialog frmPreview", "help topic 35"};
    QTest::newRow("amortization schedule")
        << "mnuFileSchedule" << QStringList{"dialog frmSchedule", "dialog frmPreview", "help topic 35"};
    QTest::newRow("compared offers") << "mnuFileOffers"
                                     << QStringList{"dialog frmOffers", "dialog frmPreview", "help topic 35"};
}

void tst_Commands::everyPreviewNamesTheProgramAndOpensItsTopic()
{
    QFETCH(QString, window);
    QFETCH(QStringList, expected);
    QString title;
    // Runs inside the preview: notes the title while the dialog exists, then asks for help.
    auto preview = [&title](QDialog &dialog) {
        title = dialog.windowTitle();
        QTest::keyClick(&dialog, Qt::Key_F1);
    };
    if (window.isEmpty()) {
        modal->steps << preview;
        QTest::mouseClick(Child<QToolButton>(w.get(), "btnPrint"), Qt::LeftButton);
    } else {
        // The first step belongs to the outer window. Its click opens the preview, which runs the
        // second step before the click returns, and only then is the outer window dismissed.
        // Queued the other way round, the steps would meet the wrong dialogs.
        modal->steps << [](QDialog &dialog) {
            QTest::mouseClick(Child<QPushButton>(&dialog, "btnPrintPreview"), Qt::LeftButton);
            dialog.reject();
        };
        modal->steps << preview;
        Child<QAction>(w.get(), qPrintable(window))->trigger();
    }
    QCOMPARE(effects(), expected);
    // The expected title is translated in the preview's own context and ends with the title of the
    // main window.
    QCOMPARE(title, TfrmPreview::tr("Print Preview - %1").arg(w->windowTitle()));
}

void tst_Commands::f1InTheScheduleOpensItsTopic()
{
    modal->steps << [](QDialog &dialog) {
        // The dialog must be the active window before the key is pressed, or F1 might not be taken
        // as its shortcut.
        dialog.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QTest::keyClick(Child<QWidget>(&dialog, "edtMonthlyExtra"), Qt::Key_F1);
    };
    Child<QAction>(w.get(), "mnuFileSchedule")->trigger();
    // The schedule answers with its own topic, 70, where the main window would open the contents.
    QCOMPARE(effects(), QStringList({"dialog frmSchedule", "help topic 70"}));
}

void tst_Commands::exitAsksTheFarewell_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("quit");
    // Four ways to leave, each answered with Quit and with Return, make eight rows.
    for (const char *command : {"File Exit", "Ctrl+Q", "Exit button", "pop-up Exit"}) {
        QTest::addRow("%s, Quit", command) << command << true;
        QTest::addRow("%s, Return", command) << command << false;
    }
}

void tst_Commands::exitAsksTheFarewell()
{
    QFETCH(QString, command);
    QFETCH(bool, quit);
    // A draw of 0 brings up the farewell window, while the 1 set by init() keeps it away.
    w->setFarewellDraw([] { return 0; });
    // The step must be queued before the command, because the dialog runs to its end inside the
    // click or key press below.
    modal->steps << [quit](QDialog &dialog) {
        auto &farewell = *qobject_cast<TfrmClose *>(&dialog);
        QTest::mouseClick(quit ? Child<QToolButton>(&farewell, "BtnExit") : Child<QToolButton>(&farewell, "BtnReturn"),
                          Qt::LeftButton);
    };
    if (command == QLatin1String("File Exit"))
        clickMenuPath({"&File", "E&xit"});
    else if (command == QLatin1String("Ctrl+Q"))
        QTest::keySequence(Child<TNumEdit>(w.get(), "edtLoan"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    else if (command == QLatin1String("Exit button"))
        QTest::mouseClick(Child<QToolButton>(w.get(), "btnExit"), Qt::LeftButton);
    else
        clickMenuPath({"pop-up", "E&xit"});

    // Return leaves just the dialog; Quit adds the call that ends help and the closing, in the
    // order effects() lists them.
    QStringList expected{"dialog frmClose"};
    if (quit)
        expected << "help quit" << "closed";
    QCOMPARE(effects(), expected);
    QCOMPARE(w->isVisible(), !quit);
}

void tst_Commands::twoAboutWindows()
{
    // QPointer turns null when its dialog is destroyed, so the steps and the checks can tell a
    // deleted window from a hidden one.
    QPointer<QDialog> first;
    QPointer<QDialog> second;
    bool firstGoneWhenSecondShown = false;
    bool secondStartsAfresh = false;
    modal->steps << [&](QDialog &dialog) {
        first = &dialog;
        // Marks this very object. If the second command showed the same window again, the mark
        // would still be there.
        dialog.setProperty("visited", true);
        QTest::mouseClick(Child<QToolButton>(&dialog, "btnClose"), Qt::LeftButton);
    };
    modal->steps << [&](QDialog &dialog) {
        second = &dialog;
        firstGoneWhenSecondShown = first.isNull();
        secondStartsAfresh = !dialog.property("visited").isValid();
        // The second window is answered from the keyboard, where the first was closed with the
        // mouse.
        QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
    };
    // The call returns after the dialog has been dealt with, so the second command starts with the
    // first window finished.
    clickMenuPath({"&Help", "&About..."});
    clickMenuPath({"pop-up", "&About..."});

    QCOMPARE(modal->shown, QStringList({"AboutBox", "AboutBox"}));
    QVERIFY(firstGoneWhenSecondShown);
    QVERIFY(secondStartsAfresh);
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    // topLevelWidgets() lists hidden windows too, so one that was closed but not deleted is found
    // here.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<TAboutBox *>(window), "an about window is left behind");
}

void tst_Commands::updateCenterChecksWithTheWindowsComponent()
{
    auto *WebFileInfo = Child<TWebFileInfo>(w.get(), "WebFileInfo");
    QCOMPARE(WebFileInfo->CurrentVersion(), QStringLiteral("1.6.11"));
    QCOMPARE(WebFileInfo->HomeURL(), QStringLiteral("http://") + Site.host + QStringLiteral("/MrtPro/MrtPro.htm"));
    // A port where nothing listens, so the check fails at once.
    WebFileInfo->setHomeURL(QStringLiteral("http://127.0.0.1:1/MrtPro/MrtPro.htm"));
    QString shownVersion;
    // The step reads the label while the dialog exists and keeps the text for the checks after it
    // has gone.
    modal->steps << [&](QDialog &dialog) {
        auto &center = *qobject_cast<TfrmUpdate *>(&dialog);
        shownVersion = Child<QLabel>(&center, "lblCurrentVersion")->text();
        QTest::mouseClick(Child<QToolButton>(&center, "btnCheckForUpdate"), Qt::LeftButton);
    };
    QTest::mouseClick(Child<QToolButton>(w.get(), "btnUpdate"), Qt::LeftButton);

    // value(0) gives an empty string when no dialog was shown, so the test fails here instead of
    // stopping on a bad index.
    QCOMPARE(modal->shown.value(0), QStringLiteral("frmUpdate"));
    QVERIFY2(shownVersion.contains(QLatin1String("1.6.11")), qPrintable(shownVersion));
    // The error is read from the window's own component, which shows that the update center did
    // its check with that one.
    QVERIFY(!WebFileInfo->LastError().isEmpty());
}

void tst_Commands::handlerBeforeTheWindowComesBackAfterACheck()
{
    // The window from init() goes first, so that the test's handler is in place before the next
    // window is built.
    w.reset();
    QStringList reached;
    // The returned object must be kept for as long as the handler is to stay. It is declared after
    // reached, so it goes before the list it writes to.
    const auto handler = InstallExceptionHandler(
        [&](QObject *, const std::exception &error) { reached << QString::fromUtf8(error.what()); });
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates));
    Child<TWebFileInfo>(w.get(), "WebFileInfo")->setHomeURL(QStringLiteral("http://127.0.0.1:1/MrtPro/MrtPro.htm"));
    modal->steps << [](QDialog &dialog) {
        QTest::mouseClick(Child<QToolButton>(&dialog, "btnCheckForUpdate"), Qt::LeftButton);
    };
    Child<QAction>(w.get(), "mnuHelpUpdate")->trigger();
    // Shows that the check really ran and failed; otherwise the rest would prove nothing about the
    // state it leaves behind.
    QVERIFY(!Child<TWebFileInfo>(w.get(), "WebFileInfo")->LastError().isEmpty());
    w.reset();

    // With the window gone, an error must arrive at the handler that was there before it. The
    // single entry in reached also shows that nothing came to it earlier.
    TApplication::instance()->handleException(nullptr, std::runtime_error("after the window"));
    QCOMPARE(reached, QStringList{"after the window"});
    w = std::make_unique<TfrmMain>(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_Commands::failureInsideDialogAfterItHasGone()
{
    QPointer<QDialog> shown;
    // Starts as true, so the test fails if the step never runs.
    bool reportedWhileOpen = true;
    modal->steps << [&](QDialog &dialog) {
        shown = &dialog;
        // The dialog owns the filter, which is deleted along with it.
        dialog.installEventFilter(new FailingFilter(&dialog));
        QEvent failing(QEvent::User);
        // The filter throws during this call, yet the step carries on afterwards: the error is
        // held back here and reported once the dialog has gone.
        QApplication::sendEvent(&dialog, &failing);
        reportedWhileOpen = !boxes->requests.isEmpty();
        // The failure has closed it.
        QVERIFY(!dialog.isVisible());
    };
    QTest::mouseClick(Child<QToolButton>(w.get(), "btnDisclaim"), Qt::LeftButton);

    QVERIFY(!reportedWhileOpen);
    // The dialog object has been destroyed, not merely hidden.
    QVERIFY(shown.isNull());
    QCOMPARE(effects(), QStringList({"dialog frmDisclaim", "message An unidentified error has occurred."}));
    // The error took the general handler's road, which stops printing until the next calculation.
    QVERIFY(!Child<QAction>(w.get(), "mnuFilePrint")->isEnabled());
    // The pop-up menu's print command is a separate action and has to be switched off as well.
    QVERIFY(!Child<QAction>(w.get(), "mnuPopPrint")->isEnabled());
}

// The box that ends up with the focus depends on the mode and not on the command: edtPayment in
// mode 1, edtLoan in modes 0, 2 and 3.
void tst_Commands::focusAfterDialog_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("focus");
    QTest::newRow("payments, about") << 0 << "mnuHelpAbout" << "edtLoan";
    QTest::newRow("loans, about") << 1 << "mnuHelpAbout" << "edtPayment";
    QTest::newRow("loans, disclaimer") << 1 << "actDisclaim" << "edtPayment";
    QTest::newRow("rates, disclaimer") << 2 << "actDisclaim" << "edtLoan";
    QTest::newRow("loans, update center") << 1 << "mnuHelpUpdate" << "edtPayment";
    QTest::newRow("terms, printer setup") << 3 << "mnuFilePrinterSetup" << "edtLoan";
}

void tst_Commands::focusAfterDialog()
{
    QFETCH(int, mode);
    QFETCH(QString, command);
    QFETCH(QString, focus);
    // Qt's own printer dialog, as the user sees it.
    setup.reset();
    QTest::mouseClick(Child<TRadioGroup>(w.get(), "rgCalculate")->Buttons().at(mode), Qt::LeftButton);
    // This box is not the expected answer in any row, so the command itself must have moved the
    // focus.
    Child<TFnpNumericEdit>(w.get(), "edtInterest")->setFocus();
    Child<QAction>(w.get(), command)->trigger();
    // Checked first, since there may be no focus widget at all and its name is read next.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void tst_Commands::printerSetupChoiceIsThePrinterUsed()
{
    const QString chosenFile = m_folder.filePath(QStringLiteral("chosen.pdf"));
    // The answer is handed the printer and changes it, as a user would by pressing OK in the
    // dialog.
    setup->answers << [&](QPrinter &printer) {
        printer.setOutputFileName(chosenFile);
        // A5 is 148 by 210 mm. Turned on its side it is 210 mm wide, and 210 / 25.4 * 72 gives the
        // 595 points looked for in the printed file.
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
    };
    QTest::mouseClick(Child<QToolButton>(w.get(), "btnPrinterSetup"), Qt::LeftButton);
    // Presses the preview's own Print button, the step that really prints.
    modal->steps << [](QDialog &dialog) {
        QTest::mouseClick(Child<QToolButton>(&dialog, "bbPrint"), Qt::LeftButton);
    };
    QTest::mouseClick(Child<QToolButton>(w.get(), "btnPrint"), Qt::LeftButton);

    // The setup came first in time, but effects() lists dialogs before printer setups.
    QCOMPARE(effects(), QStringList({"dialog frmPreview", "printer setup"}));
    QVERIFY(QFileInfo::exists(chosenFile));
    // The file set by init() stays unwritten, so the print went to the new choice and not to both.
    QVERIFY(!QFile::exists(m_printFile));
    // A5 across: 595 x 420 points.
    QVERIFY2(pdfPageSize(chosenFile).startsWith(QLatin1String("595")), qPrintable(pdfPageSize(chosenFile)));
}

void tst_Commands::printerSetupCancelChangesNothing()
{
    // An empty Choice stands for a dialog that was cancelled.
    setup->answers << PrinterSetup::Choice();
    QTest::mouseClick(Child<QToolButton>(w.get(), "btnPrinterSetup"), Qt::LeftButton);
    QCOMPARE(setup->shown, 1);
    // File, orientation and size must still be what init() set.
    QCOMPARE(CurrentPrinter().outputFileName(), m_printFile);
    QCOMPARE(CurrentPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(CurrentPrinter().pageLayout().pageSize().id(), QPageSize::Letter);
}

void tst_Commands::printerSetupDialogOnTheCurrentPrinter()
{
    // Qt's own dialog, cancelled as a user would.
    setup.reset();
    QString title;
    QString okCaption;
    QPrinter *printer = nullptr;
    modal->steps << [&](QDialog &dialog) {
        title = dialog.windowTitle();
        printer = qobject_cast<QAbstractPrintDialog *>(&dialog)->printer();
        // The caption is read before the click, because the buttons go with the dialog.
        if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
            okCaption = buttons->button(QDialogButtonBox::Ok)->text();
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    };
    // Opens the dialog from the keyboard, Alt+F and then T, waiting for the menu in between.
    QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_T);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QCOMPARE(modal->shown, QStringList{"PrinterSetupDialog1"});
    QCOMPARE(title, QStringLiteral("Print Setup"));
    QCOMPARE(okCaption, QStringLiteral("OK"));
    // Compares addresses: the dialog must work on the shared printer itself, since changes made to
    // a copy would be lost.
    QCOMPARE(printer, &CurrentPrinter());
    // Cancelling the dialog leaves the values from init() in place.
    QCOMPARE(CurrentPrinter().outputFileName(), m_printFile);
    QCOMPARE(CurrentPrinter().pageLayout().orientation(), QPageLayout::Portrait);
}

MRT_TEST_MAIN(tst_Commands)
#include "tst_commands.moc"
