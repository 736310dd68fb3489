#pragma once

#include <QByteArray>
#include <QFlags>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

enum TWfiOption {
    wfioDisplayUI = 0x02, // always present
    wfioDisplayReadMe = 0x04,
    wfioRunUpdate = 0x08,
    wfioExitDuringUpdate = 0x10,
};
Q_DECLARE_FLAGS(TWfiOptions, TWfiOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TWfiOptions)

// What one update transaction works on, taken from the version page read last and the
// component's settings; it does not change while the transaction runs.
struct TUpdateRequest
{
    QString currentVersion;
    QString version;
    // Whether `version` is newer than `currentVersion`.
    bool newer = false;
    QString downloadURL;
    // The last segment of the download address, as the signature names it.
    QString file;
    QString size;
    QString sha256;
    QString signature;
    QString runParams;
    // The plain-text readme's address and the readme document's.
    QString readMe;
    QString readMeExt;
    // The maker's Ed25519 public key (32 bytes) the signature must verify against.
    QByteArray publicKey;
    // How far a download without a verified signature may grow, and how long a download may
    // receive nothing.
    qint64 unsignedLimit = 0;
    int stallTimeout = 0;
    TWfiOptions options;
    // The font of the transaction's windows and the window its save dialog belongs to.
    QFont font;
    QWidget *owner = nullptr;
};

// What a transaction leaves behind.
struct TUpdateResult
{
    bool succeeded = false;
    // The reason of the last request's failure, empty after a success; nothing when the
    // transaction made no request of its own.
    std::optional<QString> error;
    // Where the update was downloaded to, when a download was begun.
    std::optional<QString> downloadFileName;
};
