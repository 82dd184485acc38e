// Whole GETs against the loopback object-store peer, which checks Date and signature itself
// (Python's hmac) and answers refusals with the service's XML error.
#include "loopbackpeer.h"
#include "testapplication.h"

#include <objectstorage.h>

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <iterator>
#include <sstream>

using namespace ObjectStorage;

namespace {

// The peer is started with this same id and secret, so a request signed with them is one it can
// verify.
const char kKeyId[] = "LTAI4Fexample0001";
const char kSecret[] = "OtxrzxIsfpFjA7SwPzILwy8Bw21TLhquhboDYROV";
const char kBucket[] = "gallery-001";

// Registration happens during static initialization, ahead of RUN_ALL_TESTS(). GoogleTest takes
// ownership of the environment, so nothing here deletes it.
const auto *const application = ::testing::AddGlobalTestEnvironment(new TestApplication);

// The peer's pattern objects: byte i is i % 251.
std::string pattern(size_t size)
{
    // 251 is prime, so the pattern does not line up with power-of-two block sizes. Losing 4096
    // bytes, for instance, shifts the rest by 4096 % 251 = 80 and the comparison fails.
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

std::string contentOf(const GetObjectOutcome &outcome)
{
    // The marker text keeps a missing stream apart from the empty string that an empty object
    // gives.
    const auto stream = outcome.result().Content();
    if (!stream)
        return "<no stream>";
    return std::string(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
}

// Records what the client delivers and can refuse at either stage: acceptBegin decides the answer
// to begin(), acceptWrite the answer to write(). A refused write adds nothing to bytes.
class RecordingSink : public ContentSink
{
public:
    bool begin(int64_t contentLength) override
    {
        ++begins;
        announced = contentLength;
        return acceptBegin;
    }
    bool write(const char *data, size_t size) override
    {
        if (!acceptWrite)
            return false;
        bytes.append(data, size);
        return true;
    }

    bool acceptBegin = true;
    bool acceptWrite = true;
    int begins = 0;
    // No real length is -2, so this value shows that begin() has not run, while 0 is a genuine
    // announcement for an empty object.
    int64_t announced = -2;
    std::string bytes;
};

// One peer process serves the whole suite, as starting it for each test would be slow. What the
// tests share is therefore the peer's state and the SDK's, and SetUp() brings both back to a known
// point.
class ObjectStoreTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        peer = new LoopbackPeer;
        ASSERT_TRUE(peer->start(QStringLiteral("object_store_peer.py"),
                                {QStringLiteral("--key-id"), QString::fromLatin1(kKeyId),
                                 QStringLiteral("--secret"), QString::fromLatin1(kSecret)}));
    }
    static void TearDownTestSuite()
    {
        delete peer;
        peer = nullptr;
    }
    void SetUp() override
    {
        // Repeated before each test, so a test that stops while the SDK is shut down does not
        // spoil the next one.
        ASSERT_TRUE(InitializeSdk());
        // Tests that count the recorded requests depend on this reset; without it they would also
        // see those of earlier tests.
        ASSERT_TRUE(peer->post(QStringLiteral("/_peer/reset"), {}));
    }

    static bool putObject(const std::string &bucket, const std::string &key, const QByteArray &content)
    {
        // Base64 carries the content because a JSON string cannot hold arbitrary bytes such as FF
        // D8.
        return peer->post(QStringLiteral("/_peer/object"),
                          {{"bucket", QString::fromStdString(bucket)},
                           {"key", QString::fromStdString(key)},
                           {"content", QString::fromLatin1(content.toBase64())}});
    }
    static bool putPattern(const std::string &key, qint64 size, bool shortBody = false)
    {
        // Only the size travels in the request and the peer makes up the bytes itself, so an
        // object of several megabytes costs a small control request. With "short" set the peer
        // sends less than it announces.
        return peer->post(QStringLiteral("/_peer/object"),
                          {{"bucket", kBucket},
                           {"key", QString::fromStdString(key)},
                           {"size", size},
                           {"short", shortBody}});
    }

    static LoopbackPeer *peer;
};

LoopbackPeer *ObjectStoreTest::peer = nullptr;

} // namespace

TEST_F(ObjectStoreTest, OutcomesOfGetObject)
{
    // Eleven header bytes and 5000 letters make 5011 bytes. The fifth byte is zero, so code that
    // treated the content as a C string would stop after four.
    const QByteArray photo = QByteArray::fromHex("ffd8ffe000104a46494600") + QByteArray(5000, 'x');
    ASSERT_TRUE(putObject(kBucket, "photos/2020/a.jpg", photo));
    ASSERT_TRUE(putObject(kBucket, "empty.bin", QByteArray()));
    // The space, plus, percent sign, ampersand and multi-byte characters have to survive escaping
    // in the URL while the signature still matches on the peer's side.
    ASSERT_TRUE(putObject(kBucket, "热像/a b+c%&.jpg", QByteArray("utf-8 key")));
    const OssClient client(peer->endpoint(), kKeyId, kSecret, ClientConfiguration());

    struct Case
    {
        const char *bucket, *key;
        std::string content; // when found
        const char *code; // when not
        const char *message;
        long status;
    };
    // An empty code marks a case that should succeed. Status 0 stands for an error raised in the
    // client before there was an HTTP reply, as in the last two cases.
    const Case cases[] = {
        {kBucket, "photos/2020/a.jpg", photo.toStdString(), "", "", 200},
        {kBucket, "empty.bin", "", "", "", 200},
        {kBucket, "热像/a b+c%&.jpg", "utf-8 key", "", "", 200},
        {kBucket, "photos/2020/missing.jpg", "", "NoSuchKey", "The specified key does not exist.", 404},
        {"other-bucket", "photos/2020/a.jpg", "", "NoSuchBucket", "The specified bucket does not exist.",
         404},
        {"Bad_Bucket", "a.jpg", "", "InvalidBucketName", "the bucket name is not valid", 0},
        {kBucket, "", "", "InvalidObjectName", "the object key is empty or too long", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const GetObjectOutcome outcome = client.GetObject(c.bucket, c.key);
        EXPECT_EQ(outcome.isSuccess(), c.code[0] == '\0');
        EXPECT_EQ(outcome.error().Code(), c.code);
        EXPECT_EQ(outcome.error().Message(), c.message);
        if (outcome.isSuccess()) {
            EXPECT_EQ(contentOf(outcome), c.content);
            // The length is checked apart from the content, so a wrong ContentLength() shows even
            // when the bytes are right.
            EXPECT_EQ(outcome.result().Metadata().ContentLength(), static_cast<int64_t>(c.content.size()));
        } else {
            EXPECT_EQ(outcome.error().HttpStatus(), c.status);
        }
    }
    // The bad names never left the client.
    EXPECT_EQ(peer->getArray(QStringLiteral("/_peer/requests")).size(), 5);
}

TEST_F(ObjectStoreTest, RequestIsSignedAndDatedAsTheServiceChecks)
{
    ASSERT_TRUE(putObject(kBucket, "photos/2020/a.jpg", "x"));
    const OssClient client(peer->endpoint(), kKeyId, kSecret, ClientConfiguration());
    ASSERT_TRUE(client.GetObject(kBucket, "photos/2020/a.jpg").isSuccess());

    const QJsonArray requests = peer->getArray(QStringLiteral("/_peer/requests"));
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject request = requests.at(0).toObject();
    EXPECT_EQ(request.value("verdict").toString(), "OK");
    // The endpoint is an IP address, so the bucket is the first part of the path and not a prefix
    // of the host name.
    EXPECT_EQ(request.value("path").toString(), "/gallery-001/photos/2020/a.jpg");
    EXPECT_EQ(recordedHeader(request, "Host"), QString::fromStdString(peer->address()));
    // The anchors reject extra text at either end, and the day needs two digits: "Thu, 1 Jan"
    // would not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d "
                                                  "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                                  "\\d{4} \\d\\d:\\d\\d:\\d\\d GMT$"))
                    .match(recordedHeader(request, "Date"))
                    .hasMatch());
    EXPECT_TRUE(
        recordedHeader(request, "Authorization").startsWith(QStringLiteral("OSS LTAI4Fexample0001:")));
    // The whole recorded request is searched, headers and path included, so the secret may not
    // show up in any recorded field.
    EXPECT_FALSE(QString::fromUtf8(QJsonDocument(request).toJson()).contains(QLatin1String(kSecret)));
}

TEST_F(ObjectStoreTest, WrongCredentialsAreRefusedByThePeer)
{
    ASSERT_TRUE(putObject(kBucket, "a.jpg", "x"));
    struct Case
    {
        const char *keyId, *secret, *code;
    };
    // The first secret differs from the right one in its last letter only. An unknown key id has
    // its own code, which keeps it apart from a bad signature.
    const Case cases[] = {
        {kKeyId, "OtxrzxIsfpFjA7SwPzILwy8Bw21TLhquhboDYROW", "SignatureDoesNotMatch"},
        {kKeyId, "", "SignatureDoesNotMatch"},
        {"LTAI4Fexample0002", kSecret, "InvalidAccessKeyId"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const OssClient client(peer->endpoint(), c.keyId, c.secret, ClientConfiguration());
        const GetObjectOutcome outcome = client.GetObject(kBucket, "a.jpg");
        EXPECT_FALSE(outcome.isSuccess());
        EXPECT_EQ(outcome.error().Code(), c.code);
        EXPECT_EQ(outcome.error().HttpStatus(), 403);
    }
}

TEST_F(ObjectStoreTest, EndpointsThatCannotServe)
{
    struct Case
    {
        std::string endpoint;
        const char *code;
    };
    // The first three are refused as endpoints, the last two fail on the connection. The second
    // and fourth differ only in the path "/x", which is enough to make an endpoint invalid.
    const Case cases[] = {
        {"", "InvalidEndpoint"},
        {"http://127.0.0.1:1/x", "InvalidEndpoint"},
        {"ftp://127.0.0.1", "InvalidEndpoint"},
        // Nothing listens there.
        {"http://127.0.0.1:1", "NetworkError"},
        // No scheme means https: the plain peer cannot complete a TLS handshake.
        {peer->address(), "NetworkError"},
    };
    // The object exists, so a failure below comes from the endpoint and not from a missing key.
    ASSERT_TRUE(putObject(kBucket, "a.jpg", "x"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.endpoint);
        const OssClient client(c.endpoint, kKeyId, kSecret, ClientConfiguration());
        const GetObjectOutcome outcome = client.GetObject(kBucket, "a.jpg");
        EXPECT_FALSE(outcome.isSuccess());
        EXPECT_EQ(outcome.error().Code(), c.code);
        EXPECT_FALSE(outcome.error().Message().empty());
    }
}

TEST_F(ObjectStoreTest, SinkTakesTheContentAsItArrives)
{
    // 3 * 1048576 + 17 = 3145745 bytes, which is no multiple of a usual buffer size, so the last
    // piece is a partial one.
    const size_t size = 3 * 1024 * 1024 + 17;
    ASSERT_TRUE(putPattern("big.bin", size));
    ASSERT_TRUE(putPattern("cut.bin", 1000000, true));
    ASSERT_TRUE(putObject(kBucket, "empty.bin", QByteArray()));
    const OssClient client(peer->endpoint(), kKeyId, kSecret, ClientConfiguration());

    RecordingSink whole;
    const GetObjectOutcome found = client.GetObject(kBucket, "big.bin", whole);
    ASSERT_TRUE(found.isSuccess()) << found.error().Message();
    EXPECT_EQ(whole.begins, 1);
    EXPECT_EQ(whole.announced, static_cast<int64_t>(size));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings of three megabytes on
    // a mismatch.
    EXPECT_TRUE(whole.bytes == pattern(size));
    // With a sink the content goes there alone, so the result offers no stream.
    EXPECT_EQ(found.result().Content(), nullptr);

    // An empty object still begins once.
    RecordingSink empty;
    ASSERT_TRUE(client.GetObject(kBucket, "empty.bin", empty).isSuccess());
    EXPECT_EQ(empty.begins, 1);
    EXPECT_EQ(empty.announced, 0);

    // A missing object never reaches the sink.
    RecordingSink missing;
    EXPECT_EQ(client.GetObject(kBucket, "nothing.bin", missing).error().Code(), "NoSuchKey");
    EXPECT_EQ(missing.begins, 0);

    // A body shorter than announced is a failure, whatever arrived.
    RecordingSink cut;
    const GetObjectOutcome shortened = client.GetObject(kBucket, "cut.bin", cut);
    EXPECT_FALSE(shortened.isSuccess());
    EXPECT_EQ(shortened.error().Code(), "NetworkError");
    // The sink may already hold part of the body when the transfer fails, so its user must look at
    // the outcome before relying on the bytes.
    EXPECT_LT(cut.bytes.size(), 1000000u);

    // The first round refuses begin(), the second accepts it and refuses write(). Both must end in
    // the same code, distinct from the NetworkError of a broken transfer.
    for (const bool refuseBegin : {true, false}) {
        RecordingSink refusing;
        refusing.acceptBegin = !refuseBegin;
        refusing.acceptWrite = refuseBegin;
        const GetObjectOutcome outcome = client.GetObject(kBucket, "big.bin", refusing);
        EXPECT_FALSE(outcome.isSuccess());
        EXPECT_EQ(outcome.error().Code(), "TransferAborted");
    }
}

TEST_F(ObjectStoreTest, CallsFailWhileShutDown)
{
    ASSERT_TRUE(putObject(kBucket, "a.jpg", "x"));
    const OssClient client(peer->endpoint(), kKeyId, kSecret, ClientConfiguration());
    // SetUp() has called InitializeSdk() once for each test run so far, yet a single shutdown is
    // expected to be enough: the calls are not counted.
    ShutdownSdk();
    EXPECT_FALSE(IsSdkInitialized());
    EXPECT_EQ(client.GetObject(kBucket, "a.jpg").error().Code(), "SdkNotInitialized");
    ShutdownSdk(); // a second time changes nothing
    ASSERT_TRUE(InitializeSdk());
    EXPECT_TRUE(IsSdkInitialized());
    // The client was built before the shutdown and works again after the new start, so it need not
    // be rebuilt.
    EXPECT_TRUE(client.GetObject(kBucket, "a.jpg").isSuccess());
}
