/*
 * Runs each GetObject as one signed GET on its own curl handle and passes the body of a 2xx reply
 * to a ContentSink. The constructor parses the endpoint once; a bad one is reported only by the
 * calls. Transfer carries the state between GetObject and the onData callback: whether the sink
 * was begun, whether it refused, and the start of an error body. The in-memory form is the sink
 * form with a MemorySink.
 */
#include "objectstorage.h"

#include "endpoint.h"
#include "errorreply.h"
#include "signing.h"

#include <curl/curl.h>

#include <ctime>
#include <sstream>

namespace ObjectStorage {

// The constructor fills this by position, so keep the field order: keyId and secret are both
// strings, and a swap would still compile.
struct OssClient::Settings
{
    Endpoint endpoint;
    std::string keyId;
    std::string secret;
    ClientConfiguration configuration;
};

namespace {

// An error reply is read up to this size; the rest is dropped.
constexpr size_t kMaxErrorBody = 64 * 1024;
constexpr long kReadBuffer = 256 * 1024;

// Keeps the content in memory for the first GetObject form.
class MemorySink : public ContentSink
{
public:
    MemorySink() : m_stream(std::make_shared<std::stringstream>()) { }
    bool begin(int64_t) override { return true; }
    bool write(const char *data, size_t size) override
    {
        m_stream->write(data, static_cast<std::streamsize>(size));
        return static_cast<bool>(*m_stream);
    }
    std::shared_ptr<std::stringstream> stream() const { return m_stream; }

private:
    // Shared, so the stream outlives the sink when GetObject puts it in the result.
    std::shared_ptr<std::stringstream> m_stream;
};

struct Transfer
{
    CURL *curl = nullptr;
    ContentSink *sink = nullptr;
    bool begun = false;
    // Set when begin or write returned false, to tell a refusal from a network failure.
    bool refused = false;
    std::string errorBody;

    long status() const
    {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    int64_t announcedLength() const
    {
        curl_off_t length = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK)
            return -1;
        return length;
    }

    bool start()
    {
        begun = true;
        refused = !sink->begin(announcedLength());
        return !refused;
    }
};

// Curl calls this for each piece of the body, after the status is known. Returning a number other
// than total makes curl end the transfer with a write error, which is how a refusal stops it.
size_t onData(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    const size_t total = size * count;
    if (transfer->status() / 100 != 2) {
        // Cannot wrap below zero, as no append goes past the room left. The full total is returned
        // even when bytes are dropped, so that curl reads on and the status reaches the caller.
        const size_t room = kMaxErrorBody - transfer->errorBody.size();
        transfer->errorBody.append(data, total < room ? total : room);
        return total;
    }
    if (!transfer->begun && !transfer->start())
        return 0;
    if (!transfer->sink->write(data, total)) {
        transfer->refused = true;
        return 0;
    }
    return total;
}

struct HeaderList
{
    curl_slist *list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    bool add(const std::string &line)
    {
        // A failed append returns null and leaves the old list intact, so list changes only on
        // success and the destructor still frees it.
        curl_slist *next = curl_slist_append(list, line.c_str());
        if (!next)
            return false;
        list = next;
        return true;
    }
};

struct EasyHandle
{
    CURL *curl = curl_easy_init();
    ~EasyHandle() { curl_easy_cleanup(curl); }
};

} // namespace

OssClient::OssClient(const std::string &endpoint, const std::string &accessKeyId,
                     const std::string &accessKeySecret, const ClientConfiguration &configuration)
    : m_settings(new Settings {parseEndpoint(endpoint), accessKeyId, accessKeySecret, configuration})
{
}

// Defined here because unique_ptr needs the complete Settings type to delete it.
OssClient::~OssClient() = default;

GetObjectOutcome OssClient::GetObject(const std::string &bucket, const std::string &key) const
{
    MemorySink sink;
    GetObjectOutcome outcome = GetObject(bucket, key, sink);
    if (!outcome.isSuccess())
        return outcome;
    GetObjectResult result = outcome.result();
    result.setContent(sink.stream());
    return GetObjectOutcome(result);
}

GetObjectOutcome OssClient::GetObject(const std::string &bucket, const std::string &key,
                                      ContentSink &sink) const
{
    // Checked first, because curl_easy_init would otherwise do the global set-up by itself.
    if (!IsSdkInitialized())
        return GetObjectOutcome(OssError("SdkNotInitialized", "the client library is not set up"));
    if (!m_settings->endpoint.valid)
        return GetObjectOutcome(
            OssError("InvalidEndpoint", "the endpoint is not host[:port] with an optional scheme"));
    if (!validBucketName(bucket))
        return GetObjectOutcome(OssError("InvalidBucketName", "the bucket name is not valid"));
    if (!validObjectKey(key))
        return GetObjectOutcome(OssError("InvalidObjectName", "the object key is empty or too long"));

    EasyHandle handle;
    if (!handle.curl)
        return GetObjectOutcome(OssError("NetworkError", "no transfer handle"));
    // The same text must go into the signature and the Date header, so the time is read once.
    const std::string date = httpDate(std::time(nullptr));
    const std::string signature =
        authorization(m_settings->keyId, m_settings->secret, stringToSign(date, bucket, key));
    HeaderList headers;
    if (signature.empty() || !headers.add("Date: " + date) || !headers.add("Authorization: " + signature))
        return GetObjectOutcome(OssError("NetworkError", "the request could not be signed"));

    Transfer transfer;
    transfer.curl = handle.curl;
    transfer.sink = &sink;
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string url = objectUrl(m_settings->endpoint, bucket, key);
    const ClientConfiguration &configuration = m_settings->configuration;
    CURL *curl = handle.curl;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from folding dot segments: for the key "a/../b" it would request "b", while the
    // signature covers the key as given.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    // A 3xx reply therefore ends up in parseErrorReply like other statuses outside 2xx.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Curl keeps only the pointer, so headers must live until the transfer is over.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "fervista-objectstorage/1.0");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, configuration.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Curl counts whole seconds here, so the value is rounded up: 1500 ms gives 2, and 1 ms gives
    // 1 instead of 0, which would switch the limit off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, (configuration.requestTimeoutMs + 999) / 1000);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReadBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(curl);
    // Comes before the curl code, since a refusal also shows up there as a write error and would
    // be reported as "NetworkError".
    if (transfer.refused)
        return GetObjectOutcome(OssError("TransferAborted", "the content was not taken", transfer.status()));
    // The sink may already have received part of the content by now.
    if (code != CURLE_OK) {
        const std::string message = errorText[0] ? errorText : curl_easy_strerror(code);
        return GetObjectOutcome(OssError("NetworkError", message, transfer.status()));
    }
    const long status = transfer.status();
    if (status / 100 != 2)
        return GetObjectOutcome(parseErrorReply(status, transfer.errorBody));
    // An empty object may bring no call of onData, so begin is made up for here and the sink still
    // hears of the object.
    if (!transfer.begun && !transfer.start())
        return GetObjectOutcome(OssError("TransferAborted", "the content was not taken", status));
    GetObjectResult result;
    result.Metadata().setContentLength(transfer.announcedLength());
    return GetObjectOutcome(result);
}

} // namespace ObjectStorage
