/*
 * Makes a fresh EC key with OpenSSL, hands out its public half as PEM and signs messages with the
 * private half. The object owns the key from construction to destruction.
 */
#include "signingkey.h"

#include <openssl/bio.h>
#include <openssl/pem.h>

SigningKey::SigningKey()
    : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"))
{
}

SigningKey::~SigningKey()
{
    EVP_PKEY_free(m_key);
}

QByteArray SigningKey::publicPem() const
{
    QByteArray pem;
    BIO *bio = BIO_new(BIO_s_mem());
    if (bio && PEM_write_bio_PUBKEY(bio, m_key) == 1) {
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        // Copies the text, because the buffer belongs to the BIO and goes with it.
        pem = QByteArray(data, static_cast<int>(size));
    }
    BIO_free(bio);
    return pem;
}

QByteArray SigningKey::sign(const QByteArray &message) const
{
    QByteArray signature;
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    size_t size = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(message.constData());
    // The first EVP_DigestSign call, without a buffer, only asks for the largest size. A DER
    // signature varies in length, so the second call reports the true size and the array is cut to
    // it.
    if (context && EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, m_key) == 1
        && EVP_DigestSign(context, nullptr, &size, bytes, static_cast<size_t>(message.size())) == 1) {
        signature.resize(static_cast<int>(size));
        if (EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size, bytes,
                           static_cast<size_t>(message.size()))
            == 1)
            signature.resize(static_cast<int>(size));
        else
            signature.clear();
    }
    EVP_MD_CTX_free(context);
    return signature;
}
