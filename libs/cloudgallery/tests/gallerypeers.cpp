/*
 * Turns the tests' calls into JSON posts to control paths under "/_peer/" of two Python peers, and
 * reads back what the peers recorded from "/_peer/requests". A peer has to be started before it
 * can be prepared, and a test prepares replies or objects before the client under test sends its
 * request. GalleryTest keeps one gallery peer for the suite and resets it before each test.
 * MessageCapture works apart from the peers: it collects Qt's messages in a list shared by the
 * whole process.
 */
#include "gallerypeers.h"

#include <QJsonArray>
#include <QMutex>
#include <QMutexLocker>

// The extern declarations in the header give both constants external linkage; a namespace-scope
// const would otherwise be local to this file, and the tests could not link to it.
const char kStoreKeyId[] = "LTAI4Fexample0001";
const char kStoreSecret[] = "OtxrzxIsfpFjA7SwPzILwy8Bw21TLhquhboDYROV";

bool GalleryPeer::start()
{
    // The folder is checked first, so the script is not started with the path of a folder that
    // could not be created.
    return m_files.isValid()
        && m_peer.start(QStringLiteral("http_peer.py"),
                        {QStringLiteral("--files"), m_files.path(), QStringLiteral("--app-id"),
                         QStringLiteral("gallery-tests")});
}

bool GalleryPeer::reset()
{
    return m_peer.post(QStringLiteral("/_peer/reset"), {});
}

bool GalleryPeer::setFault(const QString &path, const QString &mode)
{
    return m_peer.post(QStringLiteral("/_peer/fault"), {{"path", path}, {"mode", mode}});
}

bool GalleryPeer::addCanned(const QString &path, int status, const QByteArray &body)
{
    // The body travels as JSON text, so it has to be valid UTF-8; other bytes would not arrive
    // unchanged.
    return m_peer.post(QStringLiteral("/_peer/canned"),
                       {{"path", path}, {"status", status}, {"body", QString::fromUtf8(body)}});
}

bool GalleryPeer::setState(const QJsonObject &state)
{
    return m_peer.post(QStringLiteral("/_peer/state"), state);
}

std::vector<GalleryRequest> GalleryPeer::requests(const QString &path) const
{
    std::vector<GalleryRequest> matching;
    for (const QJsonValue value : m_peer.getArray(QStringLiteral("/_peer/requests"))) {
        const QJsonObject object = value.toObject();
        if (object.value("path").toString() != path)
            continue;
        // Bodies are recorded in base64, which brings back the exact bytes; the whole record is
        // kept for checks on headers.
        matching.push_back(
            {path, QByteArray::fromBase64(object.value("body").toString().toLatin1()), object});
    }
    return matching;
}

bool ObjectStorePeer::start(const char *keyId, const char *secret)
{
    return m_peer.start(QStringLiteral("object_store_peer.py"),
                        {QStringLiteral("--key-id"), QString::fromLatin1(keyId), QStringLiteral("--secret"),
                         QString::fromLatin1(secret)});
}

bool ObjectStorePeer::reset()
{
    return m_peer.post(QStringLiteral("/_peer/reset"), {});
}

bool ObjectStorePeer::putObject(const std::string &bucket, const std::string &key, const QByteArray &content)
{
    // Base64 lets content with zero bytes or invalid UTF-8 pass through JSON.
    return m_peer.post(QStringLiteral("/_peer/object"),
                       {{"bucket", QString::fromStdString(bucket)},
                        {"key", QString::fromStdString(key)},
                        {"content", QString::fromLatin1(content.toBase64())}});
}

bool ObjectStorePeer::putPattern(const std::string &bucket, const std::string &key, qint64 size,
                                 bool shortBody)
{
    // Only the size is sent, so large objects cost no upload.
    return m_peer.post(QStringLiteral("/_peer/object"),
                       {{"bucket", QString::fromStdString(bucket)},
                        {"key", QString::fromStdString(key)},
                        {"size", size},
                        {"short", shortBody}});
}

bool ObjectStorePeer::putEndless(const std::string &bucket, const std::string &key, bool drip)
{
    return m_peer.post(QStringLiteral("/_peer/object"),
                       {{"bucket", QString::fromStdString(bucket)},
                        {"key", QString::fromStdString(key)},
                        {QString::fromLatin1(drip ? "drip" : "endless"), true}});
}

bool ObjectStorePeer::setSecret(const char *secret)
{
    return m_peer.post(QStringLiteral("/_peer/secret"), {{"secret", QString::fromLatin1(secret)}});
}

QStringList ObjectStorePeer::verdicts() const
{
    QStringList list;
    for (const QJsonValue value : m_peer.getArray(QStringLiteral("/_peer/requests")))
        list.append(value.toObject().value("verdict").toString());
    return list;
}

namespace {

// Qt takes a plain function as handler, which cannot carry an object, so the list is global; the
// lock is needed because messages may come from several threads.
QMutex captureLock;
QStringList captured;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&captureLock);
    captured.append(message);
}

} // namespace

MessageCapture::MessageCapture()
{
    QMutexLocker locker(&captureLock);
    // Cleared before the handler goes in, so an earlier capture's messages do not show up. A
    // second capture alive at the same time would empty the first one's list.
    captured.clear();
    qInstallMessageHandler(captureMessage);
}

MessageCapture::~MessageCapture()
{
    // Null brings back Qt's default handler, not one installed before the capture.
    qInstallMessageHandler(nullptr);
}

QStringList MessageCapture::messages() const
{
    QMutexLocker locker(&captureLock);
    return captured;
}

GalleryPeer *GalleryTest::peer = nullptr;

void GalleryTest::SetUpTestSuite()
{
    peer = new GalleryPeer;
    ASSERT_TRUE(peer->start());
}

void GalleryTest::TearDownTestSuite()
{
    delete peer;
    peer = nullptr;
}

void GalleryTest::SetUp()
{
    ASSERT_TRUE(peer->reset());
    // Each test has a new oss, which knows no server until this call.
    oss.SetServer(peer->server());
}
