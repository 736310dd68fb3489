// The update transaction, and the rules that keep a downloaded file from running unchecked:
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
//   and the copy starts, so no one can swap the file between check and start. A program gets
//   its run parameters as an argument list, never through a shell; anything else is opened as a
//   document.
// - A readme file comes into the run's private folder under a name that stays inside it, and is
//   opened only when it is a document; the plain-text readme is shown, never opened.

#include "web/update/update_download.h"

#include "platform/core/file_save.h"
#include "platform/network/http_client.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/shell.h"
#include "web/core/update_manifest.h"
#include "web/update/download_progress.h"
#include "web/update/readme_window.h"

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

TUpdateDownload::TUpdateDownload(TUpdateRequest request, TUpdateClient &client, ExitHandler onExit)
    : m_request(std::move(request))
    , m_client(client)
    , m_onExit(std::move(onExit))
{
}

TUpdateDownload::~TUpdateDownload() = default;

TUpdateResult TUpdateDownload::GetUpdate()
{
    return Result(Update());
}

TUpdateResult TUpdateDownload::ShowReadMe(bool ask)
{
    return Result(ReadMe(ask));
}

TUpdateResult TUpdateDownload::DownloadUpdate(const QString &destination)
{
    return Result(Download(destination));
}

void TUpdateDownload::ShowCheckFailed(const QString &reason)
{
    ShowWarning(tr("Connection Error"),
                WithReason(tr("Could not retrieve version information from the Internet.\r"), reason));
}

TUpdateResult TUpdateDownload::Result(bool succeeded) const
{
    return {succeeded, m_error, m_downloadFileName};
}

TUpdateDownload::Signing TUpdateDownload::ReadSigning() const
{
    const UpdateManifest manifest{m_request.version, m_request.file, m_request.size, m_request.sha256,
                                  m_request.runParams};
    if (!VerifySignature(manifest.Text(), m_request.signature, m_request.publicKey))
        return {};
    const std::optional<qint64> size = ParseSignedSize(m_request.size);
    if (!size || *size <= 0 || !IsSha256Hex(m_request.sha256))
        return {Signing::Trust::Unusable, 0, {}};
    return {Signing::Trust::Signed, *size, QByteArray::fromHex(m_request.sha256.toLatin1())};
}

void TUpdateDownload::Progress(const QByteArray &piece)
{
    if (m_hash)
        m_hash->addData(piece);
    const qint64 received = m_http->RcvdCount();
    const qint64 size = m_http->ContentLength();
    if (m_progress)
        m_progress->Progress(received, size);
    emit OnDownloadProgress(received, size);
}

void TUpdateDownload::RequestDone()
{
    if (m_progress)
        m_progress->done(m_progress->Cancelled() ? QDialog::Rejected : QDialog::Accepted);
}

void TUpdateDownload::Abandon(const QString &reason)
{
    m_ended = true;
    m_error = reason;
    if (m_progress)
        m_progress->done(QDialog::Rejected);
    if (m_file) {
        m_http->setRcvdStream(nullptr);
        m_file.reset();
    }
}

TUpdateDownload::Outcome TUpdateDownload::DownloadFile(const QString &address, const QString &fileName,
                                                       const QString &title, qint64 limit,
                                                       const std::optional<Signing> &expected)
{
    m_error = QString();
    m_ended = false;
    m_http = &m_client.PrepareClient();
    THttpCli &http = *m_http;

    // Written beside its destination and put in place only once whole, so neither a failure nor
    // a cancel leaves part of a file or harms one already there.
    m_file = std::make_unique<QSaveFile>(fileName);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = tr("Can not create the file %1: %2").arg(QDir::toNativeSeparators(fileName), m_file->errorString());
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
    http.setIdleTimeout(m_request.stallTimeout);
    http.setMaxBodySize(limit);
    http.GetASync();

    m_progress = std::make_unique<TWebDlProgress>(m_request.font, title, [&http] { http.Abort(); });
    m_progress->exec();
    if (m_ended || !m_file)
        return Outcome::Failed;

    if (http.StatusCode() > 200)
        m_error = http.ReasonPhrase();
    if (!m_error->isEmpty())
        return Outcome::Failed;
    if (expected && (http.RcvdCount() != expected->size || m_hash->result() != expected->sha256))
        return Outcome::Refused;
    try {
        CommitSaveFile(*m_file);
    } catch (const EFileSave &error) {
        m_error = error.reason();
        return Outcome::Failed;
    }
    return Outcome::Kept;
}

bool TUpdateDownload::Download(const QString &destination)
{
    m_validated = false;
    const QString &address = m_request.downloadURL;
    QString fileName = destination;
    if (destination.endsWith(u'\\') || destination.endsWith(u'/')) {
        const QString name = SafeFileName(address);
        if (name.isEmpty()) {
            m_error = tr("The download address names no file");
            return false;
        }
        fileName += name;
    }
    m_downloadFileName = fileName;
    m_held = ReadSigning();
    if (m_held.trust == Signing::Trust::Unusable) {
        m_error = tr("The signed size or SHA-256 is not that of a program");
        return false;
    }
    const bool isSigned = m_held.trust == Signing::Trust::Signed;
    const Outcome outcome = DownloadFile(address, fileName, tr(kUpdateTitle),
                                         isSigned ? m_held.size : m_request.unsignedLimit,
                                         isSigned ? std::optional<Signing>(m_held) : std::nullopt);
    m_validated = outcome == Outcome::Kept && isSigned && m_request.newer;
    return outcome != Outcome::Failed;
}

bool TUpdateDownload::StartUpdate()
{
    // What starts is a copy in the run's private folder, checked once more against the signed
    // values: the downloaded file's folder may let others swap it between the check and the
    // start.
    if (!m_validated || !m_downloadFileName)
        return false;
    const QString copyPath = PrivateCopy(*m_downloadFileName, m_held.size);
    if (copyPath.isEmpty())
        return false;
    QFile copy(copyPath);
    QByteArray head;
    if (!copy.open(QIODevice::ReadOnly) || !HasContent(copy, m_held.size, m_held.sha256, head))
        return false;
    copy.close();

    if (!IsProgramContent(head))
        return Shell::open(QUrl::fromLocalFile(copyPath));
    if (!copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    return Shell::start(copyPath, QProcess::splitCommand(m_request.runParams));
}

bool TUpdateDownload::Update()
{
    if (!m_request.newer) {
        MessageBox::show({tr("No Update Found"), tr("There is no update available."),
                          MessageBox::Icon::Information, MessageBox::Buttons::Ok});
        return false;
    }
    // Refused before anything is fetched, the readme included.
    if (ReadSigning().trust == Signing::Trust::Unusable) {
        ShowWarning(tr("Error"), tr(kCanNotStart));
        return false;
    }
    const TWfiOptions options = m_request.options;
    if (options.testFlag(wfioDisplayReadMe))
        ReadMe(true);
    if (!AskYesNo(tr("Update Available"),
                  tr(kAvailableText).arg(m_request.currentVersion, m_request.version) + tr("Download the update?")))
        return false;

    const QString fileName = FileDialog::getSaveFileName(
        m_request.owner,
        {tr("Save Update As"),
         FileDialog::proposedPath(SafeFileName(m_request.downloadURL), QStandardPaths::DownloadLocation),
         tr("Application (*.EXE);;Zipped File (*.ZIP);;All Files (*)"), QStringLiteral("EXE")});
    if (fileName.isEmpty())
        return false;

    if (!Download(fileName)) {
        if (!m_ended)
            ShowWarning(tr("Download Error"),
                        WithReason(tr("Error occurred while downloading update.\r"), m_error.value_or(QString())));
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
    if (exit && m_onExit)
        m_onExit();
    return true;
}

bool TUpdateDownload::OpenReadMeFile()
{
    // Into a folder of this run that only this user can enter, under a name that stays in it.
    const QString &address = m_request.readMeExt;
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

bool TUpdateDownload::ReadMe(bool ask)
{
    if (m_request.readMe.isEmpty() && m_request.readMeExt.isEmpty())
        return false;
    if (ask
        && !AskYesNo(tr("Update Available"), tr(kAvailableText).arg(m_request.currentVersion, m_request.version)
                                                 + tr("Would you like to view the ReadMe file?")))
        return false;

    if (!m_request.readMeExt.isEmpty()) {
        if (OpenReadMeFile())
            return true;
        if (m_ended)
            return false;
        ShowWarning(tr("Error"), tr(kCanNotStart));
    }

    if (!m_request.readMe.isEmpty()) {
        if (const std::optional<QByteArray> text =
                m_client.FetchText(m_request.readMe, tr("Retrieving ReadMe..."), kMaxReadMeText))
            ShowModalNew<TReadMeWindow>(m_request.font, QString::fromUtf8(*text));
    }
    return true;
}
