/*
 * Asks the server whether a newer package exists, fetches it with its detached signature, and
 * reports success only once that signature verifies against the public key. The UpdateCheck
 * functions are static and share no state except two mutex-guarded test overrides, for the key and
 * the download base. UpdatePackageDownload runs two DownloadFileTask objects in sequence: first
 * the signature, into a pending file, then the package. When both have arrived, the pending file
 * takes its final name and verifyPackage decides which signal is sent.
 */
#include "Common/Net/updatecheck.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Net/downloadfiletask.h"
#include "Common/Net/httpinterface.h"
#include "Common/Core/translator.h"

#include "updatepublickey.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>

#ifndef FERVISTA_UPDATE_DOWNLOAD_BASE
#error "FERVISTA_UPDATE_DOWNLOAD_BASE must be set by the build"
#endif

namespace {

// A detached signature is small; anything larger is not one.
constexpr qint64 kMaxSignatureSize = 16 * 1024;
constexpr qint64 kReadChunk = 1 << 16;

// Guards both overrides below. An empty override means that the built-in value is used.
QMutex s_seamMutex;
QByteArray s_testPublicKey;
QString s_testDownloadBase;

// Parts after the third are ignored, so "3.5.38.20231019" gives 3, 5, 38. On false the array may
// be partly filled or untouched, so callers must not read it.
bool leadingTriple(const QString &version, int triple[3])
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        triple[i] = parts.at(i).toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// OpenSSL objects have their own free functions. These deleters let unique_ptr release them on
// each early return of verifySignature.
struct BioFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};
struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct ContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

} // namespace

QString UpdateCheck::localVersion()
{
    const QString version = CommonFunction::getFileVersion();
    const int underscore = version.indexOf(QLatin1Char('_'));
    return underscore < 0 ? version : version.left(underscore);
}

QString UpdateCheck::editionCode()
{
    return ConfigInfo::editionCode(ConfigInfo::getVersionType());
}

// The first differing part decides: 3.6.0 is newer than 3.5.38 although 0 is less than 38.
// Versions that differ only from the fourth part on count as equal, and an unreadable version on
// either side gives false.
bool UpdateCheck::isNewerVersion(const QString &packageVersion, const QString &localVersion)
{
    int package[3];
    int local[3];
    if (!leadingTriple(packageVersion, package) || !leadingTriple(localVersion, local))
        return false;
    for (int i = 0; i < 3; ++i) {
        if (package[i] != local[i])
            return package[i] > local[i];
    }
    return false;
}

// Writes host and port only on success. An IPv6 literal holds more than one colon and is therefore
// refused.
bool UpdateCheck::splitServerAddress(const QString &server, QString *host, QString *port)
{
    const QStringList parts = server.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    *host = parts.at(0);
    *port = parts.at(1);
    return true;
}

// The reply is gathered in a local object and copied to info only for NewerPackage, so the
// caller's info stays unchanged with the other results. An offered version that cannot be parsed
// ends as LatestVersion, because isNewerVersion returns false for it.
UpdateCheck::CheckResult UpdateCheck::checkForUpdate(const QString &server,
                                                     const QString &localVersion,
                                                     UpdatePackageInfo *info)
{
    QString host;
    QString port;
    if (!splitServerAddress(server, &host, &port))
        return AddressInvalid;
    UpdatePackageInfo reply;
    HttpInterface http(host, port);
    if (http.getUpdatePackage(editionCode(), reply.packageVersion, reply.comment,
                              reply.commentEnglish, reply.url)
        != 0)
        return CheckFailed;
    if (!isNewerVersion(reply.packageVersion, localVersion))
        return LatestVersion;
    *info = reply;
    return NewerPackage;
}

QString UpdateCheck::newVersionName(const QString &packageVersion, const QString &code)
{
    return packageVersion + QLatin1Char('_') + code;
}

QString UpdateCheck::releaseNotes(const UpdatePackageInfo &info, const QString &code,
                                  int languageIndex)
{
    return newVersionName(info.packageVersion, code) + QStringLiteral("\r\n")
           + (languageIndex == 1 ? info.comment : info.commentEnglish);
}

// The fraction is cut off, not rounded: 999 of 1000 bytes gives 99. In single precision a very
// large transfer can reach 100 shortly before its last byte, so completion must be taken from the
// success signal and not from this value.
int UpdateCheck::downloadPercent(qint64 received, qint64 total)
{
    if (total <= 0 || received <= 0)
        return 0;
    const float ratio = static_cast<float>(received) / static_cast<float>(total);
    const float percent = ratio * 100.0f;
    if (percent >= 100.0f)
        return 100;
    return static_cast<int>(percent);
}

QString UpdateCheck::downloadProgressText(int percent)
{
    // Both values go into a single arg call, so a "%" with a digit inside the translated text is
    // not mistaken for a placeholder. The last "%" is literal.
    return QStringLiteral("%1......%2%")
        .arg(Translator::getText("HELP_PAGE_DOWNLOADING_UPDATE"), QString::number(percent));
}

QString UpdateCheck::downloadBase()
{
    QMutexLocker lock(&s_seamMutex);
    if (!s_testDownloadBase.isEmpty())
        return s_testDownloadBase;
    return QStringLiteral(FERVISTA_UPDATE_DOWNLOAD_BASE);
}

QString UpdateCheck::packageDownloadAddress(const QString &url)
{
    const QString baseText = downloadBase();
    const QUrl base(baseText, QUrl::StrictMode);
    // The url is appended as plain text, with no slash added between. Dot segments are resolved
    // before the comparison below: with a base path of "/a/", the url "../b.exe" becomes "/b.exe"
    // and no longer starts with the base path.
    const QUrl address =
        QUrl(baseText + url, QUrl::TolerantMode).adjusted(QUrl::NormalizePathSegments);
    if (url.isEmpty() || !base.isValid() || !address.isValid())
        return QString();
    // The server's url may only name a file below the base.
    if (address.scheme() != base.scheme() || address.host() != base.host()
        || address.port() != base.port() || !address.userInfo().isEmpty()
        || !address.path().startsWith(base.path()) || address.path() == base.path())
        return QString();
    return address.toString(QUrl::FullyEncoded);
}

QString UpdateCheck::packageFolder()
{
    const QString dataPath = CommonFunction::getAppDataPath();
    if (dataPath.isEmpty())
        return QString();
    const QString folder = dataPath + QStringLiteral("/folder/");
    return CommonFunction::createDirectory(folder) ? folder : QString();
}

QString UpdateCheck::packageFileName()
{
    return QStringLiteral("setup.exe");
}

QString UpdateCheck::signaturePath(const QString &packagePath)
{
    return packagePath + QStringLiteral(".sig");
}

// Returns a copy taken under the lock, so a verification already running keeps its key when the
// override changes.
QByteArray UpdateCheck::publicKey()
{
    QMutexLocker lock(&s_seamMutex);
    if (!s_testPublicKey.isEmpty())
        return s_testPublicKey;
    return QByteArray(kUpdatePublicKeyPem);
}

void UpdateCheck::setPublicKeyForTesting(const QByteArray &pem)
{
    QMutexLocker lock(&s_seamMutex);
    s_testPublicKey = pem;
}

void UpdateCheck::setDownloadBaseForTesting(const QString &base)
{
    QMutexLocker lock(&s_seamMutex);
    s_testDownloadBase = base;
}

// The key type selects the scheme: Ed25519 and Ed448 verify the whole content in one call, other
// keys verify a SHA-256 digest fed in chunks. An unusable key, an unreadable file and a mismatch
// all give the same false.
bool UpdateCheck::verifySignature(const QByteArray &publicKeyPem, const QString &filePath,
                                  const QByteArray &signature)
{
    if (publicKeyPem.isEmpty() || signature.isEmpty())
        return false;
    // The BIO reads the array's memory in place without copying it, so publicKeyPem must outlive
    // it.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()));
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context)
        return false;

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto *signatureBytes = reinterpret_cast<const unsigned char *>(signature.constData());
    const size_t signatureSize = static_cast<size_t>(signature.size());

    const int type = EVP_PKEY_get_base_id(key.get());
    if (type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448) {
        // These keys sign the whole message at once.
        const QByteArray content = file.readAll();
        // readAll returns whatever it got before an error, so a failed read shows only in the
        // file's error state.
        if (file.error() != QFileDevice::NoError)
            return false;
        // The digest argument is null because these algorithms do their own hashing; OpenSSL
        // refuses an explicit digest for them.
        if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
            return false;
        return EVP_DigestVerify(context.get(), signatureBytes, signatureSize,
                                reinterpret_cast<const unsigned char *>(content.constData()),
                                static_cast<size_t>(content.size()))
               == 1;
    }
    if (EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return false;
    QByteArray chunk;
    // Reading 64 KiB at a time keeps memory use independent of the package size. An empty chunk
    // can mean the end of the file or a read error, which the test after the loop tells apart.
    while (!(chunk = file.read(kReadChunk)).isEmpty()) {
        if (EVP_DigestVerifyUpdate(context.get(), chunk.constData(), static_cast<size_t>(chunk.size()))
            != 1)
            return false;
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    // Only 1 means a valid signature. OpenSSL reports some errors with negative values, so a plain
    // non-zero test would accept them.
    return EVP_DigestVerifyFinal(context.get(), signatureBytes, signatureSize) == 1;
}

// A signature file that is missing, empty or larger than kMaxSignatureSize counts as a failed
// verification, without the package being read.
bool UpdateCheck::verifyPackage(const QString &packagePath)
{
    const QString sigPath = signaturePath(packagePath);
    bool verified = false;
    QFile signatureFile(sigPath);
    if (signatureFile.open(QIODevice::ReadOnly) && signatureFile.size() > 0
        && signatureFile.size() <= kMaxSignatureSize) {
        const QByteArray signature = signatureFile.readAll();
        signatureFile.close();
        verified = verifySignature(publicKey(), packagePath, signature);
    }
    if (!verified) {
        QFile::remove(packagePath);
        QFile::remove(sigPath);
    }
    return verified;
}

UpdatePackageDownload::UpdatePackageDownload(const QString &address, const QString &packagePath,
                                             QObject *parent)
    : QObject(parent)
    , m_packagePath(packagePath)
{
    // Both tasks are children of this object and are deleted with it. Nothing is transferred until
    // startDownload.
    m_signatureTask = new DownloadFileTask(address + QStringLiteral(".sig"), pendingSignaturePath(), this);
    m_packageTask = new DownloadFileTask(address, packagePath, this);
    m_signatureTask->setLimits(kMaxSignatureBytes, kSignatureTimeLimitMs);
    m_packageTask->setLimits(kMaxPackageBytes, kPackageTimeLimitMs);
}

// Cuts the connections before the QObject base deletes the child tasks, so no signal from them can
// reach a partly destroyed object.
UpdatePackageDownload::~UpdatePackageDownload()
{
    disconnectTasks();
}

// The package task's id stands for the whole download, even when it is the signature that fails.
qint64 UpdatePackageDownload::id() const
{
    return m_packageTask->id();
}

bool UpdatePackageDownload::writeFailed() const
{
    return m_signatureTask->writeFailed() || m_packageTask->writeFailed();
}

QString UpdatePackageDownload::folder() const
{
    return m_packagePath.isEmpty() ? QString() : QFileInfo(m_packagePath).absolutePath();
}

// For "setup.exe" this is "setup.exe.sig.new". An empty package path stays empty instead of
// turning into a bare ".sig.new".
QString UpdatePackageDownload::pendingSignaturePath() const
{
    return m_packagePath.isEmpty() ? QString() : UpdateCheck::signaturePath(m_packagePath) + QStringLiteral(".new");
}

void UpdatePackageDownload::dropPendingSignature()
{
    if (!m_packagePath.isEmpty())
        QFile::remove(pendingSignaturePath());
}

// Works once per object, since m_started is never reset; a retry needs a new object. Only the
// signature transfer begins here, and onSignatureSuccess starts the package.
void UpdatePackageDownload::startDownload()
{
    if (m_started)
        return;
    m_started = true;
    if (m_packagePath.isEmpty()) {
        // The zero timer delays the signal until the event loop runs, so a receiver connected
        // after this call still gets it. With this object as context, the call is dropped if the
        // object is destroyed first.
        QTimer::singleShot(0, this, [this]() { emit sglDownloadFail(id()); });
        return;
    }
    connect(m_signatureTask, &DownloadFileTask::sglDownloadSuccess, this,
            &UpdatePackageDownload::onSignatureSuccess);
    connect(m_signatureTask, &DownloadFileTask::sglDownloadFail, this,
            &UpdatePackageDownload::onTaskFail);
    m_signatureTask->startDownload();
}

void UpdatePackageDownload::stopDownload()
{
    // Must come before the tasks are stopped: a failure signal sent by a stopping task would
    // otherwise reach onTaskFail and report the failure twice.
    disconnectTasks();
    m_signatureTask->stopDownload();
    m_packageTask->stopDownload();
    dropPendingSignature();
    emit sglDownloadFail(id());
}

// Package signals are connected only now, so the forwarded progress never includes signature
// bytes.
void UpdatePackageDownload::onSignatureSuccess()
{
    disconnect(m_signatureTask, nullptr, this, nullptr);
    connect(m_packageTask, &DownloadFileTask::sglDownloadProgress, this,
            &UpdatePackageDownload::sglDownloadProgress);
    connect(m_packageTask, &DownloadFileTask::sglDownloadSuccess, this,
            &UpdatePackageDownload::onPackageSuccess);
    connect(m_packageTask, &DownloadFileTask::sglDownloadFail, this,
            &UpdatePackageDownload::onTaskFail);
    m_packageTask->startDownload();
}

void UpdatePackageDownload::onPackageSuccess()
{
    disconnectTasks();
    // The rename has to precede verifyPackage, which looks for the signature under its final name.
    if (std::rename(QFile::encodeName(pendingSignaturePath()).constData(),
                    QFile::encodeName(UpdateCheck::signaturePath(m_packagePath)).constData())
        != 0) {
        dropPendingSignature();
        emit sglDownloadFail(id());
        return;
    }
    if (UpdateCheck::verifyPackage(m_packagePath))
        emit sglDownloadSuccess(id());
    else
        emit sglDownloadFail(id());
}

// Serves both tasks. A signature failure ends the download before the package is requested.
void UpdatePackageDownload::onTaskFail()
{
    disconnectTasks();
    dropPendingSignature();
    emit sglDownloadFail(id());
}

// Null signal and slot arguments act as wildcards, so all connections from either task to this
// object go. Calling it with none left does nothing.
void UpdatePackageDownload::disconnectTasks()
{
    disconnect(m_signatureTask, nullptr, this, nullptr);
    disconnect(m_packageTask, nullptr, this, nullptr);
}
