/*
 * Spreads a job's entries over waiting threads and the caller. The constructor's threads block on
 * a shared future; render() fulfils it, and take() joins the rendering, waits for the last picture
 * and copies the results into the items.
 */
#include "UI/ImageAnalyse/previewrenderers.h"

#include <system_error>

void PreviewRenderers::Work::run()
{
    const int count = int(images.size());
    // fetch_add hands each index out once. Rendering runs outside the lock, which covers only
    // storing and counting.
    for (int index = next.fetch_add(1); index < count; index = next.fetch_add(1)) {
        QImage image = job->renderEntry(index);
        std::lock_guard<std::mutex> lock(mutex);
        images[size_t(index)] = std::move(image);
        if (++done == count)
            allDone.notify_all();
    }
}

void PreviewRenderers::Work::wait()
{
    std::unique_lock<std::mutex> lock(mutex);
    allDone.wait(lock, [this] { return done == int(images.size()); });
}

PreviewRenderers::PreviewRenderers(bool wanted, int threads)
    : m_wanted(wanted)
{
    if (!wanted)
        return;
    std::shared_future<std::shared_ptr<Work>> work = m_work.get_future().share();
    try {
        for (int n = 0; n < threads; ++n) {
            m_threads.push_back(std::async(std::launch::async, [work] {
                if (const std::shared_ptr<Work> given = work.get())
                    given->run();
            }));
        }
    } catch (const std::system_error &) {
        // Fewer threads: take() renders the rest.
    }
}

PreviewRenderers::~PreviewRenderers()
{
    if (m_wanted && !m_handed)
        m_work.set_value(nullptr);
    // Each future of std::async waits for its thread as it goes.
}

bool PreviewRenderers::render(const PalettePreviewJob &job)
{
    if (!m_wanted || m_handed)
        return false;
    m_handed = true;
    m_rendering = job.mapped;
    if (m_rendering) {
        m_given = std::make_shared<Work>();
        m_given->job = std::make_shared<const PalettePreviewJob>(job);
        m_given->images.resize(size_t(job.entries.size()));
    }
    // Null for a job that is not mapped, which lets the threads finish at once.
    m_work.set_value(m_given);
    return m_rendering;
}

bool PreviewRenderers::take(QList<PaletteImageItem> &items)
{
    if (!m_rendering)
        return false;
    m_rendering = false;
    m_given->run();
    m_given->wait();
    items = m_given->job->entries;
    for (int i = 0; i < items.size(); ++i)
        items[i].image = m_given->images[size_t(i)];
    return true;
}
