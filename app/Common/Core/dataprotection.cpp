/*
 * Turns a short byte string into an encrypted, authenticated blob and back, with OpenSSL doing the
 * cryptography and the key coming from a file of the data folder. Both protect() and unprotect()
 * fetch the key afresh through loadKey(), which reads the key file or creates one when there is
 * none; nothing is cached between calls. Failures show only as an empty result or false, so a
 * caller cannot tell a missing key from a damaged blob.
 */
#include "Common/Core/dataprotection.h"

#include "Common/Core/commonfunction.h"

#include <QFile>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace {

// These values fix the formats on disk. With another key size existing key files count as
// Unusable, and a blob with another version byte is refused before any decryption.
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr unsigned char kVersion = 1;

using Key = std::array<unsigned char, kKeySize>;

// Holds a reference, so it must be declared after its key in the same scope: destruction runs in
// reverse order and the array still exists when it is wiped. OPENSSL_cleanse is not optimised
// away, as a memset of a dying object may be.
struct KeyWiper
{
    Key &key;
    ~KeyWiper() { OPENSSL_cleanse(key.data(), key.size()); }
};

// Loops because read() may deliver fewer bytes than asked for or be interrupted by a signal. End
// of file before size bytes is a failure, so true means the buffer is completely filled.
bool readExact(int fd, unsigned char *buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool writeExact(int fd, const unsigned char *buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A result of 0 also ends the loop, which could otherwise spin without progress.
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads an existing key file. A key readable by others, not owned by the user
// or of the wrong size is not used.
enum class ReadResult { Ok, Missing, Unusable };

ReadResult readKeyFile(const QByteArray &path, Key *key)
{
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link. That ends as
    // Unusable, not Missing, so loadKey() does not try to create a key there.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Unusable;
    struct stat st;
    ReadResult result = ReadResult::Unusable;
    // The checks use the open descriptor, so they describe the very file that is read. The mask
    // 077 covers the group and other bits: mode 0600 passes, 0640 leaves 040 and fails.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) == 0 && st.st_size == kKeySize
        && readExact(fd, key->data(), key->size())) {
        result = ReadResult::Ok;
    }
    ::close(fd);
    return result;
}

// Makes a new random key file: written to a private temporary file in the same
// folder, then linked into place so that a concurrent creator never sees a
// partial key. When another process won the race, its key is used.
bool createKeyFile(const QByteArray &path, Key *key)
{
    if (RAND_bytes(key->data(), kKeySize) != 1)
        return false;
    // mkstemp() replaces the six X in place, so tmp then holds the real name for link() and
    // unlink().
    QByteArray tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data()); // mode 0600
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeExact(fd, key->data(), key->size())
              && ::fsync(fd) == 0;
    // close() stands first so that it runs even after an earlier failure; its own error counts
    // too.
    ok = (::close(fd) == 0) && ok;
    // link() fails with EEXIST where rename() would replace the file, so a key that blobs already
    // depend on is not overwritten.
    if (ok && ::link(tmp.constData(), path.constData()) != 0) {
        ok = false;
        if (errno == EEXIST)
            ok = readKeyFile(path, key) == ReadResult::Ok;
    }
    ::unlink(tmp.constData());
    return ok;
}

bool loadKey(Key *key)
{
    const QString path = DataProtection::keyFilePath();
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    switch (readKeyFile(native, key)) {
    case ReadResult::Ok:
        return true;
    case ReadResult::Missing:
        return createKeyFile(native, key);
    // The file is left untouched and the call fails. A new key in its place could not open blobs
    // made with the old one.
    case ReadResult::Unusable:
        break;
    }
    return false;
}

struct CipherContext
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

} // namespace

QString DataProtection::keyFilePath()
{
    const QString dataPath = CommonFunction::getAppDataPath();
    if (dataPath.isEmpty())
        return QString();
    return dataPath + QStringLiteral("/userkey.bin");
}

QByteArray DataProtection::protect(const QByteArray &plain)
{
    Key key{};
    KeyWiper wiper{key};
    if (!loadKey(&key))
        return QByteArray();

    // GCM adds no padding, so the cipher text is as long as the plain text: 10 bytes give a blob
    // of 1 + 12 + 10 + 16 = 39.
    QByteArray blob(1 + kNonceSize + plain.size() + kTagSize, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(blob.data());
    out[0] = kVersion;
    unsigned char *nonce = out + 1;
    unsigned char *cipher = nonce + kNonceSize;
    unsigned char *tag = cipher + plain.size();
    // GCM needs a different nonce for each message under the same key, so one is drawn for each
    // call and stored in the blob for unprotect().
    if (RAND_bytes(nonce, kNonceSize) != 1)
        return QByteArray();

    CipherContext c;
    int len = 0;
    // The cipher is set first without key and nonce because the nonce length has to be known
    // before the nonce is handed over. The null output pointer marks the version byte as
    // authenticated only: it stays readable, but changing it makes the tag check fail.
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce) != 1
        || EVP_EncryptUpdate(c.ctx, nullptr, &len, out, 1) != 1) // version byte as AAD
        return QByteArray();
    if (!plain.isEmpty()
        && EVP_EncryptUpdate(c.ctx, cipher, &len,
                             reinterpret_cast<const unsigned char *>(plain.constData()),
                             plain.size()) != 1)
        return QByteArray();
    if (EVP_EncryptFinal_ex(c.ctx, cipher + plain.size(), &len) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) != 1)
        return QByteArray();
    return blob;
}

bool DataProtection::unprotect(const QByteArray &blob, QByteArray *plain)
{
    plain->clear();
    // An empty plain text gives the smallest valid blob, 29 bytes. Testing the size first also
    // makes at(0) valid.
    if (blob.size() < 1 + kNonceSize + kTagSize
        || static_cast<unsigned char>(blob.at(0)) != kVersion)
        return false;

    Key key{};
    KeyWiper wiper{key};
    if (!loadKey(&key))
        return false;

    const auto *in = reinterpret_cast<const unsigned char *>(blob.constData());
    const unsigned char *nonce = in + 1;
    const unsigned char *cipher = nonce + kNonceSize;
    const int cipherSize = blob.size() - 1 - kNonceSize - kTagSize;
    unsigned char tag[kTagSize];
    std::memcpy(tag, cipher + cipherSize, kTagSize);

    QByteArray result(cipherSize, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(result.data());
    CipherContext c;
    int len = 0;
    // Same order as in protect(). The expected tag must be set before the final call, which
    // compares it; until that returns 1 the bytes in result are unverified.
    bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
              && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1
              && EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce) == 1
              && EVP_DecryptUpdate(c.ctx, nullptr, &len, in, 1) == 1
              && (cipherSize == 0 || EVP_DecryptUpdate(c.ctx, out, &len, cipher, cipherSize) == 1)
              && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1
              && EVP_DecryptFinal_ex(c.ctx, out + cipherSize, &len) == 1;
    if (!ok) {
        // result may already hold decrypted bytes, so they are wiped; the caller's array stays
        // cleared.
        OPENSSL_cleanse(result.data(), result.size());
        return false;
    }
    *plain = result;
    return true;
}
