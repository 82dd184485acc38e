/*
 * Wraps JsonCpp for parsing and writing text, and converts single values to int32, float or string
 * under fixed rules. Malformed text makes parseJsonText return false, while parseJsonObject and
 * the require functions throw JsonFailure, so a caller can read many keys in a row and catch once.
 * Keys read before the throw keep their effect.
 */
#include "json_values.h"

#include <json/json.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace ia {

bool parseJsonText(const std::string& text, Json::Value& root)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = 256;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const Json::Exception&) {
        return false; // nested deeper than the stack limit
    }
}

// The text null parses well and returns false; a root such as [] or 5 throws.
bool parseJsonObject(const std::string& text, Json::Value& root)
{
    if (!parseJsonText(text, root))
        throw JsonFailure();
    if (root.isNull())
        return false;
    if (!root.isObject())
        throw JsonFailure();
    return true;
}

std::string writeJsonText(const Json::Value& root, const char* indentation)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root);
}

namespace {

int32_t fromDouble(double d)
{
    // The bounds apply to the value after truncation: 2147483647.9 passes as 2147483647 and
    // -2147483648.9 as -2147483648. NaN and infinity throw, since casting them to int32 is
    // undefined.
    if (!std::isfinite(d) || d >= 2147483648.0 || d <= -2147483649.0)
        throw JsonFailure();
    return int32_t(std::trunc(d));
}

} // namespace

int32_t requireInt32(const Json::Value& v)
{
    switch (v.type()) {
    case Json::intValue:
        if (v.asLargestInt() < INT32_MIN || v.asLargestInt() > INT32_MAX)
            throw JsonFailure();
        return int32_t(v.asLargestInt());
    case Json::uintValue:
        if (v.asLargestUInt() > uint64_t(INT32_MAX))
            throw JsonFailure();
        return int32_t(v.asLargestUInt());
    case Json::realValue:
        return fromDouble(v.asDouble());
    case Json::booleanValue:
        return v.asBool() ? 1 : 0;
    case Json::stringValue: {
        const std::string s = v.asString();
        if (s.empty())
            throw JsonFailure();
        errno = 0;
        char* end = nullptr;
        const long long n = std::strtoll(s.c_str(), &end, 10);
        // The whole text must be used up: "42" gives 42, but "42.5" stops at the dot and throws.
        // errno catches numbers too large even for long long.
        if (errno != 0 || end != s.c_str() + s.size() || n < INT32_MIN || n > INT32_MAX)
            throw JsonFailure();
        return int32_t(n);
    }
    default:
        throw JsonFailure();
    }
}

float requireFloat(const Json::Value& v)
{
    switch (v.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
        return float(v.asDouble());
    case Json::booleanValue:
        return v.asBool() ? 1.0f : 0.0f;
    case Json::stringValue: {
        const std::string s = v.asString();
        char* end = nullptr;
        const double d = std::strtod(s.c_str(), &end);
        // strtod consumes nothing from an empty text, so end would equal the text's end and pass
        // as 0 without the separate check.
        if (s.empty() || end != s.c_str() + s.size())
            throw JsonFailure();
        return float(d);
    }
    default:
        throw JsonFailure();
    }
}

std::string requireString(const Json::Value& v)
{
    if (!v.isString())
        throw JsonFailure();
    return v.asString();
}

} // namespace ia
