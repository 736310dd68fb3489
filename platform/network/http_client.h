#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QIODevice;
class QNetworkAccessManager;

// An HTTP client for one GET at a time, on the user-interface thread, over
// QNetworkAccessManager. The body of a successful reply is appended to the receive stream piece
// by piece; every request ends in exactly one OnRequestDone, always delivered from the event
// loop, never from inside a call of this class. Handlers of its signals must not let exceptions
// escape (run them through RunGuarded).
class THttpCli : public QObject
{
    Q_OBJECT

public:
    explicit THttpCli(QObject *owner = nullptr);
    ~THttpCli() override;

    // The proxy host, empty for none, and its port as decimal text.
    void setProxy(const QString &host) { m_proxy = host; }
    void setProxyPort(const QString &port) { m_proxyPort = port; }

    // An absolute http or https address; anything else fails the request. Port 80 and the path
    // "/" stand in where the address has none.
    void setURL(const QString &url) { m_url = url; }

    // Not owned; may be null, when the body is only counted. A write to it that falls short
    // fails the request with the device's reason.
    void setRcvdStream(QIODevice *stream) { m_rcvdStream = stream; }

    // Server redirections followed before the request fails.
    void setMaxRedirects(int count) { m_maxRedirects = count; }
    // Body bytes accepted before the request fails; 0 accepts any length.
    void setMaxBodySize(qint64 bytes) { m_maxBodySize = bytes; }
    // The moment by which the whole request, redirections included, must have ended.
    void setDeadline(QDeadlineTimer deadline) { m_deadline = deadline; }
    // Milliseconds the request may go without receiving anything before it fails as timed out;
    // 0 waits as long as the deadline allows.
    void setIdleTimeout(int milliseconds) { m_idleTimeout = milliseconds; }

    // Starts the request and returns at once. Throws EHttpException while one is under way.
    void GetASync();
    // Ends the running request as failed with "Connection aborted on request".
    void Abort();
    bool Busy() const { return m_busy; }

    // After the request: the final reply's status and reason phrase; the client's own failures
    // read 404 with a reason of its own.
    int StatusCode() const { return m_statusCode; }
    const QString &ReasonPhrase() const { return m_reasonPhrase; }
    // Body bytes received so far, the current piece included.
    qint64 RcvdCount() const { return m_rcvdCount; }
    // The length the server announced for the body, -1 when it announced none.
    qint64 ContentLength() const { return m_contentLength; }

signals:
    // Each piece of the body, before it is written to the receive stream.
    void OnDocData(const QByteArray &piece);
    // 0 when the server answered, whatever its status; otherwise the network error that ended
    // the request.
    void OnRequestDone(int error);

private:
    void startRequest(const QUrl &url);
    void onMetaDataChanged();
    void onReadyRead();
    void onFinished();
    void followRedirect(const QUrl &from, const QUrl &target);
    // Aborts the running reply, reporting the reason given in place of Qt's.
    void failRunning(QNetworkReply::NetworkError error, const QString &reason);
    // At the start of a request and whenever something arrives.
    void restartIdleTimer();
    void finish(int error, int statusCode, const QString &reason);
    bool bodyWanted() const;

    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    QTimer m_deadlineTimer;
    QTimer m_idleTimer;

    QString m_proxy;
    QString m_proxyPort = QStringLiteral("80");
    QString m_url;
    QIODevice *m_rcvdStream = nullptr;
    int m_maxRedirects = 10;
    qint64 m_maxBodySize = 0;
    QDeadlineTimer m_deadline = QDeadlineTimer::Forever;
    int m_idleTimeout = 0;

    bool m_busy = false;
    QList<QUrl> m_visited;
    QNetworkReply::NetworkError m_ownError = QNetworkReply::NoError;
    QString m_ownReason;

    int m_statusCode = 0;
    QString m_reasonPhrase;
    qint64 m_rcvdCount = 0;
    qint64 m_contentLength = -1;
};
