/*
 * Checks number boxes made by MakeNumberBox in two ways: what NumberIn reads from a given text,
 * and what the user is told when a number out of range is typed. Each test takes its rows from the
 * _data slot of the same name. The refusal test goes the whole way: it types over the number,
 * finds the message in the Recorder and sees that the focus has not moved on. The default locale
 * is shared by the whole program, so it is set back after each row.
 */
#include "controls/entry_boxes.h"
#include "controls/fnp_numeric_edit.h"
#include "platform/widgets/message_box.h"
#include "tests/support/test_main.h"
#include "tests/support/typing.h"

#include <QLocale>
#include <QTest>

class tst_EntryBoxes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void numberHeldToTheRange_data();
    void numberHeldToTheRange();
    void refusalTellsTheRangeAsItStands_data();
    void refusalTellsTheRangeAsItStands();
};

void tst_EntryBoxes::numberHeldToTheRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("read");
    QTest::newRow("inside the range") << "7.250" << 7.25;
    QTest::newRow("the least itself") << "0.001" << 0.001;
    // NumberIn gives the nearer bound for a number outside 0.001 to 100, so 1200 reads as 100 and
    // 0.000 as 0.001.
    QTest::newRow("above the most") << "1200.000" << 100.0;
    QTest::newRow("below the least") << "0.000" << 0.001;
}

void tst_EntryBoxes::numberHeldToTheRange()
{
    QFETCH(QString, text);
    QFETCH(double, read);
    QWidget window;
    TFnpNumericEdit *edit = MakeNumberBox("edtPoints", 3, 0.001, 100, &window);
    edit->setText(text);
    QCOMPARE(NumberIn(edit), read);
}

void tst_EntryBoxes::refusalTellsTheRangeAsItStands_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("most");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QLocale germany(QLocale::German, QLocale::Germany);
    QTest::newRow("en_US, whole numbers") << QLocale(QLocale::English, QLocale::UnitedStates) << 0 << 4329.0 << "5000"
                                          << "1 to 4,329";
    QTest::newRow("de_DE, whole numbers") << germany << 0 << 4329.0 << "5000" << "1 to 4.329";
    QTest::newRow("de_DE, three places") << germany << 3 << 1000.0 << "1001" << "1,000 to 1.000,000";
    // The most lowered after the box was made: the refusal tells the range of now.
    QTest::newRow("de_DE, the most lowered") << germany << 0 << 999.0 << "1000" << "1 to 999";
}

// A number out of range is refused with the range in the box's locale and places, read when it
// is refused; the focus stays in the box.
void tst_EntryBoxes::refusalTellsTheRangeAsItStands()
{
    QFETCH(QLocale, locale);
    QFETCH(int, decimals);
    QFETCH(double, most);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QLocale::setDefault(locale);
    MessageBox::Recorder boxes;
    QWidget window;
    window.setLocale(locale);
    TFnpNumericEdit *edit = MakeNumberBox("edtNumber", decimals, 1, 4329, &window);
    TFnpNumericEdit *next = MakeNumberBox("edtNext", 0, 1, 9, &window);
    RefuseOutsideRange(edit, [](const QString &least, const QString &highest) { return least + " to " + highest; });
    // Set only after RefuseOutsideRange, so bounds remembered from that call would give the wrong
    // message here.
    edit->setMaxValue(most);
    edit->setValue(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TypeOver(edit, typed);
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.at(0).text, message);
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(!next->hasFocus());
}

MRT_TEST_MAIN(tst_EntryBoxes)
#include "tst_entry_boxes.moc"
