#pragma once

// ObjectStorage: a small client of the object-storage service, the calls the cloud gallery
// library makes: set up and shut down, a client from endpoint, access key id and secret, and
// GetObject. One signed HTTP GET per call, on libcurl.
//
// Signing, as the service checks it: the request carries a Date header (RFC 1123, GMT) and
//   Authorization: OSS <keyId>:Base64(HMAC-SHA1(secret, "GET\n\n\n" + Date + "\n/" + bucket + "/" + key))
// with each \n a line feed and the key as given (the URL carries it percent-encoded).
//
// Endpoints: "host[:port]" is reached over https with certificate and host verification;
// "http://host[:port]" and "https://host[:port]" are taken as given. An IP address or
// "localhost" is addressed path-style (/<bucket>/<key>), any other host as <bucket>.<host>.
// No redirect is followed; the secret never leaves the client except as a signature.
//
// Failures the client finds itself carry these codes (the service's own come from its XML
// error reply): "SdkNotInitialized", "InvalidEndpoint", "InvalidBucketName",
// "InvalidObjectName", "NetworkError" (curl's message), "TransferAborted" (the sink refused),
// "ServerError" (an error status without a readable error reply).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace ObjectStorage {

// Process-wide set-up of the transfer library; false when it fails. Safe to call again.
bool InitializeSdk();
bool IsSdkInitialized();
// Ends the set-up; clients stay, but their calls fail with "SdkNotInitialized" until the next
// InitializeSdk.
void ShutdownSdk();

struct ClientConfiguration
{
    long connectTimeoutMs = 5000;
    // The longest wait for the next byte of a reply.
    long requestTimeoutMs = 10000;
};

class ObjectMetaData
{
public:
    // The length the service announced; -1 when it announced none.
    int64_t ContentLength() const { return m_contentLength; }
    void setContentLength(int64_t length) { m_contentLength = length; }

private:
    int64_t m_contentLength = -1;
};

class OssError
{
public:
    OssError() = default;
    OssError(std::string code, std::string message, long httpStatus = 0)
        : m_code(std::move(code)), m_message(std::move(message)), m_httpStatus(httpStatus)
    {
    }
    const std::string &Code() const { return m_code; }
    const std::string &Message() const { return m_message; }
    // The reply's status; 0 when no reply came.
    long HttpStatus() const { return m_httpStatus; }

private:
    std::string m_code;
    std::string m_message;
    long m_httpStatus = 0;
};

// Takes the content of a found object as it arrives, instead of holding it in memory.
class ContentSink
{
public:
    virtual ~ContentSink() = default;
    // Once per found object, before any content, with the announced length (-1 when none);
    // false ends the transfer ("TransferAborted").
    virtual bool begin(int64_t contentLength) = 0;
    // false ends the transfer ("TransferAborted").
    virtual bool write(const char *data, size_t size) = 0;
};

class GetObjectResult
{
public:
    const ObjectMetaData &Metadata() const { return m_metadata; }
    ObjectMetaData &Metadata() { return m_metadata; }
    // The content; null when it went to a sink.
    std::shared_ptr<std::iostream> Content() const { return m_content; }
    void setContent(std::shared_ptr<std::iostream> content) { m_content = std::move(content); }

private:
    ObjectMetaData m_metadata;
    std::shared_ptr<std::iostream> m_content;
};

class GetObjectOutcome
{
public:
    explicit GetObjectOutcome(GetObjectResult result) : m_success(true), m_result(std::move(result)) { }
    explicit GetObjectOutcome(OssError error) : m_error(std::move(error)) { }

    bool isSuccess() const { return m_success; }
    const OssError &error() const { return m_error; }
    const GetObjectResult &result() const { return m_result; }

private:
    bool m_success = false;
    OssError m_error;
    GetObjectResult m_result;
};

class OssClient
{
public:
    OssClient(const std::string &endpoint, const std::string &accessKeyId, const std::string &accessKeySecret,
              const ClientConfiguration &configuration);
    ~OssClient();
    OssClient(const OssClient &) = delete;
    OssClient &operator=(const OssClient &) = delete;

    // The whole object in memory, as a stream in the result.
    GetObjectOutcome GetObject(const std::string &bucket, const std::string &key) const;
    // The content goes to the sink as it arrives; the result holds the metadata only.
    GetObjectOutcome GetObject(const std::string &bucket, const std::string &key, ContentSink &sink) const;

private:
    struct Settings;
    std::unique_ptr<Settings> m_settings;
};

} // namespace ObjectStorage
