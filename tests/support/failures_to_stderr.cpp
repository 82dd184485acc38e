// Every failed assertion is written to standard error as well: a test that captures
// standard output (where the libraries print) would otherwise swallow GoogleTest's own
// report of a failure met while capturing, and ctest would show a failure unexplained.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class FailuresToStderr : public ::testing::EmptyTestEventListener
{
    // The test's name is taken when it starts: asking GoogleTest for it while it reports a
    // result would wait for its own lock.
    void OnTestStart(const ::testing::TestInfo &test) override
    {
        name = std::string(test.test_suite_name()) + "." + test.name();
    }
    void OnTestPartResult(const ::testing::TestPartResult &result) override
    {
        if (!result.failed())
            return;
        std::fprintf(stderr, "%s:%d: Failure in %s\n%s\n", result.file_name() ? result.file_name() : "(unknown file)",
                     result.line_number(), name.c_str(), result.message());
        std::fflush(stderr);
    }

    std::string name;
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailuresToStderr);
    return true;
}();

} // namespace
