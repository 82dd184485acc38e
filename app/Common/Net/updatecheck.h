#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

class DownloadFileTask;

// What the update server offers for this edition.
struct UpdatePackageInfo
{
    QString packageVersion;
    QString comment;        // release notes in simplified Chinese
    QString commentEnglish; // release notes in English
    QString url;            // relative to the download base
};

// The window-free part of the update check: the query, the version rule, the
// texts, the download address and the verification of a downloaded package.
//
// A package is accepted only with a detached signature beside it on the
// server (the package address followed by ".sig"; the raw signature bytes,
// SHA-256 with RSA or ECDSA, or Ed25519) that verifies against the public key
// fixed when the program was built. A package that fails is deleted together
// with its signature.
class UpdateCheck
{
public:
    enum CheckResult {
        AddressInvalid, // the server address is not "host:port": nothing was asked
        CheckFailed,    // no answer in time, network error, unexpected reply
        LatestVersion,  // the offered package is not newer
        NewerPackage,   // info holds a newer package
    };

    // The program's version up to the first "_", for example "3.5.38.20231019".
    static QString localVersion();
    // The edition code of the running program; empty for an edition without one.
    static QString editionCode();
    // True when both have three leading integer parts and the package's
    // (major, minor, patch) is greater than the local one's.
    static bool isNewerVersion(const QString &packageVersion, const QString &localVersion);
    // Splits "host:port"; false unless there are exactly two parts.
    static bool splitServerAddress(const QString &server, QString *host, QString *port);

    // Asks the update server (ConfigInfo's cloud server address) for the package
    // of this edition and applies the version rule against localVersion.
    static CheckResult checkForUpdate(const QString &server, const QString &localVersion,
                                      UpdatePackageInfo *info);

    // Package version, "_" and edition code.
    static QString newVersionName(const QString &packageVersion, const QString &code);
    // The new version name, CR LF, then the Chinese notes for language index 1,
    // otherwise the English ones.
    static QString releaseNotes(const UpdatePackageInfo &info, const QString &code,
                                int languageIndex);
    // Integer part of received / total x 100 in single precision, 0 to 100;
    // 0 while the total is unknown.
    static int downloadPercent(qint64 received, qint64 total);
    // "<Downloading updates>......<percent>%".
    static QString downloadProgressText(int percent);

    // The download base followed by url; empty when the result would leave the
    // base (another scheme, host or port, or a path outside the base's folder).
    static QString packageDownloadAddress(const QString &url);
    static QString downloadBase();
    // The data folder followed by "/folder/", created when missing; empty
    // when it cannot be created.
    static QString packageFolder();
    static QString packageFileName();
    // packagePath followed by ".sig".
    static QString signaturePath(const QString &packagePath);

    // Checks the package against its signature file with the built-in key.
    // On failure both files are deleted. Nothing else is done with the package.
    static bool verifyPackage(const QString &packagePath);
    // Checks a file against a raw detached signature with a PEM public key.
    static bool verifySignature(const QByteArray &publicKeyPem, const QString &filePath,
                                const QByteArray &signature);

    // The PEM public key fixed at build time.
    static QByteArray publicKey();
    // Test seams: another key, another download base (empty text: built-in).
    static void setPublicKeyForTesting(const QByteArray &pem);
    static void setDownloadBaseForTesting(const QString &base);
};

// Downloads a package and its signature, then verifies it. Reports like a
// DownloadFileTask: progress of the package, success only once both files are
// in place and the package verified, failure otherwise (a package that fails
// verification is deleted). Apart from the failure that stopDownload emits,
// signals come from the event loop, so they may be connected after the start.
class UpdatePackageDownload : public QObject
{
    Q_OBJECT

public:
    // The bounds of the two transfers: a signature is a few hundred bytes, an installer a
    // few hundred MiB.
    static constexpr qint64 kMaxSignatureBytes = 16 * 1024;
    static constexpr int kSignatureTimeLimitMs = 30 * 1000;
    static constexpr qint64 kMaxPackageBytes = qint64(1) << 30;
    static constexpr int kPackageTimeLimitMs = 30 * 60 * 1000;

    // address: full package address; packagePath: its target file.
    UpdatePackageDownload(const QString &address, const QString &packagePath,
                          QObject *parent = nullptr);
    ~UpdatePackageDownload() override;

    void startDownload();
    // Stops whatever runs and emits sglDownloadFail, also when nothing runs.
    void stopDownload();

    qint64 id() const;
    // The failure was the package folder's: a file there could not be written.
    bool writeFailed() const;
    // The folder the package is written to.
    QString folder() const;

signals:
    void sglDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void sglDownloadSuccess(qlonglong id);
    void sglDownloadFail(qlonglong id);

private slots:
    void onSignatureSuccess();
    void onPackageSuccess();
    void onTaskFail();

private:
    void disconnectTasks();
    // The new signature waits beside the old one until its package has arrived: a failed
    // package download leaves an older package and its own signature as they were.
    QString pendingSignaturePath() const;
    void dropPendingSignature();

    DownloadFileTask *m_signatureTask = nullptr;
    DownloadFileTask *m_packageTask = nullptr;
    QString m_packagePath;
    bool m_started = false;
};
