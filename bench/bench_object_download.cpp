// QivraOss::DownLoadFiles of a 200 MB object from the loopback object-store peer
// (tests/peers/object_store_peer.py), against the curl command line fetching the same object
// with the same signed request, in one run. Targets: at most 1.5 times curl's time, resident
// memory growing by less than 32 MB during the download (the object is streamed to disk).
// Each side runs three times; the best time of each counts. Files go to BENCH_DIR (default:
// the temp folder). A smoke run fetches 64 MB (more than the memory limit, so a download
// held in memory still fails it) and leaves the speed to full runs.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "loopbackpeer.h"
#include "signing.h"

#include <QivraOss.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <sys/wait.h>

namespace {

const char kKeyId[] = "LTAI4Fexample0001";
const char kSecret[] = "OtxrzxIsfpFjA7SwPzILwy8Bw21TLhquhboDYROV";
const char kBucket[] = "gallery-001";
const char kKey[] = "bench/object-200MB.bin";
const qint64 kSize = bench::amount(200LL * 1000 * 1000, 64LL * 1000 * 1000);
constexpr int kRounds = 3;

std::filesystem::path scratchFolder()
{
    const char *dir = std::getenv("BENCH_DIR");
    const std::filesystem::path folder =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string())
        / "bench_object_download";
    std::filesystem::create_directories(folder);
    return folder;
}

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
long statusKb(const std::string &name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name, 0) == 0)
            return std::strtol(line.c_str() + name.size(), nullptr, 10);
    }
    return -1;
}

double seconds(const std::chrono::steady_clock::time_point &start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same GET by the curl program, signed as the client signs it; curl's exit status.
int curlDownload(const LoopbackPeer &peer, const std::string &file)
{
    const std::string date = ObjectStorage::httpDate(std::time(nullptr));
    const std::string authorization =
        ObjectStorage::authorization(kKeyId, kSecret, ObjectStorage::stringToSign(date, kBucket, kKey));
    const std::string command = "curl -sf -o '" + file + "' -H 'Date: " + date + "' -H 'Authorization: "
        + authorization + "' '" + peer.endpoint() + "/" + kBucket + "/" + kKey + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

uintmax_t fileSize(const std::string &file)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

void BM_DownloadAgainstCurl(benchmark::State &state)
{
    const std::filesystem::path folder = scratchFolder();
    // Both copies are on disk at once, with room to spare.
    std::error_code spaceError;
    const std::filesystem::space_info space = std::filesystem::space(folder, spaceError);
    if (!spaceError && space.available < static_cast<uintmax_t>(3 * kSize)) {
        state.SkipWithError(
            ("less than " + std::to_string(3 * kSize / 1000000) + " MB free in " + folder.string()).c_str());
        return;
    }
    LoopbackPeer peer;
    if (!peer.start(QStringLiteral("object_store_peer.py"),
                    {QStringLiteral("--key-id"), QString::fromLatin1(kKeyId), QStringLiteral("--secret"),
                     QString::fromLatin1(kSecret)})
        || !peer.post(QStringLiteral("/_peer/object"),
                      {{"bucket", kBucket}, {"key", kKey}, {"size", kSize}})) {
        state.SkipWithError("the object-store peer did not start");
        return;
    }
    const std::string curlFile = (folder / "curl.bin").string();
    const std::string ourFile = (folder / "object-200MB.bin").string();
    QivraOss oss;
    oss.InitOss(peer.endpoint(), kKeyId, kSecret);

    double curlBest = 1e9;
    double oursBest = 1e9;
    long growthKb = 0;
    std::string failure;
    for (auto _ : state) {
        for (int round = 0; round < kRounds && failure.empty(); ++round) {
            auto start = std::chrono::steady_clock::now();
            const int curlStatus = curlDownload(peer, curlFile);
            curlBest = std::min(curlBest, seconds(start));
            if (curlStatus != 0 || fileSize(curlFile) != static_cast<uintmax_t>(kSize)) {
                failure = "curl exited with " + std::to_string(curlStatus) + " and wrote "
                    + std::to_string(fileSize(curlFile)) + " bytes";
                break;
            }

            std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
            const long before = statusKb("VmRSS:");
            start = std::chrono::steady_clock::now();
            const int ours = oss.DownLoadFiles(kBucket, kKey, folder.string());
            oursBest = std::min(oursBest, seconds(start));
            growthKb = std::max(growthKb, statusKb("VmHWM:") - before);
            if (ours != 0 || fileSize(ourFile) != static_cast<uintmax_t>(kSize))
                failure = "DownLoadFiles returned " + std::to_string(ours) + " and wrote "
                    + std::to_string(fileSize(ourFile)) + " bytes";
        }
    }
    oss.UnInitOss();
    std::filesystem::remove(curlFile);
    std::filesystem::remove(ourFile);
    if (!failure.empty()) {
        state.SkipWithError(("a download failed: " + failure + " of " + std::to_string(kSize)).c_str());
        return;
    }
    const double ratio = oursBest / curlBest;
    state.counters["curl_s"] = curlBest;
    state.counters["ours_s"] = oursBest;
    state.counters["ratio"] = ratio;
    state.counters["rss_growth_MB"] = growthKb / 1024.0;
    state.counters["MB_per_s"] = kSize / 1e6 / oursBest;
    if (ratio > 1.5 && !bench::smokeRun())
        state.SkipWithError("the download took more than 1.5 times curl's time");
    else if (growthKb >= 32 * 1024)
        state.SkipWithError("resident memory grew by 32 MB or more");
}
BENCHMARK(BM_DownloadAgainstCurl)->Iterations(bench::iterations(1))->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int failed = bench::runSpecified();
    benchmark::Shutdown();
    return failed;
}
