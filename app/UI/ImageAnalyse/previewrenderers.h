#pragma once

#include "Common/Image/infraredimage.h"

#include <future>
#include <memory>
#include <vector>

// Renders a picture's palette previews on threads of their own, which are
// started before the job is known: a new thread can take a millisecond or
// more to get a processor, and that start then overlaps the picture's
// opening instead of following it. Each thread maps a run of the entries.
class PreviewRenderers
{
public:
    // Starts the threads (none when they are not wanted, or cannot be had).
    explicit PreviewRenderers(bool wanted, int threads = 4);
    // Hands an unrendered job over when none was, and waits for the threads.
    ~PreviewRenderers();

    PreviewRenderers(const PreviewRenderers &) = delete;
    PreviewRenderers &operator=(const PreviewRenderers &) = delete;

    // Hands the job over; once only. False when the threads are not all
    // running or the job is not one to map: take() then has nothing.
    bool render(const PalettePreviewJob &job);
    // Waits for the rendered entries, in the job's order; false when there
    // are none (no threads, or render() was refused).
    bool take(QList<PaletteImageItem> &items);

private:
    std::promise<std::shared_ptr<const PalettePreviewJob>> m_job;
    std::vector<std::future<QList<PaletteImageItem>>> m_parts;
    int m_threads = 0;
    bool m_handed = false;
    bool m_rendering = false;
};
