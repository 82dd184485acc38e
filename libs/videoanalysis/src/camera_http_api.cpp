#include "camera_http_api.h"

#include "base64.h"

#include <requestsign.h>

#include <Poco/Exception.h>
#include <Poco/Net/HTMLForm.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Timespan.h>
#include <Poco/URI.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

namespace va {

namespace {

const char *const kJsonType = "application/json;charset=utf-8";

// Camera texts on the console: control characters would forge lines.
std::string printable(const std::string &text)
{
    std::string out = text.substr(0, 512);
    for (char &c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    return out;
}

void printException(const char *message)
{
    std::fputs(printable(message).c_str(), stdout);
    std::fflush(stdout);
}

// Ends a whole exchange at its deadline: once the request is on its way, the connection is
// shut down when the reply has not been read in full by then, so a camera that answers a
// byte at a time cannot hold the caller beyond it (each single wait has its own time-out).
class ExchangeDeadline
{
public:
    explicit ExchangeDeadline(std::chrono::milliseconds limit)
        : deadline(std::chrono::steady_clock::now() + limit), watcher([this] { watch(); })
    {
    }
    ~ExchangeDeadline()
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            finished = true;
        }
        wake.notify_all();
        watcher.join();
    }
    ExchangeDeadline(const ExchangeDeadline &) = delete;
    ExchangeDeadline &operator=(const ExchangeDeadline &) = delete;

    // The connected socket the deadline shuts down.
    void watchSocket(int fd)
    {
        std::lock_guard<std::mutex> guard(lock);
        socketFd = fd;
        wake.notify_all();
    }
    bool passed() const { return std::chrono::steady_clock::now() >= deadline; }

private:
    void watch()
    {
        std::unique_lock<std::mutex> guard(lock);
        if (wake.wait_until(guard, deadline, [this] { return finished; }))
            return;
        // Past the deadline: shut the socket down as soon as there is one.
        while (!finished) {
            if (socketFd >= 0) {
                ::shutdown(socketFd, SHUT_RDWR);
                return;
            }
            wake.wait_for(guard, std::chrono::milliseconds(20));
        }
    }

    const std::chrono::steady_clock::time_point deadline;
    std::mutex lock;
    std::condition_variable wake;
    bool finished = false;
    int socketFd = -1;
    std::thread watcher;
};

// The status code of the reply. Poco keeps it in an enumeration that holds none of the codes
// it does not name (a camera may send any three digits): it is read back from Poco's own
// writing of the status line instead.
int statusCode(const Poco::Net::HTTPResponse &response)
{
    std::ostringstream head;
    response.write(head);
    const std::string text = head.str();
    const size_t space = text.find(' ');
    return space == std::string::npos ? 0 : std::atoi(text.c_str() + space + 1);
}

// Sends the request with its body; the reply body of a status 200, or false. The whole
// exchange ends within the time-out; past it the reply counts as none.
bool exchange(const std::string &url, Poco::Net::HTTPRequest &request, const std::string &body,
              std::string &reply)
{
    const Poco::URI uri(url);
    request.setURI(uri.getPathAndQuery());
    Poco::Net::HTTPClientSession session(uri.getHost(), uri.getPort());
    const Poco::Timespan timeout(CameraHttpApi::kTimeoutSeconds, 0);
    session.setTimeout(timeout, timeout, timeout);
    // Declared after the session: it lets go of the socket before the session closes it.
    ExchangeDeadline deadline{std::chrono::seconds(CameraHttpApi::kTimeoutSeconds)};
    std::ostream &out = session.sendRequest(request);
    deadline.watchSocket(int(session.socket().impl()->sockfd()));
    if (deadline.passed())
        return false;
    out.write(body.data(), std::streamsize(body.size()));
    out.flush();
    Poco::Net::HTTPResponse response;
    std::istream &in = session.receiveResponse(response);
    if (statusCode(response) != 200)
        return false;
    if (response.hasContentLength()
        && response.getContentLength64() > Poco::Int64(CameraHttpApi::kMaxReplyBytes))
        return false;
    reply.clear();
    // The announced size at once: growing by doubling would hold up to three times the reply.
    if (response.hasContentLength() && response.getContentLength64() > 0)
        reply.reserve(size_t(response.getContentLength64()));
    char buffer[16384];
    while (in) {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        if (got <= 0)
            break;
        if (reply.size() + size_t(got) > CameraHttpApi::kMaxReplyBytes)
            return false;
        reply.append(buffer, size_t(got));
    }
    if (deadline.passed())
        return false;
    return !reply.empty();
}

// The signed request of both kinds: the body sent and the text signed differ for forms.
int postSigned(const std::string &url, const std::string &path, const std::string &contentType,
               const std::string &body, const std::string &signedText, Json::Value &payload,
               replyscan::ReplyScan *curves = nullptr)
{
    if (url.empty())
        return 1;
    try {
        Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_POST, "/",
                                       Poco::Net::HTTPMessage::HTTP_1_1);
        request.setContentType(contentType);
        request.setContentLength(std::streamsize(body.size()));
        const std::string timestamp = std::to_string(static_cast<long long>(std::time(nullptr)));
        for (const auto &header :
             CameraHttpApi::signingHeaders(path, timestamp, requestsign::applicationId(), signedText))
            request.add(header.first, header.second);
        std::string reply;
        if (!exchange(url, request, body, reply))
            return 1;
        std::string retmsg;
        Json::Value data;
        const int result = CameraHttpApi::parseReply(std::move(reply), retmsg, data, curves);
        if (result != 0) {
            std::printf("%s response failed, retcode%d, retmsg: %s\n", printable(path).c_str(), result,
                        printable(retmsg).c_str());
            std::fflush(stdout);
            return result;
        }
        payload = data;
        return 0;
    } catch (const Poco::Exception &e) {
        printException(e.displayText().c_str());
    } catch (const std::exception &e) {
        printException(e.what());
    }
    return 1;
}

} // namespace

std::string CameraHttpApi::sha256Hex(const std::string &bytes)
{
    return requestsign::sha256Hex(bytes);
}

CameraHttpApi::Headers CameraHttpApi::signingHeaders(const std::string &path, const std::string &timestamp,
                                                     const std::string &appId, const std::string &signedText)
{
    return {{"QZ-AppId", appId},
            {"QZ-Timestamp", timestamp},
            {"QZ-Algorithm", requestsign::kAlgorithm},
            {"QZ-Signature", requestsign::requestSignature(path, timestamp, appId, signedText)}};
}

int CameraHttpApi::postJson(const std::string &url, const std::string &path, const std::string &body,
                            Json::Value &payload, replyscan::ReplyScan *curves)
{
    return postSigned(url, path, kJsonType, body, body, payload, curves);
}

int CameraHttpApi::postForm(const std::string &url, const std::string &path,
                            const std::map<std::string, std::string> &form, const std::string &signedText,
                            Json::Value &payload)
{
    Poco::Net::HTMLForm fields;
    for (const auto &pair : form)
        fields.add(pair.first, pair.second);
    std::ostringstream encoded;
    fields.write(encoded);
    return postSigned(url, path, Poco::Net::HTMLForm::ENCODING_URL, encoded.str(), signedText, payload);
}

int CameraHttpApi::get(const std::string &url, const std::string &token, uint8_t *output, size_t capacity,
                       bool decode)
{
    if (url.empty() || token.empty())
        return 1;
    try {
        Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, "/",
                                       Poco::Net::HTTPMessage::HTTP_1_1);
        std::string reply;
        if (!exchange(url, request, std::string(), reply))
            return 1;
        const int result = matchReplyToken(reply, token, output, capacity, decode);
        if (result != 0) {
            std::printf("%s response failed, retcode%d\n", printable(url).c_str(), result);
            std::fflush(stdout);
        }
        return result;
    } catch (const Poco::Exception &e) {
        printException(e.displayText().c_str());
    } catch (const std::exception &e) {
        printException(e.what());
    }
    return 1;
}

int CameraHttpApi::parseReply(std::string text, std::string &retmsg, Json::Value &payload,
                              replyscan::ReplyScan *curves)
{
    if (text.empty())
        return 1;
    // The curves' data out of the text and the values left counted before the document is made.
    replyscan::ReplyScan scan;
    if (!replyscan::scanReply(text, curves != nullptr, replyRules(), scan)) {
        std::printf("Reply refused: curve data that is no list of scalars, or more than %zu values\n",
                    replyRules().maxValues);
        std::fflush(stdout);
        return 1;
    }
    Json::Value root;
    if (!replyRules().parse(text, root) || !root.isObject()) {
        std::puts("It's invalid json string (http)");
        std::fflush(stdout);
        return 1;
    }
    int result = 1;
    std::string code;
    if (readText(root, "retcode", code) && !code.empty())
        result = std::atoi(code.c_str());
    retmsg.clear();
    readText(root, "retmsg", retmsg);
    payload = Json::Value();
    if (Json::Value *message = root.demand("message", "message" + 7))
        payload.swap(*message);
    if (curves != nullptr)
        *curves = std::move(scan);
    return result;
}

int CameraHttpApi::matchReplyToken(const std::string &body, const std::string &token, uint8_t *output,
                                   size_t capacity, bool decode)
{
    if (body.empty() || token.empty())
        return 1;
    const size_t length = std::min(body.size(), kMaxTokenSearch);
    if (length < token.size())
        return 1;
    // A token that ends the reply counts too: "OK" alone is a success.
    const size_t at = std::string_view(body.data(), length).find(token);
    if (at == std::string::npos)
        return 1;
    if (output != nullptr && capacity > 0) {
        const size_t from = at + token.size();
        const size_t rest = length - from;
        if (decode) {
            // Only as much text as can fill the output.
            const size_t chars = std::min(rest, (capacity + 2) / 3 * 4);
            std::vector<uint8_t> bytes;
            base64::decodePrefix(body.data() + from, chars, bytes);
            std::copy_n(bytes.begin(), std::min(bytes.size(), capacity), output);
        } else {
            std::copy_n(body.begin() + std::ptrdiff_t(from), std::min(rest, capacity), output);
        }
    }
    return 0;
}

} // namespace va
