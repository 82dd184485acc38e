/*
 * Turns camera operations into HTTP requests made through CameraHttpApi. setAddress has to succeed
 * first, because it builds the base URL that the requests start from; while that is empty, they
 * return 1 without sending anything. Reads post "{}" and pass the payload to a reader, while
 * settings post a one-field form signed over the equivalent JSON text. When protocol is 1, the
 * GPS, focus, shutter and server operations use plain query requests instead, which succeed when
 * the reply contains an expected token.
 */
#include "camera_http_client.h"

#include "camera_http_api.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace va {

namespace {

constexpr int32_t kCameraPort = 23021;

// The number is written as a JSON string: "focus_action" and 3 give {"focus_action":"3"}. The key
// is not escaped, so it must be plain text.
std::string commandBody(const char *key, int32_t value)
{
    return std::string("{\"") + key + "\":\"" + std::to_string(value) + "\"}";
}

bool isIpv4(const std::string &text)
{
    int parts = 0;
    size_t from = 0;
    // Runs with from equal to the size too, so that a trailing dot yields an empty part and is
    // refused.
    while (from <= text.size()) {
        // With no dot left, npos is cut down to the text size; from then becomes size + 1, which
        // ends the loop.
        const size_t dot = std::min(text.find('.', from), text.size());
        const std::string part = text.substr(from, dot - from);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos
            || std::atoi(part.c_str()) > 255)
            return false;
        ++parts;
        from = dot + 1;
    }
    return parts == 4;
}

// Accepts dot-separated labels of 1 to 63 letters, digits and inner hyphens. A single label such
// as "localhost" passes; an underscore, a trailing dot or a URL delimiter such as ":" or "/" does
// not.
bool isHostName(const std::string &text)
{
    size_t from = 0;
    while (from <= text.size()) {
        const size_t dot = std::min(text.find('.', from), text.size());
        const std::string label = text.substr(from, dot - from);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label) {
            const bool ok =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
            if (!ok)
                return false;
        }
        from = dot + 1;
    }
    return true;
}

// The record is written only on result 0 with a non-empty payload. A caller can therefore get 0
// and still hold its old values, so records should be initialised beforehand.
template <typename Record, typename Reader>
int getter(const CameraHttpClient &client, const char *operation, Record &record, Reader reader)
{
    if (client.baseUrl.empty())
        return 1;
    const std::string path = std::string(kCameraApiPrefix) + operation;
    Json::Value payload;
    const int result = CameraHttpApi::postJson(client.baseUrl + path, path, "{}", payload);
    if (result == 0 && !payload.empty())
        reader(payload, record);
    return result;
}

// The form carries the key and value, but the signature covers the builder's JSON text, so the
// builder must use the same key as the one passed here.
int command(const CameraHttpClient &client, const char *operation, const char *key, int32_t value,
            std::string (*builder)(int32_t))
{
    if (client.baseUrl.empty())
        return 1;
    const std::string path = std::string(kCameraApiPrefix) + operation;
    const std::map<std::string, std::string> form {{key, std::to_string(value)}};
    Json::Value payload;
    return CameraHttpApi::postForm(client.baseUrl + path, path, form, builder(value), payload);
}

// The format must hold exactly one %d, as it goes to snprintf with a single int; text beyond 259
// characters would be cut.
int query(const CameraHttpClient &client, const char *format, int32_t value, const char *token)
{
    if (client.baseUrl.empty())
        return 1;
    char text[260];
    std::snprintf(text, sizeof text, format, value);
    return CameraHttpApi::get(client.baseUrl + text, token);
}

} // namespace

int32_t defaultCameraPort()
{
    // Evaluated once, on the first call; later changes to the environment variable have no effect.
    static const int32_t port = [] {
        const char *text = std::getenv("FERVISTA_CAMERA_HTTP_PORT");
        // Digits only, so signs and spaces are refused, and at most five of them, which keeps atoi
        // far from overflow. "70000" gets past this but fails the range check below and yields
        // 23021.
        if (text == nullptr || *text == '\0' || std::strspn(text, "0123456789") != std::strlen(text)
            || std::strlen(text) > 5)
            return kCameraPort;
        const int value = std::atoi(text);
        return value >= 1 && value <= 65535 ? int32_t(value) : kCameraPort;
    }();
    return port;
}

bool isValidCameraAddress(const std::string &address)
{
    if (address.empty() || address.size() > 253)
        return false;
    if (address.find_first_not_of("0123456789.") == std::string::npos)
        return isIpv4(address);
    return isHostName(address);
}

std::string buildFocusBody(int32_t value)
{
    return commandBody("focus_action", value);
}
std::string buildServerBody(int32_t value)
{
    return commandBody("enable_server", value);
}
std::string buildShutterBody(int32_t value)
{
    return commandBody("shutter_mode", value);
}
std::string buildStreamModeBody(int32_t value)
{
    return commandBody("stream_mode", value);
}

bool CameraHttpClient::setAddress(const std::string &address)
{
    // Cleared first, so a refused address leaves the client without a target instead of still
    // pointing at the previous camera. The port is read here as well, so a later change to it
    // needs another setAddress.
    baseUrl.clear();
    if (!isValidCameraAddress(address) || port < 1 || port > 65535)
        return false;
    baseUrl = "http://" + address + ":" + std::to_string(port);
    return true;
}

int CameraHttpClient::getDeviceInfo(CameraDeviceInfo &info) const
{
    return getter(*this, "getDeviceInfo", info, CameraHttpApi::readDeviceInfo);
}

int CameraHttpClient::getGpsInfo(CameraGpsInfo &info) const
{
    if (protocol != 1)
        return getter(*this, "getGpsInfo", info, CameraHttpApi::readGpsInfo);
    if (baseUrl.empty())
        return 1;
    // Zeroed because a short reply fills only part of it; the values it does not reach then read
    // as 0. Four bytes are taken per value, so kCount must not exceed 50.
    uint8_t buffer[200] = {};
    const int result = CameraHttpApi::get(baseUrl + "?get_gps=1", "OK&get_gps=", buffer, sizeof buffer, true);
    if (result == 0) {
        for (int i = 0; i < CameraGpsInfo::kCount; ++i) {
            const uint8_t *p = buffer + 4 * i;
            // Assembles the value from little-endian bytes whatever the host's order: 10 27 00 00
            // in hex gives 10000. The unsigned casts keep the shift by 24 out of a signed int's
            // sign bit.
            info.values[i] =
                int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        }
    }
    return result;
}

int CameraHttpClient::getAtmosphericTransmittance(int32_t &value) const
{
    return getter(*this, "getAtmosphericTransmittance", value, CameraHttpApi::readAtmosphericTransmittance);
}

int CameraHttpClient::getOpticalTransmittance(int32_t &value) const
{
    return getter(*this, "getOpticalTransmittance", value, CameraHttpApi::readOpticalTransmittance);
}

int CameraHttpClient::getTcoreConfig(std::string &text) const
{
    return getter(*this, "getTCOREConfig", text, CameraHttpApi::readTcoreConfig);
}

// Does the same steps as getter, written out because the scan result has to travel from postJson
// to the reader.
int CameraHttpClient::getBaseMeasureParam(CameraBaseMeasureParam &param) const
{
    if (baseUrl.empty())
        return 1;
    // The curves' data is read from the reply's text, not held as part of its document.
    const std::string path = std::string(kCameraApiPrefix) + "getBaseMeasureParam";
    Json::Value payload;
    replyscan::ReplyScan curves;
    const int result = CameraHttpApi::postJson(baseUrl + path, path, "{}", payload, &curves);
    if (result == 0 && !payload.empty())
        CameraHttpApi::readBaseMeasureParam(payload, param, &curves);
    return result;
}

int CameraHttpClient::getModuleMeasureParam(CameraModuleMeasureParam &param) const
{
    return getter(*this, "getModuleMeasureParam", param, CameraHttpApi::readModuleMeasureParam);
}

int CameraHttpClient::setFocus(int32_t value) const
{
    if (protocol == 1)
        return query(*this, "?set_focus=%d", value, "OK");
    return command(*this, "setFocus", "focus_action", value, buildFocusBody);
}

int CameraHttpClient::setShutter(int32_t value) const
{
    // The query form wants the longer token, so a bare "OK" that would satisfy setFocus counts as
    // a failure here.
    if (protocol == 1)
        return query(*this, "?set_shutter=%d", value, "OK&set_shutter=");
    return command(*this, "shutter", "shutter_mode", value, buildShutterBody);
}

// Has no query form, so the signed request is sent whatever the protocol.
int CameraHttpClient::setStreamMode(int32_t value) const
{
    return command(*this, "setRtspStreamMode", "stream_mode", value, buildStreamModeBody);
}

int CameraHttpClient::setServerEnable(int32_t value) const
{
    // The value is not used on this path: 0 and 1 alike send the same reconnect query.
    if (protocol == 1)
        return reconnectStreamQuery();
    return command(*this, "setRtspServerEnable", "enable_server", value, buildServerBody);
}

int CameraHttpClient::reconnectStreamQuery() const
{
    if (baseUrl.empty())
        return 1;
    // No output buffer is passed, so finding the token is all that decides between 0 and 1.
    return CameraHttpApi::get(baseUrl + "?set_reconnect_rtsp=0", "OK&set_reconnect_rtsp=");
}

} // namespace va
