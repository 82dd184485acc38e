// The loopback peers of the cloud gallery tests: the HTTP peer's gallery server
// (tests/peers/http_peer.py) and the object-store peer (tests/peers/object_store_peer.py), and
// a capture of Qt's messages.
#pragma once

#include "loopbackpeer.h"
#include "testapplication.h"

#include <QivraOss.h>

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

// One request as the gallery peer received it.
struct GalleryRequest
{
    QString path;
    QByteArray body;
    QJsonObject raw;
};

class GalleryPeer
{
public:
    bool start();
    // "127.0.0.1:<port>"
    std::string server() const { return m_peer.address(); }

    bool reset();
    bool setFault(const QString &path, const QString &mode);
    // The next request to path gets exactly this reply.
    bool addCanned(const QString &path, int status, const QByteArray &body);
    bool setState(const QJsonObject &state);
    std::vector<GalleryRequest> requests(const QString &path) const;

private:
    QTemporaryDir m_files;
    LoopbackPeer m_peer;
};

// Test credentials of the object-store peer; not a real account's.
extern const char kStoreKeyId[];
extern const char kStoreSecret[];

class ObjectStorePeer
{
public:
    bool start(const char *keyId = kStoreKeyId, const char *secret = kStoreSecret);
    std::string endpoint() const { return m_peer.endpoint(); }

    bool reset();
    bool putObject(const std::string &bucket, const std::string &key, const QByteArray &content);
    // An object of size bytes, byte i being i % 251; short: half of it is sent, then the end.
    bool putPattern(const std::string &bucket, const std::string &key, qint64 size, bool shortBody = false);
    // The pattern without a length until the client leaves: at full speed, or one byte every
    // 50 ms (drip).
    bool putEndless(const std::string &bucket, const std::string &key, bool drip);
    bool setSecret(const char *secret);
    // The peer's verdicts ("OK" or its error code), one per object request.
    QStringList verdicts() const;

private:
    LoopbackPeer m_peer;
};

// Every message Qt's handler receives while it lives.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    QStringList messages() const;
};

// Tests against one gallery peer for the whole suite, reset before each test; oss talks to it.
class GalleryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static GalleryPeer *peer;
    QivraOss oss;
};
