/*
 * Checks the HTTP client against a real loopback server process. Most tests set up a fresh client
 * and pass it to Run, which performs one GET, waits for the end signal and hands back error,
 * status, reason and body as one Outcome for comparison. Tests that must act while a request is
 * under way, or that keep the body out of memory, drive the client directly and wait on a signal
 * spy. The tests share one server, started before the first and ended after the last, and its
 * request log shows what really went over the wire.
 */
#include "platform/core/exceptions.h"
#include "platform/network/http_client.h"
#include "tests/web/test_server.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Outcome
{
    // -1 stays when no end came within the timeout, and Run sets -2 when the two ways of
    // collecting the body disagree. The client's own codes are 0 or positive in these tests, so
    // neither value can pass for one of them.
    int error = -1;
    int status = 0;
    QString reason;
    QByteArray body;
    qsizetype dataEvents = 0;
};

// Runs one GET to its end, collecting the body from the data events and the stream alike.
Outcome Run(THttpCli &client, const QString &url, int timeoutMs = 20000)
{
    // Declared before the connection below, which uses it as context object: when the buffer goes
    // at the end of the call, Qt drops the connection, and the lambda can no longer touch the
    // locals it holds by reference.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    client.setRcvdStream(&stream);
    client.setURL(url);
    Outcome outcome;
    QByteArray pieces;
    QObject::connect(&client, &THttpCli::OnDocData, &stream, [&](const QByteArray &piece) {
        pieces += piece;
        ++outcome.dataEvents;
    });
    // The spy must exist before the request starts, or an early end signal would go uncounted.
    QSignalSpy done(&client, &THttpCli::OnRequestDone);
    client.GetASync();
    if (!done.wait(timeoutMs))
        return outcome;
    outcome.error = done.first().first().toInt();
    outcome.status = client.StatusCode();
    outcome.reason = client.ReasonPhrase();
    outcome.body = stream.data();
    // The body arrives twice, as signal pieces and as stream content. A lost, doubled or reordered
    // piece shows up here as error -2, so a test that compares the error with 0 covers both ways.
    if (pieces != outcome.body)
        outcome.error = -2;
    // The buffer dies with this call, while a client may be used again afterwards, so it must not
    // keep the pointer.
    client.setRcvdStream(nullptr);
    return outcome;
}

QByteArray Page(int size)
{
    QByteArray page;
    for (int i = 0; page.size() < size; ++i)
        page += "line " + QByteArray::number(i) + "\r\n";
    return page.left(size);
}

// The process's peak resident memory in kilobytes.
qint64 PeakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line looks like "VmHWM:   12345 kB": past the six characters of the label, the first
    // word is the number. -1 means that the file or the line is missing.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

// QtTest runs the private slots in the order of declaration, and a slot ending in _data fills the
// table of rows for the slot of the same name.
class tst_HttpClient : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestServer> m_server;
    const QByteArray m_page = Page(200000);

private slots:
    // A failed check here makes QtTest skip the tests, none of which could do without the port and
    // the page.
    void initTestCase()
    {
        m_server = std::make_unique<TestServer>();
        QVERIFY(m_server->started());
        m_server->addFile(QStringLiteral("page.htm"), m_page);
    }

    // Runs the server's destructor, which closes the process's input, gives it 3 s to finish and
    // kills it if it has not.
    void cleanupTestCase() { m_server.reset(); }

    void goodReply()
    {
        THttpCli client;
        QSignalSpy data(&client, &THttpCli::OnDocData);
        const Outcome outcome = Run(client, m_server->url(QStringLiteral("/files/page.htm")));
        QCOMPARE(outcome.error, 0);
        QCOMPARE(outcome.status, 200);
        QCOMPARE(outcome.reason, QStringLiteral("OK"));
        QCOMPARE(outcome.body, m_page);
        QVERIFY(outcome.dataEvents >= 1);
        // Without a cut or a redirect, the count received, the length announced and the page agree
        // at 200000 bytes.
        QCOMPARE(client.RcvdCount(), m_page.size());
        QCOMPARE(client.ContentLength(), m_page.size());
        QVERIFY(!client.Busy());
    }

    void noContentLength()
    {
        THttpCli client;
        const Outcome outcome = Run(client, m_server->url(QStringLiteral("/nolength/page.htm")));
        QCOMPARE(outcome.error, 0);
        QCOMPARE(outcome.status, 200);
        QCOMPARE(outcome.body, m_page);
        // -1 stands for a length that the server did not announce; the body must still arrive
        // whole.
        QCOMPARE(client.ContentLength(), -1);
    }

    void addressWithoutPathAsksForTheRoot()
    {
        THttpCli client;
        const Outcome outcome = Run(client, QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()));
        QCOMPARE(outcome.status, 404);
        // Status 404 alone could also be the client's own failure. The server's log proves that
        // the request arrived, and with "/" as its target.
        QCOMPARE(m_server->requests().last(), QStringLiteral("/"));
    }

    void redirections_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("301") << "/redirect/301/files/page.htm";
        QTest::newRow("302") << "/redirect/302/files/page.htm";
        QTest::newRow("307") << "/redirect/307/files/page.htm";
        // Pairs with the row of eleven redirects in ownFailures_data: ten are still followed, one
        // more is not.
        QTest::newRow("ten in a row, the bound") << "/chain/10/page.htm";
    }

    void redirections()
    {
        QFETCH(QString, path);
        THttpCli client;
        const Outcome outcome = Run(client, m_server->url(path));
        QCOMPARE(outcome.error, 0);
        QCOMPARE(outcome.status, 200);
        QCOMPARE(outcome.body, m_page);
    }

    // Failures of the transfer itself read status 404 with the client's own reason.
    void ownFailures_data()
    {
        // The rows hold the server's port, which is known by now because initTestCase has run
        // before a data slot is called.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reason");
        QTest::newRow("redirect loop") << m_server->url(QStringLiteral("/loop/a")) << "Redirection loop";
        QTest::newRow("redirect to itself") << m_server->url(QStringLiteral("/loop/self")) << "Redirection loop";
        QTest::newRow("eleven redirects") << m_server->url(QStringLiteral("/chain/11/page.htm"))
                                          << "Too many redirections";
        QTest::newRow("redirect to a local file")
            << m_server->url(QStringLiteral("/location?code=302&to=file:///etc/passwd"))
            << "Redirection to an address that is not http or https";
        QTest::newRow("a local file") << "file:///etc/passwd" << "Invalid address";
        QTest::newRow("no scheme") << "127.0.0.1/files/page.htm" << "Invalid address";
        // The helper lets the system pick a free port and closes it again on return, so a
        // connection to it is refused at once.
        QTest::newRow("refused port") << QStringLiteral("http://127.0.0.1:%1/").arg(ClosedLoopbackPort())
                                      << "Connection refused";
        QTest::newRow("closed mid-body") << m_server->url(QStringLiteral("/close-mid-body"))
                                         << "Connection closed by the server";
    }

    void ownFailures()
    {
        QFETCH(QString, url);
        QFETCH(QString, reason);
        THttpCli client;
        const Outcome outcome = Run(client, url);
        // Above 0 also rules out Run's -1 and -2, so the client itself has reported the failure.
        QVERIFY(outcome.error > 0);
        QCOMPARE(outcome.status, 404);
        QCOMPARE(outcome.reason, reason);
        QVERIFY(!client.Busy());
    }

    void serverStatuses_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not found") << 404 << "Not Found";
        QTest::newRow("server error") << 500 << "Internal Server Error";
    }

    // The server answered: no error, its status and reason, and no error page in the stream.
    void serverStatuses()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        THttpCli client;
        const Outcome outcome = Run(client, m_server->url(QStringLiteral("/status/%1").arg(code)));
        // Error 0 is what tells a 404 sent by the server from the 404 that the client reports for
        // its own failures.
        QCOMPARE(outcome.error, 0);
        QCOMPARE(outcome.status, code);
        QCOMPARE(outcome.reason, reason);
        QVERIFY(outcome.body.isEmpty());
    }

    void deadlineEndsASlowDrip()
    {
        THttpCli client;
        client.setDeadline(QDeadlineTimer(1000));
        QElapsedTimer took;
        took.start();
        const Outcome outcome = Run(client, m_server->url(QStringLiteral("/drip/250")));
        QCOMPARE(outcome.status, 404);
        QCOMPARE(outcome.reason, QStringLiteral("Connection timed out"));
        // What arrived before the deadline stays in the stream, although the request counts as
        // failed.
        QVERIFY(!outcome.body.isEmpty());
        // Far below the 20 s that Run would wait, so the deadline of 1 s must have ended the
        // request.
        QVERIFY2(took.elapsed() < 5000, QByteArray::number(took.elapsed()));
    }

    // A reply that stops sending ends once nothing has come for the idle time.
    void idleTimeoutEndsAStall()
    {
        THttpCli client;
        client.setIdleTimeout(1000);
        QElapsedTimer took;
        took.start();
        const Outcome outcome = Run(client, m_server->url(QStringLiteral("/stall/1000")));
        QCOMPARE(outcome.error, int(QNetworkReply::TimeoutError));
        QCOMPARE(outcome.status, 404);
        QCOMPARE(outcome.reason, QStringLiteral("Connection timed out"));
        // The bytes that came before the stall, as many as the address asks for, are kept.
        QCOMPARE(outcome.body.size(), 1000);
        QVERIFY2(took.elapsed() < 5000, QByteArray::number(took.elapsed()));
    }

    // Every piece that arrives gives the request its idle time again: a steady drip runs on
    // until the deadline.
    void idleTimeoutRestartsOnData()
    {
        THttpCli client;
        // Both limits give the same reason, so the elapsed time has to tell them apart: an idle
        // time that did not restart would end the request near 1000 ms, the deadline ends it near
        // 2500 ms.
        client.setIdleTimeout(1000);
        client.setDeadline(QDeadlineTimer(2500));
        QElapsedTimer took;
        took.start();
        const Outcome outcome = Run(client, m_server->url(QStringLiteral("/drip/50")));
        QCOMPARE(outcome.reason, QStringLiteral("Connection timed out"));
        // Ended by the deadline, well past twice the idle time; Qt's coarse timers may fire up
        // to 5 % early, so the deadline itself is no exact bound.
        QVERIFY2(took.elapsed() >= 2000, QByteArray::number(took.elapsed()));
    }

    void largeBodyStopsAtTheCap()
    {
        // Read before the request, since the kernel keeps the highest value reached: the
        // difference below is what this transfer added to the peak.
        const qint64 peakBefore = PeakMemoryKb();
        THttpCli client;
        client.setMaxBodySize(1024 * 1024);
        // Without a stream the body is not gathered in the test, so memory growth can be laid to
        // the client.
        client.setRcvdStream(nullptr);
        client.setURL(m_server->url(QStringLiteral("/big/%1").arg(50 * 1024 * 1024)));
        QSignalSpy done(&client, &THttpCli::OnRequestDone);
        client.GetASync();
        QVERIFY(done.wait(20000));
        QCOMPARE(client.StatusCode(), 404);
        QCOMPARE(client.ReasonPhrase(), QStringLiteral("Reply too large"));
        QCOMPARE(client.ContentLength(), 50 * 1024 * 1024);
        // The cap may be passed by one last read of up to 64 KiB: 1048576 + 65536 = 1114112 bytes
        // at most.
        QVERIFY(client.RcvdCount() <= 1024 * 1024 + 64 * 1024);
        // What left the server is what the client read, plus socket buffers.
        const qint64 sent = m_server->sentByBigReply();
        // -1 would mean that the server never reported a count. 16 MiB leaves room for socket
        // buffers, yet is far below the 50 MiB offered.
        QVERIFY2(sent >= 0 && sent < 16 * 1024 * 1024, QByteArray::number(sent));
        const qint64 grown = PeakMemoryKb() - peakBefore;
        QVERIFY2(grown < 16 * 1024, QByteArray::number(grown));
    }

    void throughAProxy()
    {
        THttpCli client;
        client.setProxy(QStringLiteral("127.0.0.1"));
        client.setProxyPort(QString::number(m_server->port()));
        // The host does not exist: only the proxy can answer.
        const Outcome outcome = Run(client, QStringLiteral("http://update.invalid/files/page.htm"));
        QCOMPARE(outcome.error, 0);
        QCOMPARE(outcome.body, m_page);
        // A proxy is sent the full address as request target, where the server itself would be
        // sent the path alone.
        QCOMPARE(m_server->requests().last(), QStringLiteral("http://update.invalid/files/page.htm"));
    }

    void secondRequestIsRefusedWhileOneRuns()
    {
        THttpCli client;
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        client.setRcvdStream(&stream);
        client.setURL(m_server->url(QStringLiteral("/files/page.htm")));
        QSignalSpy done(&client, &THttpCli::OnRequestDone);
        client.GetASync();
        // Busy must hold as soon as GetASync returns, before the event loop has run, or the second
        // call below would slip through.
        QVERIFY(client.Busy());
        try {
            client.GetASync();
            QFAIL("no exception");
        } catch (const EHttpException &error) {
            QCOMPARE(error.message(), QStringLiteral("HTTP component is busy"));
        }
        QVERIFY(done.wait(20000));
        // No second end follows the first.
        QVERIFY(!done.wait(100));
        QCOMPARE(done.size(), 1);
        QCOMPARE(client.StatusCode(), 200);
        QCOMPARE(stream.data(), m_page);
    }

    void abortEndsTheRequestOnce()
    {
        THttpCli client;
        client.setURL(m_server->url(QStringLiteral("/drip/50")));
        QSignalSpy done(&client, &THttpCli::OnRequestDone);
        // The handle is kept so that the abort can be disconnected later; left in place, it would
        // also end the second request of this test.
        const QMetaObject::Connection aborting =
            connect(&client, &THttpCli::OnDocData, &client, [&client] { client.Abort(); });
        client.GetASync();
        QVERIFY(done.wait(20000));
        // No second end follows the first.
        QVERIFY(!done.wait(100));
        QCOMPARE(done.size(), 1);
        QCOMPARE(client.StatusCode(), 404);
        QCOMPARE(client.ReasonPhrase(), QStringLiteral("Connection aborted on request"));
        // The abort runs inside the first data event, so nothing that arrives after that byte is
        // counted.
        QCOMPARE(client.RcvdCount(), 1);
        // The client can be used again at once.
        disconnect(aborting);
        QCOMPARE(Run(client, m_server->url(QStringLiteral("/files/page.htm"))).status, 200);
    }
};

// The client needs an event loop but no windows, so a plain core application is enough and no
// display is required.
QTEST_GUILESS_MAIN(tst_HttpClient)
#include "tst_http_client.moc"
