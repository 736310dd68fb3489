#include "web/update/web_file_info.h"

#include "platform/core/exceptions.h"
#include "platform/network/http_client.h"
#include "platform/widgets/message_box.h"
#include "web/core/web_address.h"
#include "web/update/wait_window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QWidget>

#include <utility>

namespace {

const char *const kMissingHomeUrl =
    QT_TRANSLATE_NOOP("TWebFileInfo", "Can not retrieve version information\rbecause no home url was provided.");
const char *const kMissingTags =
    QT_TRANSLATE_NOOP("TWebFileInfo", "Can not retrieve version information\rbecause no tag information was provided.");
const char *const kExceptionText =
    QT_TRANSLATE_NOOP("TWebFileInfo", "Error retrieving update information.\rException: %1.");
const char *const kCheckingText = QT_TRANSLATE_NOOP("TWebFileInfo", "Checking For Update...");
const char *const kBusyText = QT_TRANSLATE_NOOP("TWebFileInfo", "HTTP component is busy");

void ShowException(const QString &message)
{
    MessageBox::show({TWebFileInfo::tr("Exception"), TWebFileInfo::tr(kExceptionText).arg(message),
                      MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
}

} // namespace

TWebFileInfo::TWebFileInfo(QObject *owner)
    : QObject(owner)
    , m_onExit([] { QCoreApplication::exit(0); })
{
}

TWebFileInfo::~TWebFileInfo()
{
    // The filter refers to this component; the handler behind it takes its place again.
    RemoveFilter();
}

void TWebFileInfo::setActive(bool active)
{
    if (!active)
        m_active = false;
}

void TWebFileInfo::setHomeURL(const QString &url)
{
    if (!IsWebAddress(url))
        return;
    m_active = false;
    m_homeURL = url;
}

QFont TWebFileInfo::UIFont()
{
    if (m_uiOwnerFont) {
        if (auto *form = qobject_cast<QWidget *>(parent()); form && form->isWindow())
            m_uiFont = form->font();
    }
    return m_uiFont;
}

void TWebFileInfo::setUIFont(const QFont &font)
{
    m_uiFont = font;
    m_uiOwnerFont = false;
}

bool TWebFileInfo::IsNewerVersion() const
{
    return VersionIsNewer(m_currentVersion, m_items.version, m_versionFormat);
}

void TWebFileInfo::ClearItems()
{
    m_items = {};
    m_productDate = QDate();
    m_defaultFileName.clear();
}

void TWebFileInfo::InstallFilter()
{
    TApplication *app = TApplication::instance();
    if (m_filterInstalled || !app)
        return;
    // The filter only forwards to a member, so that nothing of it is touched once it has
    // removed itself.
    m_savedHandler = app->setOnException(
        [this](QObject *sender, const std::exception &error) { ExceptionFilter(sender, error); });
    m_filterInstalled = true;
}

void TWebFileInfo::RemoveFilter()
{
    if (!m_filterInstalled)
        return;
    m_filterInstalled = false;
    if (TApplication *app = TApplication::instance())
        app->setOnException(std::move(m_savedHandler));
    m_savedHandler = nullptr;
}

void TWebFileInfo::ExceptionFilter(QObject *sender, const std::exception &error)
{
    const auto *httpError = dynamic_cast<const EHttpException *>(&error);
    if (!httpError) {
        if (m_savedHandler)
            m_savedHandler(sender, error);
        return;
    }
    // The operation under way ends here: its window closes, its request stops and its stream
    // goes.
    const QString message = httpError->message();
    m_lastError = message;
    m_awaiting = false;
    m_operationEnded = true;
    if (m_waitWindow)
        m_waitWindow->done(QDialog::Rejected);
    // A download that ends here is never put in place.
    if (m_download)
        m_download->Abandon(message);
    if (m_http) {
        m_http->setRcvdStream(nullptr);
        m_http->Abort();
        // Its request-done event is already queued; taking it now leaves the client idle for
        // the next operation.
        QCoreApplication::sendPostedEvents(m_http, QEvent::MetaCall);
    }
    m_rcvdStream.reset();
    RemoveFilter();
    ShowException(message);
}

void TWebFileInfo::RequestDone(int error)
{
    if (!m_awaiting)
        return;
    m_awaiting = false;
    if (error != 0)
        m_lastError = m_http->ReasonPhrase();
    else
        m_lastError.clear();
    if (m_waitWindow)
        m_waitWindow->done(QDialog::Accepted);
}

THttpCli &TWebFileInfo::PrepareClient()
{
    InstallFilter();
    if (!m_http) {
        m_http = new THttpCli(this);
        connect(m_http, &THttpCli::OnRequestDone, this, &TWebFileInfo::RequestDone);
    }
    if (m_proxyHost.isEmpty()) {
        m_http->setProxy(QString());
        m_http->setProxyPort(QStringLiteral("80"));
    } else {
        m_http->setProxy(m_proxyHost);
        m_http->setProxyPort(QString::number(m_proxyPort));
    }
    return *m_http;
}

bool TWebFileInfo::Fetch(const QString &address, const QDeadlineTimer &deadline, const QString &waitText,
                         qint64 maxSize)
{
    PrepareClient();
    m_rcvdStream = std::make_unique<QBuffer>();
    m_rcvdStream->open(QIODevice::ReadWrite);
    m_http->setRcvdStream(m_rcvdStream.get());
    m_lastError.clear();

    m_http->setURL(address);
    m_http->setDeadline(deadline);
    m_http->setIdleTimeout(0);
    m_http->setMaxBodySize(maxSize);
    m_http->GetASync();
    m_awaiting = true;

    // A check that follows the page's redirect tag keeps its window.
    if (!m_waitWindow)
        m_waitWindow = std::make_unique<TWaitWindow>(UIFont(), waitText);
    return m_waitWindow->exec() == QDialog::Accepted;
}

std::optional<QByteArray> TWebFileInfo::FetchText(const QString &address, const QString &waitText, qint64 maxSize)
{
    const auto ending = qScopeGuard([this] {
        m_waitWindow.reset();
        if (m_http)
            m_http->setRcvdStream(nullptr);
        m_rcvdStream.reset();
    });
    m_operationEnded = false;
    if (!Fetch(address, QDeadlineTimer(m_checkTimeout), waitText, maxSize))
        return std::nullopt;
    if (m_lastError.isEmpty() && m_http->StatusCode() > 200)
        m_lastError = m_http->ReasonPhrase();
    if (!m_lastError.isEmpty())
        return std::nullopt;
    return m_rcvdStream->data();
}

bool TWebFileInfo::GetInfo()
{
    if (m_active)
        return true;
    // Refused before anything is touched: the running check keeps its window and its stream.
    if (m_checking) {
        ShowException(tr(kBusyText));
        return false;
    }
    if (m_homeURL.isEmpty()) {
        MessageBox::show({tr("Missing Home URL"), tr(kMissingHomeUrl), MessageBox::Icon::Warning,
                          MessageBox::Buttons::Ok});
        return false;
    }
    if (m_infoTags.AllEmpty()) {
        MessageBox::show({tr("Missing Tag Information"), tr(kMissingTags), MessageBox::Icon::Warning,
                          MessageBox::Buttons::Ok});
        return false;
    }
    PrepareClient();
    m_checking = true;
    const auto ending = qScopeGuard([this] {
        m_checking = false;
        m_waitWindow.reset();
        if (m_http)
            m_http->setRcvdStream(nullptr);
        m_rcvdStream.reset();
    });
    const QDeadlineTimer deadline(m_checkTimeout);
    QStringList visited;
    QString address = m_items.redirectURL.isEmpty() ? m_homeURL : m_items.redirectURL;
    for (;;) {
        if (!Fetch(address, deadline, tr(kCheckingText), MaxPageBytes))
            return false;
        if (m_http->StatusCode() > 200) {
            m_lastError = m_http->ReasonPhrase();
            MessageBox::show({QCoreApplication::applicationName(), QString::number(m_http->StatusCode()),
                              MessageBox::Icon::None, MessageBox::Buttons::Ok});
        }
        ClearItems();
        bool succeeded = false;
        if (m_lastError.isEmpty()) {
            const QString page = QString::fromUtf8(m_rcvdStream->data());
            m_http->setRcvdStream(nullptr);
            m_rcvdStream.reset();
            m_items = ReadInfoItems(page, m_infoTags);
            if (!m_items.dateText.isEmpty() && m_dateFormat == TWfiDateFormat::wfidMonthDayYear)
                m_productDate = ConvertMonthDayYear(m_items.dateText);
            m_defaultFileName = m_items.downloadURL.mid(m_items.downloadURL.lastIndexOf(u'/') + 1);
            succeeded = true;
        }
        const QString redirect = m_items.redirectURL;
        if (redirect.isEmpty()) {
            m_active = succeeded;
            return succeeded;
        }

        // The page's own redirect tag: bounded, loop-checked and only to web addresses.
        visited.append(address);
        QString refusal;
        if (!IsWebAddress(redirect))
            refusal = tr("Redirection to an address that is not http or https");
        else if (visited.contains(redirect))
            refusal = tr("Redirection loop");
        else if (visited.size() > m_maxRedirects)
            refusal = tr("Too many redirections");
        if (!refusal.isEmpty()) {
            ClearItems();
            m_lastError = refusal;
            return false;
        }
        address = redirect;
    }
}

TUpdateRequest TWebFileInfo::UpdateRequest()
{
    return {
        .currentVersion = m_currentVersion,
        .version = m_items.version,
        .newer = IsNewerVersion(),
        .downloadURL = m_items.downloadURL,
        .file = m_defaultFileName,
        .size = m_items.size,
        .sha256 = m_items.sha256,
        .signature = m_items.signature,
        .runParams = m_items.runParams,
        .readMe = m_items.readMe,
        .readMeExt = m_items.readMeExt,
        .publicKey = m_publicKey,
        .unsignedLimit = m_unsignedLimit,
        .stallTimeout = m_downloadStallTimeout,
        .options = m_options,
        .font = UIFont(),
        .owner = qobject_cast<QWidget *>(parent()),
    };
}

bool TWebFileInfo::Transact(const std::function<TUpdateResult(TUpdateDownload &)> &step)
{
    TUpdateDownload download(UpdateRequest(), *this, m_onExit);
    connect(&download, &TUpdateDownload::OnDownloadProgress, this, &TWebFileInfo::OnDownloadProgress);
    // A transaction started from within another's window stands in front of it until it ends.
    TUpdateDownload *outer = std::exchange(m_download, &download);
    const auto ending = qScopeGuard([this, outer] { m_download = outer; });
    const TUpdateResult result = step(download);
    if (result.error)
        m_lastError = *result.error;
    if (result.downloadFileName)
        m_downloadFileName = *result.downloadFileName;
    return result.succeeded;
}

bool TWebFileInfo::GetUpdate()
{
    if (!GetInfo()) {
        if (!m_operationEnded)
            TUpdateDownload::ShowCheckFailed(m_lastError);
        return false;
    }
    return Transact([](TUpdateDownload &download) { return download.GetUpdate(); });
}

bool TWebFileInfo::ShowReadMe(bool ask)
{
    if (!m_active && !GetInfo())
        return false;
    return Transact([ask](TUpdateDownload &download) { return download.ShowReadMe(ask); });
}

bool TWebFileInfo::DownloadUpdate(const QString &destination)
{
    if (!m_active && !GetInfo())
        return false;
    return Transact([&destination](TUpdateDownload &download) { return download.DownloadUpdate(destination); });
}
