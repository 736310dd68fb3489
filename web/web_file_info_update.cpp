// The update operations of TWebFileInfo: the readme, the download with its progress window, the
// checks of what was downloaded, and the start.

#include "web/web_file_info.h"

#include "platform/event_guard.h"
#include "platform/file_dialog.h"
#include "platform/http_client.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/shell.h"
#include "web/download_progress.h"
#include "web/readme_window.h"
#include "web/update_manifest.h"
#include "web/wait_window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

const QString kCanNotStart = QStringLiteral("Can not start program.");
const QString kAvailableText = QStringLiteral("Current version is %1.\rVersion %2 is available.\r");
const QString kReadMeTitle = QStringLiteral("Downloading ReadMe");
const QString kUpdateTitle = QStringLiteral("Downloading Update");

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
    return reason.isEmpty() ? text + QStringLiteral("Error unknown.")
                            : text + QStringLiteral("Error: \"%1.\"").arg(reason);
}

QByteArray FileHead(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty head, and the check of its content decides on
    // that.
    return file.open(QIODevice::ReadOnly) ? file.read(kContentHeadSize) : QByteArray();
}

} // namespace

bool TWebFileInfo::SignatureVerifies() const
{
    // The signed text is rebuilt from the page's values, so a change to any of these five makes
    // the check fail. The download address itself is not covered, only its last segment by way of
    // m_defaultFileName.
    const UpdateManifest manifest{m_productVersion, m_defaultFileName, m_productSize, m_productSha256, m_runParams};
    return VerifySignature(manifest.Text(), m_productSignature, m_publicKey);
}

std::optional<TWebFileInfo::SignedUpdate> TWebFileInfo::SignedValues() const
{
    // This tests only the form of the values, not the signature; VerifiedUpdate joins the two. The
    // hash is turned from hex into 32 raw bytes, the form in which QCryptographicHash gives its
    // result.
    const std::optional<qint64> size = ParseSignedSize(m_productSize);
    if (!size || *size <= 0 || !IsSha256Hex(m_productSha256))
        return std::nullopt;
    return SignedUpdate{*size, QByteArray::fromHex(m_productSha256.toLatin1())};
}

std::optional<TWebFileInfo::SignedUpdate> TWebFileInfo::VerifiedUpdate() const
{
    // A valid signature is not enough: the version must also be newer than the current one, so an
    // older signed release yields nothing here.
    if (!SignatureVerifies() || !IsNewerVersion())
        return std::nullopt;
    return SignedValues();
}

void TWebFileInfo::DownloadProgress(const QByteArray &piece)
{
    // Hashing each piece as it arrives gives the digest at the end of the transfer without reading
    // the file again.
    if (m_downloadHash)
        m_downloadHash->addData(piece);
    const qint64 received = m_http->RcvdCount();
    const qint64 size = m_http->ContentLength();
    if (m_progress)
        m_progress->Progress(received, size);
    emit OnDownloadProgress(received, size);
}

bool TWebFileInfo::DownloadFile(const QString &address, const QString &fileName, const QString &title,
                                qint64 limit, const std::optional<SignedUpdate> &expected)
{
    m_lastError.clear();
    m_operationEnded = false;
    // Set only after a successful commit, this is how the caller learns whether a file really
    // stands at the destination.
    m_downloadKept = false;
    PrepareClient();

    // Written beside its destination and put in place only once whole, so neither a failure nor
    // a cancel leaves part of a file or harms one already there.
    m_downloadFile = std::make_unique<QSaveFile>(fileName);
    if (!m_downloadFile->open(QIODevice::WriteOnly)) {
        m_lastError = QStringLiteral("Can not create the file %1: %2")
                          .arg(QDir::toNativeSeparators(fileName), m_downloadFile->errorString());
        m_downloadFile.reset();
        return false;
    }
    m_downloadHash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    // The client outlives this download, so the connection is kept in order to be cut at the end;
    // otherwise the bodies of later requests would also be counted as download progress.
    const QMetaObject::Connection progress = connect(m_http, &THttpCli::OnDocData, this, [this](const QByteArray &piece) {
        RunGuarded(this, [this, &piece] { DownloadProgress(piece); });
    });
    const auto ending = qScopeGuard([this, progress] {
        disconnect(progress);
        // The client lets go of the stream before the file object is destroyed. A QSaveFile
        // destroyed without commit discards what was written and leaves the destination as it was.
        m_http->setRcvdStream(nullptr);
        m_progress.reset();
        m_downloadFile.reset();
        m_downloadHash.reset();
    });

    m_http->setRcvdStream(m_downloadFile.get());
    m_http->setURL(address);
    // A large file may take any length of time, so there is no overall deadline; only a stretch
    // without data, 30000 ms by default, ends the transfer.
    m_http->setDeadline(QDeadlineTimer(QDeadlineTimer::Forever));
    m_http->setIdleTimeout(m_downloadStallTimeout);
    m_http->setMaxBodySize(limit);
    m_http->GetASync();
    m_awaiting = true;

    m_progress = std::make_unique<TWebDlProgress>(UIFont(), title, [this] { m_http->Abort(); });
    m_progress->exec();
    // The exception filter can end the operation while the progress window runs, so this is tested
    // before the file and the request are looked at.
    if (m_operationEnded || !m_downloadFile)
        return false;

    // The body of an error page goes into the temporary file like any other, so the status has to
    // be tested before the commit.
    if (m_lastError.isEmpty() && m_http->StatusCode() > 200)
        m_lastError = m_http->ReasonPhrase();
    if (!m_lastError.isEmpty())
        return false;
    // The transfer worked but brought something other than what was signed. The result is true
    // with m_downloadKept still false, and the uncommitted file is dropped, so a caller must read
    // both.
    if (expected
        && (m_http->RcvdCount() != expected->size || m_downloadHash->result() != expected->sha256))
        return true;
    // The commit moves the temporary file over the destination; until then a file already there is
    // untouched.
    if (!m_downloadFile->commit()) {
        m_lastError = m_downloadFile->errorString();
        return false;
    }
    m_downloadKept = true;
    return true;
}

bool TWebFileInfo::DownloadUpdate(const QString &destination)
{
    if (!m_active && !GetInfo())
        return false;
    // Dropped before any early return, so the mark of an earlier download cannot let StartUpdate
    // go on after this one fails.
    m_updateValidated = false;
    if (destination.endsWith(u'\\') || destination.endsWith(u'/')) {
        // The destination names only a folder, so the name has to come from the address; without
        // one there is no path to write to.
        const QString name = SafeFileName(m_downloadURL);
        if (name.isEmpty()) {
            m_lastError = QStringLiteral("The download address names no file");
            return false;
        }
        m_downloadFileName = destination + name;
    } else {
        m_downloadFileName = destination;
    }
    // A valid signature binds whatever it covers: values no program can have refuse the update.
    if (SignatureVerifies() && !SignedValues()) {
        m_lastError = QStringLiteral("The signed size or SHA-256 is not that of a program");
        return false;
    }
    const std::optional<SignedUpdate> signedUpdate = VerifiedUpdate();
    // A verified update may not grow past its signed size. Without one the download still goes
    // ahead, up to m_unsignedLimit, by default 1 << 30 = 1073741824 bytes, but it is never marked
    // as validated.
    const bool downloaded = DownloadFile(m_downloadURL, m_downloadFileName, kUpdateTitle,
                                         signedUpdate ? signedUpdate->size : m_unsignedLimit, signedUpdate);
    m_updateValidated = downloaded && signedUpdate && m_downloadKept;
    return downloaded;
}

bool TWebFileInfo::StartUpdate()
{
    // The file on disk is what starts, so it is checked once more just before.
    const std::optional<SignedUpdate> signedUpdate = VerifiedUpdate();
    // The page's values are verified anew because another check may have replaced them since the
    // download; the mark alone speaks only for the values of that time.
    if (!m_updateValidated || !signedUpdate)
        return false;
    QFile file(m_downloadFileName);
    // A symbolic link is refused, so what is checked is the file at this very path. The size test
    // is cheap and spares hashing a file that cannot match.
    if (QFileInfo(m_downloadFileName).isSymLink() || !file.open(QIODevice::ReadOnly)
        || file.size() != signedUpdate->size)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // peek leaves the read position at 0, so the loop below still hashes these first bytes.
    const QByteArray head = file.peek(kContentHeadSize);
    // Reading in pieces keeps a large file out of memory: 150000 bytes go as 65536, 65536 and
    // 18928. An empty piece means a read error or a file that has become shorter, and without the
    // return the loop would never end.
    for (qint64 left = signedUpdate->size; left > 0;) {
        const QByteArray chunk = file.read(qMin(left, kHashChunk));
        if (chunk.isEmpty())
            return false;
        hash.addData(chunk);
        left -= chunk.size();
    }
    if (hash.result() != signedUpdate->sha256)
        return false;
    file.close();

    // Content not recognised as a program is opened with whatever the desktop has for it, and the
    // run parameters are then unused.
    if (!IsProgramContent(head))
        return Shell::open(QUrl::fromLocalFile(m_downloadFileName));
    // A freshly written file has no execute permission on Unix systems; the two rights are added
    // to those it already has.
    if (!file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner))
        return false;
    // splitCommand parts the text at spaces and keeps quoted pieces whole, so /a "b c" gives two
    // arguments.
    return Shell::start(m_downloadFileName, QProcess::splitCommand(m_runParams));
}

bool TWebFileInfo::GetUpdate()
{
    if (!GetInfo()) {
        // When the exception filter ended the operation it has already shown its message, so a
        // second box is left out.
        if (!m_operationEnded)
            ShowWarning(QStringLiteral("Connection Error"),
                        WithReason(QStringLiteral("Could not retrieve version information from the Internet.\r"),
                                   m_lastError));
        return false;
    }
    if (!IsNewerVersion()) {
        MessageBox::show({QStringLiteral("No Update Found"), QStringLiteral("There is no update available."),
                          MessageBox::Icon::Information, MessageBox::Buttons::Ok});
        return false;
    }
    // Refused before anything is fetched, the readme included.
    if (SignatureVerifies() && !SignedValues()) {
        ShowWarning(QStringLiteral("Error"), kCanNotStart);
        return false;
    }
    // The result is not used: declining the readme, or failing to show it, does not stop the
    // update.
    if (m_options.testFlag(wfioDisplayReadMe))
        ShowReadMe(true);
    if (!AskYesNo(QStringLiteral("Update Available"),
                  kAvailableText.arg(m_currentVersion, m_productVersion) + QStringLiteral("Download the update?")))
        return false;

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString fileName = FileDialog::getSaveFileName(
        qobject_cast<QWidget *>(parent()),
        {QStringLiteral("Save Update As"), QDir(folder).filePath(SafeFileName(m_downloadURL)),
         QStringLiteral("Application (*.EXE);;Zipped File (*.ZIP);;All Files (*)"), QStringLiteral("EXE")});
    // An empty name means that the user cancelled the dialog.
    if (fileName.isEmpty())
        return false;

    if (!DownloadUpdate(fileName)) {
        if (!m_operationEnded)
            ShowWarning(QStringLiteral("Download Error"),
                        WithReason(QStringLiteral("Error occurred while downloading update.\r"), m_lastError));
        return false;
    }
    // From here on the result is true even when nothing is started: it reports the finished
    // transfer, not an installed update.
    if (!m_options.testFlag(wfioRunUpdate))
        return true;
    // Only a file that has passed is offered, so no one is asked to install what then fails.
    if (!m_updateValidated) {
        ShowWarning(QStringLiteral("Error"), kCanNotStart);
        return true;
    }
    const bool exit = m_options.testFlag(wfioExitDuringUpdate);
    const QString question = exit ? QStringLiteral("Do you want to install the update now?\rThis will close %1.")
                                        .arg(QCoreApplication::applicationName())
                                  : QStringLiteral("Do you want to install the update now?");
    if (!AskYesNo(QStringLiteral("Install Update"), question))
        return true;
    if (!StartUpdate()) {
        ShowWarning(QStringLiteral("Error"), kCanNotStart);
        return true;
    }
    // Called only after a successful start, so a failed one leaves the program running.
    if (exit && m_onExit)
        m_onExit();
    return true;
}

bool TWebFileInfo::IsSafeDocument(const QString &path)
{
    const QFileInfo info(path);
    // One of these execute permissions, whether for owner, current user, group or others, is
    // enough to refuse the file.
    constexpr QFileDevice::Permissions executable =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return info.isFile() && !info.isSymLink() && !(info.permissions() & executable)
        && IsDocumentContent(info.fileName(), FileHead(path));
}

std::optional<QByteArray> TWebFileInfo::FetchReadMeText()
{
    const auto ending = qScopeGuard([this] {
        m_waitWindow.reset();
        if (m_http)
            m_http->setRcvdStream(nullptr);
        m_rcvdStream.reset();
    });
    m_operationEnded = false;
    // The text gets a deadline of its own with the full check timeout, not what the version check
    // left over.
    if (!Fetch(m_productReadMe, QDeadlineTimer(m_checkTimeout), QStringLiteral("Retrieving ReadMe..."),
               kMaxReadMeText))
        return std::nullopt;
    if (m_lastError.isEmpty() && m_http->StatusCode() > 200)
        m_lastError = m_http->ReasonPhrase();
    if (!m_lastError.isEmpty())
        return std::nullopt;
    return m_rcvdStream->data();
}

bool TWebFileInfo::ShowReadMe(bool ask)
{
    if (!m_active && !GetInfo())
        return false;
    // With neither form of readme on the page there is nothing to offer, so the user is not asked.
    if (m_productReadMe.isEmpty() && m_productReadMeExt.isEmpty())
        return false;
    if (ask
        && !AskYesNo(QStringLiteral("Update Available"), kAvailableText.arg(m_currentVersion, m_productVersion)
                                                              + QStringLiteral("Would you like to view the ReadMe file?")))
        return false;

    if (!m_productReadMeExt.isEmpty()) {
        // Into a folder of this run that only this user can enter, under a name that stays in it.
        if (!m_readMeDir)
            m_readMeDir = std::make_unique<QTemporaryDir>();
        const QString name = SafeFileName(m_productReadMeExt);
        bool opened = false;
        // The folder is invalid when it could not be created; the download is then skipped and the
        // warning below appears. It is held by a member, not a local, so the document still exists
        // while another program shows it.
        if (m_readMeDir->isValid() && !name.isEmpty()) {
            const QString path = m_readMeDir->filePath(name);
            // No size or hash is expected here, so true means the file was kept. The signature
            // does not cover it, which is why its name, permissions and content are judged before
            // it is opened.
            if (DownloadFile(m_productReadMeExt, path, kReadMeTitle, kMaxReadMeFile, std::nullopt)) {
                if (IsSafeDocument(path))
                    opened = Shell::open(QUrl::fromLocalFile(path));
                else
                    QFile::remove(path);
            }
        }
        if (opened)
            return true;
        // After a failed document the plain text below is still tried, except when the exception
        // filter ended the operation.
        if (m_operationEnded)
            return false;
        ShowWarning(QStringLiteral("Error"), kCanNotStart);
    }

    if (!m_productReadMe.isEmpty()) {
        if (const std::optional<QByteArray> text = FetchReadMeText())
            ShowModalNew<TReadMeWindow>(UIFont(), QString::fromUtf8(*text));
    }
    // Also reached when the text could not be fetched; m_lastError then holds the reason.
    return true;
}
