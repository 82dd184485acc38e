// Reading and writing JSON values with the conversions of the image files.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace ia {

// Thrown by the conversions; ends a reading at the failing key.
struct JsonFailure
{
};

bool parseJsonText(const std::string& text, Json::Value& root);
// The root object of a text: false for an empty parse result; throws for text that is
// not JSON or a root that is not an object.
bool parseJsonObject(const std::string& text, Json::Value& root);
std::string writeJsonText(const Json::Value& root, const char* indentation);

// An int32 from an integer, a real (truncated toward zero), a text holding a decimal
// integer, or true/false; anything else or a value outside int32 throws.
int32_t requireInt32(const Json::Value& v);
// A 32-bit float from a number, a text holding a number, or true/false.
float requireFloat(const Json::Value& v);
std::string requireString(const Json::Value& v);

} // namespace ia
