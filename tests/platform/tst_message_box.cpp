/*
 * Shows real message boxes while a ModalDriver supplies what the user would do. MessageBox::show
 * blocks until the box is closed, so each test queues a step first; the step runs while the box is
 * up, measures it or presses a button, and show then returns the answer. One test checks that the
 * box is wide enough for its title, the other that each way of leaving it gives the right answer.
 */
#include "platform/message_box.h"
#include "platform/modal.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

// Real message boxes, shown and answered through the modal seam. The test runs at scale 1 and
// again at scale 2, where a screen of 800 pixels is 400 wide for the program.
class tst_MessageBox : public QObject
{
    Q_OBJECT

private slots:
    void boxIsAsWideAsItsTitleNeeds_data();
    void boxIsAsWideAsItsTitleNeeds();
    void answers_data();
    void answers();
};

void tst_MessageBox::boxIsAsWideAsItsTitleNeeds_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    // Short texts under longer titles: a box sized by its text alone would cut the title off.
    QTest::newRow("status code of the version check") << "Mirelton Pro" << "404" << int(MessageBox::Icon::None);
    QTest::newRow("long title, one word") << "Missing Tag Information" << "Tags?" << int(MessageBox::Icon::Warning);
    QTest::newRow("question") << "Download the update now?" << "Yes?" << int(MessageBox::Icon::Question);
}

void tst_MessageBox::boxIsAsWideAsItsTitleNeeds()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);
    ModalDriver driver;
    int width = 0;
    int needed = 0;
    // Everything about the box is read inside the step, while it is on screen; width and needed
    // carry the figures out for the check after show.
    driver.steps << [&](QDialog &box) {
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowTitle(), title);
        QVERIFY(box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text() == text);
        width = box.width();
        // The title in the title bar's face, a picture and a close button of one line's
        // height each, and a little air.
        const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        needed = metrics.horizontalAdvance(title) + 3 * metrics.height();
        // The width is bounded from above too, which matters most at scale 2, where the screen has
        // half as many pixels to offer.
        QVERIFY(box.width() <= box.screen()->availableGeometry().width());
        // Ends the box, so that show can return.
        QTest::keyClick(&box, Qt::Key_Escape);
    };
    MessageBox::show({title, text, MessageBox::Icon(icon), MessageBox::Buttons::Ok});
    // A step left in the queue would mean that no box came up and nothing was measured.
    QVERIFY(driver.steps.isEmpty());
    QCOMPARE(driver.shown, QStringList{"MessageBox"});
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2 at scale %3").arg(width).arg(needed).arg(qApp->devicePixelRatio())));
}

void tst_MessageBox::answers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(MessageBox::Buttons::YesNo) << "&Yes" << int(MessageBox::Answer::Yes);
    QTest::newRow("No") << int(MessageBox::Buttons::YesNo) << "&No" << int(MessageBox::Answer::No);
    // No button has an empty text, so the step presses nothing and the driver closes the box. For
    // a question that must count as No.
    QTest::newRow("closed unanswered") << int(MessageBox::Buttons::YesNo) << "" << int(MessageBox::Answer::No);
    QTest::newRow("OK") << int(MessageBox::Buttons::Ok) << "OK" << int(MessageBox::Answer::Ok);
}

void tst_MessageBox::answers()
{
    QFETCH(int, buttons);
    QFETCH(QString, click);
    QFETCH(int, answer);
    ModalDriver driver;
    driver.steps << [&](QDialog &box) {
        for (QAbstractButton *button : box.findChild<QDialogButtonBox *>()->buttons()) {
            // Button texts are compared with their ampersand, the mark of the shortcut key:
            // "&Yes", not "Yes".
            if (button->text() == click)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    };
    QCOMPARE(int(MessageBox::show({QStringLiteral("Question"), QStringLiteral("Go on?"), MessageBox::Icon::Question,
                                   MessageBox::Buttons(buttons)})),
             answer);
}

MRT_TEST_MAIN(tst_MessageBox)
#include "tst_message_box.moc"
