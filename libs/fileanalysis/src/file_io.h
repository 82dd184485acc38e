// Whole-file reads with a size cap, replacing saves, extension test.
#pragma once

#include "byte_order.h"

#include <string>

namespace qfa {

// Largest file read whole into memory.
constexpr uint64_t kMaxFileBytes = 256ull << 20;

enum class ReadStatus { Ok, CannotOpen, Empty, TooLarge };

ReadStatus readWholeFile(const std::string& path, Bytes& out);

// Writes a temporary file beside `path`, flushes it to disk and renames it over
// `path`; the old file stays as it was when any step fails. A failed attempt to
// create the temporary file is retried after 100 ms, up to attempts - 1 times.
bool replaceFile(const std::string& path, const Bytes& bytes, int attempts = 1);

// Text after the last '.', ASCII lower-cased, equal to `ext`.
bool hasExtension(const char* path, const char* ext);

} // namespace qfa
