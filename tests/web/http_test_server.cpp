// A small HTTP/1.1 server on 127.0.0.1 for the tests, scripted by the request path:
//   /files/NAME            200 with the file NAME of the --root folder
//   /nolength/NAME         the same without Content-Length, ended by closing the connection
//   /redirect/CODE/PATH    CODE with Location /PATH
//   /location?code=C&to=U  C with Location U, as given
//   /loop/a, /loop/b       302 to each other; /loop/self 302 to itself
//   /chain/N/NAME          302 to /chain/N-1/NAME; /chain/0/NAME serves NAME
//   /status/CODE           that status with a short body
//   /close-mid-body        announces 100000 bytes, sends 1000 and closes
//   /stall/BYTES[/NAME]    announces twice BYTES (at least 1), sends BYTES and then nothing,
//                          holding the connection open until the client ends it
//   /drip/MS               announces 100000 bytes and sends one every MS milliseconds
//   /big/BYTES             BYTES bytes, written only as fast as the client reads them
//   any path ?serve=NAME   200 with the file NAME, whatever the path says
// A request in the absolute form a proxy receives ("GET http://host/path") is served by its
// path. Each request line is printed as "REQUEST <target>"; the port first, as "PORT <n>".
// The server ends when its standard input closes, and after ten minutes in any case.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxHeadSize = 64 * 1024;
constexpr qint64 kChunkSize = 64 * 1024;
constexpr qint64 kDripLength = 100000;

QString g_root;

void Print(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray ReasonFor(int code)
{
    switch (code) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

class Connection : public QObject
{
public:
    explicit Connection(QTcpSocket *socket)
        : QObject(socket)
        , m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { readHead(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void readHead()
    {
        if (m_answered) {
            m_socket->readAll();
            return;
        }
        m_head += m_socket->readAll();
        if (m_head.size() > kMaxHeadSize) {
            m_socket->abort();
            return;
        }
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_answered = true;
        const QList<QByteArray> requestLine = m_head.left(m_head.indexOf("\r\n")).split(' ');
        const QByteArray target = requestLine.value(1);
        Print("REQUEST " + target);
        QUrl url(QString::fromLatin1(target));
        route(url.path(), QUrlQuery(url));
    }

    void respond(int code, const QByteArray &body, const QList<QByteArray> &headers = {}, bool length = true)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + ' ' + ReasonFor(code) + "\r\n";
        for (const QByteArray &header : headers)
            head += header + "\r\n";
        if (length)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        m_socket->write(head + body);
        closeWhenWritten();
    }

    void closeWhenWritten()
    {
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
            if (m_socket->bytesToWrite() == 0)
                m_socket->disconnectFromHost();
        });
    }

    void redirect(int code, const QByteArray &location)
    {
        respond(code, "moved", {"Location: " + location});
    }

    bool serveFile(const QString &name, bool length)
    {
        if (name.contains(u'/') || name.startsWith(u'.'))
            return false;
        QFile file(QDir(g_root).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        respond(200, file.readAll(), {"Content-Type: text/html"}, length);
        return true;
    }

    void route(const QString &path, const QUrlQuery &query)
    {
        const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
        const QString first = parts.value(0);
        bool served = true;
        if (query.hasQueryItem(QStringLiteral("serve"))) {
            served = serveFile(query.queryItemValue(QStringLiteral("serve")), true);
        } else if (first == u"files" && parts.size() == 2) {
            served = serveFile(parts[1], true);
        } else if (first == u"nolength" && parts.size() == 2) {
            served = serveFile(parts[1], false);
        } else if (first == u"redirect" && parts.size() >= 2) {
            redirect(parts[1].toInt(), "/" + parts.mid(2).join(u'/').toUtf8());
        } else if (first == u"location") {
            redirect(query.queryItemValue(QStringLiteral("code")).toInt(),
                     query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded).toUtf8());
        } else if (path == u"/loop/a") {
            redirect(302, "/loop/b");
        } else if (path == u"/loop/b") {
            redirect(302, "/loop/a");
        } else if (path == u"/loop/self") {
            redirect(302, "/loop/self");
        } else if (first == u"chain" && parts.size() == 3) {
            const int left = parts[1].toInt();
            if (left > 0)
                redirect(302, "/chain/" + QByteArray::number(left - 1) + '/' + parts[2].toUtf8());
            else
                served = serveFile(parts[2], true);
        } else if (first == u"status" && parts.size() == 2) {
            respond(parts[1].toInt(), "status page");
        } else if (path == u"/close-mid-body") {
            m_socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n");
            m_socket->write(QByteArray(1000, 'x'));
            m_socket->flush();
            m_socket->disconnectFromHost();
        } else if (first == u"stall" && (parts.size() == 2 || parts.size() == 3)) {
            const qint64 sent = parts[1].toLongLong();
            m_socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(qMax(qint64(1), 2 * sent))
                            + "\r\nConnection: close\r\n\r\n");
            m_socket->write(QByteArray(sent, 'x'));
        } else if (first == u"drip" && parts.size() == 2) {
            drip(parts[1].toInt());
        } else if (first == u"big" && parts.size() == 2) {
            big(parts[1].toLongLong());
        } else {
            served = false;
        }
        if (!served)
            respond(404, "not found");
    }

    void drip(int interval)
    {
        m_socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kDripLength)
                        + "\r\nConnection: close\r\n\r\n");
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            m_socket->write("x");
            if (++m_sent >= kDripLength) {
                timer->stop();
                closeWhenWritten();
            }
        });
        timer->start(qMax(1, interval));
    }

    void big(qint64 length)
    {
        m_length = length;
        m_socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length)
                        + "\r\nConnection: close\r\n\r\n");
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this] { writeMore(); });
        connect(m_socket, &QTcpSocket::disconnected, this,
                [this] { Print("SENT " + QByteArray::number(m_sent)); });
        writeMore();
    }

    // Writes on only as the client takes the data, so what was sent tells what it read.
    void writeMore()
    {
        if (m_socket->bytesToWrite() > kChunkSize)
            return;
        if (m_sent >= m_length) {
            if (m_socket->bytesToWrite() == 0)
                m_socket->disconnectFromHost();
            return;
        }
        const qint64 piece = qMin(kChunkSize, m_length - m_sent);
        m_socket->write(QByteArray(piece, 'x'));
        m_sent += piece;
    }

    QTcpSocket *m_socket;
    QByteArray m_head;
    bool m_answered = false;
    qint64 m_sent = 0;
    qint64 m_length = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype rootAt = arguments.indexOf(QStringLiteral("--root"));
    g_root = rootAt >= 0 ? arguments.value(rootAt + 1) : QDir::currentPath();

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fputs(qPrintable(QStringLiteral("cannot listen: %1\n").arg(server.errorString())), stderr);
        return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket *socket = server.nextPendingConnection())
            new Connection(socket);
    });
    Print("PORT " + QByteArray::number(server.serverPort()));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(std::chrono::minutes(10), &app, &QCoreApplication::quit);
    return app.exec();
}
