#pragma once

#include "Common/Image/infraredimage.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

// Renders a picture's palette previews on threads of their own, which are
// started before the job is known: a new thread can take a millisecond or
// more to get a processor, and that start then overlaps the picture's
// opening instead of following it. The threads take the entries one by one,
// and take() renders what is left beside them, so a thread that gets no
// processor for a while holds up one entry at most.
class PreviewRenderers
{
public:
    // Starts the threads (none when they are not wanted, or cannot be had).
    explicit PreviewRenderers(bool wanted, int threads = 4);
    // Hands an unrendered job over when none was, and waits for the threads.
    ~PreviewRenderers();

    PreviewRenderers(const PreviewRenderers &) = delete;
    PreviewRenderers &operator=(const PreviewRenderers &) = delete;

    // Hands the job over; once only. False when previews are not wanted or
    // the job is not one to map: take() then has nothing.
    bool render(const PalettePreviewJob &job);
    // Renders the entries no thread has taken yet, waits for those being
    // rendered (not for threads that never got to start) and gives all of
    // them in the job's order; false when there are none (render() was
    // refused or not called).
    bool take(QList<PaletteImageItem> &items);

private:
    // The job and its pictures, shared with the threads.
    struct Work
    {
        std::shared_ptr<const PalettePreviewJob> job;
        std::vector<QImage> images;
        std::atomic<int> next{0};
        std::mutex mutex;
        std::condition_variable allDone;
        int done = 0;

        // Renders entries until none is left to take.
        void run();
        // Waits until every entry is rendered.
        void wait();
    };

    std::promise<std::shared_ptr<Work>> m_work;
    std::shared_ptr<Work> m_given;
    std::vector<std::future<void>> m_threads;
    bool m_wanted = false;
    bool m_handed = false;
    bool m_rendering = false;
};
