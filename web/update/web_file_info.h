#pragma once

#include "platform/widgets/application.h"
#include "web/core/info_date.h"
#include "web/core/info_items.h"
#include "web/core/version_compare.h"
#include "web/core/wfi_tags.h"
#include "web/update/update_download.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QBuffer;
class THttpCli;
class TWaitWindow;

// Learns over HTTP which version of the product is the newest, from the META HTTP-EQUIV tags
// of a version information page. A check waits for its request in a modal "Please Wait"
// window; while the component works, its exception filter stands in front of the
// application's handler.
//
// It also shows the new version's readme, downloads the update with a progress window and
// starts it, each through one TUpdateDownload handed the page's values and this component as
// its client; what is started must carry the maker's signature over the page's values.
class TWebFileInfo : public QObject, private TUpdateClient
{
    Q_OBJECT

public:
    explicit TWebFileInfo(QObject *owner = nullptr);
    ~TWebFileInfo() override;

    // True once the page has been fetched and read. Setting false makes the next operation
    // fetch again; setting true is ignored.
    bool Active() const { return m_active; }
    void setActive(bool active);

    const QString &CurrentVersion() const { return m_currentVersion; }
    void setCurrentVersion(const QString &version) { m_currentVersion = version; }
    TWfiDateFormat DateFormat() const { return m_dateFormat; }
    void setDateFormat(TWfiDateFormat format) { m_dateFormat = format; }
    // Taken only when it is an absolute http or https address with a host (IsWebAddress); makes
    // the component inactive. Any other value is ignored.
    const QString &HomeURL() const { return m_homeURL; }
    void setHomeURL(const QString &url);
    const TWfiTags &InfoTags() const { return m_infoTags; }
    void setInfoTags(const TWfiTags &tags) { m_infoTags = tags; }
    // The reason of the last failed request; empty after a successful one.
    const QString &LastError() const { return m_lastError; }
    // Always holds wfioDisplayUI.
    TWfiOptions Options() const { return m_options; }
    void setOptions(TWfiOptions options) { m_options = options | wfioDisplayUI; }
    const QString &ProxyHost() const { return m_proxyHost; }
    void setProxyHost(const QString &host) { m_proxyHost = host; }
    int ProxyPort() const { return m_proxyPort; }
    void setProxyPort(int port) { m_proxyPort = port; }
    // Follows the owner window's font while UIOwnerFont holds; setting it ends that.
    QFont UIFont();
    void setUIFont(const QFont &font);
    bool UIOwnerFont() const { return m_uiOwnerFont; }
    void setUIOwnerFont(bool ownerFont) { m_uiOwnerFont = ownerFont; }
    TWfiVersionFormat VersionFormat() const { return m_versionFormat; }
    void setVersionFormat(TWfiVersionFormat format) { m_versionFormat = format; }

    // Bounds of a check: its whole time and the redirections the page's own redirect tag may make.
    int CheckTimeout() const { return m_checkTimeout; }
    void setCheckTimeout(int milliseconds) { m_checkTimeout = milliseconds; }
    int MaxRedirects() const { return m_maxRedirects; }
    void setMaxRedirects(int count) { m_maxRedirects = count; }

    // The items of the page read last.
    const QString &DownloadURL() const { return m_items.downloadURL; }
    const QString &ProductName() const { return m_items.productName; }
    const QString &ProductAuthor() const { return m_items.author; }
    const QString &ProductAuthorEMail() const { return m_items.authorEMail; }
    // Null when the page gave no date or the format is wfidNone.
    QDate ProductDate() const { return m_productDate; }
    const QString &ProductDateStr() const { return m_items.dateText; }
    const QString &ProductReadMe() const { return m_items.readMe; }
    const QString &ProductReadMeExt() const { return m_items.readMeExt; }
    const QString &ProductVersion() const { return m_items.version; }
    const QString &RunParams() const { return m_items.runParams; }
    const QString &ProductSize() const { return m_items.size; }
    const QString &ProductSha256() const { return m_items.sha256; }
    const QString &ProductSignature() const { return m_items.signature; }
    // The last segment of DownloadURL, offered as the name of a download.
    const QString &DefaultFileName() const { return m_defaultFileName; }

    // Fetches and reads the page unless the component is active; true on success. A failing
    // date text is not caught here: it goes on to the application's handler.
    bool GetInfo();
    // Whether ProductVersion is newer than CurrentVersion by VersionFormat.
    bool IsNewerVersion() const;

    // The maker's Ed25519 public key (32 bytes) that the page's signature must verify against.
    const QByteArray &UpdatePublicKey() const { return m_publicKey; }
    void setUpdatePublicKey(const QByteArray &key) { m_publicKey = key; }
    // How far a download without a verified signature may grow; such a file is never started.
    qint64 UnsignedDownloadLimit() const { return m_unsignedLimit; }
    void setUnsignedDownloadLimit(qint64 bytes) { m_unsignedLimit = bytes; }
    // How long a file download may receive nothing before it fails.
    int DownloadStallTimeout() const { return m_downloadStallTimeout; }
    void setDownloadStallTimeout(int milliseconds) { m_downloadStallTimeout = milliseconds; }
    // Leaves the program's event loop once an update has started, without the main window's
    // close steps; by default QCoreApplication::exit().
    using ExitHandler = TUpdateDownload::ExitHandler;
    void setOnExitForUpdate(ExitHandler handler) { m_onExit = std::move(handler); }

    // The path the update was last downloaded to.
    const QString &DownloadFileName() const { return m_downloadFileName; }

    // The whole interactive update: readme, download question, save dialog, download, install
    // question and start. Only a file that has passed the signed checks is offered and started.
    bool GetUpdate();
    // Offers (when asked) and shows the readme: the downloaded document, or else the plain text.
    bool ShowReadMe(bool ask);
    // Downloads DownloadURL to `destination`; a destination ending in a separator is a folder.
    bool DownloadUpdate(const QString &destination);

signals:
    // For every piece of a downloaded body; fileSize is -1 when the server announced none.
    void OnDownloadProgress(qint64 bytesReceived, qint64 fileSize);

private:
    THttpCli &PrepareClient() override;

    void InstallFilter();
    void RemoveFilter();
    void ExceptionFilter(QObject *sender, const std::exception &error);
    void RequestDone(int error);
    // One GET into memory, waited for in the wait window; false when the filter ended it.
    bool Fetch(const QString &address, const QDeadlineTimer &deadline, const QString &waitText, qint64 maxSize);
    // A body fetched into memory within the check's time, or nothing when the fetch failed.
    std::optional<QByteArray> FetchText(const QString &address, const QString &waitText, qint64 maxSize) override;
    void ClearItems();
    // The values of the page read last and of the settings that one transaction works on.
    TUpdateRequest UpdateRequest();
    // Runs `step` of one transaction over the page read last and keeps what it leaves behind.
    bool Transact(const std::function<TUpdateResult(TUpdateDownload &)> &step);

    bool m_active = false;
    QString m_currentVersion;
    TWfiDateFormat m_dateFormat = TWfiDateFormat::wfidMonthDayYear;
    QString m_homeURL;
    TWfiTags m_infoTags;
    QString m_lastError;
    TWfiOptions m_options = wfioDisplayUI | wfioDisplayReadMe | wfioRunUpdate | wfioExitDuringUpdate;
    QString m_proxyHost;
    int m_proxyPort = 80;
    QFont m_uiFont;
    bool m_uiOwnerFont = true;
    TWfiVersionFormat m_versionFormat = TWfiVersionFormat::wfivBuildNumber;
    int m_checkTimeout = 30000;
    int m_maxRedirects = 10;
    // A version page is a few hundred bytes; anything past this is not one.
    static constexpr qint64 MaxPageBytes = 1024 * 1024;

    TWfiItems m_items;
    QDate m_productDate;
    QString m_defaultFileName;

    THttpCli *m_http = nullptr;
    std::unique_ptr<QBuffer> m_rcvdStream;
    std::unique_ptr<TWaitWindow> m_waitWindow;
    bool m_filterInstalled = false;
    TApplication::ExceptionHandler m_savedHandler;
    // A request of this component is under way and its end not yet handled.
    bool m_awaiting = false;
    // A check is running; a second one is refused.
    bool m_checking = false;
    // The exception filter ended the operation under way, which then shows nothing more.
    bool m_operationEnded = false;

    QByteArray m_publicKey;
    qint64 m_unsignedLimit = qint64(1) << 30;
    int m_downloadStallTimeout = 30000;
    ExitHandler m_onExit;
    QString m_downloadFileName;
    // The update transaction under way, which the exception filter ends.
    TUpdateDownload *m_download = nullptr;
};
