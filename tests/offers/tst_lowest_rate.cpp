/*
 * Drives the offers window through clicks and keys to check which of two offers is marked as the
 * cheapest. The rate that decides comes from the remembered choice or, without one, from the
 * desktop's locale, and the user can switch it in the window. The two offers are chosen so that
 * APR and APRC disagree, which makes each switch move the mark from one offer to the other.
 */
#include "offers/offers_window.h"
#include "platform/widgets/message_box.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/system_locale.h"
#include "tests/support/test_main.h"
#include "tests/support/typing.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Monthly at 5.95%: the lower APR (5.950% against 6.000%), the higher APRC (6.11% against 6.00%)
// beside yearly payments at 6%.
// The day the windows open on, the offers' loan date.
const QDate Today(2027, 1, 15);

// The first offer. Paid monthly, 5.95% compounds to (1 + 0.0595 / 12)^12 - 1, about 6.11% a year,
// while 6% paid yearly stays at 6.00%. With rates further apart one offer would win by both
// measures and the test would show nothing.
Offer Start()
{
    Offer offer;
    offer.loanAmount = 200000;
    offer.annualPercent = 5.95;
    offer.months = 360;
    offer.loanDate = Today;
    offer.firstDate = QDate(2027, 2, 15);
    return offer;
}

// Matches the whole caption, so "APR" does not find "APRC". Gives -1 when no row has it. Every row
// up to the match needs a header item, as the pointer is not checked.
int RowOf(const QTableWidget *grid, const QString &caption)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->verticalHeaderItem(row)->text() == caption)
            return row;
    return -1;
}

} // namespace

class tst_LowestRate : public QObject
{
    Q_OBJECT

private slots:
    void markedByEitherRate_data();
    void markedByEitherRate();
};

void tst_LowestRate::markedByEitherRate_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QLocale>("locale");
    // Shifted by one so that 0 is free to mean that nothing was remembered; the test takes the one
    // off again.
    QTest::addColumn<int>("remembered"); // 0: none, else the MarkingRate + 1
    QTest::addColumn<QString>("shownFirst");
    QTest::addColumn<QString>("chosen"); // picked with the arrow keys
    QTest::addColumn<int>("markedFirst"); // the offer marked before the choice, 1-based
    QTest::addColumn<int>("markedAfter");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale germany(QLocale::German, QLocale::Germany);
    const QLocale spain(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("US desktop marks by the APR, then the APRC")
        << QByteArray("en_US.UTF-8") << us << 0 << "APR" << "APRC" << 1 << 2;
    QTest::newRow("German desktop marks by the APRC, then the APR")
        << QByteArray("de_DE.UTF-8") << germany << 0 << "APRC" << "APR" << 2 << 1;
    QTest::newRow("Spanish desktop marks by the APRC")
        << QByteArray("es_ES.UTF-8") << spain << 0 << "APRC" << "APR" << 2 << 1;
    // These two rows set the memory against the locale, and the memory must win.
    QTest::newRow("the APR remembered on a German desktop")
        << QByteArray("de_DE.UTF-8") << germany << int(MarkingRate::Apr) + 1 << "APR" << "APRC" << 1 << 2;
    QTest::newRow("the APRC remembered on a US desktop")
        << QByteArray("en_US.UTF-8") << us << int(MarkingRate::Aprc) + 1 << "APRC" << "APR" << 2 << 1;
}

void tst_LowestRate::markedByEitherRate()
{
    QFETCH(QByteArray, system);
    QFETCH(QLocale, locale);
    QFETCH(int, remembered);
    QFETCH(QString, shownFirst);
    QFETCH(QString, chosen);
    QFETCH(int, markedFirst);
    QFETCH(int, markedAfter);
    const DesktopLocale desktop(system.constData(), locale);
    QVERIFY2(desktop.installed(), system.constData());
    const MessageBox::Recorder boxes;
    std::optional<MarkingRate> markedBy;
    if (remembered != 0)
        markedBy = MarkingRate(remembered - 1);
    TfrmOffers w(Start(), locale, FixedClock(Today), markedBy);
    w.show();
    // Keyboard focus is only given to an active window, and the checks of the focus below rely on
    // it.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // A second offer, yearly at 6%: its first box takes the focus, Tab goes on to the others.
    QTest::mouseClick(Child<QWidget>(&w, "btnAddOffer"), Qt::LeftButton);
    auto *rate = Child<QWidget>(&w, "edtRate2");
    TypeOver(rate, locale.toString(6));
    auto *frequency = Child<QComboBox>(&w, "cmbFrequency2");
    frequency->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(frequency, Qt::Key_Down);
    // Makes sure that the five steps ended on yearly; a changed order of the list then fails here
    // and not as a wrong mark later.
    QCOMPARE(frequency->currentData().toInt(), int(PaymentFrequency::Yearly));

    auto *choice = Child<QComboBox>(&w, "cboMarkedBy");
    QCOMPARE(choice->currentText(), shownFirst);
    const auto *grid = Child<QTableWidget>(&w, "grdComparison");
    // Checks both columns, so a mark left behind on the other offer is found too. A failure
    // returns from the lambda only, and the test goes on after it.
    auto check = [&](const QString &by, int marked) {
        const int rateRow = RowOf(grid, by);
        const int markRow = RowOf(grid, QStringLiteral("Lowest ") + by);
        // Must come before the loop: item() with row -1 gives null, which would then be
        // dereferenced.
        QVERIFY(rateRow >= 0 && markRow >= 0);
        for (int offer = 1; offer <= 2; ++offer) {
            const bool lowest = offer == marked;
            QCOMPARE(grid->item(markRow, offer - 1)->text(), lowest ? QStringLiteral("Cheapest") : QString());
            QCOMPARE(grid->item(rateRow, offer - 1)->font().bold(), lowest);
            QCOMPARE(grid->item(markRow, offer - 1)->font().bold(), lowest);
        }
        // Only the deciding rate may have a "Lowest" row; that of the other must be gone after a
        // switch.
        QCOMPARE(RowOf(grid, QStringLiteral("Lowest ") + (by == "APR" ? "APRC" : "APR")), -1);
    };
    check(shownFirst, markedFirst);

    // Alt and the underlined letter reach the choice; an arrow key picks the other rate.
    QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), choice);
    // APR stands above APRC in the list, so the way to the other one depends on where the choice
    // starts.
    QTest::keyClick(choice, shownFirst == "APR" ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(choice->currentText(), chosen);
    check(chosen, markedAfter);
    // The window must also report the new choice to its caller, not just show it.
    QCOMPARE(w.markedBy(), chosen == "APR" ? MarkingRate::Apr : MarkingRate::Aprc);
    QVERIFY(boxes.requests.isEmpty());
}

MRT_TEST_MAIN(tst_LowestRate)
#include "tst_lowest_rate.moc"
