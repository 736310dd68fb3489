/*
 * Runs TWebFileInfo against a local TestServer: pages built from tags are served, GetInfo()
 * fetches and reads them, and the tests compare the items, the message boxes and LastError(). The
 * server is shared by the tests and has to exist before MakeInfo() is called; its request log
 * keeps growing, so tests look at the last entry or at the change in its length. GetInfo() blocks
 * while it waits but keeps events running, so timers and posted steps set up beforehand are how a
 * test acts in the middle of a check.
 */
#include "platform/core/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/message_box.h"
#include "program_info.h"
#include "tests/support/handler_guard.h"
#include "tests/support/test_main.h"
#include "tests/web/posted_step.h"
#include "tests/web/test_server.h"
#include "tests/web/update/served_info.h"
#include "tests/web/version_page.h"
#include "web/update/program_web_file_info.h"
#include "web/update/wait_window.h"
#include "web/update/web_file_info.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A page as an editor writes it, with its doctype, title and text around the items.
QByteArray DressedPage(const QByteArray &tags)
{
    // Puts the tags inside the head, among other markup and CRLF line ends, so the reader has to
    // pick them out of a whole document.
    return "<!DOCTYPE html>\r\n<html><head>\r\n<title>Mirelton Pro</title>\r\n" + tags
         + "</head>\r\n<body><p>The newest Mirelton Pro.</p></body></html>\r\n";
}

// Sixty-four hex digits, the length of a SHA-256 in text form; it is not the digest of a served
// file.
const QByteArray kSha256(64, 'a');

// The page behind every successful full read. Its version must stay above MRT_VERSION, or
// IsNewerVersion() in goodPage turns false. The one tag with an empty name is meant for the item
// whose configured tag name is empty.
QByteArray GoodTags()
{
    return Tag("name", "Mirelton Pro") + Tag("version", "1.6.12") + Tag("date", "June 27, 1999")
         + Tag("author", "Brannoway Software") + Tag("email", "support@brannoway.example")
         + Tag("url", "http://www.brannoway.example/MrtPro/MrtPro1612.exe")
         + Tag("readme", "http://www.brannoway.example/MrtPro/readme.txt")
         + Tag("", "http://www.brannoway.example/MrtPro/readme.pdf") + Tag("runparams", "/S")
         + Tag("size", "1234567") + Tag("sha256", kSha256) + Tag("signature", "c2lnbmF0dXJl");
}

// Keeps the order in which the boxes were asked for; an empty list means that none was shown.
QStringList Texts(const MessageBox::Recorder &boxes)
{
    QStringList texts;
    for (const MessageBox::Request &request : boxes.requests)
        texts.append(request.text);
    return texts;
}

} // namespace

class tst_WebFileInfo : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase and released in cleanupTestCase; in between, the tests share it and its
    // log.
    std::unique_ptr<TestServer> m_server;

    // The program's configuration, pointed at the test server.
    std::unique_ptr<TWebFileInfo> MakeInfo(const QString &path)
    {
        auto info = ServedInfo(*m_server, path);
        // Ten seconds, in milliseconds: long enough that ordinary checks do not meet the deadline.
        // slowDripEndsAtTheDeadline lowers it to 1500.
        info->setCheckTimeout(10000);
        return info;
    }

    // Leaves out the author's e-mail address on purpose, as onlyTheConfiguredTagIsFilled calls
    // this while that item is filled. A failed QVERIFY here returns from this helper only; the
    // failure is recorded, but the calling test runs on.
    static void VerifyNoItems(const TWebFileInfo &info)
    {
        QVERIFY(info.ProductName().isEmpty());
        QVERIFY(info.ProductVersion().isEmpty());
        QVERIFY(info.ProductDateStr().isEmpty());
        QVERIFY(info.ProductDate().isNull());
        QVERIFY(info.DownloadURL().isEmpty());
        QVERIFY(info.RunParams().isEmpty());
        QVERIFY(info.ProductSha256().isEmpty());
        QVERIFY(info.DefaultFileName().isEmpty());
    }

private slots:
    void initTestCase()
    {
        // failures() expects this name as the title of its message boxes.
        QCoreApplication::setApplicationName(QStringLiteral(MRT_PRODUCT_NAME));
        m_server = std::make_unique<TestServer>();
        // When initTestCase fails, Qt Test runs none of the test functions, so they need not check
        // the server again.
        QVERIFY(m_server->started());
        const QByteArray good = m_server->url(QStringLiteral("/files/good.htm")).toUtf8();
        m_server->addFile(QStringLiteral("good.htm"), DressedPage(GoodTags()));
        // Carries a name and a version of its own, so a reader that kept items from a page it was
        // sent away from would show "9.9" instead of "1.6.12".
        m_server->addFile(QStringLiteral("redirect.htm"),
                          DressedPage(Tag("name", "Old Page") + Tag("version", "9.9") + Tag("redirect", good)));
        // Two hops from the good page: redirect2.htm, then redirect.htm, then good.htm.
        m_server->addFile(QStringLiteral("redirect2.htm"),
                          DressedPage(Tag("redirect", m_server->url(QStringLiteral("/files/redirect.htm")).toUtf8())));
        m_server->addFile(QStringLiteral("self.htm"),
                          DressedPage(Tag("redirect", m_server->url(QStringLiteral("/files/self.htm")).toUtf8())));
        // Together with b.htm this makes a loop of two pages, which comparing a page with its own
        // address alone would miss.
        m_server->addFile(QStringLiteral("a.htm"),
                          DressedPage(Tag("redirect", m_server->url(QStringLiteral("/files/b.htm")).toUtf8())));
        m_server->addFile(QStringLiteral("b.htm"),
                          DressedPage(Tag("redirect", m_server->url(QStringLiteral("/files/a.htm")).toUtf8())));
        // The download address precedes a redirection that will be refused, so failures() can show
        // that it is emptied again.
        m_server->addFile(QStringLiteral("local.htm"),
                          DressedPage(Tag("url", "http://www.brannoway.example/MrtPro/Refused.exe")
                               + Tag("redirect", "file:///etc/passwd")));
        // The day comes before the month, against the configured month, day, year order.
        m_server->addFile(QStringLiteral("baddate.htm"),
                          DressedPage(Tag("version", "1.6.12") + Tag("date", "27 June 1999")));
        // Every other item's name is empty there, so this page has no tag with an empty name.
        m_server->addFile(QStringLiteral("email.htm"),
                          DressedPage(Tag("version", "1.6.12") + Tag("email", "support@brannoway.example")));
        m_server->addFile(QStringLiteral("folder.htm"),
                          DressedPage(Tag("version", "1.6.12") + Tag("url", "http://www.brannoway.example/MrtPro/")));
    }

    void cleanupTestCase() { m_server.reset(); }

    void programConfiguration()
    {
        TWebFileInfo info;
        // Only a host name goes in; the scheme and the path /MrtPro/MrtPro.htm are added by the
        // configuration.
        ConfigureWebFileInfo(info, {QStringLiteral("updates.example"), QString(), QString()});
        QCOMPARE(info.HomeURL(), QStringLiteral("http://updates.example/MrtPro/MrtPro.htm"));
        QCOMPARE(info.CurrentVersion(), QStringLiteral(MRT_VERSION));
        QCOMPARE(info.InfoTags().VersionTag, QStringLiteral("version"));
        QCOMPARE(info.InfoTags().ReadMeExtTag, QString());
        QCOMPARE(info.InfoTags().SignatureTag, QStringLiteral("signature"));
        QCOMPARE(info.Options(), wfioDisplayUI | wfioDisplayReadMe | wfioRunUpdate | wfioExitDuringUpdate);
        QCOMPARE(info.DateFormat(), TWfiDateFormat::wfidMonthDayYear);
        QCOMPARE(info.VersionFormat(), TWfiVersionFormat::wfivBuildNumber);
        QCOMPARE(info.ProxyHost(), QString());
        QCOMPARE(info.ProxyPort(), 80);
        // No owner was passed, so the flag remains set while the font is Arial at 11 pixels.
        QVERIFY(info.UIOwnerFont());
        QCOMPARE(info.UIFont().family(), QStringLiteral("Arial"));
        QCOMPARE(info.UIFont().pixelSize(), 11);
    }

    void homeUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("taken");
        QTest::newRow("http") << "http://www.brannoway.example/MrtPro/MrtPro.htm" << true;
        // The scheme is matched without regard to case, and the address is kept as written,
        // capitals included.
        QTest::newRow("scheme in capitals") << "HTTP://WWW.BRANNOWAY.EXAMPLE/" << true;
        QTest::newRow("https") << "https://www.brannoway.example/MrtPro/MrtPro.htm" << true;
        // Has the full prefix but no host after it.
        QTest::newRow("scheme alone") << "http://" << false;
        QTest::newRow("six characters") << "http:/" << false;
        QTest::newRow("ftp") << "ftp://www.brannoway.example/MrtPro.htm" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("no scheme") << "www.brannoway.example/MrtPro/MrtPro.htm" << false;
        QTest::newRow("empty") << "" << false;
    }

    void homeUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, taken);
        TWebFileInfo info;
        // A valid address goes in first, so that a refused one shows as the old value kept and
        // cannot be mistaken for a property that was cleared.
        info.setHomeURL(QStringLiteral("http://old.example/"));
        info.setHomeURL(url);
        QCOMPARE(info.HomeURL(), taken ? url : QStringLiteral("http://old.example/"));
    }

    void propertyRules()
    {
        TWebFileInfo info;
        QCOMPARE(info.Options(), wfioDisplayUI | wfioDisplayReadMe | wfioRunUpdate | wfioExitDuringUpdate);
        // Clearing every option still leaves wfioDisplayUI set.
        info.setOptions({});
        QCOMPARE(info.Options(), TWfiOptions(wfioDisplayUI));
        // Asking for the active state does not bring it about; it takes a check, as in goodPage.
        // Setting it to false does work.
        info.setActive(true);
        QVERIFY(!info.Active());

        // Declared before the component it owns: locals are destroyed in reverse order, so the
        // component goes first and the form does not try to delete an object on the stack.
        QWidget form;
        QFont formFont(QStringLiteral("Liberation Serif"));
        formFont.setPixelSize(17);
        form.setFont(formFont);
        TWebFileInfo owned(&form);
        QVERIFY(owned.UIOwnerFont());
        QCOMPARE(owned.UIFont().family(), QStringLiteral("Liberation Serif"));
        QFont own(QStringLiteral("Liberation Sans"));
        // Setting a font of its own ends the following of the owner's font, and the flag drops by
        // itself.
        owned.setUIFont(own);
        QVERIFY(!owned.UIOwnerFont());
        QCOMPARE(owned.UIFont().family(), QStringLiteral("Liberation Sans"));
    }

    // Covers three checks on one component: a first fetch, a repeat while active that must cost
    // nothing, and one more fetch after it was made inactive.
    void goodPage()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/files/good.htm"));
        QVERIFY(info->GetInfo());
        QVERIFY(info->Active());
        QCOMPARE(Texts(boxes), QStringList());
        QCOMPARE(info->LastError(), QString());
        QCOMPARE(info->ProductName(), QStringLiteral("Mirelton Pro"));
        QCOMPARE(info->ProductVersion(), QStringLiteral("1.6.12"));
        QCOMPARE(info->ProductDateStr(), QStringLiteral("June 27, 1999"));
        // Month, day, year order turns "June 27, 1999" into 1999-06-27, while ProductDateStr()
        // keeps the text as served.
        QCOMPARE(info->ProductDate(), QDate(1999, 6, 27));
        QCOMPARE(info->ProductAuthor(), QStringLiteral("Brannoway Software"));
        QCOMPARE(info->ProductAuthorEMail(), QStringLiteral("support@brannoway.example"));
        QCOMPARE(info->DownloadURL(), QStringLiteral("http://www.brannoway.example/MrtPro/MrtPro1612.exe"));
        // The part of the download address after its last slash.
        QCOMPARE(info->DefaultFileName(), QStringLiteral("MrtPro1612.exe"));
        QCOMPARE(info->ProductReadMe(), QStringLiteral("http://www.brannoway.example/MrtPro/readme.txt"));
        // The program leaves this tag's name empty, so the tag with an empty name fills it.
        QCOMPARE(info->ProductReadMeExt(), QStringLiteral("http://www.brannoway.example/MrtPro/readme.pdf"));
        QCOMPARE(info->RunParams(), QStringLiteral("/S"));
        QCOMPARE(info->ProductSize(), QStringLiteral("1234567"));
        QCOMPARE(info->ProductSha256(), QString::fromLatin1(kSha256));
        QCOMPARE(info->ProductSignature(), QStringLiteral("c2lnbmF0dXJl"));
        QVERIFY(info->IsNewerVersion());
        QVERIFY(!QApplication::activeModalWidget());

        // Once active: no request, no window.
        const qsizetype requests = m_server->requests().size();
        bool windowShown = false;
        bool looked = false;
        // A zero timer fires as soon as events are processed. If GetInfo() opened its wait window,
        // that would be during the call and the window would be seen; if it returns at once, the
        // timer fires in QTRY_VERIFY below and finds nothing. The wait on looked also keeps the
        // captured locals alive until the timer has run.
        QTimer::singleShot(0, [&] {
            windowShown = QApplication::activeModalWidget() != nullptr;
            looked = true;
        });
        QVERIFY(info->GetInfo());
        QTRY_VERIFY(looked);
        QVERIFY(!windowShown);
        QCOMPARE(m_server->requests().size(), requests);

        // Inactive again, it fetches again.
        info->setActive(false);
        QVERIFY(info->GetInfo());
        // Exactly one more, since good.htm redirects nowhere.
        QCOMPARE(m_server->requests().size(), requests + 1);
    }

    // The last column is the path the server should see in the final request. The first two rows
    // are redirected by an HTTP status, the last two by tags in the page, and the one without a
    // content length is not redirected at all.
    void goodAfterRedirections_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("last");
        QTest::newRow("server 301") << "/redirect/301/files/good.htm" << "/files/good.htm";
        QTest::newRow("server 302") << "/redirect/302/files/good.htm" << "/files/good.htm";
        QTest::newRow("no content length") << "/nolength/good.htm" << "/nolength/good.htm";
        QTest::newRow("page's redirect tag") << "/files/redirect.htm" << "/files/good.htm";
        QTest::newRow("two redirect tags") << "/files/redirect2.htm" << "/files/good.htm";
    }

    // Only the page at the end of the chain counts.
    void goodAfterRedirections()
    {
        QFETCH(QString, path);
        QFETCH(QString, last);
        MessageBox::Recorder boxes;
        auto info = MakeInfo(path);
        QVERIFY(info->GetInfo());
        QCOMPARE(Texts(boxes), QStringList());
        QCOMPARE(info->ProductName(), QStringLiteral("Mirelton Pro"));
        QCOMPARE(info->ProductVersion(), QStringLiteral("1.6.12"));
        // Earlier tests have left entries in the log, so only its end says anything about this
        // check.
        QCOMPARE(m_server->requests().last(), last);
    }

    void throughAProxy()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QString());
        // The .invalid domain is reserved and does not resolve, so a good answer can only have
        // come by way of the proxy.
        info->setHomeURL(QStringLiteral("http://update.invalid/files/good.htm"));
        info->setProxyHost(QStringLiteral("127.0.0.1"));
        info->setProxyPort(m_server->port());
        QVERIFY(info->GetInfo());
        QCOMPARE(info->ProductVersion(), QStringLiteral("1.6.12"));
        // A client sends a proxy the whole address in the request line, not just the path, and
        // that is what the server logged.
        QCOMPARE(m_server->requests().last(), QStringLiteral("http://update.invalid/files/good.htm"));
    }

    // Keeps apart what the user sees and what went wrong: texts holds the message box texts,
    // lastError the actual reason.
    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("maxRedirects");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("lastError");

        // Failures that bring no error status of their own, such as a loop or a lost connection,
        // still show "404" in the box; only LastError() tells them apart.
        const QStringList own{"404"};
        QTest::newRow("not found") << "/status/404" << 10 << QStringList{"404"} << "Not Found";
        QTest::newRow("server error") << "/status/500" << 10 << QStringList{"500"} << "Internal Server Error";
        QTest::newRow("server redirect loop") << "/loop/a" << 10 << own << "Redirection loop";
        // Asks for 11 redirections with 10 allowed, one too many.
        QTest::newRow("server redirects past the bound") << "/chain/11/good.htm" << 10 << own
                                                         << "Too many redirections";
        QTest::newRow("server redirect to a local file") << "/location?code=301&to=file:///etc/passwd" << 10 << own
                                                         << "Redirection to an address that is not http or https";
        QTest::newRow("closed mid-body") << "/close-mid-body" << 10 << own << "Connection closed by the server";
        // 52428800 bytes is 50 times 1024 times 1024.
        QTest::newRow("50 MB body") << "/big/52428800" << 10 << own << "Reply too large";
        // From here on the redirection comes from a tag in a page that did arrive. The errors are
        // the same as for the server's redirections, but no message box is expected.
        QTest::newRow("page redirects to itself") << "/files/self.htm" << 10 << QStringList() << "Redirection loop";
        QTest::newRow("pages redirect to each other") << "/files/a.htm" << 10 << QStringList()
                                                      << "Redirection loop";
        // This page needs two hops to reach good.htm, so with a bound of 1 the second is refused.
        QTest::newRow("page redirects past the bound") << "/files/redirect2.htm" << 1 << QStringList()
                                                       << "Too many redirections";
        QTest::newRow("page redirects to a local file")
            << "/files/local.htm" << 10 << QStringList() << "Redirection to an address that is not http or https";
    }

    // A failed check leaves the component inactive with every item emptied, also after an
    // earlier success.
    void failures()
    {
        QFETCH(QString, path);
        QFETCH(int, maxRedirects);
        QFETCH(QStringList, texts);
        QFETCH(QString, lastError);
        MessageBox::Recorder boxes;
        // Begins with a success so that the items hold something; otherwise finding them empty at
        // the end would prove nothing.
        auto info = MakeInfo(QStringLiteral("/files/good.htm"));
        QVERIFY(info->GetInfo());
        // The component is active at this point, and an active one answers without a request. That
        // the next GetInfo() fails shows that a new home address leads to a fresh check.
        info->setHomeURL(m_server->url(path));
        info->setMaxRedirects(maxRedirects);
        QVERIFY(!info->GetInfo());
        QVERIFY(!info->Active());
        QCOMPARE(Texts(boxes), texts);
        // Runs zero times for the rows that expect no box.
        for (const MessageBox::Request &box : boxes.requests) {
            QCOMPARE(box.title, QStringLiteral(MRT_PRODUCT_NAME));
            QCOMPARE(box.icon, MessageBox::Icon::None);
        }
        QCOMPARE(info->LastError(), lastError);
        VerifyNoItems(*info);
        // The wait window has to be closed on the failing paths as well, or it would go on
        // blocking the application's other windows.
        QVERIFY(!QApplication::activeModalWidget());

        // The next check starts afresh at the home page.
        info->setHomeURL(m_server->url(QStringLiteral("/files/good.htm")));
        // Works even in the row that left the bound at 1, because good.htm needs no redirection.
        QVERIFY(info->GetInfo());
    }

    void refusedPort()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QString());
        // Nothing listens on the port, so the connection is refused at once instead of running
        // into the deadline.
        info->setHomeURL(QStringLiteral("http://127.0.0.1:%1/MrtPro/MrtPro.htm").arg(ClosedLoopbackPort()));
        QVERIFY(!info->GetInfo());
        QCOMPARE(Texts(boxes), QStringList{"404"});
        QCOMPARE(info->LastError(), QStringLiteral("Connection refused"));
    }

    // The whole check has a deadline, so a server that drips a byte every quarter second
    // cannot hold the wait window for ever.
    void slowDripEndsAtTheDeadline()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/drip/250"));
        info->setCheckTimeout(1500);
        QString title;
        QString text;
        // GetInfo() does not return before the check is over, so a timer is needed to look at the
        // wait window. If the window is not up after 300 ms, both strings stay empty and the
        // comparisons below fail.
        QTimer::singleShot(300, [&] {
            if (auto *window = qobject_cast<TWaitWindow *>(QApplication::activeModalWidget())) {
                title = window->windowTitle();
                text = window->text();
            }
        });
        QElapsedTimer took;
        took.start();
        QVERIFY(!info->GetInfo());
        // Leaves a slow machine ample time beyond the 1500 ms deadline, yet stays under the 10000
        // ms from MakeInfo(), so a shorter deadline that was ignored would be noticed.
        QVERIFY2(took.elapsed() < 6000, QByteArray::number(took.elapsed()));
        QCOMPARE(title, QStringLiteral("Please Wait"));
        QCOMPARE(text, QStringLiteral("Checking For Update..."));
        QCOMPARE(Texts(boxes), QStringList{"404"});
        QCOMPARE(info->LastError(), QStringLiteral("Connection timed out"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void missingSettings()
    {
        MessageBox::Recorder boxes;
        TWebFileInfo noHome;
        // Each of the two components lacks one setting only: this one has tags but no address, the
        // next an address but no tags. Their boxes are therefore told apart by order.
        noHome.setInfoTags(ProgramInfoTags());
        QVERIFY(!noHome.GetInfo());
        auto noTags = MakeInfo(QStringLiteral("/files/good.htm"));
        noTags->setInfoTags({});
        const qsizetype requests = m_server->requests().size();
        QVERIFY(!noTags->GetInfo());
        // The missing tags are noticed before the server is asked for the page.
        QCOMPARE(m_server->requests().size(), requests);
        QCOMPARE(boxes.requests.size(), 2);
        QCOMPARE(boxes.requests[0].title, QStringLiteral("Missing Home URL"));
        QCOMPARE(boxes.requests[0].text,
                 QStringLiteral("Can not retrieve version information\rbecause no home url was provided."));
        QCOMPARE(boxes.requests[0].icon, MessageBox::Icon::Warning);
        QCOMPARE(boxes.requests[1].title, QStringLiteral("Missing Tag Information"));
        QCOMPARE(boxes.requests[1].text,
                 QStringLiteral("Can not retrieve version information\rbecause no tag information was provided."));
        QCOMPARE(boxes.requests[1].icon, MessageBox::Icon::Warning);
    }

    // The page also holds a version, but with no tag name configured for it the value must not be
    // taken; VerifyNoItems() checks that.
    void onlyTheConfiguredTagIsFilled()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/files/email.htm"));
        TWfiTags tags;
        tags.AuthorEMailTag = QStringLiteral("email");
        info->setInfoTags(tags);
        QVERIFY(info->GetInfo());
        QCOMPARE(info->ProductAuthorEMail(), QStringLiteral("support@brannoway.example"));
        VerifyNoItems(*info);
    }

    void downloadAddressEndingInASlash()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/files/folder.htm"));
        QVERIFY(info->GetInfo());
        QCOMPARE(info->DownloadURL(), QStringLiteral("http://www.brannoway.example/MrtPro/"));
        // The address itself is kept whole; only the file name is empty, as nothing follows the
        // last slash.
        QCOMPARE(info->DefaultFileName(), QString());
    }

    void noDateConversion()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/files/baddate.htm"));
        // Without a conversion the same page that raises an error in
        // badDateReachesTheApplicationsHandler is read with success, and the date exists as text
        // only.
        info->setDateFormat(TWfiDateFormat::wfidNone);
        QVERIFY(info->GetInfo());
        QCOMPARE(info->ProductDateStr(), QStringLiteral("27 June 1999"));
        QVERIFY(info->ProductDate().isNull());
    }

    // The conversion failure is not the component's: it passes the filter on to the handler
    // behind it, with what was read kept and the component still inactive.
    void badDateReachesTheApplicationsHandler()
    {
        MessageBox::Recorder boxes;
        QStringList handled;
        // Installed before the check, so that the component's own filter comes to stand in front
        // of it. Other kinds of exception are not collected, so the count of 1 below is for the
        // conversion error alone.
        const auto handler = InstallExceptionHandler([&](QObject *, const std::exception &error) {
            if (dynamic_cast<const EConvertError *>(&error))
                handled << QString::fromUtf8(error.what());
        });
        auto info = MakeInfo(QStringLiteral("/files/baddate.htm"));
        // The check runs from a posted event because the exception leaves GetInfo(). Called
        // directly, it would land in this test function instead of the application's handler.
        PostedStep check([&] { info->GetInfo(); });
        check.post();
        QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 1, 10000);
        QCOMPARE(handled.first(), QStringLiteral("'27 June 1999' is not a valid date"));
        QCOMPARE(Texts(boxes), QStringList());
        QVERIFY(!info->Active());
        // Unlike in failures(), what was read before the error is kept.
        QCOMPARE(info->ProductVersion(), QStringLiteral("1.6.12"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A second check while one runs is refused, and the running one goes on untouched.
    void secondCheckIsRefusedWhileOneRuns()
    {
        MessageBox::Recorder boxes;
        auto info = MakeInfo(QStringLiteral("/files/good.htm"));
        // Starts as true, so only a refusal can make it false; a step that did not run during the
        // first check would fail the test.
        bool second = true;
        PostedStep secondCheck([&] { second = info->GetInfo(); });
        // Posted before the first check begins, so it is delivered while that check waits for the
        // server.
        secondCheck.post();
        QVERIFY(info->GetInfo());
        QVERIFY(!second);
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests[0].title, QStringLiteral("Exception"));
        QCOMPARE(boxes.requests[0].text,
                 QStringLiteral("Error retrieving update information.\rException: HTTP component is busy."));
        QCOMPARE(boxes.requests[0].icon, MessageBox::Icon::Warning);
        QCOMPARE(info->ProductVersion(), QStringLiteral("1.6.12"));
        // The refusal is told in the message box alone and leaves no trace in the error of the
        // check that succeeded.
        QCOMPARE(info->LastError(), QString());
    }

    // An HTTP client failure during a check ends it: the wait window closes, the message
    // tells, and the filter steps aside for the handler behind it.
    void httpExceptionEndsTheCheck()
    {
        MessageBox::Recorder boxes;
        QStringList handled;
        const auto handler = InstallExceptionHandler(
            [&](QObject *, const std::exception &error) { handled << QString::fromUtf8(error.what()); });
        // The dripping page keeps the check waiting, so the posted exception arrives while it is
        // still running.
        auto info = MakeInfo(QStringLiteral("/drip/250"));
        PostedStep failure([] { throw EHttpException(QStringLiteral("Socket error")); });
        failure.post();
        QElapsedTimer took;
        took.start();
        QVERIFY(!info->GetInfo());
        // Well below the 10000 ms deadline set by MakeInfo(), so it was the exception that ended
        // the check, not the timeout.
        QVERIFY(took.elapsed() < 5000);
        QVERIFY(!info->Active());
        QCOMPARE(info->LastError(), QStringLiteral("Socket error"));
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests[0].title, QStringLiteral("Exception"));
        QCOMPARE(boxes.requests[0].text,
                 QStringLiteral("Error retrieving update information.\rException: Socket error."));
        // The filter dealt with the exception itself and did not pass it on.
        QVERIFY(handled.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());

        // The filter is gone: the next HTTP failure goes straight to the handler behind it.
        TApplication::instance()->handleException(nullptr, EHttpException(QStringLiteral("later")));
        QCOMPARE(handled, QStringList{"later"});

        // The component works again, with the filter back in place.
        info->setHomeURL(m_server->url(QStringLiteral("/files/good.htm")));
        QVERIFY(info->GetInfo());
        // This is not an HTTP failure, so the filter, though in place, lets it through to the
        // handler behind.
        TApplication::instance()->handleException(nullptr, EOverflow());
        QCOMPARE(handled, (QStringList{"later", "Floating point overflow"}));
    }

    // The component's filter refers to it; going, it puts the handler behind it back.
    void destructionRestoresTheHandler()
    {
        MessageBox::Recorder boxes;
        QStringList handled;
        const auto handler = InstallExceptionHandler(
            [&](QObject *, const std::exception &error) { handled << QString::fromUtf8(error.what()); });
        {
            // The inner block destroys the component before the next exception is raised. A filter
            // left installed would then refer to an object that is gone.
            auto info = MakeInfo(QStringLiteral("/files/good.htm"));
            QVERIFY(info->GetInfo());
        }
        TApplication::instance()->handleException(nullptr, EHttpException(QStringLiteral("after")));
        QCOMPARE(handled, QStringList{"after"});
        // A message box here would mean that the component's filter had still answered.
        QVERIFY(boxes.requests.isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output included below has to be
// compiled along with it; without it the meta-object code is missing at link time.
MRT_TEST_MAIN(tst_WebFileInfo)
#include "tst_web_file_info.moc"
