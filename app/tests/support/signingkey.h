#pragma once

#include <QByteArray>

#include <openssl/evp.h>

// A P-256 key pair made for one test run; the private half stays in memory.
class SigningKey
{
public:
    SigningKey();
    ~SigningKey();
    SigningKey(const SigningKey &) = delete;
    SigningKey &operator=(const SigningKey &) = delete;

    bool isValid() const { return m_key != nullptr; }
    QByteArray publicPem() const;
    // SHA-256 with ECDSA, DER-encoded; empty on failure.
    QByteArray sign(const QByteArray &message) const;

private:
    EVP_PKEY *m_key = nullptr;
};
