#include "UI/ImageAnalyse/previewrenderers.h"

#include <algorithm>
#include <system_error>

namespace {

// The entries of part `part` of `parts` runs of the job, rendered.
QList<PaletteImageItem> renderPart(const PalettePreviewJob &job, int part, int parts)
{
    const int count = job.entries.size();
    const int from = count * part / parts;
    const int to = count * (part + 1) / parts;
    PalettePreviewJob run;
    run.mapped = job.mapped;
    run.width = job.width;
    run.height = job.height;
    run.frame = job.frame;
    run.entries = job.entries.mid(from, to - from);
    const size_t tableFrom = std::min(size_t(from), job.tables.size());
    const size_t tableTo = std::min(size_t(to), job.tables.size());
    run.tables.assign(job.tables.begin() + tableFrom, job.tables.begin() + tableTo);
    return run.render();
}

} // namespace

PreviewRenderers::PreviewRenderers(bool wanted, int threads)
    : m_threads(wanted ? std::max(threads, 1) : 0)
{
    if (m_threads == 0)
        return;
    std::shared_future<std::shared_ptr<const PalettePreviewJob>> job = m_job.get_future().share();
    try {
        for (int part = 0; part < m_threads; ++part) {
            m_parts.push_back(std::async(std::launch::async, [job, part, parts = m_threads] {
                const std::shared_ptr<const PalettePreviewJob> given = job.get();
                return given ? renderPart(*given, part, parts) : QList<PaletteImageItem>();
            }));
        }
    } catch (const std::system_error &) {
        // Too few threads: render() hands nothing and take() has nothing.
    }
}

PreviewRenderers::~PreviewRenderers()
{
    if (!m_handed)
        m_job.set_value(nullptr);
    // Each future of std::async waits for its thread as it goes.
}

bool PreviewRenderers::render(const PalettePreviewJob &job)
{
    if (m_handed)
        return false;
    m_handed = true;
    m_rendering = job.mapped && m_threads > 0 && int(m_parts.size()) == m_threads;
    m_job.set_value(m_rendering ? std::make_shared<const PalettePreviewJob>(job) : nullptr);
    return m_rendering;
}

bool PreviewRenderers::take(QList<PaletteImageItem> &items)
{
    if (!m_rendering)
        return false;
    m_rendering = false;
    items.clear();
    for (std::future<QList<PaletteImageItem>> &part : m_parts)
        items += part.get();
    return true;
}
