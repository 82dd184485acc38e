/*
 * Binds the general reply scan to this client: scanReply fills in the limits and passes
 * parseReplyText as the parser, so the scan can use the same JSON reader as direct callers.
 */
#include "reply_scan.h"

#include "new_protocol_client.h"

#include <json/json.h>

#include <memory>

namespace livestream {

bool parseReplyText(const std::string &text, Json::Value &root)
{
    root = Json::Value();
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = int(kReplyDepth);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const Json::Exception &) {
        // Nested deeper than the reader allows.
        root = Json::Value();
        return false;
    }
}

bool scanReply(std::string &body, bool takeCurves, size_t maxValues, ReplyScan &scan)
{
    replyscan::Rules rules;
    rules.curveBytes = kCurveDataSize;
    rules.maxCurves = kMaxMeasureSets;
    rules.maxValues = maxValues;
    // The same constant sets stackLimit in parseReplyText, so a change to it moves both limits
    // together.
    rules.depth = kReplyDepth;
    rules.parse = parseReplyText;
    return replyscan::scanReply(body, takeCurves, rules, scan);
}

} // namespace livestream
