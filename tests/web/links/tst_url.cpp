/*
 * Checks how a link's type and address become one call to the desktop, and how a program or
 * document is run. In the tests that reach the desktop, a Shell::Recorder on the stack takes the
 * calls, so nothing is really opened or started. It has to exist before the call under test; its
 * list then shows what was handed over, and its answers decide whether the call seems to succeed.
 */
#include "platform/widgets/shell.h"
#include "web/links/url.h"

#include <QTest>

// Needed for the type column of the table below, which carries the enumeration through Qt's
// meta-type system.
Q_DECLARE_METATYPE(TURLType)

class tst_URL : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const TURL url;
        QCOMPARE(url.URL(), QString());
        QCOMPARE(url.URLType(), utHttp);
    }

    // The prefix is put in front of the address as plain text. Only some prefixes end in two
    // slashes; mailto, news, telnet and wais have just the colon.
    void executeHandsOverPrefixAndAddress_data()
    {
        QTest::addColumn<TURLType>("type");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("handedOver");

        // The third slash comes from the path itself, so a file address has to be absolute.
        QTest::newRow("file") << utFile << "/home/user/readme.txt" << "file:///home/user/readme.txt";
        QTest::newRow("ftp") << utFtp << "ftp.brannoway.example/pub" << "ftp://ftp.brannoway.example/pub";
        QTest::newRow("gopher") << utGopher << "gopher.brannoway.example" << "gopher://gopher.brannoway.example";
        QTest::newRow("http host and path") << utHttp << "www.brannoway.example/suggest.htm"
                                            << "http://www.brannoway.example/suggest.htm";
        QTest::newRow("https") << utHttps << "www.brannoway.example/MrtPro/MrtPro.htm"
                               << "https://www.brannoway.example/MrtPro/MrtPro.htm";
        QTest::newRow("mailto") << utMailto << "support@brannoway.example" << "mailto:support@brannoway.example";
        QTest::newRow("news") << utNews << "comp.lang.misc" << "news:comp.lang.misc";
        QTest::newRow("telnet") << utTelnet << "bbs.brannoway.example" << "telnet:bbs.brannoway.example";
        QTest::newRow("wais") << utWais << "wais.brannoway.example/db" << "wais:wais.brannoway.example/db";
        // The address is not searched for a scheme, so one that already has its own must not be
        // given a type with a prefix.
        QTest::newRow("scheme already there is doubled") << utHttp << "http://www.brannoway.example"
                                                         << "http://http://www.brannoway.example";
        // A value that matches no type adds nothing, which lets a complete address through
        // unchanged.
        QTest::newRow("outside the enumeration has no prefix") << static_cast<TURLType>(42)
                                                               << "mailto:suggest@brannoway.example"
                                                               << "mailto:suggest@brannoway.example";
    }

    void executeHandsOverPrefixAndAddress()
    {
        QFETCH(TURLType, type);
        QFETCH(QString, url);
        QFETCH(QString, handedOver);

        Shell::Recorder shell;
        const TURL link(type, url);
        QVERIFY(link.Execute());
        QCOMPARE(shell.calls.size(), 1);
        const Shell::Call &call = shell.calls.first();
        QCOMPARE(call.kind, Shell::Call::Kind::Open);
        // The desktop takes the joined text as an address, parsed as any typed address is.
        QCOMPARE(call.address, QUrl(handedOver, QUrl::TolerantMode));
    }

    // The link starts out valid and is then emptied, so the bare prefix "mailto:" would be all
    // that is left. Execute() must return false before it reaches the shell.
    void emptyAddressCallsNothing()
    {
        Shell::Recorder shell;
        TURL link(utMailto, QStringLiteral("support@brannoway.example"));
        link.setURL(QString());
        QVERIFY(!link.Execute());
        QVERIFY(shell.calls.isEmpty());
    }

    void refusalReturnsFalse()
    {
        Shell::Recorder shell;
        // Answers are used up one per call. The first Execute() gets false; the second finds none
        // left and gets true, which also shows that a refusal leaves the link usable.
        shell.answers = {false};
        const TURL link(utHttp, QStringLiteral("www.brannoway.example"));
        QVERIFY(!link.Execute());
        QCOMPARE(shell.calls.size(), 1);
        QVERIFY(link.Execute());
    }

    void longAddressKeptWhole()
    {
        const QString path = QStringLiteral("www.brannoway.example/MrtPro/updates/2024/readme-for-the-new-version-"
                                            "of-mirelton-pro-and-its-changes.htm");
        // Guards the test itself: if someone shortens the text (now 104 characters), it fails here
        // and does not pass without proving anything.
        QVERIFY(path.size() > 79);
        Shell::Recorder shell;
        TURL link;
        link.setURL(path);
        QVERIFY(link.Execute());
        QCOMPARE(shell.calls.first().address.toString(), QStringLiteral("http://") + path);
    }

    void shellRunStartsAProgramWithItsArguments()
    {
        Shell::Recorder shell;
        // Blanks, semicolons and dollar signs must arrive untouched, each text as one argument.
        // Joining them into a command line would split or interpret them.
        const QStringList arguments{QStringLiteral("/silent"), QStringLiteral("a b; rm -rf ~"), QStringLiteral("$(x)")};
        QVERIFY(ShellRun(QStringLiteral("/opt/update/setup"), arguments, QStringLiteral("/opt/update")));
        QCOMPARE(shell.calls.size(), 1);
        const Shell::Call &call = shell.calls.first();
        QCOMPARE(call.kind, Shell::Call::Kind::Start);
        QCOMPARE(call.program, QStringLiteral("/opt/update/setup"));
        QCOMPARE(call.arguments, arguments);
        QCOMPARE(call.directory, QStringLiteral("/opt/update"));
    }

    // The relative name is joined to the folder and becomes a file address. The refusal must come
    // back as the result of ShellRun().
    void shellRunOpensADocumentInItsFolder()
    {
        Shell::Recorder shell;
        shell.answers = {false};
        QVERIFY(!ShellRun(QStringLiteral("readme.txt"), {}, QStringLiteral("/tmp/updates")));
        QCOMPARE(shell.calls.first().address, QUrl::fromLocalFile(QStringLiteral("/tmp/updates/readme.txt")));
    }

    void recordersNest()
    {
        Shell::Recorder outer;
        {
            // The newer recorder takes the calls while it lives. When the block ends, the outer
            // one takes over again, and its count of 1 shows that it never saw the inner call.
            Shell::Recorder inner;
            inner.answers = {false};
            QVERIFY(!Shell::open(QUrl(QStringLiteral("http://www.brannoway.example"))));
            QCOMPARE(inner.calls.size(), 1);
        }
        QVERIFY(Shell::start(QStringLiteral("true"), {}));
        QCOMPARE(outer.calls.size(), 1);
        QCOMPARE(outer.calls.first().kind, Shell::Call::Kind::Start);
    }
};

// A core application without a GUI is enough, as the recorders keep every call away from the
// desktop.
QTEST_GUILESS_MAIN(tst_URL)
#include "tst_url.moc"
