/*
 * Keeps one process-wide flag that pairs each successful curl set-up with one clean-up. The
 * exchange in ShutdownSdk lets a single caller see true, so repeated shutdowns do nothing.
 */
#include "objectstorage.h"

#include <curl/curl.h>

#include <atomic>

namespace ObjectStorage {

namespace {
std::atomic<bool> initialized {false};
}

bool InitializeSdk()
{
    if (initialized.load())
        return true;
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return false;
    initialized.store(true);
    return true;
}

bool IsSdkInitialized()
{
    return initialized.load();
}

void ShutdownSdk()
{
    // libcurl counts its set-ups: this ends ours only.
    if (initialized.exchange(false))
        curl_global_cleanup();
}

} // namespace ObjectStorage
