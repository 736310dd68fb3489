/*
 * Drives the print preview window through its own buttons and keys and checks what a user would
 * see: captions, positions, page label, zoom, scrolling, printing and saving as PDF. A fixture
 * builds a small report and a preview of it on a made-up screen, so window sizes do not depend on
 * the machine. Tests open the window through the fixture, act on it and read back child widgets by
 * object name. Recorders created before the action capture help requests, progress windows, file
 * dialogs and message boxes. PDF results are written to disk and read back with the external
 * pdfinfo tool, which has to be installed.
 */
#include "platform/core/exceptions.h"
#include "platform/help/help.h"
#include "platform/print/preview_window.h"
#include "platform/print/printer.h"
#include "platform/print/report.h"
#include "platform/print/report_preview.h"
#include "platform/print/report_progress.h"
#include "platform/print/task_bar.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/handler_guard.h"
#include "tests/support/home_folder.h"
#include "tests/support/save_fault.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTestEventList>
#include <QToolButton>

#include <memory>

namespace {

// Supplies the two rectangles from which the base class works out the task bar: the bar is the
// strip of the screen that the work area leaves free. With screen and work area equal there is no
// bar.
class FakeScreen : public ScreenProvider
{
public:
    FakeScreen(QRect screen, QRect work)
        : m_screen(screen)
        , m_work(work)
    {
    }
    QRect screenGeometry() const override { return m_screen; }
    QRect availableGeometry() const override { return m_work; }

private:
    QRect m_screen;
    QRect m_work;
};

const QRect Screen(0, 0, 1280, 1024);

// A preview of a report of `pages` Letter pages, each saying its number, on a screen with a
// panel of 30 along the bottom.
struct PreviewFixture
{
    // The preview is given the report while the report still has no pages; they are set in the
    // body, before open() shows the window.
    explicit PreviewFixture(int pages, QRect work = QRect(0, 0, 1280, 994))
        : preview(report)
    {
        report.ReportTitle = QStringLiteral("of Results");
        report.Locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QList<ReportPage> made;
        // Counts from 1 so that the text on the page matches the number the preview's label shows
        // for it.
        for (int page = 1; page <= pages; ++page) {
            ReportPage one;
            one.items << ReportItem{ReportItem::Kind::Text, QRectF(45, 80, 200, 32), QStringLiteral("Page %1").arg(page),
                                    ReportFont{27, true}};
            made << one;
        }
        report.setPages(made);
        // The preview takes ownership of the screen. It has to be set before open(), because the
        // window is fitted to the work area when it is activated.
        preview.setScreenProvider(std::make_unique<FakeScreen>(Screen, work));
        preview.setPdfName(QStringLiteral("Loan Desk Report.pdf"));
    }

    // Shows the window and waits until it is active, returning false if that does not happen in
    // time. Callers wrap it in QVERIFY, since the fitting to the screen and the reset to page 1
    // are checked on an active window. It can be called again after a close to test reopening the
    // same window.
    bool open()
    {
        preview.show();
        preview.activateWindow();
        return QTest::qWaitForWindowActive(&preview);
    }

    // Declared before the preview on purpose of lifetime: members are built in this order and
    // destroyed in reverse, so the report exists before the preview receives it and outlives it.
    // Swapping the two lines would break both.
    TQuickRep report{FixedClock(QDate(2026, 12, 22))};
    TfrmPreview preview;
};

// Builds a list of key clicks without sending them, so a data row can carry a whole sequence;
// nothing happens until a test calls simulate() on a window.
QTestEventList Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys)
{
    QTestEventList events;
    for (const auto &[key, modifiers] : keys)
        events.addKeyClick(key, modifiers);
    return events;
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;

// The value pdfinfo gives the field, such as "Pages" or "Creator"; empty where it gives none.
QString PdfInfo(const QString &file, const QString &field)
{
    // If pdfinfo cannot be started or does not know the file, its standard output stays empty, the
    // loop finds no line and the result is empty.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    pdfinfo.waitForFinished(30000);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // The colon is part of the match, so a field is not mistaken for a longer one with the same
    // beginning. For "Pages" the line "Pages:   3" matches; mid(6) skips the five letters and the
    // colon, and trimming leaves "3".
    for (const QString &line : info.split(u'\n'))
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

// Returns -1 when there is no readable page count. toInt() alone would give 0 then, which could
// pass for a real number, so the flag decides.
int PdfPageCount(const QString &file)
{
    bool number = false;
    const int pages = PdfInfo(file, QStringLiteral("Pages")).toInt(&number);
    return number ? pages : -1;
}

// Gives the whole value, measurements as well as the paper's name, so callers look for the name
// inside it instead of comparing for equality.
QString PdfPaper(const QString &file)
{
    return PdfInfo(file, QStringLiteral("Page size"));
}

// Not the program's own, so that what the preview shows can only be what it was handed.
const PreviewProgram Program{QStringLiteral("Loan Desk 3.2"), 47};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data", and QFETCH
// must use the column's exact name and type. Tests build their own fixture, so window state does
// not carry over, but the program set in initTestCase() and the printer from CurrentPrinter() are
// shared.
class tst_PreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The program is set on the class, not on one window, so
    // previews built later pick it up; window() and saveAsPdf() compare against its values.
    void initTestCase() { TfrmPreview::setProgram(Program); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // A negative x counts from the window's right edge.
        QTest::addColumn<QRect>("geometry");

        QTest::newRow("previous") << "bbPrev" << "" << "Display previous page" << QRect(115, 3, 39, 24);
        QTest::newRow("next") << "bbNext" << "" << "Display next page" << QRect(155, 3, 39, 24);
        QTest::newRow("zoom out") << "bbZoomOut" << " Zoom &Out" << "Displays full page in window" << QRect(241, 3, 84, 24);
        QTest::newRow("100 %") << "bbZoom100" << " &100%" << "Displays page at actual size" << QRect(326, 3, 84, 24);
        QTest::newRow("zoom in") << "bbZoomIn" << " Zoom &In" << "Fits width of page into window" << QRect(411, 3, 84, 24);
        // Print and Close are tied to the right edge. In a window 1280 wide, Print starts at 1280
        // - 144 = 1136 and ends 2 pixels short of Close at 1204, which itself leaves 10 pixels
        // free at the edge.
        QTest::newRow("print at the right end") << "bbPrint" << " &Print" << "Print the document" << QRect(-144, 3, 66, 24);
        QTest::newRow("close at the right end") << "bbClose" << " &Close" << "Close Print Preview" << QRect(-76, 3, 66, 24);
        // Placed from Print's position: 100 wide plus a gap of 2 puts it 102 further left. In a
        // window 1280 wide it covers 1034 to 1133, and Print begins at 1136 after the two free
        // pixels.
        QTest::newRow("save as PDF left of print") << "bbSavePdf" << " Save as P&DF..." << "Save the document as a PDF file"
                                                   << QRect(-144 - 102, 3, 100, 24);
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QRect, geometry);

        PreviewFixture fixture(1);
        QVERIFY(fixture.open());
        auto *button = Child<QToolButton>(&fixture.preview, name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->statusTip(), hint);
        QCOMPARE(button->toolTip(), hint);
        QVERIFY(!button->icon().isNull());
        // The real x can be worked out only now, because the window gets its width on opening. At
        // a width of 1280, -76 becomes 1204.
        if (geometry.x() < 0)
            geometry.moveLeft(fixture.preview.width() + geometry.x());
        QCOMPARE(button->geometry(), geometry);
        // geometry() is relative to the parent, so the positions above hold only while the buttons
        // sit directly on the tool panel.
        QCOMPARE(button->parentWidget(), Child<QWidget>(&fixture.preview, "pnlTools"));
    }

    void window()
    {
        PreviewFixture fixture(1);
        QVERIFY(fixture.open());
        QCOMPARE(fixture.preview.windowTitle(), QStringLiteral("Print Preview - Loan Desk 3.2"));
        QCOMPARE(Child<QWidget>(&fixture.preview, "pnlTools")->height(), 30);
        QCOMPARE(Child<QLabel>(&fixture.preview, "Label1")->pos(), QPoint(15, 8));
        QVERIFY(Child<QLabel>(&fixture.preview, "Label1")->font().bold());
        // A missing property would read as 0, so a help topic other than 0 is needed for this
        // check to mean something.
        QCOMPARE(Child<QWidget>(&fixture.preview, "pnlTools")->property("HelpContext").toInt(), Program.helpTopic);
        auto *QRPreview1 = Child<TQRPreview>(&fixture.preview, "QRPreview1");
        QCOMPARE(QRPreview1->property("HelpContext").toInt(), Program.helpTopic);
        QVERIFY(!(fixture.preview.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(fixture.preview.windowFlags() & Qt::WindowMaximizeButtonHint));
        // With tracking on, the page follows while the scroll bar is being dragged, not just when
        // it is released.
        QVERIFY(QRPreview1->horizontalScrollBar()->hasTracking());
        QVERIFY(QRPreview1->verticalScrollBar()->hasTracking());
        // Has to exist before F1 is pressed, as it collects the request that the key sets off.
        Help::Recorder help;
        QTest::keyClick(&fixture.preview, Qt::Key_F1);
        QCOMPARE(help.requests.size(), 1);
        QCOMPARE(help.requests.first().command, Help::Command::Topic);
        QCOMPARE(help.requests.first().topic, Program.helpTopic);
    }

    void opening_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("nextEnabled");
        QTest::newRow("one page, as the chart") << 1 << "Page 1 of 1" << false;
        QTest::newRow("three pages") << 3 << "Page 1 of 3" << true;
    }

    // Every opening, the first as the later ones, starts on page 1 at 100 %.
    void opening()
    {
        QFETCH(int, pages);
        QFETCH(QString, label);
        QFETCH(bool, nextEnabled);

        PreviewFixture fixture(pages);
        TfrmPreview &preview = fixture.preview;
        // The second round shows the same window object again after Close has hidden it, so state
        // left from the first round would show up here.
        for (int opening = 1; opening <= 2; ++opening) {
            QVERIFY(fixture.open());
            QCOMPARE(Child<QLabel>(&preview, "Label1")->text(), label);
            QVERIFY(!Child<QToolButton>(&preview, "bbPrev")->isEnabled());
            QCOMPARE(Child<QToolButton>(&preview, "bbNext")->isEnabled(), nextEnabled);
            QCOMPARE(Child<TQRPreview>(&preview, "QRPreview1")->Zoom(), 100);
            QVERIFY(!Child<QToolButton>(&preview, "bbZoom100")->isEnabled());
            QVERIFY(Child<QToolButton>(&preview, "bbZoomOut")->isEnabled());
            QVERIFY(Child<QToolButton>(&preview, "bbZoomIn")->isEnabled());
            QTest::mouseClick(Child<QToolButton>(&preview, "bbClose"), Qt::LeftButton);
            QVERIFY(!preview.isVisible());
        }
    }

    // The button of the zoom in force is disabled and the other two are enabled. The test goes
    // from 100 % to full page, to page width and back to 100 %, so each click lands on a button
    // that is enabled at that point.
    void zoomButtons()
    {
        PreviewFixture fixture(1);
        TfrmPreview &preview = fixture.preview;
        QVERIFY(fixture.open());
        TQRPreview *page = Child<TQRPreview>(&preview, "QRPreview1");

        auto *bbZoomOut = Child<QToolButton>(&preview, "bbZoomOut");
        QTest::mouseClick(bbZoomOut, Qt::LeftButton);
        QVERIFY(!bbZoomOut->isEnabled());
        auto *bbZoom100 = Child<QToolButton>(&preview, "bbZoom100");
        QVERIFY(bbZoom100->isEnabled());
        auto *bbZoomIn = Child<QToolButton>(&preview, "bbZoomIn");
        QVERIFY(bbZoomIn->isEnabled());
        QVERIFY(page->Zoom() < 100);
        // Full page means that both height and width fit the visible area, so nothing needs
        // scrolling.
        QVERIFY(page->widget()->height() <= page->viewport()->height());
        QVERIFY(page->widget()->width() <= page->viewport()->width());

        QTest::mouseClick(bbZoomIn, Qt::LeftButton);
        QVERIFY(!bbZoomIn->isEnabled());
        QVERIFY(bbZoomOut->isEnabled());
        QVERIFY(bbZoom100->isEnabled());
        QVERIFY(page->widget()->width() <= page->viewport()->width());
        // Together with the line above this pins the width from both sides: the page may not be
        // wider than the view, yet must come within 30 pixels of it. In a view 1280 wide, 1251 to
        // 1280 pass and 1250 fails.
        QVERIFY(page->widget()->width() > page->viewport()->width() - 30);

        QTest::mouseClick(bbZoom100, Qt::LeftButton);
        QCOMPARE(page->Zoom(), 100);
        QVERIFY(!bbZoom100->isEnabled());
        QVERIFY(bbZoomIn->isEnabled());
        QVERIFY(bbZoomOut->isEnabled());
    }

    // Rows start on page 1 of 3 and give the page reached. Previous is enabled from page 2 on,
    // Next up to page 2. Control turns Page Up and Page Down into Home and End only when it is the
    // sole modifier; with Shift or Alt added, the key moves one page as usual.
    void pagingKeys_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("prevEnabled");
        QTest::addColumn<bool>("nextEnabled");

        QTest::newRow("Page Down") << Keys({{Qt::Key_PageDown, None}}) << 2 << true << true;
        QTest::newRow("Page Down to the last") << Keys({{Qt::Key_PageDown, None}, {Qt::Key_PageDown, None}}) << 3 << true << false;
        QTest::newRow("Page Down stops at the last")
            << Keys({{Qt::Key_PageDown, None}, {Qt::Key_PageDown, None}, {Qt::Key_PageDown, None}}) << 3 << true << false;
        QTest::newRow("End") << Keys({{Qt::Key_End, None}}) << 3 << true << false;
        QTest::newRow("Ctrl+Page Down is End") << Keys({{Qt::Key_PageDown, Qt::ControlModifier}}) << 3 << true << false;
        QTest::newRow("Ctrl+Shift+Page Down is Page Down")
            << Keys({{Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier}}) << 2 << true << true;
        QTest::newRow("Shift+Page Down is Page Down") << Keys({{Qt::Key_PageDown, Qt::ShiftModifier}}) << 2 << true << true;
        QTest::newRow("Page Up on the first page does nothing") << Keys({{Qt::Key_PageUp, None}}) << 1 << false << true;
        QTest::newRow("Home on the first page does nothing") << Keys({{Qt::Key_Home, None}}) << 1 << false << true;
        QTest::newRow("End, then Page Up") << Keys({{Qt::Key_End, None}, {Qt::Key_PageUp, None}}) << 2 << true << true;
        QTest::newRow("End, then Home") << Keys({{Qt::Key_End, None}, {Qt::Key_Home, None}}) << 1 << false << true;
        QTest::newRow("End, then Ctrl+Page Up is Home")
            << Keys({{Qt::Key_End, None}, {Qt::Key_PageUp, Qt::ControlModifier}}) << 1 << false << true;
        // End goes to page 3 and the second key back one page to 2. Were Alt ignored, the key
        // would count as Home and the result would be 1.
        QTest::newRow("End, then Ctrl+Alt+Page Up is Page Up")
            << Keys({{Qt::Key_End, None}, {Qt::Key_PageUp, Qt::ControlModifier | Qt::AltModifier}}) << 2 << true << true;
    }

    void pagingKeys()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(int, page);
        QFETCH(bool, prevEnabled);
        QFETCH(bool, nextEnabled);

        PreviewFixture fixture(3);
        QVERIFY(fixture.open());
        // The keys go to the window itself and not to the page view inside it, so this tests the
        // window's own key handling.
        keys.simulate(&fixture.preview);
        QCOMPARE(Child<TQRPreview>(&fixture.preview, "QRPreview1")->PageNumber(), page);
        QCOMPARE(Child<QLabel>(&fixture.preview, "Label1")->text(), QStringLiteral("Page %1 of 3").arg(page));
        QCOMPARE(Child<QToolButton>(&fixture.preview, "bbPrev")->isEnabled(), prevEnabled);
        QCOMPARE(Child<QToolButton>(&fixture.preview, "bbNext")->isEnabled(), nextEnabled);
    }

    void pagingButtons()
    {
        PreviewFixture fixture(3);
        TfrmPreview &preview = fixture.preview;
        QVERIFY(fixture.open());
        auto *bbNext = Child<QToolButton>(&preview, "bbNext");
        // Two clicks lead from page 1 to page 3, where Next must switch itself off; the clicks on
        // Previous then check that Next comes back and that Previous goes off on page 1.
        QTest::mouseClick(bbNext, Qt::LeftButton);
        QTest::mouseClick(bbNext, Qt::LeftButton);
        auto *Label1 = Child<QLabel>(&preview, "Label1");
        QCOMPARE(Label1->text(), QStringLiteral("Page 3 of 3"));
        QVERIFY(!bbNext->isEnabled());
        auto *bbPrev = Child<QToolButton>(&preview, "bbPrev");
        QTest::mouseClick(bbPrev, Qt::LeftButton);
        QCOMPARE(Label1->text(), QStringLiteral("Page 2 of 3"));
        QVERIFY(bbNext->isEnabled());
        QTest::mouseClick(bbPrev, Qt::LeftButton);
        QCOMPARE(Label1->text(), QStringLiteral("Page 1 of 3"));
        QVERIFY(!bbPrev->isEnabled());
    }

    void arrowKeysScroll()
    {
        // A small work area, so the page at 100 % scrolls both ways.
        PreviewFixture fixture(1, QRect(0, 0, 500, 400));
        QVERIFY(fixture.open());
        TQRPreview *page = Child<TQRPreview>(&fixture.preview, "QRPreview1");
        // One arrow key moves the page by 50: Right once gives 50 across, Down twice gives 100
        // down.
        Keys({{Qt::Key_Right, None}, {Qt::Key_Down, None}, {Qt::Key_Down, None}}).simulate(&fixture.preview);
        QCOMPARE(page->HorzScrollPos(), 50);
        QCOMPARE(page->VertScrollPos(), 100);
        // Left twice from 50 would reach -50 but stops at 0, while Up once takes 100 to 50.
        Keys({{Qt::Key_Left, None}, {Qt::Key_Left, None}, {Qt::Key_Up, None}}).simulate(&fixture.preview);
        QCOMPARE(page->HorzScrollPos(), 0);
        QCOMPARE(page->VertScrollPos(), 50);
    }

    void reopeningResetsPageZoomAndScroll()
    {
        PreviewFixture fixture(3, QRect(0, 0, 500, 400));
        TfrmPreview &preview = fixture.preview;
        QVERIFY(fixture.open());
        Keys({{Qt::Key_End, None}}).simulate(&preview);
        QTest::mouseClick(Child<QToolButton>(&preview, "bbZoomIn"), Qt::LeftButton);
        Keys({{Qt::Key_Down, None}, {Qt::Key_Down, None}}).simulate(&preview);
        auto *QRPreview1 = Child<TQRPreview>(&preview, "QRPreview1");
        // Makes sure there is something to reset; without it, the check for 0 after reopening
        // would also pass if the keys had not scrolled at all.
        QVERIFY(QRPreview1->VertScrollPos() > 0);
        QTest::keyClick(&preview, Qt::Key_Escape);
        QVERIFY(!preview.isVisible());

        QVERIFY(fixture.open());
        QCOMPARE(QRPreview1->PageNumber(), 1);
        QCOMPARE(Child<QLabel>(&preview, "Label1")->text(), QStringLiteral("Page 1 of 3"));
        QCOMPARE(QRPreview1->Zoom(), 100);
        QCOMPARE(QRPreview1->HorzScrollPos(), 0);
        QCOMPARE(QRPreview1->VertScrollPos(), 0);
        QVERIFY(!Child<QToolButton>(&preview, "bbPrev")->isEnabled());
        QVERIFY(Child<QToolButton>(&preview, "bbNext")->isEnabled());
        QVERIFY(!Child<QToolButton>(&preview, "bbZoom100")->isEnabled());
        QVERIFY(Child<QToolButton>(&preview, "bbZoomIn")->isEnabled());
    }

    // With a bar on one side, the window is expected to fill the work area exactly without being
    // maximised. With no bar it is maximised, and the empty rectangle in that row is not compared.
    void taskBar_data()
    {
        QTest::addColumn<QRect>("work");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("maximised");

        QTest::newRow("top") << QRect(0, 30, 1280, 994) << QRect(0, 30, 1280, 994) << false;
        QTest::newRow("left") << QRect(60, 0, 1220, 1024) << QRect(60, 0, 1220, 1024) << false;
        QTest::newRow("bottom") << QRect(0, 0, 1280, 994) << QRect(0, 0, 1280, 994) << false;
        QTest::newRow("right") << QRect(0, 0, 1220, 1024) << QRect(0, 0, 1220, 1024) << false;
        QTest::newRow("none") << Screen << QRect() << true;
    }

    void taskBar()
    {
        QFETCH(QRect, work);
        QFETCH(QRect, window);
        QFETCH(bool, maximised);

        PreviewFixture fixture(1, work);
        TfrmPreview &preview = fixture.preview;
        // A user's move and resize in an earlier preview does not survive the next activation.
        preview.setGeometry(200, 200, 300, 300);
        QVERIFY(fixture.open());
        QCOMPARE(preview.isMaximized(), maximised);
        if (!maximised)
            QCOMPARE(preview.frameGeometry(), window);
        // Waits for the value, since the buttons are moved when the resize is handled, which may
        // come after the window turns active. At a width of 1220 Close belongs at 1144.
        QTRY_COMPARE(Child<QToolButton>(&preview, "bbClose")->x(), preview.width() - 76);
        QCOMPARE(Child<QToolButton>(&preview, "bbPrint")->x(), preview.width() - 144);
        QVERIFY(Child<QToolButton>(&preview, "bbSavePdf")->geometry().right()
                < Child<QToolButton>(&preview, "bbPrint")->x());
    }

    // The zoom buttons end at 495 from the left. At 700 Print starts at 556, leaving 61 pixels for
    // a Save button that is normally 100 wide; at 660 Print starts at 516, leaving just 21.
    void narrowWindowsKeepTheButtonsApart_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1280;
        QTest::newRow("no room for the caption") << 700;
        QTest::newRow("no room at the right end") << 660;
    }

    void narrowWindowsKeepTheButtonsApart()
    {
        QFETCH(int, width);
        PreviewFixture fixture(1, QRect(0, 0, width, 480));
        QVERIFY(fixture.open());
        const QList<QToolButton *> buttons =
            Child<QWidget>(&fixture.preview, "pnlTools")->findChildren<QToolButton *>();
        // Hidden buttons are compared too, because findChildren() returns them and their geometry
        // still counts. On failure the message names the two buttons that overlap.
        for (QToolButton *button : buttons)
            for (QToolButton *other : buttons)
                if (button != other)
                    QVERIFY2(!button->geometry().intersects(other->geometry()),
                             qPrintable(button->objectName() + u'/' + other->objectName()));
    }

    // The screen starts at x 1280, so bars must come out in desktop coordinates and not relative
    // to the screen. For the bar on the right, the work area ends at 1280 + 984 = 2264, and 1024 -
    // 984 = 40 is left as its width.
    void taskBarOfAScreen_data()
    {
        QTest::addColumn<QRect>("work");
        QTest::addColumn<QRect>("bar");
        const QRect second(1280, 0, 1024, 768);
        QTest::newRow("top of a second screen") << QRect(1280, 24, 1024, 744) << QRect(1280, 0, 1024, 24);
        QTest::newRow("right of a second screen") << QRect(1280, 0, 984, 768) << QRect(2264, 0, 40, 768);
        QTest::newRow("none") << second << QRect();
    }

    void taskBarOfAScreen()
    {
        QFETCH(QRect, work);
        QFETCH(QRect, bar);
        const FakeScreen screen(QRect(1280, 0, 1024, 768), work);
        // No bar is reported as an empty optional, which value_or() turns into the empty rectangle
        // of the "none" row.
        QCOMPARE(screen.taskBar().value_or(QRect()), bar);
    }

    void failedPrintKeepsTheWindowOpen()
    {
        PreviewFixture fixture(1);
        QVERIFY(fixture.open());
        CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so opening the output fails and the Print click ends in the
        // exception handler.
        CurrentPrinter().setOutputFileName(QStringLiteral("/nonexistent-folder/chart.pdf"));
        QStringList errors;
        bool cursorRestoredBeforeTheError = false;
        // The lambda refers to the locals above it, so the handler is declared after them and is
        // destroyed first.
        const auto handler = InstallExceptionHandler([&](QObject *, const std::exception &error) {
            errors << QString::fromUtf8(error.what());
            // Read while the error is being reported. The check after the click could not tell
            // whether the wait cursor was still up at that moment.
            cursorRestoredBeforeTheError = !QGuiApplication::overrideCursor();
        });
        ReportProgress::Recorder progress;

        QTest::mouseClick(Child<QToolButton>(&fixture.preview, "bbPrint"), Qt::LeftButton);
        QCOMPARE(errors, QStringList{QStringLiteral("The printer could not be opened.")});
        QVERIFY(cursorRestoredBeforeTheError);
        QVERIFY(fixture.preview.isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void printPrintsOneCopyAndCloses()
    {
        PreviewFixture fixture(1);
        QVERIFY(fixture.open());
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chart.pdf"));
        CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
        CurrentPrinter().setOutputFileName(file);
        // Set to 2 so that the later check for 1 shows that printing sets the count itself and
        // does not keep what an earlier job left behind.
        CurrentPrinter().setCopyCount(2);
        bool failed = false;
        const auto handler = InstallExceptionHandler([&](QObject *, const std::exception &) { failed = true; });
        ReportProgress::Recorder progress;

        QTest::mouseClick(Child<QToolButton>(&fixture.preview, "bbPrint"), Qt::LeftButton);
        QVERIFY(!failed);
        // A successful print closes the preview, whereas a failed one leaves it open, as the test
        // above checks.
        QVERIFY(!fixture.preview.isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(CurrentPrinter().copyCount(), 1);
        QCOMPARE(PdfPageCount(file), 1);
        QCOMPARE(progress.windows.size(), 1);
        // The text is "Printing report " followed by the report's title, which the fixture sets to
        // "of Results".
        QCOMPARE(progress.windows[0].text, QStringLiteral("Printing report of Results"));
    }

    void saveAsPdf_data()
    {
        // The PDF takes the paper the pages were laid out for, whatever the locale's own.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QPageSize::PageSizeId>("laidOutFor");
        QTest::addColumn<QString>("paper");
        // The last column is the name pdfinfo prints for the paper, and the comparison is
        // case-sensitive: "letter" but "A4".
        QTest::newRow("US locale, Letter") << QLocale(QLocale::English, QLocale::UnitedStates) << QPageSize::Letter << "letter";
        QTest::newRow("US locale, laid out for A4") << QLocale(QLocale::English, QLocale::UnitedStates) << QPageSize::A4 << "A4";
        QTest::newRow("German locale, A4") << QLocale(QLocale::German, QLocale::Germany) << QPageSize::A4 << "A4";
        QTest::newRow("German locale, laid out for Letter") << QLocale(QLocale::German, QLocale::Germany) << QPageSize::Letter << "letter";
    }

    void saveAsPdf()
    {
        QFETCH(QLocale, locale);
        QFETCH(QPageSize::PageSizeId, laidOutFor);
        QFETCH(QString, paper);

        PreviewFixture fixture(1);
        fixture.report.Locale = locale;
        // Must be in place before the save, which takes the paper from the report's layout. The
        // margins run left, top, right, bottom.
        fixture.report.PageLayout = QPageLayout(QPageSize(laidOutFor), QPageLayout::Portrait, QMarginsF(0, 10, 0, 10),
                                                QPageLayout::Millimeter);
        QVERIFY(fixture.open());
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("my chart.pdf"));
        FileDialog::Recorder dialogs;
        // Queues the file name the dialog will answer with, so the click returns without a user.
        dialogs.answers << file;
        MessageBox::Recorder boxes;

        QTest::mouseClick(Child<QToolButton>(&fixture.preview, "bbSavePdf"), Qt::LeftButton);
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].caption, QStringLiteral("Save as PDF"));
        // Just the end is compared, because the folder in front of the name depends on the
        // account.
        QVERIFY(dialogs.requests[0].suggestedName.endsWith(QLatin1String("/Loan Desk Report.pdf")));
        QCOMPARE(dialogs.requests[0].defaultSuffix, QStringLiteral("pdf"));
        QVERIFY(boxes.requests.isEmpty());
        QCOMPARE(PdfPageCount(file), 1);
        QVERIFY2(PdfPaper(file).contains(paper), qPrintable(PdfPaper(file)));
        QCOMPARE(PdfInfo(file, QStringLiteral("Creator")), Program.name);
        QVERIFY(fixture.preview.isVisible());
    }

    // The temporary home is set up before the preview and outlives it. With no documents folder
    // there, the proposed name lies directly in the home folder, and accepting it unchanged must
    // produce the file.
    void saveAsPdfAcceptingTheProposalOnAFreshAccount()
    {
        // No documents folder: the one a fresh account lacks until something makes it.
        HomeFolder home;
        QVERIFY(home.isValid());
        PreviewFixture fixture(1);
        QVERIFY(fixture.open());
        FileDialog::Recorder dialogs;
        dialogs.acceptProposals = true;
        MessageBox::Recorder boxes;

        QTest::mouseClick(Child<QToolButton>(&fixture.preview, "bbSavePdf"), Qt::LeftButton);
        QCOMPARE(dialogs.requests.size(), 1);
        QVERIFY(boxes.requests.isEmpty());
        QCOMPARE(PdfPageCount(home.filePath(QStringLiteral("Loan Desk Report.pdf"))), 1);
    }

    // With no answer queued and proposals not accepted, the dialog counts as cancelled: it was
    // asked once, no message follows and the window stays open.
    void saveAsPdfCancelled()
    {
        PreviewFixture fixture(1);
        QVERIFY(fixture.open());
        FileDialog::Recorder dialogs;
        MessageBox::Recorder boxes;
        QTest::mouseClick(Child<QToolButton>(&fixture.preview, "bbSavePdf"), Qt::LeftButton);
        QCOMPARE(dialogs.requests.size(), 1);
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(fixture.preview.isVisible());
    }

    void saveAsPdfOverAnOldFile_data()
    {
        QTest::addColumn<SaveFault>("fault");
        QTest::newRow("full disk") << SaveFault::FullDisk;
        QTest::newRow("unwritable folder") << SaveFault::UnwritableFolder;
    }

    // The earlier PDF byte for byte, nothing beside it, one warning naming it and the reason,
    // and the preview stays open.
    void saveAsPdfOverAnOldFile()
    {
        QFETCH(SaveFault, fault);
        PreviewFixture fixture(1);
        QVERIFY(fixture.open());
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chart.pdf"));
        const QByteArray old("%PDF-1.4 an earlier chart\n");
        WriteBytes(file, old);
        FileDialog::Recorder dialogs;
        dialogs.answers << file;
        MessageBox::Recorder boxes;
        // The click is passed in as a function so that it runs while the fault is in force.
        SaveUnder(fault, folder.path(),
                  [&] { QTest::mouseClick(Child<QToolButton>(&fixture.preview, "bbSavePdf"), Qt::LeftButton); });
        QCOMPARE(FileBytes(file), old);
        // An exact list of entries, so a half-written or temporary file left beside the old PDF
        // would fail the test.
        QCOMPARE(FolderEntries(folder.path()), QStringList{QStringLiteral("chart.pdf")});
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.at(0).title, QStringLiteral("Save as PDF"));
        QCOMPARE(boxes.requests.at(0).icon, MessageBox::Icon::Warning);
        QCOMPARE(boxes.requests.at(0).text, u'"' + QDir::toNativeSeparators(file)
                                                + QStringLiteral("\" could not be saved: ") + SaveFaultReason(fault) + u'.');
        QVERIFY(fixture.preview.isVisible());
    }

    void saveAsPdfToAnUnwritableFile()
    {
        PreviewFixture fixture(1);
        QVERIFY(fixture.open());
        QTemporaryDir folder;
        // A folder stands where the file would go, so even the owner cannot write it.
        const QString file = folder.filePath(QStringLiteral("taken.pdf"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.pdf")));
        FileDialog::Recorder dialogs;
        dialogs.answers << file;
        MessageBox::Recorder boxes;

        QTest::mouseClick(Child<QToolButton>(&fixture.preview, "bbSavePdf"), Qt::LeftButton);
        QCOMPARE(boxes.requests.size(), 1);
        const MessageBox::Request &box = boxes.requests.first();
        QCOMPARE(box.icon, MessageBox::Icon::Warning);
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(file)), qPrintable(box.text));
        // Looks the reason up through the same translation context, so the check does not depend
        // on the language loaded; with no translation the English text is returned.
        QVERIFY2(box.text.contains(QCoreApplication::translate("FileSave", "A folder has that name")), qPrintable(box.text));
        QVERIFY(fixture.preview.isVisible());
        // The folder must still be there: a failed save may not replace what stands in its way.
        QVERIFY(QFileInfo(file).isDir());
    }

    // The letters come from the ampersands in the captions, " Zoom &Out" and " Zoom &In". The
    // button named in the row is the one that goes disabled once its zoom is in force.
    void accessKeys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("disabled");
        QTest::newRow("Alt+O zooms out") << Qt::Key_O << "bbZoomOut";
        QTest::newRow("Alt+I zooms in") << Qt::Key_I << "bbZoomIn";
    }

    void accessKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, disabled);
        PreviewFixture fixture(1);
        QVERIFY(fixture.open());
        QTest::keyClick(&fixture.preview, key, Qt::AltModifier);
        // An access key clicks its button the way a mouse does, after the button shows the press.
        QTRY_VERIFY(!Child<QToolButton>(&fixture.preview, disabled)->isEnabled());
        // This button is disabled on opening at 100 %, so finding it enabled confirms that the
        // zoom really changed.
        QVERIFY(Child<QToolButton>(&fixture.preview, "bbZoom100")->isEnabled());
    }
};

// The include below this line is needed because the Q_OBJECT class is defined in a source file:
// its generated code has to be compiled here, where the class is visible.
MRT_TEST_MAIN(tst_PreviewWindow)
#include "tst_preview_window.moc"
