// JSON texts for the peers' control requests and the camera's replies.
#pragma once

#include <json/json.h>

#include <initializer_list>
#include <memory>
#include <string>

// Converts between JSON values and text with JsonCpp, and builds numbered value lists that can be
// passed on to the writer; the empty indentation keeps the text on one line.
inline std::string jsonText(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

inline Json::Value parseJson(const std::string &text)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    reader->parse(text.data(), text.data() + text.size(), &value, &errors);
    return value;
}

// [{"id": 0, "value": v0}, {"id": 1, "value": v1}, ...]
inline Json::Value idValueList(std::initializer_list<int> values)
{
    // Typed as an array from the start, so an empty list is written as [] and not null.
    Json::Value out(Json::arrayValue);
    int id = 0;
    for (int v : values) {
        Json::Value p;
        p["id"] = id++;
        p["value"] = v;
        out.append(p);
    }
    return out;
}
