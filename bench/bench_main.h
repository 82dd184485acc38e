// The main of every benchmark program: a run whose check failed (SkipWithError) makes the
// program exit with 1, and a smoke run (FERVISTA_BENCH_SMOKE=1) times each benchmark once.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// True when FERVISTA_BENCH_SMOKE is set to anything but 0: the test build runs every program
// once to catch a crash or a failed check, not to time it.
inline bool smokeRun()
{
    const char *v = std::getenv("FERVISTA_BENCH_SMOKE");
    return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
}

// A benchmark's fixed iteration count; 1 in a smoke run.
inline int64_t iterations(int64_t n) { return smokeRun() ? 1 : n; }

// A benchmark's minimum time in seconds; the shortest there is in a smoke run.
inline double minTime(double seconds) { return smokeRun() ? 1e-9 : seconds; }

// An amount of data (files, frames, samples): full, or the small one in a smoke run, which
// goes through the same code in a fraction of the time.
inline int64_t amount(int64_t full, int64_t smoke) { return smokeRun() ? smoke : full; }

// The display the arguments ask for (--benchmark_format json; the console otherwise),
// noting whether any run reported an error.
class CheckingReporter : public benchmark::BenchmarkReporter {
public:
    explicit CheckingReporter(const std::string &format)
    {
        if (format == "json")
            inner_.reset(new benchmark::JSONReporter);
        else
            inner_.reset(new benchmark::ConsoleReporter(isatty(1) ? benchmark::ConsoleReporter::OO_Defaults
                                                                  : benchmark::ConsoleReporter::OO_Tabular));
    }
    bool failed = false;
    bool ReportContext(const Context &context) override
    {
        inner_->SetOutputStream(&GetOutputStream());
        inner_->SetErrorStream(&GetErrorStream());
        return inner_->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            failed = failed || r.error_occurred;
        inner_->ReportRuns(runs);
    }
    void Finalize() override { inner_->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> inner_;
};

// The value of --benchmark_format on the program's command line; empty when not given.
inline std::string displayFormat()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string argument;
    std::string format;
    const std::string flag = "--benchmark_format=";
    while (std::getline(in, argument, '\0')) {
        if (argument.compare(0, flag.size(), flag) == 0)
            format = argument.substr(flag.size());
    }
    return format;
}

// Runs the benchmarks the arguments select (after benchmark::Initialize); 1 when a check
// failed, else 0.
inline int runSpecified()
{
    CheckingReporter reporter(displayFormat());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed ? 1 : 0;
}

inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const int failed = runSpecified();
    benchmark::Shutdown();
    return failed;
}

} // namespace bench

#define FERVISTA_BENCHMARK_MAIN()                                                                                    \
    int main(int argc, char **argv) { return bench::runBenchmarks(argc, argv); }
