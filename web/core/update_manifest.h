#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the maker signs for an update. The page travels over plain HTTP, so the signature covers
// every value of the page that decides what is started and how: an altered page can neither
// relabel an old signed file as new nor change its run parameters.
struct UpdateManifest
{
    QString version;
    QString file; // the last segment of the download address
    QString size;
    QString sha256;
    QString runParams;

    // The signed text: "mirelton-update-v1", then one "name=value" line each, every line ending
    // in LF. Empty when a value holds a line break, which would make the text ambiguous.
    QByteArray Text() const;
};

// Whether `signatureBase64` is a valid Ed25519 signature of `message` by `publicKey` (32 bytes).
bool VerifySignature(const QByteArray &message, const QString &signatureBase64, const QByteArray &publicKey);

// A length written as decimal digits alone, as the page gives it.
std::optional<qint64> ParseSignedSize(const QString &text);

// 64 lower-case hexadecimal digits.
bool IsSha256Hex(const QString &text);

// The name a file taken from `address` is stored under: the last segment of its path after "/"
// or "\", percent-decoded. Empty when that leaves no safe name inside a folder: empty, ".", "..",
// a leading dot, a separator or a control character after decoding.
QString SafeFileName(const QString &address);

// Whether `head`, the start of a file, is a program the system would run: an ELF image or a
// script with "#!".
bool IsProgramContent(const QByteArray &head);

// Whether a file named `name` beginning with `head` may be opened as a document: an allowed
// suffix (.txt, .htm, .html, .pdf), and content that is no program, script, executable archive
// or desktop entry; a PDF must begin as one.
bool IsDocumentContent(const QString &name, const QByteArray &head);

// How much of a file the checks above read.
constexpr qint64 kContentHeadSize = 4096;
