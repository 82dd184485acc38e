#pragma once

// Elapsed time of the stitching stages, written to standard output as "<label><seconds> sec".

#include <chrono>
#include <iostream>

namespace panostitch {

class StageClock {
public:
    StageClock() : start_(std::chrono::steady_clock::now()) {}

    void restart() { start_ = std::chrono::steady_clock::now(); }

    double seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

    // Six significant digits, as the stream formats a double.
    void print(const char *label) const { std::cout << label << seconds() << " sec\n"; }

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace panostitch
