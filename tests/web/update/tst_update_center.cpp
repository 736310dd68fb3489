/*
 * Drives the update window TfrmUpdate against a local TestServer and checks what it shows before,
 * during and after it fetches version information. One server is started before the first test and
 * serves small pages; each test that needs a fetch builds a TWebFileInfo for one URL, hands it to
 * a form, shows the form and calls Settle so that activation can start the check. Results are then
 * read from the child widgets, found by object name, while a message box recorder collects the
 * boxes raised. Renaming a widget, a served page or a displayed text therefore breaks these tests.
 */
#include "platform/core/exceptions.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "program_info.h"
#include "tests/support/find_child.h"
#include "tests/support/handler_guard.h"
#include "tests/support/test_main.h"
#include "tests/web/test_server.h"
#include "tests/web/update/served_info.h"
#include "tests/web/version_page.h"
#include "web/update/update_center.h"
#include "web/update/web_file_info.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Reads the colour from the label's palette instead of from rendered pixels, so it also works on a
// form that was never shown, as in layout().
QColor TextColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class tst_UpdateCenter : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests: created in initTestCase and released in cleanupTestCase. Its request
    // log grows from test to test, so tests compare counts before and after an action, not
    // absolute numbers.
    std::unique_ptr<TestServer> m_server;

    // Dereferences m_server, so it may be called only between initTestCase and cleanupTestCase.
    // The caller owns the result and declares it before the form that receives it by reference, so
    // the form is destroyed first.
    std::unique_ptr<TWebFileInfo> MakeInfo(const QString &path) { return ServedInfo(*m_server, path); }

    // Lets the window's activation and the check it starts run: the activation is delivered
    // with the window system's events, the check is queued on it, so a mark queued after them
    // comes round only once the check has begun.
    static void Settle(TfrmUpdate &form)
    {
        form.activateWindow();
        QCoreApplication::processEvents();
        bool marked = false;
        QMetaObject::invokeMethod(&form, [&marked] { marked = true; }, Qt::QueuedConnection);
        // The mark alone proves that the check has begun; the missing override cursor shows that
        // it has also ended. Testing the cursor without the mark could succeed before the check
        // had set one.
        QTRY_VERIFY(marked && !QGuiApplication::overrideCursor());
    }

private slots:
    void initTestCase()
    {
        // failedCheckOnce expects this name as the title of its message box.
        QCoreApplication::setApplicationName(QStringLiteral(MRT_PRODUCT_NAME));
        m_server = std::make_unique<TestServer>();
        QVERIFY(m_server->started());
        // Each version gives both the file name and the tag: "1.6.12" becomes v1.6.12.htm, which
        // the tests request as /files/v1.6.12.htm.
        for (const char *version : {"1.6.12", "1.6.11", "1.6.11.1", "1.6.2"})
            m_server->addFile(QStringLiteral("v%1.htm").arg(QLatin1String(version)),
                              Page(Tag("version", version) + Tag("url", "http://h/MrtPro1612.run")));
        m_server->addFile(QStringLiteral("noversion.htm"), Page(Tag("name", "Mirelton Pro")));
        m_server->addFile(QStringLiteral("baddate.htm"), Page(Tag("version", "1.6.12") + Tag("date", "27 June 1999")));
    }

    void cleanupTestCase() { m_server.reset(); }

    // The form is built from an empty info and never shown, so no check runs and the initial state
    // can be read. For the same reason buttons are tested with isHidden(): isVisible() would be
    // false for every child of a hidden window.
    void layout()
    {
        TWebFileInfo info;
        TfrmUpdate form(info);
        QCOMPARE(form.windowTitle(), QStringLiteral("Brannoway Software Update Center"));
        QCOMPARE(form.size(), QSize(411, 223));
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        auto *Panel1 = Child<QFrame>(&form, "Panel1");
        QCOMPARE(Panel1->geometry(), QRect(6, 6, 399, 186));
        QCOMPARE(Child<QLabel>(&form, "lblApplicationName")->text(), QStringLiteral(" Mirelton Pro"));
        QCOMPARE(Child<QLabel>(&form, "lblDeveloper")->text(), QStringLiteral(" Brannoway Software"));
        QCOMPARE(Child<QLabel>(&form, "lblCurrentVersion")->text(), QStringLiteral(MRT_VERSION));
        QCOMPARE(Child<QLabel>(&form, "lblCurrentCompileDate")->text(), QStringLiteral("June 27, 1999"));
        QCOMPARE(Child<QLabel>(&form, "lblUpdateStatus")->text(), QStringLiteral("Update Status:  Unknown"));
        QCOMPARE(Child<QLabel>(&form, "lblVersion")->text(), QStringLiteral("Status Unknown"));
        QCOMPARE(TextColor(Child<QLabel>(&form, "lblVersion")), QColor(0xc0, 0xc0, 0xc0));
        QCOMPARE(TextColor(Child<QLabel>(&form, "lblCurrentVersion")), QColor(0x00, 0x80, 0x00));
        QVERIFY(Child<QLabel>(&form, "lblUpdateStatus")->font().bold());
        QVERIFY(Child<QLabel>(&form, "Label7")->font().bold());
        // QRect::right() is left + width - 1, so adding 1 gives the outer edge. A caption at x 20
        // and 130 wide has right() 149 and passes with 150, which keeps the captions aligned on
        // the right whatever their widths.
        for (const QLabel *caption :
             {Child<QLabel>(&form, "Label1"), Child<QLabel>(&form, "Label2"), Child<QLabel>(&form, "Label8"),
              Child<QLabel>(&form, "Label10"), Child<QLabel>(&form, "Label4")})
            QCOMPARE(caption->geometry().right() + 1, 150);
        auto *Image1 = Child<QLabel>(&form, "Image1");
        QCOMPARE(Image1->geometry(), QRect(238, 25, 144, 155));
        QVERIFY(!Image1->pixmap().isNull());
        QCOMPARE(Image1->pixmap().size(), QSize(144, 155));
        QCOMPARE(Child<QToolButton>(&form, "btnClose")->geometry(), QRect(274, 196, 131, 25));
        auto *btnRetrieveUpdate = Child<QToolButton>(&form, "btnRetrieveUpdate");
        QCOMPARE(btnRetrieveUpdate->geometry(), QRect(140, 196, 131, 25));
        QCOMPARE(Child<QToolButton>(&form, "btnClose")->text(), QStringLiteral(" &Close Update Center"));
        QCOMPARE(btnRetrieveUpdate->toolTip(), QStringLiteral(" Retrieve Update ..."));
        QVERIFY(Child<QToolButton>(&form, "btnCheckForUpdate")->isHidden());
        QVERIFY(btnRetrieveUpdate->isHidden());
        // Every text whole, inside the panel.
        for (const QLabel *label : Panel1->findChildren<QLabel *>()) {
            // The image label carries a pixmap instead of text; its size is compared exactly
            // above.
            if (label == Image1)
                continue;
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            // A label's geometry is relative to its parent, so comparing it with the panel's own
            // rect, which starts at 0,0, relies on the labels being direct children of Panel1.
            QVERIFY2(Panel1->rect().contains(label->geometry()), qPrintable(label->objectName()));
        }
    }

    void versions_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("available");
        QTest::newRow("newer") << "v1.6.12.htm" << "1.6.12" << true;
        QTest::newRow("equal") << "v1.6.11.htm" << "1.6.11" << false;
        QTest::newRow("one part longer") << "v1.6.11.1.htm" << "1.6.11.1" << false;
        QTest::newRow("older") << "v1.6.2.htm" << "1.6.2" << false;
        QTest::newRow("no version tag") << "noversion.htm" << "" << false;
    }

    void versions()
    {
        QFETCH(QString, page);
        QFETCH(QString, shown);
        QFETCH(bool, available);
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/files/") + page);
        TfrmUpdate form(*info);
        form.show();
        Settle(form);
        // The info becomes active even for the page without a version tag; that row then expects
        // an empty version and no update.
        QTRY_VERIFY(info->Active());
        QCOMPARE(Child<QLabel>(&form, "lblVersion")->text(), shown);
        QCOMPARE(TextColor(Child<QLabel>(&form, "lblVersion")), QColor(Qt::blue));
        QCOMPARE(TextColor(Child<QLabel>(&form, "lblUpdateStatus")), QColor(Qt::red));
        QCOMPARE(Child<QLabel>(&form, "lblUpdateStatus")->text(),
                 available ? QStringLiteral("Update Information") : QStringLiteral("No Update Available"));
        QCOMPARE(form.IsUpdateAvailable(), available);
        QCOMPARE(Child<QToolButton>(&form, "btnRetrieveUpdate")->isVisible(), available);
        QCOMPARE(boxes.requests.size(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A second opening shows the result at once, without a request.
    void secondOpening()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/files/v1.6.12.htm"));
        // Both forms share one info, which outlives them, so the second can show the result
        // fetched for the first. The request count must rise by 1 on the first pass and by 0 on
        // the second.
        for (int opening = 0; opening < 2; ++opening) {
            const qsizetype requests = m_server->requests().size();
            TfrmUpdate form(*info);
            form.show();
            Settle(form);
            QTRY_COMPARE(Child<QLabel>(&form, "lblVersion")->text(), QStringLiteral("1.6.12"));
            QVERIFY(Child<QToolButton>(&form, "btnRetrieveUpdate")->isVisible());
            QCOMPARE(m_server->requests().size(), requests + (opening == 0 ? 1 : 0));
        }
    }

    // The failure shows once: the activations that follow its boxes start no further check.
    void failedCheckOnce()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/status/500"));
        TfrmUpdate form(*info);
        form.show();
        Settle(form);
        // One failure raises two boxes in order: the bare status code, then the message with the
        // server's reason.
        QTRY_COMPARE(boxes.requests.size(), 2);
        QCOMPARE(boxes.requests.at(0).text, QStringLiteral("500"));
        QCOMPARE(boxes.requests.at(1).text, QStringLiteral("Get Info failed due to:\r\nInternal Server Error"));
        QCOMPARE(boxes.requests.at(1).title, QStringLiteral(MRT_PRODUCT_NAME));
        const qsizetype requests = m_server->requests().size();

        // Another window has to take the activation first. If the form were still active,
        // activateWindow() in Settle would bring no new activation and the test would prove
        // nothing.
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(other.isActiveWindow());
        Settle(form);
        QVERIFY(form.isActiveWindow());
        QCOMPARE(boxes.requests.size(), 2);
        QCOMPARE(m_server->requests().size(), requests);
        QCOMPARE(Child<QLabel>(&form, "lblUpdateStatus")->text(), QStringLiteral("Update Status:  Unknown"));
        QCOMPARE(Child<QLabel>(&form, "lblVersion")->text(), QStringLiteral("Status Unknown"));
        QVERIFY(Child<QToolButton>(&form, "btnRetrieveUpdate")->isHidden());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // A date that does not convert goes to the application's handler; the cursor comes back.
    void exceptionInCheck()
    {
        MessageBox::Recorder boxes;
        QStringList errors;
        // The lambda holds errors by reference, so errors is declared before the handler and
        // outlives it.
        const auto handler = InstallExceptionHandler(
            [&](QObject *, const std::exception &error) { errors.append(QString::fromUtf8(error.what())); });
        auto info = MakeInfo(QStringLiteral("/files/baddate.htm"));
        TfrmUpdate form(*info);
        form.show();
        Settle(form);
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(Child<QLabel>(&form, "lblUpdateStatus")->text(), QStringLiteral("Update Status:  Unknown"));
        // The page names version 1.6.12, which alone would count as an update, so a hidden button
        // shows that the failed date stopped the result from being displayed.
        QVERIFY(Child<QToolButton>(&form, "btnRetrieveUpdate")->isHidden());
    }

    void retrieveUpdate()
    {
        MessageBox::Recorder boxes;
        // Declines the download question, so the test ends at that box without going on to a
        // download.
        boxes.answers = {MessageBox::Answer::No};
        auto info = MakeInfo(QStringLiteral("/files/v1.6.12.htm"));
        TfrmUpdate form(*info);
        form.show();
        Settle(form);
        QTRY_VERIFY(Child<QToolButton>(&form, "btnRetrieveUpdate")->isVisible());
        QTest::mouseClick(Child<QToolButton>(&form, "btnRetrieveUpdate"), Qt::LeftButton);
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.at(0).title, QStringLiteral("Update Available"));
        QVERIFY(boxes.requests.at(0).text.endsWith(QStringLiteral("Download the update?")));

        // Without the information nothing happens.
        TWebFileInfo inactive;
        TfrmUpdate idle(inactive);
        // Called directly because the button is hidden on a form without information. The recorder
        // is the same one, so the count must stay at 1.
        idle.RetrieveUpdate();
        QCOMPARE(boxes.requests.size(), 1);
    }

    void closeButton()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/files/v1.6.2.htm"));
        ModalDriver driver;
        // The step is set before ShowModalNew because that call returns only once the dialog has
        // closed; the step runs while it is open. The reference cast throws if some other dialog
        // turns up.
        driver.steps = {[&](QDialog &dialog) {
            auto &form = dynamic_cast<TfrmUpdate &>(dialog);
            Settle(form);
            QTRY_COMPARE(Child<QLabel>(&form, "lblUpdateStatus")->text(), QStringLiteral("No Update Available"));
            QTest::mouseClick(Child<QToolButton>(&form, "btnClose"), Qt::LeftButton);
            QVERIFY(!form.isVisible());
        }};
        // Closing with the button counts as Accepted, even when there was no update.
        QCOMPARE(ShowModalNew<TfrmUpdate>(*info), int(QDialog::Accepted));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated moc file has to be included
// after it for the meta-object code to see the class.
MRT_TEST_MAIN(tst_UpdateCenter)
#include "tst_update_center.moc"
