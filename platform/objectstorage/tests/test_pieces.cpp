// The signature, the addressing and the error reply, against values worked out apart from
// this code (the signatures with Python's hmac module, the dates with date(1)).
#include "endpoint.h"
#include "errorreply.h"
#include "signing.h"

#include <gtest/gtest.h>

using namespace ObjectStorage;

TEST(Signing, AuthorizationMatchesWorkedExamples)
{
    struct Case
    {
        const char *keyId, *secret, *date, *bucket, *key, *expected;
    };
    // Each signature is 28 Base64 characters with one pad, which makes 20 bytes, the size of an
    // HMAC-SHA1 digest.
    const Case cases[] = {
        {"LTAI4Fexample0001", "OtxrzxIsfpFjA7SwPzILwy8Bw21TLhquhboDYROV", "Thu, 17 Dec 2026 05:01:08 GMT",
         "gallery-001", "photos/2020/a.jpg", "OSS LTAI4Fexample0001:lJXzQVucn8SprYm7zGbpx4B/GJM="},
        // The key goes into the signature as given: not percent-encoded.
        {"id", "secret", "Tue, 14 Nov 2023 22:13:20 GMT", "b-1", "热像 a+b.jpg",
         "OSS id:noPObBMeCA9JJSDWwiXfamTousE="},
        {"x", "", "Thu, 01 Jan 1970 00:00:00 GMT", "abc", "k", "OSS x:cwnAmBwTkuaY6qdLD+WgVZ5ar5I="},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(authorization(c.keyId, c.secret, stringToSign(c.date, c.bucket, c.key)), c.expected);
    }
}

TEST(Signing, StringToSignHasEmptyDigestAndTypeLines)
{
    // Of the three line breaks after GET, the first ends the verb and the other two are the empty
    // lines. The resource closes the text without a line break; one byte more or less here would
    // change the signature.
    EXPECT_EQ(stringToSign("D", "bucket", "a/b"), "GET\n\n\nD\n/bucket/a/b");
}

TEST(Signing, HttpDateIsGmtInEnglish)
{
    struct Case
    {
        std::time_t time;
        const char *expected;
    };
    // The last time falls on 29 February 2000, a leap day because the century year 2000 is
    // divisible by 400.
    const Case cases[] = {
        {0, "Thu, 01 Jan 1970 00:00:00 GMT"},
        {1700000000, "Tue, 14 Nov 2023 22:13:20 GMT"},
        {951782400, "Tue, 29 Feb 2000 00:00:00 GMT"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(httpDate(c.time), c.expected);
}

TEST(Endpoint, AddressingFollowsTheHost)
{
    struct Case
    {
        const char *endpoint, *bucket, *key, *url;
    };
    // IP addresses and localhost take the bucket as the first path segment, other hosts as a
    // prefix of the name. A missing scheme becomes https, while the host's letter case and an
    // explicit port, even 443, are kept as written.
    const Case cases[] = {
        {"oss-cn-hangzhou.aliyuncs.com", "gallery-001", "photos/2020/a.jpg",
         "https://gallery-001.oss-cn-hangzhou.aliyuncs.com/photos/2020/a.jpg"},
        {"http://127.0.0.1:8080", "gallery-001", "photos/2020/a.jpg",
         "http://127.0.0.1:8080/gallery-001/photos/2020/a.jpg"},
        {"localhost:9000", "abc", "x", "https://localhost:9000/abc/x"},
        {"https://[::1]:9000", "abc", "x", "https://[::1]:9000/abc/x"},
        {"10.0.0.5", "abc", "x", "https://10.0.0.5/abc/x"},
        {"Oss.Example.com:443", "abc", "x", "https://abc.Oss.Example.com:443/x"},
        // Everything but unreserved characters and "/" is escaped; dot segments stay.
        {"http://127.0.0.1:1", "abc", "热 a+b%?#&=/../c~_-.jpg",
         "http://127.0.0.1:1/abc/%E7%83%AD%20a%2Bb%25%3F%23%26%3D/../c~_-.jpg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.endpoint);
        const Endpoint endpoint = parseEndpoint(c.endpoint);
        // An assertion leaves the whole test, so the cases after an endpoint that does not parse
        // are not tried.
        ASSERT_TRUE(endpoint.valid);
        EXPECT_EQ(objectUrl(endpoint, c.bucket, c.key), c.url);
    }
}

TEST(Endpoint, RefusesWhatIsNotHostAndPort)
{
    const char *const bad[] = {"",          "http://",     "ftp://host", "file:///etc/passwd",
                               "host/path", "host?x=1",    "user@host",  "host:",
                               "host:0",    "host:65536",  "host:80x",   "a b",
                               "-host.com", "host..com",   "1.2.3",      "256.1.1.1",
                               "[::1",      "[nothex]:80", "[::1]x",     "http://host:80/extra"};
    for (const char *text : bad)
        EXPECT_FALSE(parseEndpoint(text).valid) << text;
}

TEST(Names, BucketAndKeyRules)
{
    struct Case
    {
        const char *bucket;
        bool valid;
    };
    // Lower-case letters, digits and inner hyphens are accepted, from three characters up. The
    // bucket can become part of the host name or of the path, where a slash or a percent sign
    // would change the meaning of the URL.
    const Case buckets[] = {{"abc", true},   {"gallery-001", true}, {"ab", false},   {"Abc", false},
                            {"-abc", false}, {"abc-", false},       {"a.bc", false}, {"a_bc", false},
                            {"ab/c", false}, {"", false},           {"a%2fb", false}};
    for (const Case &c : buckets)
        EXPECT_EQ(validBucketName(c.bucket), c.valid) << c.bucket;
    // 63 is also the longest label that DNS allows, which matters where the bucket is put in front
    // of the host.
    EXPECT_TRUE(validBucketName(std::string(63, 'a')));
    EXPECT_FALSE(validBucketName(std::string(64, 'a')));
    EXPECT_FALSE(validObjectKey(""));
    // Both sides of the limit are tried: 1023 is the longest key accepted and 1024 the first one
    // refused.
    EXPECT_TRUE(validObjectKey(std::string(1023, 'k')));
    EXPECT_FALSE(validObjectKey(std::string(1024, 'k')));
}

TEST(ErrorReply, CodeAndMessage)
{
    struct Case
    {
        long status;
        const char *body, *code, *message;
    };
    // A reply counts as a service error only with a complete, non-empty Code; otherwise the code
    // is ServerError and the message is built from the status. Numeric references are decoded, so
    // &#72; (decimal 72) gives H and &#x49; (hexadecimal, 73) gives I, while an unknown entity
    // stays as it stands. CR and LF each turn into one space, hence the two between "one" and
    // "two".
    const Case cases[] = {
        {404,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error>\n  <Code>NoSuchKey</Code>\n"
         "  <Message>The specified key does not exist.</Message>\n  <RequestId>5C3D</RequestId>\n</Error>",
         "NoSuchKey", "The specified key does not exist."},
        {403,
         "<Error><Code>AccessDenied</Code><Message>a &amp; b &lt;c&gt; &#72;&#x49; &bogus;</Message></Error>",
         "AccessDenied", "a & b <c> HI &bogus;"},
        // A line break in the message cannot start a new log line.
        {403, "<Error><Code>X</Code><Message>one\r\ntwo</Message></Error>", "X", "one  two"},
        {404, "<Error><Code>NoSuchBucket</Code></Error>", "NoSuchBucket", ""},
        {500, "<html>busy</html>", "ServerError", "HTTP status 500"},
        {502, "", "ServerError", "HTTP status 502"},
        {403, "<Error><Code></Code></Error>", "ServerError", "HTTP status 403"},
        {403, "<Error><Code>Cut", "ServerError", "HTTP status 403"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        const OssError error = parseErrorReply(c.status, c.body);
        EXPECT_EQ(error.Code(), c.code);
        EXPECT_EQ(error.Message(), c.message);
        // The HTTP status is kept in both kinds of result, also when the body gave no usable code.
        EXPECT_EQ(error.HttpStatus(), c.status);
    }
}
