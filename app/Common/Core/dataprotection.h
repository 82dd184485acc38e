#pragma once

#include <QByteArray>
#include <QString>

// Per-user protection of small secrets (the remembered cloud password).
// AES-256-GCM with a random key kept in a file of the data folder that only
// the owner can read (mode 0600). Only the same user's key opens a blob.
//
// Blob layout: version byte (1), 12-byte nonce, cipher text, 16-byte tag.
class DataProtection
{
public:
    // Encrypts plain; empty result when no key is available or encryption fails.
    static QByteArray protect(const QByteArray &plain);
    // Decrypts a blob of protect(); false (and plain cleared) when the blob is
    // malformed, was made with another key, or no key is available.
    static bool unprotect(const QByteArray &blob, QByteArray *plain);
    // The key file of the current user; empty when the data folder is unavailable.
    static QString keyFilePath();
};
