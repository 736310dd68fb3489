#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "tests/support/test_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>

// The middle-click paste of the X11 selection, which only a real X server has: the whole text
// comes in, into a box that had no focus before the click.
class tst_SelectionPaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QFAIL("This test needs an X server with a selection clipboard (run it under xvfb-run).");
    }

    void middleClickPastesTheWholeSelection_data()
    {
        QTest::addColumn<bool>("money");
        QTest::newRow("money box") << true;
        QTest::newRow("fixed-places box") << false;
    }

    void middleClickPastesTheWholeSelection()
    {
        QFETCH(bool, money);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QLineEdit(&window);
        auto *amount = new TNumEdit(&window);
        auto *months = new TFnpNumericEdit(&window);
        months->setDecimals(0);
        layout->addWidget(other);
        layout->addWidget(amount);
        layout->addWidget(months);
        amount->setValue(1);
        months->setValue(1);
        window.show();
        // No window manager activates it under a bare X server.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();

        QGuiApplication::clipboard()->setText(QStringLiteral("777"), QClipboard::Selection);
        QLineEdit *box = money ? static_cast<QLineEdit *>(amount) : months;
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(2, box->height() / 2));
        // Focusing the box must not have taken the selection over.
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("777"));
        other->setFocus();
        if (money)
            QCOMPARE(double(amount->Value()), 7771.0);
        else
            QCOMPARE(months->Value(), 7771.0);
    }
};

MRT_TEST_MAIN(tst_SelectionPaste)
#include "tst_selection_paste.moc"
