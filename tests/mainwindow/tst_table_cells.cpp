#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/print/printer.h"
#include "platform/print/report_progress.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/csv_reader.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/pdf_text.h"
#include "tests/support/radio_click.h"
#include "tests/support/system_locale.h"
#include "tests/support/test_main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

const QString Dash(QChar(0x2014));

// The number a grid text shows, as a spreadsheet reads it: ASCII digits, a dot for the locale's
// decimal separator and a minus for a negative amount; grouping, currency and percent signs,
// blanks and direction marks go. A dash gives nothing.
QString PlainOf(const QString &shown, const QLocale &locale)
{
    QString digits;
    bool negative = false;
    for (const QChar c : shown) {
        if (c.isDigit())
            digits += QChar(u'0' + c.digitValue());
        else if (QString(c) == locale.decimalPoint())
            digits += u'.';
        else if (c == u'(' || c == u'-' || c == QChar(0x2212))
            negative = true;
    }
    return negative && !digits.isEmpty() ? u'-' + digits : digits;
}

// Blanks of every kind as one, so that texts compare however poppler spaces them.
QString Flat(QString text)
{
    text.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    return text.simplified();
}

} // namespace

// The main table as its users see it: cells without an answer, the table copied and saved, the
// printed chart's captions, and the pop-up's schedule of the cell clicked, all through the window.
class tst_TableCells : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cellsWithoutAnswer_data();
    void cellsWithoutAnswer();
    void exportsHoldTheGridsNumbers_data();
    void exportsHoldTheGridsNumbers();
    void printedChart_data();
    void printedChart();
    void popupScheduleOfTheCellClicked_data();
    void popupScheduleOfTheCellClicked();

private:
    void open(const QString &locale);
    TStringAlignGrid *grid() const { return Child<TStringAlignGrid>(w.get(), "grdLS"); }
    void switchMode(int mode);
    void enter(const char *box, const QString &text);
    QPoint cellCentre(int column, int row) const;
    // A right click on a cell as the window system delivers it: the press, the menu request and
    // the release.
    void rightClick(int column, int row);
    void chooseFromPopup(const char *action);
    QList<QStringList> savedTable();
    QList<QStringList> copiedTable();
    // The loan line of the schedule window the step opens; empty when none opened.
    QString scheduleOpenedBy(const std::function<void()> &step);

    QTemporaryDir m_folder;
    std::unique_ptr<SystemLocale> m_systemLocale;
    std::unique_ptr<MessageBox::Recorder> boxes;
    std::unique_ptr<TfrmMain> w;
};

void tst_TableCells::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

void tst_TableCells::cleanup()
{
    w.reset();
    boxes.reset();
    m_systemLocale.reset();
}

void tst_TableCells::open(const QString &locale)
{
    // The desktop's C library locale as well as the window's.
    m_systemLocale = std::make_unique<SystemLocale>((locale + QStringLiteral(".UTF-8")).toLatin1().constData());
    QVERIFY2(m_systemLocale->installed(), qPrintable(locale + QStringLiteral(" is not installed here")));
    QLocale::setDefault(QLocale(locale));
    boxes = std::make_unique<MessageBox::Recorder>();
    w = std::make_unique<TfrmMain>(QLocale(locale), ProgramFolders{}, FixedClock(QDate(2026, 12, 22)));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_TableCells::switchMode(int mode)
{
    TRadioGroup *group = Child<TRadioGroup>(w.get(), "rgCalculate");
    if (group->ItemIndex() != mode)
        ClickRadioItem(group, mode);
    QCOMPARE(group->ItemIndex(), mode);
}

void tst_TableCells::enter(const char *box, const QString &text)
{
    auto *edit = Child<QLineEdit>(w.get(), box);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

QPoint tst_TableCells::cellCentre(int column, int row) const
{
    return grid()->visualItemRect(grid()->item(row, column)).center();
}

void tst_TableCells::rightClick(int column, int row)
{
    QWidget *viewport = grid()->viewport();
    const QPoint pos = cellCentre(column, row);
    QTest::mousePress(viewport, Qt::RightButton, {}, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &request);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, pos);
}

void tst_TableCells::chooseFromPopup(const char *action)
{
    auto *menu = Child<QMenu>(w.get(), "mnuPop");
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Child<QAction>(w.get(), action)).center());
}

QList<QStringList> tst_TableCells::savedTable()
{
    const QString file = m_folder.filePath(QStringLiteral("table.csv"));
    QFile::remove(file);
    FileDialog::Recorder dialogs;
    dialogs.answers << file;
    Child<QAction>(w.get(), "mnuFileSaveTable")->trigger();
    QFile saved(file);
    if (!saved.open(QIODevice::ReadOnly))
        return {};
    bool ok = false;
    const QList<QStringList> records = ReadCsv(saved.readAll(), &ok);
    return ok ? records : QList<QStringList>();
}

QList<QStringList> tst_TableCells::copiedTable()
{
    QGuiApplication::clipboard()->clear();
    grid()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    QList<QStringList> rows;
    for (const QString &line : QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts))
        rows << line.split(u'\t');
    return rows;
}

QString tst_TableCells::scheduleOpenedBy(const std::function<void()> &step)
{
    QString loan;
    ModalDriver driver;
    driver.steps << [&](QDialog &dialog) {
        if (dialog.objectName() != QLatin1String("frmSchedule"))
            return;
        // The loan starts on the clock's day and pays a whole month later: the main window's
        // payment, and the rates of a loan without fees.
        loan = Child<QLabel>(&dialog, "lblLoan")->text();
    };
    step();
    if (QApplication::activePopupWidget())
        return QStringLiteral("a menu is still open");
    return loan;
}

void tst_TableCells::cellsWithoutAnswer_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("loan");    // typed, empty to keep the start value
    QTest::addColumn<QString>("payment"); // as above
    // Rows 1 to 11 of columns 1 to 7: '-' a dash, '#' a number.
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QPoint>("probe"); // a dash cell, hovered and double-clicked
    QTest::addColumn<QString>("why");

    const QString numbers(7, u'#');
    QTest::newRow("terms at the start: payments below the interest")
        << "en_US" << 3 << "" << "" << (QStringList(3, "--#####") + QStringList(8, "---####")) << QPoint(1, 1)
        << "The monthly payment of $561.70 does not cover the first month's interest of $692.71: "
           "the loan would never be paid off.";
    QTest::newRow("terms: 700 a month on 100000 at 8.75%")
        << "en_US" << 3 << "" << "700" << (QStringList(1, "---####") + QStringList(10, "----###")) << QPoint(4, 6)
        << "The monthly payment of $700.00 does not cover the first month's interest of $729.17: "
           "the loan would never be paid off.";
    QTest::newRow("terms, German desktop")
        << "de_DE" << 3 << "" << "" << (QStringList(3, "--#####") + QStringList(8, "---####")) << QPoint(2, 11)
        << QStringLiteral("The monthly payment of 636,70\u00A0\u20AC does not cover the first month's interest of "
                          "765,63\u00A0\u20AC: the loan would never be paid off.");
    QTest::newRow("payments: a loan of 250 stepped by 1000")
        << "en_US" << 0 << "250" << "" << (QStringList(5, "-------") + QStringList(6, numbers)) << QPoint(4, 1)
        << "A loan amount of $0 or less has nothing to repay.";
    QTest::newRow("rates: payments of 100 stepped by 75")
        << "en_US" << 2 << "" << "100" << QStringList(11, "--#####") << QPoint(2, 6)
        << "A monthly payment of $0 or less never pays a loan off.";
    QTest::newRow("loan amounts: payments of 100 stepped by 75")
        << "en_US" << 1 << "" << "100" << (QStringList(4, "-------") + QStringList(7, numbers)) << QPoint(7, 4)
        << "A monthly payment of $0 or less never pays a loan off.";
}

// A cell without an answer shows a dash, says why under the mouse, is empty in the exports and
// offers no schedule.
void tst_TableCells::cellsWithoutAnswer()
{
    QFETCH(QString, locale);
    QFETCH(int, mode);
    QFETCH(QString, loan);
    QFETCH(QString, payment);
    QFETCH(QStringList, cells);
    QFETCH(QPoint, probe);
    QFETCH(QString, why);
    open(locale);
    switchMode(mode);
    if (!loan.isEmpty())
        enter("edtLoan", loan);
    if (!payment.isEmpty())
        enter("edtPayment", payment);

    const QList<QStringList> saved = savedTable();
    const QList<QStringList> copied = copiedTable();
    QCOMPARE(saved.size(), SpreadRows);
    QCOMPARE(copied.size(), SpreadRows);
    for (int row = 1; row < SpreadRows; ++row) {
        QString shown;
        for (int column = 1; column < SpreadColumns; ++column) {
            const QString text = grid()->Cells(column, row).trimmed();
            shown += text == Dash ? u'-' : u'#';
            if (text == Dash) {
                QCOMPARE(saved.at(row).at(column), QString());
                QCOMPARE(copied.at(row).at(column), QString());
            } else {
                QVERIFY2(!PlainOf(text, QLocale(locale)).isEmpty(), qPrintable(text));
            }
        }
        QVERIFY2(shown == cells.at(row - 1), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(shown)));
    }
    // The headings keep their numbers, negative ones too.
    QVERIFY(!PlainOf(grid()->Cells(0, 1), QLocale(locale)).isEmpty());
    QCOMPARE(saved.at(1).at(0), PlainOf(grid()->Cells(0, 1), QLocale(locale)));

    // Under the mouse the tooltip and the status line say why; a cell with a number names the table.
    auto *status = Child<QStatusBar>(w.get(), "StatusBar1");
    QTest::mouseMove(grid()->viewport(), cellCentre(probe.x(), probe.y()));
    QTRY_COMPARE(grid()->toolTip(), u' ' + why);
    QCOMPARE(status->currentMessage(), u' ' + why);
    const int numbered = cells.at(10).lastIndexOf(u'#') + 1;
    QTest::mouseMove(grid()->viewport(), cellCentre(numbered, 11));
    QTRY_VERIFY(grid()->toolTip().startsWith(QLatin1String(" Grid is displaying")));

    // No schedule: the File menu's only while the centre has a number, the pop-up's not on a
    // dash, and a double-click tells why.
    const bool centreShown = cells.at(SpreadCentreRow - 1).at(SpreadCentreColumn - 1) == u'#';
    QCOMPARE(Child<QAction>(w.get(), "mnuFileSchedule")->isEnabled(), centreShown);
    rightClick(probe.x(), probe.y());
    auto *menu = Child<QMenu>(w.get(), "mnuPop");
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!Child<QAction>(w.get(), "mnuPopSchedule")->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    const QString opened = scheduleOpenedBy([&] {
        QWidget *viewport = grid()->viewport();
        const QPoint pos = cellCentre(probe.x(), probe.y());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
        QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
    });
    QCOMPARE(opened, QString());
    QCOMPARE(boxes->requests.size(), 1);
    QCOMPARE(boxes->requests.at(0).title, QStringLiteral("Amortization Schedule"));
    QCOMPARE(boxes->requests.at(0).text, why);
}

void tst_TableCells::exportsHoldTheGridsNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("mode");
    for (const char *name : {"en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "ar_EG"})
        for (int mode = 0; mode < CalcModeCount; ++mode)
            QTest::addRow("%s, mode %d", name, mode) << QString::fromLatin1(name) << mode;
}

// Every cell of the saved and the copied table is the number the grid shows, with its decimals,
// in plain form; the corner is its text.
void tst_TableCells::exportsHoldTheGridsNumbers()
{
    QFETCH(QString, locale);
    QFETCH(int, mode);
    open(locale);
    switchMode(mode);

    const QLocale l(locale);
    const QList<QStringList> saved = savedTable();
    const QList<QStringList> copied = copiedTable();
    QCOMPARE(saved.size(), SpreadRows);
    QCOMPARE(copied.size(), SpreadRows);
    for (int row = 0; row < SpreadRows; ++row) {
        QCOMPARE(saved.at(row).size(), SpreadColumns);
        QCOMPARE(copied.at(row), saved.at(row));
        for (int column = 0; column < SpreadColumns; ++column) {
            const QString shown = grid()->Cells(column, row);
            const QString expected = row == 0 && column == 0 ? shown.trimmed() : PlainOf(shown, l);
            QVERIFY2(saved.at(row).at(column) == expected,
                     qPrintable(QStringLiteral("(%1, %2) shows \"%3\", saved \"%4\"")
                                    .arg(column).arg(row).arg(shown, saved.at(row).at(column))));
        }
    }
    // The rate the grid shows as 5.585 % is not rounded a second time to 5.586.
    if (mode == 2)
        QCOMPARE(saved.at(4).at(1), QStringLiteral("5.585"));
    if (mode == 0)
        QCOMPARE(saved.at(6).at(4), QStringLiteral("786.70"));
    QVERIFY(boxes->requests.isEmpty());
}

void tst_TableCells::printedChart_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("leftLine");
    QTest::addColumn<QStringList>("left"); // the caption; or pieces of it where poppler reorders
    QTest::addColumn<QString>("rightLine");
    QTest::addColumn<QStringList>("right");

    const QString loans = QStringLiteral("Loan Amounts incremented by");
    const QString rates = QStringLiteral("Interest Rates incremented by");
    const QString payments = QStringLiteral("Payment Amounts incremented by");
    QTest::newRow("en_US payments") << "en_US" << 0 << loans << QStringList{"$1000"} << rates << QStringList{"1/2%"};
    QTest::newRow("en_US terms") << "en_US" << 3 << loans << QStringList{"$1000"} << payments << QStringList{"$75"};
    QTest::newRow("de_DE payments") << "de_DE" << 0 << loans << QStringList{"1000 \u20AC"} << rates
                                    << QStringList{"1/2%"};
    QTest::newRow("de_DE loan amounts") << "de_DE" << 1 << payments << QStringList{"75 \u20AC"} << rates
                                        << QStringList{"1/2%"};
    QTest::newRow("fr_FR terms") << "fr_FR" << 3 << loans << QStringList{"1000 \u20AC"} << payments
                                 << QStringList{"75 \u20AC"};
    QTest::newRow("de_CH rates") << "de_CH" << 2 << loans << QStringList{"1000 CHF"} << payments
                                 << QStringList{"75 CHF"};
    QTest::newRow("en_IN payments") << "en_IN" << 0 << loans << QStringList{"\u20B91000"} << rates
                                    << QStringList{"1/2%"};
    // Poppler writes right-to-left runs in their visual order: the digits, the pound's letters
    // and the Arabic percent sign are there, no dollar and no Latin percent sign.
    QTest::newRow("ar_EG payments") << "ar_EG" << 0 << loans
                                    << QStringList{"\u0661\u0660\u0660\u0660", "\u062C", "\u0645"} << rates
                                    << QStringList{"\u0661/\u0662", "\u066A"};
}

// The chart printed from the window to a PDF: the increment captions in the locale's forms, and
// the table's rows as the grid shows them, dashes included.
void tst_TableCells::printedChart()
{
    QFETCH(QString, locale);
    QFETCH(int, mode);
    QFETCH(QString, leftLine);
    QFETCH(QStringList, left);
    QFETCH(QString, rightLine);
    QFETCH(QStringList, right);
    open(locale);
    switchMode(mode);

    const QString file = m_folder.filePath(QStringLiteral("chart.pdf"));
    QFile::remove(file);
    CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
    CurrentPrinter().setOutputFileName(file);
    ReportProgress::Recorder progress;
    ModalDriver preview;
    preview.steps << [](QDialog &dialog) { QTest::mouseClick(Child<QToolButton>(&dialog, "bbPrint"), Qt::LeftButton); };
    QTest::mouseClick(Child<QToolButton>(w.get(), "btnPrint"), Qt::LeftButton);
    CurrentPrinter().setOutputFileName(QString());
    QCOMPARE(preview.shown, QStringList{QStringLiteral("frmPreview")});

    const QStringList pages = PdfPages(file);
    QCOMPARE(pages.size(), 1);
    const QString page = Flat(pages.first());
    // The two captions stand between their lines' beginnings and the table's corner.
    const qsizetype leftAt = page.indexOf(leftLine);
    const qsizetype rightAt = page.indexOf(rightLine);
    const qsizetype tableAt = page.indexOf(grid()->Cells(0, 0).trimmed());
    QVERIFY2(leftAt >= 0 && rightAt > leftAt && tableAt > rightAt, qPrintable(page));
    const QString leftCaption = page.mid(leftAt + leftLine.size(), rightAt - leftAt - leftLine.size()).trimmed();
    const QString rightCaption = page.mid(rightAt + rightLine.size(), tableAt - rightAt - rightLine.size()).trimmed();
    const auto check = [](const QString &caption, const QStringList &expected) {
        if (expected.size() == 1)
            return caption == Flat(expected.first());
        for (const QString &piece : expected)
            if (!caption.contains(piece))
                return false;
        return !caption.contains(u'$') && !caption.contains(u'%');
    };
    QVERIFY2(check(leftCaption, left), qPrintable(leftCaption));
    QVERIFY2(check(rightCaption, right), qPrintable(rightCaption));
    QVERIFY(boxes->requests.isEmpty());
    // The rows as the grid shows them; right-to-left rows come out reordered as the captions do.
    if (locale == QLatin1String("ar_EG"))
        return;
    for (int row = 0; row < SpreadRows; ++row) {
        QStringList texts;
        for (int column = 0; column < SpreadColumns; ++column)
            texts << grid()->Cells(column, row);
        QVERIFY2(page.contains(Flat(texts.join(u' '))), qPrintable(texts.join(u'|')));
    }
    if (mode == 3)
        QVERIFY(page.contains(Dash));
}

void tst_TableCells::popupScheduleOfTheCellClicked_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("clicked"); // the cell right-clicked
    QTest::addColumn<bool>("byKey");     // then the menu opened from the keyboard
    QTest::addColumn<QString>("loan");

    // No fees: the APR is the note rate, the APRC the rate compounded monthly.
    const QString centre = QStringLiteral("Loan Amount: $100,000.00    Interest Rate: 8.75%    APR: 8.750%    APRC: 9.11%    "
                                          "Term: 360 months    Payment: $786.70");
    QTest::newRow("payments, top left")
        << 0 << QPoint(1, 1) << false
        << "Loan Amount: $95,000.00    Interest Rate: 7.25%    APR: 7.250%    APRC: 7.50%    Term: 360 months    "
           "Payment: $648.07";
    QTest::newRow("payments, bottom right")
        << 0 << QPoint(7, 11) << false
        << "Loan Amount: $105,000.00    Interest Rate: 10.25%    APR: 10.250%    APRC: 10.75%    Term: 360 months    "
           "Payment: $940.91";
    QTest::newRow("loan amounts, bottom right")
        << 1 << QPoint(7, 11) << false
        << "Loan Amount: $129,639.36    Interest Rate: 10.25%    APR: 10.250%    APRC: 10.75%    Term: 360 months    "
           "Payment: $1,161.70";
    QTest::newRow("the centre itself") << 0 << QPoint(4, 6) << false << centre;
    QTest::newRow("menu key after a right click elsewhere: the centre") << 0 << QPoint(1, 1) << true << centre;
}

void tst_TableCells::popupScheduleOfTheCellClicked()
{
    QFETCH(int, mode);
    QFETCH(QPoint, clicked);
    QFETCH(bool, byKey);
    QFETCH(QString, loan);
    open(QStringLiteral("en_US"));
    switchMode(mode);

    rightClick(clicked.x(), clicked.y());
    if (byKey) {
        auto *menu = Child<QMenu>(w.get(), "mnuPop");
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // The menu key reaches the grid, which has the focus, at its current cell.
        grid()->setFocus(Qt::OtherFocusReason);
        const QPoint pos = grid()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, grid()->mapToGlobal(pos));
        QApplication::sendEvent(grid(), &request);
    }
    QTRY_VERIFY(Child<QMenu>(w.get(), "mnuPop")->isVisible());
    QVERIFY(Child<QAction>(w.get(), "mnuPopSchedule")->isEnabled());
    QCOMPARE(scheduleOpenedBy([&] { chooseFromPopup("mnuPopSchedule"); }), loan);
    QVERIFY(boxes->requests.isEmpty());
}

MRT_TEST_MAIN(tst_TableCells)
#include "tst_table_cells.moc"
