#pragma once

#include "web/update/update_request.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QCryptographicHash;
class QSaveFile;
class THttpCli;
class TWebDlProgress;

// What an update transaction asks of the component that runs it.
class TUpdateClient
{
public:
    // The HTTP client, made ready for a request under the component's exception filter.
    virtual THttpCli &PrepareClient() = 0;
    // A short text fetched while the wait window shows, or nothing when the fetch failed.
    virtual std::optional<QByteArray> FetchText(const QString &address, const QString &waitText, qint64 maxSize) = 0;

protected:
    ~TUpdateClient() = default;
};

// One update transaction over one request, living for one call of GetUpdate, DownloadUpdate or
// ShowReadMe: what the page's signature vouches for, the download, the checks of what came
// down, the readme documents and the start. The rules that keep a downloaded file from running
// unchecked are stated and applied in update_download.cpp; the pure checks of a signature, a
// file name and a file's start are in web/core/update_manifest.h.
class TUpdateDownload : public QObject
{
    Q_OBJECT

public:
    // Leaves the program's event loop once an update has started.
    using ExitHandler = std::function<void()>;

    TUpdateDownload(TUpdateRequest request, TUpdateClient &client, ExitHandler onExit);
    ~TUpdateDownload() override;

    TUpdateDownload(const TUpdateDownload &) = delete;
    TUpdateDownload &operator=(const TUpdateDownload &) = delete;

    // The whole interactive update: readme, download question, save dialog, download, install
    // question and start.
    TUpdateResult GetUpdate();
    // Offers (when asked) and shows the readme: the downloaded document, or else the plain text.
    TUpdateResult ShowReadMe(bool ask);
    // Downloads the update to `destination`; a destination ending in a separator is a folder.
    TUpdateResult DownloadUpdate(const QString &destination);

    // Tells that the version check before an update failed, for `reason`.
    static void ShowCheckFailed(const QString &reason);

    // The component's exception filter has ended the download under way for `reason`: its
    // window closes and its file is never put in place.
    void Abandon(const QString &reason);

signals:
    // For every piece of a downloaded body; fileSize is -1 when the server announced none.
    void OnDownloadProgress(qint64 bytesReceived, qint64 fileSize);

private:
    // What the page's signature says of the update.
    struct Signing
    {
        enum class Trust {
            Unsigned, // no valid signature: the file may come down but never starts
            Signed,   // a valid signature over values a program can have
            Unusable, // a valid signature over values no program can have
        };
        Trust trust = Trust::Unsigned;
        qint64 size = 0;
        QByteArray sha256;
    };
    Signing ReadSigning() const;

    bool Update();
    bool ReadMe(bool ask);
    bool Download(const QString &destination);
    TUpdateResult Result(bool succeeded) const;

    enum class Outcome { Failed, Refused, Kept };
    // One GET of `address` into `fileName` with the progress window, held to `expected` when it
    // is given.
    Outcome DownloadFile(const QString &address, const QString &fileName, const QString &title, qint64 limit,
                         const std::optional<Signing> &expected);
    void Progress(const QByteArray &piece);
    void RequestDone();
    // Copies the downloaded update into the run's private folder, checks the copy once more and
    // hands the copy to the shell.
    bool StartUpdate();
    bool OpenReadMeFile();

    const TUpdateRequest m_request;
    TUpdateClient &m_client;
    const ExitHandler m_onExit;
    THttpCli *m_http = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QCryptographicHash> m_hash;
    std::unique_ptr<TWebDlProgress> m_progress;
    // What the update download was held to, and whether it passed.
    Signing m_held;
    bool m_validated = false;
    // The exception filter ended the download under way, which then shows nothing more.
    bool m_ended = false;
    std::optional<QString> m_error;
    std::optional<QString> m_downloadFileName;
};
