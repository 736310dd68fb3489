/*
 * Builds the text an update's signature covers, verifies that signature, and checks the form of
 * sizes, hashes, file names and first bytes. Text and VerifySignature meet in one rule: a refused
 * value gives an empty text, and an empty message does not verify. The functions share no state
 * and report a refusal through an empty result or false.
 */
#include "web/core/update_manifest.h"

#include <QRegularExpression>
#include <QUrl>

#include <sodium.h>

#include <charconv>

QByteArray UpdateManifest::Text() const
{
    const QString values[] = {version, file, size, sha256, runParams};
    for (const QString &value : values) {
        if (value.contains(u'\n') || value.contains(u'\r'))
            return {};
    }
    // Field order, names and line ends are part of the signed bytes; changing one of them makes
    // existing signatures fail.
    return "mirelton-update-v1\n"
           "version=" + version.toUtf8() + "\n"
           "file=" + file.toUtf8() + "\n"
           "size=" + size.toUtf8() + "\n"
           "sha256=" + sha256.toUtf8() + "\n"
           "runparams=" + runParams.toUtf8() + "\n";
}

bool VerifySignature(const QByteArray &message, const QString &signatureBase64, const QByteArray &publicKey)
{
    if (message.isEmpty() || publicKey.size() != crypto_sign_PUBLICKEYBYTES || sodium_init() < 0)
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(signatureBase64.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // crypto_sign_verify_detached takes no signature length and reads crypto_sign_BYTES bytes, so
    // the size must be settled first.
    if (!decoded || decoded.decoded.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(decoded.decoded.constData()),
                                       reinterpret_cast<const unsigned char *>(message.constData()),
                                       static_cast<unsigned long long>(message.size()),
                                       reinterpret_cast<const unsigned char *>(publicKey.constData()))
        == 0;
}

std::optional<qint64> ParseSignedSize(const QString &text)
{
    const QByteArray digits = text.toLatin1();
    // toLatin1 may replace or drop characters outside Latin-1; the digit and length tests refuse
    // both.
    if (digits.isEmpty() || text.size() != digits.size()
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    qint64 size = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), size);
    // 9223372036854775808 is one above the largest qint64: from_chars reports it as out of range
    // and it is refused.
    if (error != std::errc() || end != digits.constData() + digits.size())
        return std::nullopt;
    return size;
}

bool IsSha256Hex(const QString &text)
{
    // Unlike $, \z does not match before a final line break.
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    return hex.match(text).hasMatch();
}

QString SafeFileName(const QString &address)
{
    QString path = address;
    // What follows the path is no part of a name.
    for (const QChar end : {u'?', u'#'}) {
        if (const qsizetype at = path.indexOf(end); at >= 0)
            path.truncate(at);
    }
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // Decoding after the cut keeps an encoded separator in the name: "a%2Fb" becomes "a/b" and is
    // refused below, instead of passing as "b".
    const QString name = QUrl::fromPercentEncoding(path.mid(cut + 1).toUtf8());
    if (name.isEmpty() || name.startsWith(u'.') || name.contains(u'/') || name.contains(u'\\'))
        return {};
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return {};
    return name;
}

bool IsProgramContent(const QByteArray &head)
{
    // The literal is split because E is a hexadecimal digit and would extend the \x7f escape.
    return head.startsWith("\x7f" "ELF") || head.startsWith("#!");
}

bool IsDocumentContent(const QString &name, const QByteArray &head)
{
    const QString lower = name.toLower();
    const bool pdf = lower.endsWith(QLatin1String(".pdf"));
    if (!pdf && !lower.endsWith(QLatin1String(".txt")) && !lower.endsWith(QLatin1String(".htm"))
        && !lower.endsWith(QLatin1String(".html")))
        return false;
    if (pdf)
        return head.startsWith("%PDF-");
    // This must come before the loop, which would skip a "#!" line as a comment.
    if (IsProgramContent(head) || head.startsWith("MZ") || head.startsWith("PK\x03\x04"))
        return false;
    // A desktop entry may open with comments and blank lines before its group.
    QByteArray text = head;
    // A UTF-8 byte order mark would hide the group header from the startsWith in the loop.
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        return !trimmed.startsWith("[Desktop Entry]");
    }
    return true;
}
