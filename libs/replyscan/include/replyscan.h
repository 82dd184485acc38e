// A pass over a camera's JSON reply before it becomes a document. A document holds about
// 100 bytes for every value, so a reply of many megabytes of small values would take
// gigabytes. The pass takes the "curve_data" arrays of "message"."measure_curves" out of the
// text, reading each in bounded pieces into the bytes a curve keeps, and counts the values
// left, so that the document only holds what a camera sends besides its curves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace replyscan {

// More values than any camera reply holds besides its curves' data; about 50 MB as a document.
constexpr size_t kMaxValues = 1u << 19;

// What a client reads from its replies.
struct Rules
{
    size_t curveBytes = 0; // data elements a curve keeps
    size_t maxCurves = 0; // elements of the list that keep their data
    size_t maxValues = kMaxValues; // values left in the text
    size_t depth = 100; // the deepest nesting `parse` accepts
    // The client's reader of a whole reply (required); it also reads the pieces of a curve's data.
    bool (*parse)(const std::string &text, Json::Value &root) = nullptr;
    // The byte of a data element that is no plain integer; false when it has none.
    bool (*byteOf)(const Json::Value &element, uint8_t &byte) = nullptr;
};

// The data of one curve taken out of a reply.
struct TakenCurveData
{
    std::vector<uint8_t> bytes; // the first curveBytes elements, each cut to a byte
    bool integers = true; // every kept element had a byte
};

struct ReplyScan
{
    // Indexed by the element of the last "measure_curves" list; only its first
    // maxCurves elements keep their data.
    std::vector<TakenCurveData> curves;
    size_t values = 0; // values left in the text
};

// Scans `body`. With `takeCurves`, every "curve_data" array of a "measure_curves" element is
// replaced in `body` by [i], i the element's index in the list, or by [] when it has no
// element or its element is not kept; the last array of an element gives its data. Returns
// false when a curve's data is no valid list of scalars or more than `rules.maxValues` values
// are left; text that is no JSON is left for the parser to reject.
bool scanReply(std::string &body, bool takeCurves, const Rules &rules, ReplyScan &scan);

// Whether `text` holds at most `rules.maxValues` values: the scan without taking curves.
bool withinValues(const std::string &text, const Rules &rules);

} // namespace replyscan
