// The update of TWebFileInfo, and the rules that keep a downloaded file from running unchecked:
//
// - The version page travels over plain HTTP, so only the Ed25519 signature over the update's
//   values (version, file name, size, SHA-256, run parameters) against the maker's key is
//   believed; an altered page can neither relabel an old file as new nor change its arguments.
// - A valid signature binds whatever it covers: a size or SHA-256 that no program can have
//   refuses the update before anything is fetched.
// - A signed download stops once it passes the signed size, an unsigned one at a ceiling; a
//   download that receives nothing for the stall time ends.
// - A download is written beside its destination, hashed as it is written, and put in place
//   only when whole and, when signed, of the signed length and SHA-256: a failure or a cancel
//   leaves nothing behind and harms no file already there; a write that falls short (a full
//   disk) fails the download.
// - Only a file that has passed is offered for installation, and only a signed, newer one; just
//   before it starts, it is copied into the run's private folder, the copy is checked once more
//   and the copy starts, so no one can swap the file between check and start. A program gets its run parameters
//   as an argument list, never through a shell; anything else is opened as a document.
// - A readme file comes into the run's private folder under a name that stays inside it, and is
//   opened only when it is a document; the plain-text readme is shown, never opened.

#include "web/update_download.h"

#include "platform/core/file_save.h"
#include "platform/network/http_client.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/shell.h"
#include "web/download_progress.h"
#include "web/readme_window.h"
#include "web/update_manifest.h"
#include "web/web_file_info.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace {

const char *const kCanNotStart = QT_TRANSLATE_NOOP("TUpdateDownload", "Can not start program.");
const char *const kAvailableText =
    QT_TRANSLATE_NOOP("TUpdateDownload", "Current version is %1.\rVersion %2 is available.\r");
const char *const kReadMeTitle = QT_TRANSLATE_NOOP("TUpdateDownload", "Downloading ReadMe");
const char *const kUpdateTitle = QT_TRANSLATE_NOOP("TUpdateDownload", "Downloading Update");

// A readme is a document, never a large one.
constexpr qint64 kMaxReadMeFile = 64 * 1024 * 1024;
constexpr qint64 kMaxReadMeText = 8 * 1024 * 1024;
constexpr qint64 kHashChunk = 64 * 1024;

void ShowWarning(const QString &title, const QString &text)
{
    MessageBox::show({title, text, MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
}

bool AskYesNo(const QString &title, const QString &text)
{
    return MessageBox::show({title, text, MessageBox::Icon::Question, MessageBox::Buttons::YesNo})
        == MessageBox::Answer::Yes;
}

QString WithReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text + QCoreApplication::translate("TUpdateDownload", "Error unknown.")
                            : text + QCoreApplication::translate("TUpdateDownload", "Error: \"%1.\"").arg(reason);
}

QByteArray FileHead(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kContentHeadSize) : QByteArray();
}

// Readme files are opened by another program after the call that fetched them has returned, so
// their folder lives for the run: only this user may enter it (mode 0700), and it goes at exit.
// The update starts from a copy in it, where no one else can swap the file after its check.
QTemporaryDir &PrivateFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// Whether the file holds exactly `size` bytes of the SHA-256 `sha256`; its first bytes go to
// `head`.
bool HasContent(QFile &file, qint64 size, const QByteArray &sha256, QByteArray &head)
{
    if (file.size() != size)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    head = file.peek(kContentHeadSize);
    for (qint64 left = size; left > 0;) {
        const QByteArray chunk = file.read(qMin(left, kHashChunk));
        if (chunk.isEmpty())
            return false;
        hash.addData(chunk);
        left -= chunk.size();
    }
    return file.atEnd() && hash.result() == sha256;
}

// Copies `size` bytes of the downloaded file into the run's private folder, under its own name,
// readable and writable by this user alone. The copy's path, or an empty text.
QString PrivateCopy(const QString &path, qint64 size)
{
    QTemporaryDir &folder = PrivateFolder();
    QFile source(path);
    if (!folder.isValid() || QFileInfo(path).isSymLink() || !source.open(QIODevice::ReadOnly)
        || source.size() != size)
        return {};
    // Readme files never have a name that starts with a dot.
    const QString updates = folder.filePath(QStringLiteral(".update"));
    if (!QDir(updates).removeRecursively()
        || !QDir().mkdir(updates, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    const QString copyPath = QDir(updates).filePath(QFileInfo(path).fileName());
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || !copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    for (qint64 left = size; left > 0;) {
        const QByteArray chunk = source.read(qMin(left, kHashChunk));
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size())
            return {};
        left -= chunk.size();
    }
    if (!copy.flush() || copy.error() != QFileDevice::NoError)
        return {};
    return copyPath;
}

bool IsSafeDocument(const QString &path)
{
    const QFileInfo info(path);
    constexpr QFileDevice::Permissions executable =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return info.isFile() && !info.isSymLink() && !(info.permissions() & executable)
        && IsDocumentContent(info.fileName(), FileHead(path));
}

} // namespace

TUpdateDownload::TUpdateDownload(TWebFileInfo &info)
    : m_info(info)
    , m_outer(std::exchange(info.m_download, this))
{
}

TUpdateDownload::~TUpdateDownload()
{
    m_info.m_download = m_outer;
}

TUpdateDownload::Signing TUpdateDownload::ReadSigning() const
{
    const UpdateManifest manifest{m_info.ProductVersion(), m_info.DefaultFileName(), m_info.ProductSize(),
                                  m_info.ProductSha256(), m_info.RunParams()};
    if (!VerifySignature(manifest.Text(), m_info.ProductSignature(), m_info.UpdatePublicKey()))
        return {};
    const std::optional<qint64> size = ParseSignedSize(m_info.ProductSize());
    if (!size || *size <= 0 || !IsSha256Hex(m_info.ProductSha256()))
        return {Signing::Trust::Unusable, 0, {}};
    return {Signing::Trust::Signed, *size, QByteArray::fromHex(m_info.ProductSha256().toLatin1())};
}

void TUpdateDownload::Progress(const QByteArray &piece)
{
    if (m_hash)
        m_hash->addData(piece);
    const qint64 received = m_info.m_http->RcvdCount();
    const qint64 size = m_info.m_http->ContentLength();
    if (m_progress)
        m_progress->Progress(received, size);
    emit m_info.OnDownloadProgress(received, size);
}

void TUpdateDownload::RequestDone()
{
    if (m_progress)
        m_progress->done(m_progress->Cancelled() ? QDialog::Rejected : QDialog::Accepted);
}

void TUpdateDownload::Abandon()
{
    if (m_progress)
        m_progress->done(QDialog::Rejected);
    if (m_file) {
        m_info.m_http->setRcvdStream(nullptr);
        m_file.reset();
    }
}

TUpdateDownload::Outcome TUpdateDownload::DownloadFile(const QString &address, const QString &fileName,
                                                       const QString &title, qint64 limit,
                                                       const std::optional<Signing> &expected)
{
    m_info.m_lastError.clear();
    m_info.m_operationEnded = false;
    m_info.PrepareClient();
    THttpCli &http = *m_info.m_http;

    // Written beside its destination and put in place only once whole, so neither a failure nor
    // a cancel leaves part of a file or harms one already there.
    m_file = std::make_unique<QSaveFile>(fileName);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_info.m_lastError = tr("Can not create the file %1: %2")
                                 .arg(QDir::toNativeSeparators(fileName), m_file->errorString());
        m_file.reset();
        return Outcome::Failed;
    }
    m_hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    const QMetaObject::Connection data = connect(&http, &THttpCli::OnDocData, this, [this](const QByteArray &piece) {
        RunGuarded(this, [this, &piece] { Progress(piece); });
    });
    const QMetaObject::Connection done = connect(&http, &THttpCli::OnRequestDone, this, [this] { RequestDone(); });
    const auto ending = qScopeGuard([this, &http, data, done] {
        disconnect(data);
        disconnect(done);
        http.setRcvdStream(nullptr);
        m_progress.reset();
        m_file.reset();
        m_hash.reset();
    });

    http.setRcvdStream(m_file.get());
    http.setURL(address);
    // However long a large file takes, a transfer that stops ends.
    http.setDeadline(QDeadlineTimer(QDeadlineTimer::Forever));
    http.setIdleTimeout(m_info.DownloadStallTimeout());
    http.setMaxBodySize(limit);
    http.GetASync();

    m_progress = std::make_unique<TWebDlProgress>(m_info.UIFont(), title, [&http] { http.Abort(); });
    m_progress->exec();
    if (m_info.m_operationEnded || !m_file)
        return Outcome::Failed;

    if (http.StatusCode() > 200)
        m_info.m_lastError = http.ReasonPhrase();
    if (!m_info.m_lastError.isEmpty())
        return Outcome::Failed;
    if (expected && (http.RcvdCount() != expected->size || m_hash->result() != expected->sha256))
        return Outcome::Refused;
    try {
        CommitSaveFile(*m_file);
    } catch (const EFileSave &error) {
        m_info.m_lastError = error.reason();
        return Outcome::Failed;
    }
    return Outcome::Kept;
}

bool TUpdateDownload::DownloadUpdate(const QString &destination)
{
    if (!m_info.Active() && !m_info.GetInfo())
        return false;
    m_validated = false;
    const QString &address = m_info.DownloadURL();
    if (destination.endsWith(u'\\') || destination.endsWith(u'/')) {
        const QString name = SafeFileName(address);
        if (name.isEmpty()) {
            m_info.m_lastError = tr("The download address names no file");
            return false;
        }
        m_info.m_downloadFileName = destination + name;
    } else {
        m_info.m_downloadFileName = destination;
    }
    m_held = ReadSigning();
    if (m_held.trust == Signing::Trust::Unusable) {
        m_info.m_lastError = tr("The signed size or SHA-256 is not that of a program");
        return false;
    }
    const bool isSigned = m_held.trust == Signing::Trust::Signed;
    const Outcome outcome =
        DownloadFile(address, m_info.m_downloadFileName, tr(kUpdateTitle),
                     isSigned ? m_held.size : m_info.UnsignedDownloadLimit(),
                     isSigned ? std::optional<Signing>(m_held) : std::nullopt);
    m_validated = outcome == Outcome::Kept && isSigned && m_info.IsNewerVersion();
    return outcome != Outcome::Failed;
}

bool TUpdateDownload::StartUpdate()
{
    // What starts is a copy in the run's private folder, checked against the page's signed
    // values as they are now: the downloaded file's folder may let others swap it between the
    // check and the start.
    const Signing now = ReadSigning();
    if (!m_validated || now.trust != Signing::Trust::Signed || now.size != m_held.size
        || now.sha256 != m_held.sha256 || !m_info.IsNewerVersion())
        return false;
    const QString copyPath = PrivateCopy(m_info.DownloadFileName(), now.size);
    if (copyPath.isEmpty())
        return false;
    QFile copy(copyPath);
    QByteArray head;
    if (!copy.open(QIODevice::ReadOnly) || !HasContent(copy, now.size, now.sha256, head))
        return false;
    copy.close();

    if (!IsProgramContent(head))
        return Shell::open(QUrl::fromLocalFile(copyPath));
    if (!copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    return Shell::start(copyPath, QProcess::splitCommand(m_info.RunParams()));
}

bool TUpdateDownload::GetUpdate()
{
    if (!m_info.GetInfo()) {
        if (!m_info.m_operationEnded)
            ShowWarning(tr("Connection Error"),
                        WithReason(tr("Could not retrieve version information from the Internet.\r"),
                                   m_info.LastError()));
        return false;
    }
    if (!m_info.IsNewerVersion()) {
        MessageBox::show({tr("No Update Found"), tr("There is no update available."),
                          MessageBox::Icon::Information, MessageBox::Buttons::Ok});
        return false;
    }
    // Refused before anything is fetched, the readme included.
    if (ReadSigning().trust == Signing::Trust::Unusable) {
        ShowWarning(tr("Error"), tr(kCanNotStart));
        return false;
    }
    const TWfiOptions options = m_info.Options();
    if (options.testFlag(wfioDisplayReadMe))
        ShowReadMe(true);
    if (!AskYesNo(tr("Update Available"),
                  tr(kAvailableText).arg(m_info.CurrentVersion(), m_info.ProductVersion())
                      + tr("Download the update?")))
        return false;

    const QString fileName = FileDialog::getSaveFileName(
        qobject_cast<QWidget *>(m_info.parent()),
        {tr("Save Update As"),
         FileDialog::proposedPath(SafeFileName(m_info.DownloadURL()), QStandardPaths::DownloadLocation),
         tr("Application (*.EXE);;Zipped File (*.ZIP);;All Files (*)"), QStringLiteral("EXE")});
    if (fileName.isEmpty())
        return false;

    if (!DownloadUpdate(fileName)) {
        if (!m_info.m_operationEnded)
            ShowWarning(tr("Download Error"),
                        WithReason(tr("Error occurred while downloading update.\r"), m_info.LastError()));
        return false;
    }
    if (!options.testFlag(wfioRunUpdate))
        return true;
    // Only a file that has passed is offered, so no one is asked to install what then fails.
    if (!m_validated) {
        ShowWarning(tr("Error"), tr(kCanNotStart));
        return true;
    }
    const bool exit = options.testFlag(wfioExitDuringUpdate);
    const QString question = exit ? tr("Do you want to install the update now?\rThis will close %1.")
                                        .arg(QCoreApplication::applicationName())
                                  : tr("Do you want to install the update now?");
    if (!AskYesNo(tr("Install Update"), question))
        return true;
    if (!StartUpdate()) {
        ShowWarning(tr("Error"), tr(kCanNotStart));
        return true;
    }
    if (exit && m_info.m_onExit)
        m_info.m_onExit();
    return true;
}

bool TUpdateDownload::OpenReadMeFile()
{
    // Into a folder of this run that only this user can enter, under a name that stays in it.
    const QString address = m_info.ProductReadMeExt();
    const QString name = SafeFileName(address);
    QTemporaryDir &folder = PrivateFolder();
    if (!folder.isValid() || name.isEmpty())
        return false;
    const QString path = folder.filePath(name);
    if (DownloadFile(address, path, tr(kReadMeTitle), kMaxReadMeFile, std::nullopt) != Outcome::Kept)
        return false;
    if (!IsSafeDocument(path)) {
        QFile::remove(path);
        return false;
    }
    return Shell::open(QUrl::fromLocalFile(path));
}

bool TUpdateDownload::ShowReadMe(bool ask)
{
    if (!m_info.Active() && !m_info.GetInfo())
        return false;
    if (m_info.ProductReadMe().isEmpty() && m_info.ProductReadMeExt().isEmpty())
        return false;
    if (ask
        && !AskYesNo(tr("Update Available"),
                     tr(kAvailableText).arg(m_info.CurrentVersion(), m_info.ProductVersion())
                         + tr("Would you like to view the ReadMe file?")))
        return false;

    if (!m_info.ProductReadMeExt().isEmpty()) {
        if (OpenReadMeFile())
            return true;
        if (m_info.m_operationEnded)
            return false;
        ShowWarning(tr("Error"), tr(kCanNotStart));
    }

    if (!m_info.ProductReadMe().isEmpty()) {
        if (const std::optional<QByteArray> text =
                m_info.FetchText(m_info.ProductReadMe(), tr("Retrieving ReadMe..."), kMaxReadMeText))
            ShowModalNew<TReadMeWindow>(m_info.UIFont(), QString::fromUtf8(*text));
    }
    return true;
}
