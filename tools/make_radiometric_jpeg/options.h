// Command-line handling shared by the test-data tools.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The options every tool takes.
struct CommonOptions {
    std::string output;
    std::string model = "384*288-D";
    int emissivity = 95;
    int distance = 10;
    int humidity = 50;
    int reflected = 250;
    bool gps = false;
};

// The argument list as it is walked; `index` is the argument being handled.
struct ArgumentList {
    int count = 0;
    char** values = nullptr;
    int index = 0;

    bool hasValue() const { return index + 1 < count; }
    // Steps onto the value of the current argument and returns it.
    const char* take() { return values[++index]; }
    // Takes the value as a whole number; false when there is none or it is not one.
    bool takeInt(int& target);
};

// Whole number in [-1e9, 1e9], the entire text.
bool parseInt(const char* text, int& value);
// "WxH" with both sides in 1..4096.
bool parseSize(const char* text, int& width, int& height);

// A tool's own options: true when the argument is one of them, with `ok` false when its value
// is bad.
using OwnOption = std::function<bool(const std::string& arg, ArgumentList& args, bool& ok)>;

// Reads the command line into `o` and the tool's own options; the output must end in one of
// `suffixes`. Complains on stderr under the tool's name and returns false on the first fault.
bool parseCommandLine(int argc, char** argv, const char* tool, const std::vector<std::string>& suffixes,
                      CommonOptions& o, const OwnOption& own);
