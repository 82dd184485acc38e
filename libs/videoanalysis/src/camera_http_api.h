// The camera's HTTP control interface: signed JSON and form requests under
// "/api/v1/measure/", the older query requests, the reply envelope and the payload readers.
// Stateless: every request opens its own connection with a 3 s connect, send and receive
// time-out, and the whole request ends within those 3 s (a camera answering a byte at a time
// included). Results: 0 success, 1 no usable reply, any other value the camera's "retcode".
#pragma once

#include "camera_records.h"

#include <json/value.h>
#include <replyscan.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace va {

constexpr const char *kCameraApiPrefix = "/api/v1/measure/";

class CameraHttpApi
{
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr int kTimeoutSeconds = 3;
    // Replies above this size are refused. A reply is never held as one document: the curves'
    // data is read from its text in pieces and the values besides are bounded (replyscan).
    static constexpr size_t kMaxReplyBytes = 64u << 20;
    // Deepest nesting of a reply or of a JSON text inside one.
    static constexpr size_t kMaxDepth = 200;
    // Only this much of a query reply is searched for its token.
    static constexpr size_t kMaxTokenSearch = 2000000;

    // The signed request with the body "{}" or any other JSON text. With `curves`, the data of
    // "measure_curves" is taken out of the reply into it (see readBaseMeasureParam).
    static int postJson(const std::string &url, const std::string &path, const std::string &body,
                        Json::Value &payload, replyscan::ReplyScan *curves = nullptr);
    // The form is sent; the JSON text of the same command is what gets signed.
    static int postForm(const std::string &url, const std::string &path,
                        const std::map<std::string, std::string> &form, const std::string &signedText,
                        Json::Value &payload);
    // The query request; with an output the text after the token is copied (or Base64-decoded)
    // into it, at most capacity bytes.
    static int get(const std::string &url, const std::string &token, uint8_t *output = nullptr,
                   size_t capacity = 0, bool decode = false);

    static std::string sha256Hex(const std::string &bytes);
    // The four signing headers in the order they are sent.
    static Headers signingHeaders(const std::string &path, const std::string &timestamp,
                                  const std::string &appId, const std::string &signedText);
    static int parseReply(std::string text, std::string &retmsg, Json::Value &payload,
                          replyscan::ReplyScan *curves = nullptr);
    static int matchReplyToken(const std::string &body, const std::string &token, uint8_t *output,
                               size_t capacity, bool decode);

    // Written only when the payload is an object holding the key with a usable value.
    static bool readInt(const Json::Value &payload, const char *key, int32_t &out);
    static bool readFloat(const Json::Value &payload, const char *key, float &out);
    static bool readText(const Json::Value &payload, const char *key, std::string &out);
    static bool readValue(const Json::Value &payload, const char *key, Json::Value &out);

    static void readDeviceInfo(const Json::Value &payload, CameraDeviceInfo &info);
    static void readGpsInfo(const Json::Value &payload, CameraGpsInfo &info);
    static void readAtmosphericTransmittance(const Json::Value &payload, int32_t &value);
    static void readOpticalTransmittance(const Json::Value &payload, int32_t &value);
    static void readTcoreConfig(const Json::Value &payload, std::string &text);
    // With `taken`, the payload's "curve_data" lists are the stand-ins parseReply put there
    // ([i]: the data of element i is in taken->curves); without, they are read as they stand.
    static void readBaseMeasureParam(const Json::Value &payload, CameraBaseMeasureParam &param,
                                     replyscan::ReplyScan *taken = nullptr);
    static void readModuleMeasureParam(const Json::Value &payload, CameraModuleMeasureParam &param);
};

// A JSON text of at most one document and replyscan::kMaxValues values; false (nothing
// written) for anything else.
bool parseJsonText(const std::string &text, Json::Value &out);
// The rules of the reply scan: curves as readBaseMeasureParam reads them.
const replyscan::Rules &replyRules();

// Appends the parts of the text cut at every separator (empty parts included; an empty text
// has none). A text of more than maxParts parts is refused: false, nothing appended.
bool splitText(const std::string &text, char separator, std::vector<std::string> &parts,
               size_t maxParts = 64);

} // namespace va
