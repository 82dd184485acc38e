/*
 * Runs the HTTP peer script as a child process and steers it through requests to its own "/_peer/"
 * paths, which set answers and faults and fetch the requests it has recorded. start() has to
 * succeed first, because the other methods need the peer's port. The free functions pick headers
 * and bodies out of a recorded request.
 */
#include "camera_peer.h"

#include <requestsign.h>

#include <json/json.h>

#include <memory>

std::string jsonText(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

namespace {

// The reader comes as an owning raw pointer, which the unique_ptr frees.
Json::Value parse(const std::string &text)
{
    Json::Value value;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
    return value;
}

// Base64 to bytes, ending at the first character outside the alphabet, such as the padding. "TWE="
// gives "Ma": after two characters 12 bits are held and 8 leave as 'M', after the third 10 are
// held and 8 leave as 'a'.
std::string decode(const std::string &text)
{
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0, value = 0;
    for (char c : text) {
        const size_t at = kAlphabet.find(c);
        if (at == std::string::npos)
            break;
        // At most 12 bits are still unread at this point, so the 16-bit mask loses none and keeps
        // long texts from overflowing the int.
        value = ((value << 6) | int(at)) & 0xFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((value >> bits) & 0xFF));
        }
    }
    return out;
}

} // namespace

bool CameraPeer::start()
{
    return m_peer.start("http_peer.py", {"--files", m_dir.path(), "--app-id", requestsign::applicationId()});
}

void CameraPeer::reset()
{
    httpRequest(port(), "POST", "/_peer/reset");
    // Without this the next setLive() would send the answers set before the reset again.
    m_live = Json::Value(Json::objectValue);
}

void CameraPeer::setState(const Json::Value &state)
{
    httpRequest(port(), "POST", "/_peer/state", jsonText(state));
}

// Sends all answers set since the last reset, not just the new one: after calls for two operations
// the second message holds both. Setting an operation again replaces its answer.
void CameraPeer::setLive(const std::string &operation, const Json::Value &message)
{
    m_live[operation] = message;
    Json::Value state;
    state["live"] = m_live;
    setState(state);
}

void CameraPeer::fault(const std::string &path, const std::string &mode)
{
    Json::Value f;
    f["path"] = path;
    f["mode"] = mode;
    httpRequest(port(), "POST", "/_peer/fault", jsonText(f));
}

void CameraPeer::canned(const std::string &path, int status, const std::string &body)
{
    Json::Value c;
    c["path"] = path;
    c["status"] = status;
    c["body"] = body;
    httpRequest(port(), "POST", "/_peer/canned", jsonText(c));
}

Json::Value CameraPeer::requests()
{
    return parse(httpRequest(port(), "GET", "/_peer/requests"));
}

// Compares names case-sensitively and returns the first match when a header is repeated.
int headerIndex(const Json::Value &request, const std::string &name)
{
    int i = 0;
    for (const Json::Value &pair : request["headers"]) {
        if (pair[0].asString() == name)
            return i;
        ++i;
    }
    return -1;
}

// A header with an empty value looks like an absent one here; headerIndex() tells them apart.
std::string headerOf(const Json::Value &request, const std::string &name)
{
    const int at = headerIndex(request, name);
    return at < 0 ? std::string() : request["headers"][at][1].asString();
}

std::string bodyOf(const Json::Value &request)
{
    return decode(request["body"].asString());
}
