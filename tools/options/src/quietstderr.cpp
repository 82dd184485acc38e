/*
 * Points the stderr descriptor at a temporary file, so output written directly to the descriptor
 * is caught too, and replays the chosen lines later. A non-negative m_saved means that the
 * redirection is active.
 */
#include "tooloptions/quietstderr.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unistd.h>

namespace {

bool tells(const std::string &line)
{
    std::string lower(line);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char *word : {"error", "fail", "warning", "cannot"})
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

} // namespace

QuietStderr::QuietStderr(bool verbose) : m_verbose(verbose)
{
    if (m_verbose)
        return;
    // Text buffered earlier must reach the real stream before the descriptor changes.
    std::fflush(stderr);
    m_held = std::tmpfile();
    m_saved = m_held ? dup(STDERR_FILENO) : -1;
    if (m_saved < 0 || dup2(fileno(m_held), STDERR_FILENO) < 0) {
        if (m_saved >= 0)
            close(m_saved);
        // When the redirection fails, stderr stays as it was and finish only closes the file.
        m_saved = -1;
    }
}

QuietStderr::~QuietStderr()
{
    finish(false);
}

void QuietStderr::finish(bool failed)
{
    // Also makes a second call harmless, such as the destructor's after an explicit finish.
    if (m_saved < 0) {
        if (m_held)
            std::fclose(m_held);
        m_held = nullptr;
        return;
    }
    std::fflush(stderr);
    // Restored before the replay, or the lines would go back into the held file.
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    m_saved = -1;
    std::rewind(m_held);
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, m_held)) {
        const std::string line(buffer);
        if (failed || tells(line))
            std::fputs(buffer, stderr);
    }
    std::fclose(m_held);
    m_held = nullptr;
}

bool hasVerbose(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--verbose") == 0)
            return true;
    return false;
}
