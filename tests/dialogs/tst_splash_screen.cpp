/*
 * Checks the splash window as its callers see it: fixed frame, nested panels and picture, and the
 * single-shot timer after which it hides. Each test builds its own window, so a changed interval
 * in one cannot reach another. Three tests read the window as constructed and never show it; the
 * last one shows it and starts the timer itself.
 */
#include "dialogs/splash_screen.h"
#include "tests/dialogs/window_checks.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"

#include <QFrame>
#include <QSignalSpy>
#include <QTimer>

class tst_SplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void frameSizeAndPlace()
    {
        const TSplashScreen splash;
        QCOMPARE(splash.objectName(), QStringLiteral("SplashScreen"));
        QCOMPARE(splash.windowTitle(), QStringLiteral("Mirelton Pro"));
        QCOMPARE(splash.size(), QSize(326, 194));
        QCOMPARE(splash.minimumSize(), splash.maximumSize());
        const Qt::WindowFlags flags = splash.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QCOMPARE(splash.palette().color(QPalette::Window), QColor(Qt::white));
        CheckCentred(splash);
    }

    void artworkFillsTheInnerPanelCentred()
    {
        const TSplashScreen splash;
        auto *Panel1 = Child<QFrame>(&splash, "Panel1");
        // An even margin of 4 pixels: 4 + 318 + 4 = 326 across and 4 + 186 + 4 = 194 down, the
        // window's size.
        QCOMPARE(Panel1->geometry(), QRect(4, 4, 318, 186));
        QCOMPARE(Panel1->frameShape(), QFrame::Panel);
        QCOMPARE(Panel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(Child<QFrame>(&splash, "Panel2")->geometry(), Panel1->contentsRect());
        auto *Image1 = Child<QLabel>(&splash, "Image1");
        QCOMPARE(Image1->geometry(), Child<QFrame>(&splash, "Panel2")->rect());
        QCOMPARE(Image1->alignment(), Qt::AlignCenter);
        QCOMPARE(Image1->pixmap().size(), QSize(300, 162));
    }

    void timerWaitsForItsCaller()
    {
        const TSplashScreen splash;
        QCOMPARE(splash.Timer1->interval(), 5000);
        QVERIFY(splash.Timer1->isSingleShot());
        QVERIFY(!splash.Timer1->isActive());
    }

    void closesItselfOnceWhenItsTimeIsUp()
    {
        TSplashScreen splash;
        QSignalSpy fired(splash.Timer1, &QTimer::timeout);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // Shortened from 5000 ms to keep the test quick, and started only after the window is
        // exposed, so a slow show cannot use up the interval.
        splash.Timer1->setInterval(30);
        splash.Timer1->start();
        QVERIFY(splash.isVisible());
        // Keeps the event loop running while it waits; without that the timer could not fire.
        QTRY_VERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1->isActive());
        // Three intervals pass without another timeout.
        QVERIFY(!fired.wait(100));
        QCOMPARE(fired.size(), 1);
    }
};

MRT_TEST_MAIN(tst_SplashScreen)
#include "tst_splash_screen.moc"
