/*
 * Runs one GET at a time as a chain of replies, one for each redirection followed, and ends it
 * with a single queued event. GetASync clears the last result and checks the address, then
 * startRequest connects a reply whose signals bring headers, body pieces and the end. onFinished
 * either starts the next hop through followRedirect or calls finish. Timeouts, Abort and body
 * errors go through failRunning, which records the cause in m_ownError before aborting; the other
 * handlers test that field to stop work on a failed request.
 */
#include "platform/network/http_client.h"

#include "platform/core/exceptions.h"
#include "platform/core/file_save.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>

#include <utility>

namespace {

// Qt fills its read buffer without limit unless told; a bounded buffer keeps a large body in
// the socket until it is read here, so memory stays small whatever the server sends.
constexpr qint64 kReadBufferSize = 64 * 1024;

// What the client reports as its own failure.
constexpr int kOwnFailureStatus = 404;

// QUrl keeps the scheme in lower case, so "HTTP" passes too. The same test serves the first
// address and every redirection.
bool IsHttpUrl(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https")
        && !url.host().isEmpty();
}

bool IsRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Errors that stand for an HTTP status the server sent (Qt's content and server groups), as
// against failures of the transfer itself.
bool IsStatusError(QNetworkReply::NetworkError error)
{
    // A 404 page arrives as error 203 and a 500 as 401, so both count as answers. A connection
    // closed by the server is error 2 and does not.
    return error == QNetworkReply::NoError || (error >= 201 && error <= 299)
        || (error >= 401 && error <= 499);
}

QString ReasonOf(QNetworkReply *reply)
{
    switch (reply->error()) {
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("THttpCli", "Host not found");
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("THttpCli", "Connection refused");
    case QNetworkReply::RemoteHostClosedError:
        return QCoreApplication::translate("THttpCli", "Connection closed by the server");
    case QNetworkReply::TimeoutError:
        return QCoreApplication::translate("THttpCli", "Connection timed out");
    case QNetworkReply::OperationCanceledError:
        return QCoreApplication::translate("THttpCli", "Connection aborted on request");
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("THttpCli", "Secure connection failed");
    case QNetworkReply::ProxyConnectionRefusedError:
        return QCoreApplication::translate("THttpCli", "Proxy connection refused");
    case QNetworkReply::ProxyConnectionClosedError:
        return QCoreApplication::translate("THttpCli", "Proxy connection closed");
    case QNetworkReply::ProxyNotFoundError:
        return QCoreApplication::translate("THttpCli", "Proxy host not found");
    case QNetworkReply::ProxyTimeoutError:
        return QCoreApplication::translate("THttpCli", "Proxy timed out");
    // Less common failures keep Qt's own text.
    default: return reply->errorString();
    }
}

} // namespace

THttpCli::THttpCli(QObject *owner)
    : QObject(owner)
    , m_manager(new QNetworkAccessManager(this))
{
    m_deadlineTimer.setSingleShot(true);
    m_idleTimer.setSingleShot(true);
    // Both timers end the request in the same way; if the second fires as well, failRunning
    // ignores it.
    for (QTimer *timer : {&m_deadlineTimer, &m_idleTimer})
        connect(timer, &QTimer::timeout, this, [this] {
            failRunning(QNetworkReply::TimeoutError, QCoreApplication::translate("THttpCli", "Connection timed out"));
        });
}

THttpCli::~THttpCli()
{
    if (m_reply) {
        // abort makes the reply emit finished, which must not reach onFinished while this object
        // is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void THttpCli::GetASync()
{
    if (m_busy)
        throw EHttpException(QCoreApplication::translate("THttpCli", "HTTP component is busy"));
    // Set before the checks below, so that a bad address or a passed deadline also ends through
    // finish and its one event.
    m_busy = true;
    m_visited.clear();
    m_ownError = QNetworkReply::NoError;
    m_ownReason.clear();
    m_statusCode = 0;
    m_reasonPhrase.clear();
    m_rcvdCount = 0;
    m_contentLength = -1;

    // Only HTTP is spoken: Qt would read a file:// address without complaint.
    const QUrl url(m_url);
    if (!IsHttpUrl(url)) {
        finish(QNetworkReply::ProtocolUnknownError, kOwnFailureStatus,
               QCoreApplication::translate("THttpCli", "Invalid address"));
        return;
    }
    if (m_deadline.hasExpired()) {
        finish(QNetworkReply::TimeoutError, kOwnFailureStatus,
               QCoreApplication::translate("THttpCli", "Connection timed out"));
        return;
    }

    if (m_proxy.isEmpty()) {
        // Set explicitly, so that a proxy configured for the whole application is not used.
        m_manager->setProxy(QNetworkProxy::NoProxy);
    } else {
        bool ok = false;
        const ushort port = m_proxyPort.toUShort(&ok);
        // Port text that is no number or is above 65535, such as "70000", falls back to 80.
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, m_proxy, ok ? port : 80));
    }
    // Started once for each GetASync and not again in startRequest, so all redirections share the
    // same time.
    if (!m_deadline.isForever())
        m_deadlineTimer.start(std::chrono::milliseconds(m_deadline.remainingTime()));
    startRequest(url);
}

void THttpCli::restartIdleTimer()
{
    if (m_idleTimeout > 0)
        m_idleTimer.start(m_idleTimeout);
}

// Runs once for each hop. The counters start afresh, so that they describe the reply now arriving
// and not the redirection before it.
void THttpCli::startRequest(const QUrl &url)
{
    m_visited.append(url);
    m_statusCode = 0;
    m_rcvdCount = 0;
    m_contentLength = -1;

    QNetworkRequest request(url);
    // Redirections are followed here, so that they are bounded, loops are seen and every
    // target is checked to be an HTTP address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_manager->get(request);
    m_reply->setReadBufferSize(kReadBufferSize);
    restartIdleTimer();
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &THttpCli::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &THttpCli::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &THttpCli::onFinished);
}

void THttpCli::Abort()
{
    failRunning(QNetworkReply::OperationCanceledError,
                QCoreApplication::translate("THttpCli", "Connection aborted on request"));
}

// The first cause wins: a timeout after Abort changes nothing. Without a running reply the call
// does nothing.
void THttpCli::failRunning(QNetworkReply::NetworkError error, const QString &reason)
{
    if (!m_reply || m_ownError != QNetworkReply::NoError)
        return;
    // Recorded before the abort, which can run onFinished before it returns; onFinished then
    // reports this cause instead of Qt's cancellation.
    m_ownError = error;
    m_ownReason = reason;
    m_reply->abort();
}

// The status must be known before the body arrives, because bodyWanted decides by it.
void THttpCli::onMetaDataChanged()
{
    restartIdleTimer();
    m_statusCode = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_contentLength = length.isValid() ? length.toLongLong() : -1;
}

bool THttpCli::bodyWanted() const
{
    // Only a successful reply's body reaches the stream, so an error page or the body of a
    // redirection never lands in a file.
    return m_statusCode >= 200 && m_statusCode <= 299;
}

void THttpCli::onReadyRead()
{
    if (!m_reply || m_ownError != QNetworkReply::NoError)
        return;
    // Both conditions are tested again on each round, since a handler or a failure in the loop may
    // end the request.
    while (m_reply && m_ownError == QNetworkReply::NoError && m_reply->bytesAvailable() > 0) {
        const QByteArray piece = m_reply->read(kReadBufferSize);
        restartIdleTimer();
        // An unwanted body is still read and dropped; left in the bounded buffer, it would hold up
        // the end of the reply.
        if (!bodyWanted())
            continue;
        m_rcvdCount += piece.size();
        // The piece that passes the limit is neither reported nor written, but earlier ones
        // already are. With a limit of 100000 and pieces of 65536, the first is written and the
        // second, making 131072, fails the request. A body of exactly the limit is accepted.
        if (m_maxBodySize > 0 && m_rcvdCount > m_maxBodySize) {
            failRunning(QNetworkReply::UnknownContentError, QCoreApplication::translate("THttpCli", "Reply too large"));
            return;
        }
        emit OnDocData(piece);
        // A data handler may have aborted the request.
        if (m_ownError != QNetworkReply::NoError)
            return;
        // A short write (a full disk) fails the request, so no one takes part of a file as whole.
        if (m_rcvdStream && m_rcvdStream->write(piece) != piece.size()) {
            const auto *file = qobject_cast<const QFileDevice *>(m_rcvdStream);
            failRunning(QNetworkReply::UnknownContentError,
                        file ? FileErrorReason(*file) : m_rcvdStream->errorString());
            return;
        }
    }
}

void THttpCli::onFinished()
{
    // Takes what is still buffered, and must come before m_reply is cleared, as the reading goes
    // through it.
    onReadyRead();
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->disconnect(this);
    // Deleted later, because the reply is still emitting the signal that led here.
    reply->deleteLater();

    if (m_ownError != QNetworkReply::NoError) {
        finish(m_ownError, kOwnFailureStatus, m_ownReason);
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status alone is not enough: a connection lost halfway through a 200 reply has one too, and
    // must not pass for a complete body.
    if (!status.isValid() || !IsStatusError(reply->error())) {
        finish(reply->error(), kOwnFailureStatus, ReasonOf(reply));
        return;
    }
    const int code = status.toInt();
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (IsRedirectStatus(code) && !target.isEmpty()) {
        // The target may be relative: "b" sent for "/docs/a" becomes "/docs/b". A redirect status
        // without a target ends below as an ordinary answer.
        followRedirect(reply->url(), reply->url().resolved(target));
        return;
    }
    // Error 0 means only that the server answered, so a 404 or 500 from it ends here too.
    finish(0, code, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
}

void THttpCli::followRedirect(const QUrl &from, const QUrl &target)
{
    if (!IsHttpUrl(target)) {
        finish(QNetworkReply::InsecureRedirectError, kOwnFailureStatus,
               QCoreApplication::translate("THttpCli", "Redirection to an address that is not http or https"));
    } else if (from.scheme() == u"https" && target.scheme() == u"http") {
        finish(QNetworkReply::InsecureRedirectError, kOwnFailureStatus,
               QCoreApplication::translate("THttpCli", "Redirection from https to http"));
    } else if (m_visited.contains(target)) {
        finish(QNetworkReply::TooManyRedirectsError, kOwnFailureStatus,
               QCoreApplication::translate("THttpCli", "Redirection loop"));
    } else if (m_visited.size() > m_maxRedirects) {
        finish(QNetworkReply::TooManyRedirectsError, kOwnFailureStatus,
               QCoreApplication::translate("THttpCli", "Too many redirections"));
    } else {
        startRequest(target);
    }
}

void THttpCli::finish(int error, int statusCode, const QString &reason)
{
    m_deadlineTimer.stop();
    m_idleTimer.stop();
    m_statusCode = statusCode;
    m_reasonPhrase = reason;
    // Queued, so the caller of GetASync or Abort is never re-entered, and the client stays busy
    // until its one request-done event has gone out.
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            // Cleared before the signal, so that its handler may call GetASync again at once.
            m_busy = false;
            emit OnRequestDone(error);
        },
        Qt::QueuedConnection);
}
