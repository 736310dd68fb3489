#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QCryptographicHash;
class QSaveFile;
class TWebDlProgress;
class TWebFileInfo;

// One update transaction of TWebFileInfo, living for one call of its GetUpdate, DownloadUpdate
// or ShowReadMe: what the page's signature vouches for, the download, the checks of what came
// down, the readme documents and the start. The rules that keep a downloaded file from running
// unchecked are stated and applied in update_download.cpp; the pure checks of a signature, a
// file name and a file's start are in update_manifest.h.
class TUpdateDownload : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(TUpdateDownload)

public:
    explicit TUpdateDownload(TWebFileInfo &info);
    ~TUpdateDownload() override;

    TUpdateDownload(const TUpdateDownload &) = delete;
    TUpdateDownload &operator=(const TUpdateDownload &) = delete;

    // The whole interactive update: readme, download question, save dialog, download, install
    // question and start.
    bool GetUpdate();
    // Offers (when asked) and shows the readme: the downloaded document, or else the plain text.
    bool ShowReadMe(bool ask);
    // Downloads the update to `destination`; a destination ending in a separator is a folder.
    bool DownloadUpdate(const QString &destination);

    // The component's exception filter has ended the download under way: its window closes and
    // its file is never put in place.
    void Abandon();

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

    TWebFileInfo &m_info;
    TUpdateDownload *m_outer;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QCryptographicHash> m_hash;
    std::unique_ptr<TWebDlProgress> m_progress;
    // What the update download was held to, and whether it passed.
    Signing m_held;
    bool m_validated = false;
};
