#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// A loopback port on which nothing listens.
inline quint16 ClosedLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Starts the loopback test server as a separate process, serving files from a temporary
// folder, and reads what it prints: its port, then a line per request.
class TestServer
{
public:
    TestServer()
    {
        m_process.setProgram(QStringLiteral(MRT_HTTP_TEST_SERVER));
        m_process.setArguments({QStringLiteral("--root"), m_root.path()});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        QElapsedTimer waited;
        waited.start();
        while (m_port == 0 && waited.elapsed() < 10000 && m_process.waitForReadyRead(1000))
            readLines();
    }

    ~TestServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }

    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    bool started() const { return m_port != 0; }
    quint16 port() const { return m_port; }

    // An address on the server for the path given ("/files/page.htm").
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }

    void addFile(const QString &name, const QByteArray &content) const
    {
        QFile file(QDir(m_root.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The request targets seen so far, in order.
    QStringList requests()
    {
        m_process.waitForReadyRead(100);
        readLines();
        return m_requests;
    }

    // The count of body bytes the last large reply wrote before its connection ended; waits
    // a little for the server to notice the end.
    qint64 sentByBigReply()
    {
        QElapsedTimer waited;
        waited.start();
        while (m_sent < 0 && waited.elapsed() < 5000) {
            m_process.waitForReadyRead(200);
            readLines();
        }
        return m_sent;
    }

private:
    void readLines()
    {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT "))
                m_port = quint16(line.mid(5).toUInt());
            else if (line.startsWith("REQUEST "))
                m_requests.append(QString::fromLatin1(line.mid(8)));
            else if (line.startsWith("SENT "))
                m_sent = line.mid(5).toLongLong();
        }
    }

    QTemporaryDir m_root;
    QProcess m_process;
    quint16 m_port = 0;
    QStringList m_requests;
    qint64 m_sent = -1;
};
