// JPEG segment walking: application-segment runs and section groups.
#pragma once

#include "byte_order.h"

namespace qfa {

// A complete segment at `pos` with marker FF E0 or above: its marker byte and
// length field (>= 2, inside the buffer).
bool applicationSegmentAt(const Bytes& bytes, size_t pos, uint8_t& marker, uint16_t& length);

// End of the run of complete application segments starting at `pos`.
size_t applicationRunEnd(const Bytes& bytes, size_t pos);

// Consecutive segments with one marker, their data parts joined.
struct SegmentGroup {
    uint8_t marker;
    Bytes data;
};

// The groups of the application-segment run starting at `pos`.
std::vector<SegmentGroup> readSegmentGroups(const Bytes& bytes, size_t pos);

} // namespace qfa
