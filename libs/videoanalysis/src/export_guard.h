// Nothing thrown inside the library (a failed lock, an allocation) crosses an exported C
// function: the export answers its failure value instead.
#pragma once

#include <cstdio>
#include <exception>

namespace va {

template <typename Result, typename Body>
Result guarded(Result failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::exception& e) {
        std::printf("QivraVideoAnalysis: %s\n", e.what());
    } catch (...) {
        std::printf("QivraVideoAnalysis: unknown failure\n");
    }
    return failure;
}

} // namespace va
