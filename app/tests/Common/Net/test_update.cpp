// The update check without its window: version rule, texts, download address,
// signature verification and the verified package download.

#include "editionscope.h"
#include "peertest.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Net/downloadfiletask.h"
#include "Common/Net/httpinterface.h"
#include "Common/Core/translator.h"
#include "Common/Net/updatecheck.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// A key pair made for this run only; the private half never leaves memory.
class TestKey
{
public:
    // "EC", "RSA" or "ED25519".
    explicit TestKey(const char *type)
    {
        // The arguments after the type are variadic and OpenSSL reads them by key type: a curve
        // name for EC and a size_t for RSA. Without the cast an int would be passed, which has the
        // wrong width on 64-bit platforms. On failure the key stays null, which isValid() reports.
        if (qstrcmp(type, "EC") == 0)
            m_key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        else if (qstrcmp(type, "RSA") == 0)
            m_key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
        else
            m_key = EVP_PKEY_Q_keygen(nullptr, nullptr, type);
    }
    ~TestKey() { EVP_PKEY_free(m_key); }
    // The object owns its key, so a copy would lead to the same key being released twice.
    TestKey(const TestKey &) = delete;
    TestKey &operator=(const TestKey &) = delete;

    bool isValid() const { return m_key != nullptr; }

    // Returns the public half in the text form that setPublicKeyForTesting() and verifySignature()
    // are given, or an empty array if writing it fails.
    QByteArray publicPem() const
    {
        BIO *bio = BIO_new(BIO_s_mem());
        QByteArray pem;
        if (bio && PEM_write_bio_PUBKEY(bio, m_key) == 1) {
            char *data = nullptr;
            const long size = BIO_get_mem_data(bio, &data);
            // The data pointer belongs to the BIO, so the bytes are copied out before the BIO is
            // released.
            pem = QByteArray(data, static_cast<int>(size));
        }
        BIO_free(bio);
        return pem;
    }

    // Makes the detached signature that a test stores beside a package, over the whole message in
    // one call. Any failing step returns an empty array, so callers can check isEmpty().
    QByteArray sign(const QByteArray &message) const
    {
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        const int type = EVP_PKEY_get_base_id(m_key);
        // Ed25519 does its own hashing and OpenSSL rejects a digest for it; the EC and RSA keys
        // sign a SHA-256 hash.
        const EVP_MD *digest = type == EVP_PKEY_ED25519 ? nullptr : EVP_sha256();
        QByteArray signature;
        size_t size = 0;
        const auto *data = reinterpret_cast<const unsigned char *>(message.constData());
        if (EVP_DigestSignInit(context, nullptr, digest, nullptr, m_key) == 1
            && EVP_DigestSign(context, nullptr, &size, data, static_cast<size_t>(message.size())) == 1) {
            // The first call, without a buffer, only reports the largest possible size. The second
            // sets the real one, and an EC signature is often a few bytes shorter, so the array is
            // cut again afterwards; leftover bytes would spoil the signature.
            signature.resize(static_cast<int>(size));
            if (EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                               data, static_cast<size_t>(message.size()))
                == 1)
                signature.resize(static_cast<int>(size));
            else
                signature.clear();
        }
        EVP_MD_CTX_free(context);
        return signature;
    }

private:
    EVP_PKEY *m_key = nullptr;
};

// The content depends only on the size, so a test can compare whole files without storing them.
// The bytes start 5, 18, 31 and repeat after 256 positions.
QByteArray packageBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13 + 5) & 0xff);
    return bytes;
}

// Restores the built-in key and download base when a test ends.
struct SeamGuard
{
    // These settings are global to the program, so a value left behind would reach later tests.
    // Doing this in a destructor covers tests that leave early through a failed ASSERT as well.
    ~SeamGuard()
    {
        UpdateCheck::setPublicKeyForTesting(QByteArray());
        UpdateCheck::setDownloadBaseForTesting(QString());
        HttpInterface::setRequestTimeout(3000);
    }
};

} // namespace

TEST(UpdateRules, VersionRule)
{
    const QString local = QStringLiteral("3.5.38.20231019");
    // The first three parts are compared as whole numbers from the left, so 3.10.0 beats 3.9.99
    // because 10 is more than 9. If either side cannot be read, the answer is false and no update
    // is offered. "3.5.39-beta" fails because its third part is "39-beta", while in "3.5.39.beta"
    // the odd text is a fourth part.
    const struct
    {
        const char *package;
        const char *local;
        bool newer;
    } cases[] = {
        {"3.5.39", "3.5.38.20231019", true},
        {"3.5.38", "3.5.38.20231019", false},     // equal is not newer
        {"3.5.38.99999999", "3.5.38.20231019", false}, // only three parts count
        {"3.6", "3.5.38.20231019", false},        // fewer than three parts
        {"4.x.0", "3.5.38.20231019", false},      // not all integers
        {"3.10.0", "3.9.99", true},               // numbers, not texts
        {"4.0.0", "3.99.99", true},
        {"3.4.99", "3.5.0", false},
        {"3.5.37", "3.5.38.20231019", false},
        {"", "3.5.38", false},
        {"3.5.39", "garbage", false},
        {"3.5.39.beta", "3.5.38", true},          // further parts are ignored
        {"3.5.39-beta", "3.5.38", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UpdateCheck::isNewerVersion(QString::fromLatin1(c.package), QString::fromLatin1(c.local)),
                  c.newer)
            << c.package << " vs " << c.local;
    EXPECT_FALSE(UpdateCheck::isNewerVersion(local, local));

    // Together these checks pin the local version to the part of the file version before its first
    // underscore, with the three parts that the comparison needs.
    const QString version = UpdateCheck::localVersion();
    EXPECT_FALSE(version.contains(QLatin1Char('_')));
    EXPECT_TRUE(CommonFunction::getFileVersion().startsWith(version + QLatin1Char('_')));
    EXPECT_GE(version.split(QLatin1Char('.')).size(), 3);
}

TEST(UpdateRules, TextsAndAddresses)
{
    SeamGuard guard;
    // The percentage is cut off and not rounded: two thirds is 66.67 and shows as 66. A total of
    // zero or less gives 0, which also avoids a division by zero.
    EXPECT_EQ(UpdateCheck::downloadPercent(512, 1024), 50);
    EXPECT_EQ(UpdateCheck::downloadPercent(1, 3), 33);
    EXPECT_EQ(UpdateCheck::downloadPercent(2, 3), 66);
    EXPECT_EQ(UpdateCheck::downloadPercent(1024, 1024), 100);
    EXPECT_EQ(UpdateCheck::downloadPercent(0, 1024), 0);
    EXPECT_EQ(UpdateCheck::downloadPercent(700, -1), 0); // no total announced yet
    EXPECT_EQ(UpdateCheck::downloadPercent(5, 0), 0);
    // Single precision: 99999999 / 100000000 rounds to 1.
    EXPECT_EQ(UpdateCheck::downloadPercent(99999999, 100000000), 100);

    // The progress text comes from the loaded language, so English has to be set before its
    // wording can be compared.
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    EXPECT_EQ(UpdateCheck::downloadProgressText(50), QStringLiteral("Downloading updates......50%"));

    UpdatePackageInfo info;
    info.packageVersion = QStringLiteral("3.5.39");
    info.comment = QStringLiteral("修复问题");
    info.commentEnglish = QStringLiteral("Bug fixes");
    // The last argument picks the language of the notes: 1 takes comment, 0 takes commentEnglish.
    // Both follow the version name after a Windows line break.
    EXPECT_EQ(UpdateCheck::releaseNotes(info, QStringLiteral("WTMA"), 1),
              QStringLiteral("3.5.39_WTMA\r\n修复问题"));
    EXPECT_EQ(UpdateCheck::releaseNotes(info, QStringLiteral("WTMA"), 0),
              QStringLiteral("3.5.39_WTMA\r\nBug fixes"));
    EXPECT_EQ(UpdateCheck::newVersionName(QStringLiteral("3.5.39"), QStringLiteral("WTMA")),
              QStringLiteral("3.5.39_WTMA"));

    QString host;
    QString port;
    EXPECT_TRUE(UpdateCheck::splitServerAddress(QStringLiteral("updates.example:8080"), &host, &port));
    EXPECT_EQ(host, QStringLiteral("updates.example"));
    EXPECT_EQ(port, QStringLiteral("8080"));
    // Exactly one colon is required, so a host without a port, two colons, an empty text and a
    // bracketed IPv6 address are all refused.
    for (const char *server : {"updates.example", "a:b:c", "", "[::1]:80"})
        EXPECT_FALSE(UpdateCheck::splitServerAddress(QString::fromLatin1(server), &host, &port)) << server;

    // The built-in base is an HTTPS folder; the server's url stays below it.
    EXPECT_TRUE(UpdateCheck::downloadBase().startsWith(QStringLiteral("https://")));
    // The server's url is appended to the base, so without the closing slash the folder and file
    // names would run together.
    EXPECT_TRUE(UpdateCheck::downloadBase().endsWith(QLatin1Char('/')));
    UpdateCheck::setDownloadBaseForTesting(QStringLiteral("https://dl.example/packages/"));
    // An empty result means the url was refused. "a/../../x" enters one folder and climbs two,
    // which leaves the base, and "%2e%2e/x" is the same climb written in percent codes. An
    // ordinary subfolder is allowed, and the space in its file name becomes %20.
    const struct
    {
        const char *url;
        const char *address;
    } addresses[] = {
        {"setup.bin", "https://dl.example/packages/setup.bin"},
        {"3.5.39/setup x.exe", "https://dl.example/packages/3.5.39/setup%20x.exe"},
        {"", ""},
        {"../private/key", ""},
        {"a/../../x", ""},
        {"%2e%2e/x", ""},
    };
    for (const auto &a : addresses)
        EXPECT_EQ(UpdateCheck::packageDownloadAddress(QString::fromLatin1(a.url)),
                  QString::fromLatin1(a.address))
            << a.url;
    // Whatever the url holds, the address names the same server.
    for (const char *url : {"@evil.example/x", "//evil.example/x", "x?y=1#z", "\\\\evil.example\\x"}) {
        // Either outcome is accepted, a refusal or an address below the base; what must not happen
        // is that part of the url is read as another host.
        const QString address = UpdateCheck::packageDownloadAddress(QString::fromLatin1(url));
        EXPECT_TRUE(address.isEmpty() || address.startsWith(QStringLiteral("https://dl.example/packages/")))
            << url << " -> " << address.toStdString();
    }

    // Asking for the folder is enough: it must exist afterwards, so a download can write there at
    // once.
    const QString folder = UpdateCheck::packageFolder();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/folder/")));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(UpdateCheck::signaturePath(QStringLiteral("/a/setup.exe")), QStringLiteral("/a/setup.exe.sig"));
}

// Signatures by each key type: good ones pass, anything else fails.
TEST(UpdateSignature, DetachedSignatures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/setup.exe");
    const QByteArray content = packageBytes(200000);
    ASSERT_TRUE(writeFile(path, content));

    // This key is EC in every round, so for RSA and Ed25519 its signature is also of the wrong
    // kind, not merely from the wrong owner.
    TestKey other("EC");
    ASSERT_TRUE(other.isValid());
    for (const char *type : {"EC", "RSA", "ED25519"}) {
        TestKey key(type);
        ASSERT_TRUE(key.isValid()) << type;
        const QByteArray pem = key.publicPem();
        const QByteArray signature = key.sign(content);
        ASSERT_FALSE(signature.isEmpty()) << type;

        // The good signature is checked first, so each refusal below can be put down to the single
        // input that it changes.
        EXPECT_TRUE(UpdateCheck::verifySignature(pem, path, signature)) << type;
        EXPECT_FALSE(UpdateCheck::verifySignature(pem, path, other.sign(content))) << type;
        EXPECT_FALSE(UpdateCheck::verifySignature(pem, path, signature.left(signature.size() - 1))) << type;
        EXPECT_FALSE(UpdateCheck::verifySignature(pem, path, QByteArray())) << type;
        EXPECT_FALSE(UpdateCheck::verifySignature(QByteArray("not a key"), path, signature)) << type;
        EXPECT_FALSE(UpdateCheck::verifySignature(pem, dir.path() + QStringLiteral("/none"), signature)) << type;
        // The built-in key knows nothing of this test key.
        EXPECT_FALSE(UpdateCheck::verifySignature(UpdateCheck::publicKey(), path, signature)) << type;

        QByteArray tampered = content;
        // Flips one bit in the middle of 200000 bytes, which shows that the content is covered
        // beyond its beginning.
        tampered[100000] = static_cast<char>(tampered[100000] ^ 1);
        ASSERT_TRUE(writeFile(path, tampered));
        EXPECT_FALSE(UpdateCheck::verifySignature(pem, path, signature)) << type;
        // Puts the good content back, because the next key type signs and verifies the same file.
        ASSERT_TRUE(writeFile(path, content));
    }
    EXPECT_TRUE(UpdateCheck::publicKey().startsWith("-----BEGIN PUBLIC KEY-----"));
}

TEST(UpdateSignature, FailedPackagesAreDeleted)
{
    SeamGuard guard;
    TestKey key("EC");
    ASSERT_TRUE(key.isValid());
    // verifyPackage() takes only a path and uses the key currently set, so the test key has to be
    // installed first.
    UpdateCheck::setPublicKeyForTesting(key.publicPem());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/setup.exe");
    const QString sig = UpdateCheck::signaturePath(path);
    const QByteArray content = packageBytes(5000);

    ASSERT_TRUE(writeFile(path, content));
    ASSERT_TRUE(writeFile(sig, key.sign(content)));
    EXPECT_TRUE(UpdateCheck::verifyPackage(path));
    // A package that passes must stay in place with its bytes unchanged.
    EXPECT_EQ(readFile(path), content);

    // The flag tells a missing signature file from an empty one, which the bytes alone could not
    // express. The 20000 bytes stand for a file far larger than any signature made here.
    const struct
    {
        const char *name;
        QByteArray signature;
        bool writeSignature;
    } cases[] = {
        {"wrong signature", TestKey("EC").sign(content), true},
        {"missing signature", QByteArray(), false},
        {"empty signature", QByteArray(), true},
        {"oversized signature", QByteArray(20000, 'x'), true},
    };
    for (const auto &c : cases) {
        // Written anew for each case, because the failed check of the case before has deleted it.
        ASSERT_TRUE(writeFile(path, content));
        // The good signature from the passing check still lies here when the first case starts,
        // and the missing case depends on there being none.
        QFile::remove(sig);
        if (c.writeSignature) {
            ASSERT_TRUE(writeFile(sig, c.signature));
        }
        EXPECT_FALSE(UpdateCheck::verifyPackage(path)) << c.name;
        // A refusal removes both files, so neither a rejected package nor its signature can be
        // picked up later.
        EXPECT_FALSE(QFile::exists(path)) << c.name;
        EXPECT_FALSE(QFile::exists(sig)) << c.name;
    }
}

namespace {

// Sets up a test server, a fresh key and a temporary folder for each test. publish() places files
// on the server, runDownload() fetches them, and the program's key and download base are pointed
// at this setup until m_guard restores them.
class UpdateTest : public PeerTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp() only leaves that function, so the macro is
        // needed to stop here as well.
        ASSERT_NO_FATAL_FAILURE(PeerTest::SetUp());
        ASSERT_TRUE(m_key.isValid());
        ASSERT_TRUE(m_dir.isValid());
        UpdateCheck::setPublicKeyForTesting(m_key.publicPem());
        UpdateCheck::setDownloadBaseForTesting(s_peer->url(QStringLiteral("/packages/")));
        ConfigInfo::initVersionType();
    }
    // Runs before the members are destroyed, so the folder, the key and the overridden settings
    // are still in place while events are drained.
    void TearDown() override { drainEvents(); }

    // A null signature writes no .sig file, while an empty but non-null one writes an empty file.
    // A failed ASSERT in here leaves only this helper, and the calling test goes on.
    void publish(const QString &name, const QByteArray &content, const QByteArray &signature)
    {
        ASSERT_TRUE(writeFile(s_peer->files() + QLatin1Char('/') + name, content));
        if (!signature.isNull()) {
            ASSERT_TRUE(writeFile(s_peer->files() + QLatin1Char('/') + name + QStringLiteral(".sig"), signature));
        }
    }

    // Runs a download to its end; true when it succeeded.
    bool runDownload(UpdatePackageDownload &download)
    {
        // The spies are connected before the start so that they count every result signal from the
        // beginning.
        QSignalSpy success(&download, &UpdatePackageDownload::sglDownloadSuccess);
        QSignalSpy fail(&download, &UpdatePackageDownload::sglDownloadFail);
        QEventLoop loop;
        QObject::connect(&download, &UpdatePackageDownload::sglDownloadSuccess, &loop, &QEventLoop::quit);
        QObject::connect(&download, &UpdatePackageDownload::sglDownloadFail, &loop, &QEventLoop::quit);
        // Ends the wait when no result arrives; both counts are then 0 and the check below fails
        // instead of the test hanging.
        QTimer::singleShot(kWait, &loop, &QEventLoop::quit);
        // A quit() that came before exec() would be lost, so this relies on the result arriving
        // through the event loop, which PackagesThatFailAreNotKept checks for a failure.
        download.startDownload();
        loop.exec();
        // Gives a late second signal the chance to arrive, so that the sum below proves exactly
        // one result per download.
        drainEvents();
        EXPECT_EQ(success.count() + fail.count(), 1);
        return success.count() == 1;
    }

    QString target() const { return m_dir.path() + QStringLiteral("/setup.exe"); }

    // As a member, the guard does its work when the fixture is destroyed, after TearDown(), and so
    // also after a test that stopped early.
    SeamGuard m_guard;
    TestKey m_key{"EC"};
    QTemporaryDir m_dir;
};

} // namespace

// The whole road: ask the server, build the address, download, verify.
TEST_F(UpdateTest, NewerPackageIsDownloadedAndVerified)
{
    const QByteArray content = packageBytes(300000);
    publish(QStringLiteral("setup.bin"), content, m_key.sign(content));

    UpdatePackageInfo info;
    ASSERT_EQ(UpdateCheck::checkForUpdate(s_peer->address(), QStringLiteral("3.5.38.20231019"), &info),
              UpdateCheck::NewerPackage);
    EXPECT_EQ(info.packageVersion, QStringLiteral("3.5.39"));
    EXPECT_EQ(info.commentEnglish, QStringLiteral("Bug fixes"));
    // Checks what really reached the server, with the edition code taken from the same function
    // that the program uses.
    EXPECT_EQ(s_peer->requests(QStringLiteral("/qz/package/pc/update")).first().query,
              QStringLiteral("codeType=1&code=") + UpdateCheck::editionCode());

    const QString address = UpdateCheck::packageDownloadAddress(info.url);
    EXPECT_EQ(address, s_peer->url(QStringLiteral("/packages/setup.bin")));
    // An older file already lies at the target, so the download has to replace it and must not
    // stop at it or append to it.
    ASSERT_TRUE(writeFile(target(), "older package"));
    UpdatePackageDownload download(address, target());
    QSignalSpy progress(&download, &UpdatePackageDownload::sglDownloadProgress);
    ASSERT_TRUE(runDownload(download));
    EXPECT_EQ(readFile(target()), content);
    EXPECT_TRUE(QFile::exists(UpdateCheck::signaturePath(target())));
    ASSERT_FALSE(progress.isEmpty());
    // The last progress report must carry the full size, otherwise the display would stop short of
    // 100 percent.
    EXPECT_EQ(progress.last().at(0).toLongLong(), content.size());
    // Checked again before anything is done with it.
    EXPECT_TRUE(UpdateCheck::verifyPackage(target()));
}

// The request names the running edition by its code; an edition the program does not know sends none.
TEST_F(UpdateTest, RequestCarriesTheCodeOfTheRunningEdition)
{
    // For the unknown edition 21 the request is still sent, with nothing after "code=".
    const struct
    {
        int edition;
        const char *code;
    } cases[] = {{1, "WTMA"}, {0, "WTQZ"}, {8, "SARD"}, {19, "THERMAL"}, {20, "FerrolVision"}, {21, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        EditionScope edition(c.edition);
        // The server's log grows over the cases, so the count taken before shows that each check
        // sends exactly one request.
        const int before = s_peer->requests(QStringLiteral("/qz/package/pc/update")).size();
        UpdatePackageInfo info;
        UpdateCheck::checkForUpdate(s_peer->address(), QStringLiteral("3.5.38.20231019"), &info);
        const auto requests = s_peer->requests(QStringLiteral("/qz/package/pc/update"));
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.last().query, QStringLiteral("codeType=1&code=") + QLatin1String(c.code));
    }
}

TEST_F(UpdateTest, CheckResults)
{
    UpdatePackageInfo info;
    info.url = QStringLiteral("keep");
    // A version that is too short or not numeric counts as no update and not as a failed check,
    // the same as an equal one.
    const struct
    {
        const char *version;
        UpdateCheck::CheckResult result;
    } versions[] = {
        {"3.5.38", UpdateCheck::LatestVersion},
        {"3.6", UpdateCheck::LatestVersion},
        {"4.x.0", UpdateCheck::LatestVersion},
        {"3.5.39", UpdateCheck::NewerPackage},
    };
    for (const auto &v : versions) {
        QJsonObject package{{QStringLiteral("packageVersion"), QString::fromLatin1(v.version)},
                            {QStringLiteral("url"), QStringLiteral("setup.bin")}};
        ASSERT_TRUE(s_peer->setState({{QStringLiteral("package"), package}}));
        EXPECT_EQ(UpdateCheck::checkForUpdate(s_peer->address(), QStringLiteral("3.5.38.20231019"), &info),
                  v.result)
            << v.version;
    }

    // A refused message, absent data, text that is not JSON and an HTTP error all end in the same
    // result, so the caller needs only one failure path.
    for (const char *mode : {"wrong_message", "missing_data", "nonjson", "http500"}) {
        ASSERT_TRUE(s_peer->setFault(QStringLiteral("/qz/package/pc/update"), QString::fromLatin1(mode)));
        EXPECT_EQ(UpdateCheck::checkForUpdate(s_peer->address(), QStringLiteral("3.5.38"), &info),
                  UpdateCheck::CheckFailed)
            << mode;
    }
    // Lowers the limit so that the slow answer runs into it quickly; the fixture's guard sets it
    // back to 3000.
    HttpInterface::setRequestTimeout(300);
    ASSERT_TRUE(s_peer->setFault(QStringLiteral("/qz/package/pc/update"), QStringLiteral("slow")));
    EXPECT_EQ(UpdateCheck::checkForUpdate(s_peer->address(), QStringLiteral("3.5.38"), &info),
              UpdateCheck::CheckFailed);

    // The empty request list at the end needs a fresh start. It shows that an address without a
    // port is refused before anything is sent.
    ASSERT_TRUE(s_peer->reset());
    EXPECT_EQ(UpdateCheck::checkForUpdate(QStringLiteral("127.0.0.1"), QStringLiteral("3.5.38"), &info),
              UpdateCheck::AddressInvalid);
    EXPECT_TRUE(s_peer->requests().isEmpty());
}

TEST_F(UpdateTest, PackagesThatFailAreNotKept)
{
    const QByteArray content = packageBytes(100000);
    const QString address = s_peer->url(QStringLiteral("/packages/setup.bin"));

    // Signed by someone else: downloaded, refused, deleted.
    publish(QStringLiteral("setup.bin"), content, TestKey("EC").sign(content));
    {
        // The inner block destroys the download before the files are checked, so an open handle
        // cannot affect the result.
        UpdatePackageDownload download(address, target());
        EXPECT_FALSE(runDownload(download));
    }
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_FALSE(QFile::exists(UpdateCheck::signaturePath(target())));

    // No signature on the server: the package is not even fetched.
    ASSERT_TRUE(s_peer->reset());
    QFile::remove(s_peer->files() + QStringLiteral("/setup.bin.sig"));
    {
        UpdatePackageDownload download(address, target());
        EXPECT_FALSE(runDownload(download));
    }
    // The signature is therefore asked for first, and its absence saves the transfer of the
    // package itself.
    EXPECT_TRUE(s_peer->requests(QStringLiteral("/packages/setup.bin")).isEmpty());
    EXPECT_FALSE(QFile::exists(target()));

    // A short package never reaches verification.
    ASSERT_TRUE(s_peer->reset());
    publish(QStringLiteral("setup.bin"), content, m_key.sign(content));
    // The signature on the server is good this time, so the cut transfer is the only reason left
    // for the failure.
    ASSERT_TRUE(s_peer->setFault(QStringLiteral("/packages/setup.bin"), QStringLiteral("short")));
    {
        UpdatePackageDownload download(address, target());
        EXPECT_FALSE(runDownload(download));
    }
    EXPECT_FALSE(QFile::exists(target()));

    // Without a target folder the failure still comes through the event loop.
    UpdatePackageDownload nowhere(address, QString());
    // The spy is created only after the start. A signal sent from within startDownload() would be
    // missed and the wait would run out, so passing proves that the failure comes later.
    nowhere.startDownload();
    QSignalSpy fail(&nowhere, &UpdatePackageDownload::sglDownloadFail);
    EXPECT_TRUE(fail.wait(kWait));
}

TEST_F(UpdateTest, CancelReportsOneFailure)
{
    const QByteArray content = packageBytes(400000);
    publish(QStringLiteral("setup.bin"), content, m_key.sign(content));
    ASSERT_TRUE(s_peer->setFault(QStringLiteral("/packages/setup.bin"), QStringLiteral("stall")));

    UpdatePackageDownload download(s_peer->url(QStringLiteral("/packages/setup.bin")), target());
    QSignalSpy progress(&download, &UpdatePackageDownload::sglDownloadProgress);
    QSignalSpy success(&download, &UpdatePackageDownload::sglDownloadSuccess);
    QSignalSpy fail(&download, &UpdatePackageDownload::sglDownloadFail);
    download.startDownload();
    // Waiting for the first progress report makes sure that the transfer is running, so the stop
    // interrupts a real download and not one still being set up.
    ASSERT_TRUE(progress.wait(kWait));
    download.stopDownload();
    // Called directly to drain the events, so a second or late signal is counted before the
    // numbers are read. The framework calls it again after the test.
    TearDown();
    EXPECT_EQ(fail.count(), 1);
    EXPECT_EQ(success.count(), 0);
    EXPECT_FALSE(QFile::exists(target()));
    // The unfinished data is kept under the target name with "_tmp" added, and a cancelled
    // download must clear that away too.
    EXPECT_FALSE(QFile::exists(target() + QStringLiteral("_tmp")));
}
