#pragma once

#include <cstdio>
#include <string>

// Holds back what the libraries write to the standard error stream while a tool
// works (encoder statistics, a line per written packet): at the end only lines
// that tell of an error, a failure or a warning are passed on, or every line
// when the tool runs with --verbose or failed.
class QuietStderr
{
public:
    explicit QuietStderr(bool verbose);
    ~QuietStderr();
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

    // Ends the holding back; with failed every held line is passed on.
    void finish(bool failed);

private:
    bool m_verbose;
    int m_saved = -1;
    std::FILE *m_held = nullptr;
};

// True when the arguments hold "--verbose".
bool hasVerbose(int argc, char **argv);
