// The reading of this client's replies: its JSON reader and its rules for the reply scan.
#pragma once

#include <replyscan.h>

#include <cstddef>
#include <string>

namespace livestream {

using replyscan::ReplyScan;

// Replies nest at most this deep; the reader refuses deeper ones.
constexpr size_t kReplyDepth = 100;

// Parses `text` into `root`; false when it is no JSON or nests too deep.
bool parseReplyText(const std::string &text, Json::Value &root);

// replyscan::scanReply with this client's curves (integers only, each cut to a byte).
bool scanReply(std::string &body, bool takeCurves, size_t maxValues, ReplyScan &scan);

} // namespace livestream
