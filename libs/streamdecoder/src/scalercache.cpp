/*
 * Keeps at most eight idle swscale contexts in one mutex-guarded stack for the whole process;
 * takeScaler hands over ownership and returnScaler takes it back.
 */
#include "scalercache.h"

#include <mutex>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {

constexpr size_t kKept = 8;

std::mutex &cacheLock()
{
    static std::mutex lock;
    return lock;
}

// Never destroyed: kept contexts live until the process ends.
std::vector<SwsContext *> &cache()
{
    static auto *kept = new std::vector<SwsContext *>();
    return *kept;
}

} // namespace

SwsContext *takeScaler()
{
    std::lock_guard<std::mutex> guard(cacheLock());
    if (cache().empty())
        return nullptr;
    SwsContext *context = cache().back();
    cache().pop_back();
    return context;
}

void returnScaler(SwsContext *context)
{
    if (!context)
        return;
    {
        std::lock_guard<std::mutex> guard(cacheLock());
        if (cache().size() < kKept) {
            cache().push_back(context);
            return;
        }
    }
    // Reached only when the list is full; freeing after the lock is released keeps other threads
    // from waiting for it.
    sws_freeContext(context);
}
