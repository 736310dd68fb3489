#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <sodium.h>

// A maker's key pair made for the test run, signing as the maker's release step does.
class TestSigner
{
public:
    TestSigner()
    {
        if (sodium_init() >= 0)
            crypto_sign_keypair(m_public, m_secret);
    }

    QByteArray publicKey() const { return QByteArray(reinterpret_cast<const char *>(m_public), sizeof m_public); }

    // The signature of `message` in base64.
    QByteArray sign(const QByteArray &message) const
    {
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char *>(message.constData()),
                             static_cast<unsigned long long>(message.size()), m_secret);
        return QByteArray(reinterpret_cast<const char *>(signature), sizeof signature).toBase64();
    }

private:
    unsigned char m_public[crypto_sign_PUBLICKEYBYTES] = {};
    unsigned char m_secret[crypto_sign_SECRETKEYBYTES] = {};
};

inline QByteArray Sha256Hex(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}
