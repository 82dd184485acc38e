/*
 * Draws small PDF documents, writes plain files and gathers the log messages of the process for
 * the tests. writeA4Pdf only builds a page list and leaves the drawing to writeTestPdf. Collected
 * messages and the earlier message handler are kept at file level, because Qt takes a plain
 * function as handler; a MessageCollector installs that function when built and puts the earlier
 * one back when destroyed. This shared state serves one collector at a time. A mutex guards the
 * list, as messages may come from other threads.
 */
#include "helptestsupport.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QMutex s_messageMutex;
QStringList s_messages;
QtMessageHandler s_previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&s_messageMutex);
        s_messages.append(message);
    }
    // Called after the lock is released, so a slow handler does not hold up other threads that log
    // or read the list.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

QPageSize pointSize(const QSizeF &points)
{
    // ExactMatch stops Qt from replacing a size by a standard one that is nearly equal.
    return QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

} // namespace

QColor pageMarker(int index)
{
    // Hues advance by 37 degrees and wrap: page 9 has 333, page 10 has 10. As 37 and 360 share no
    // factor, the first 360 pages all differ.
    return QColor::fromHsv((index * 37) % 360, 200, 220);
}

bool writeTestPdf(const QString &path, const QList<TestPdfPage> &pages)
{
    if (pages.isEmpty())
        return false;
    QPdfWriter writer(path);
    // At 72 dots per inch one drawing unit is one point, so page sizes serve directly as
    // coordinates.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(pointSize(pages.first().points), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A new layout takes effect with the next page, so it is set before newPage().
            writer.setPageLayout(QPageLayout(pointSize(pages.at(i).points), QPageLayout::Portrait,
                                             QMarginsF(0, 0, 0, 0)));
            writer.newPage();
        }
        const QSizeF size = pages.at(i).points;
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
        // The marker fills the middle of the page.
        painter.fillRect(QRectF(size.width() * 0.2, size.height() * 0.3, size.width() * 0.6,
                                size.height() * 0.4),
                         pages.at(i).marker);
        QFont font = painter.font();
        font.setPointSizeF(28);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 40, size.width(), 60), Qt::AlignCenter,
                         QStringLiteral("Fervista user manual, page %1").arg(i + 1));
        font.setPointSizeF(12);
        painter.setFont(font);
        // On an A4 page the lines run from 631.5 to 731.5 points, below the marker, which ends at
        // 589.4.
        for (int line = 0; line < 6; ++line)
            painter.drawText(QPointF(50, size.height() * 0.75 + 20 * line),
                             QStringLiteral("%1.%2  Open a radiometric picture, choose a palette "
                                            "and measure spots, lines and areas.")
                                 .arg(i + 1)
                                 .arg(line + 1));
    }
    return painter.end();
}

bool writeA4Pdf(const QString &path, int pageCount)
{
    QList<TestPdfPage> pages;
    for (int i = 0; i < pageCount; ++i)
        pages.append({QSizeF(595, 842), pageMarker(i)});
    return writeTestPdf(path, pages);
}

bool writeTextFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Comparing the count also catches a short write; empty content succeeds.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

MessageCollector::MessageCollector()
{
    QMutexLocker lock(&s_messageMutex);
    s_messages.clear();
    // Installed under the lock: a message from another thread waits in collect() until the earlier
    // handler is stored, and is then passed on.
    s_previousHandler = qInstallMessageHandler(collect);
}

MessageCollector::~MessageCollector()
{
    // Restored first, so that new messages bypass the list before it is emptied.
    qInstallMessageHandler(s_previousHandler);
    QMutexLocker lock(&s_messageMutex);
    s_previousHandler = nullptr;
    s_messages.clear();
}

QStringList MessageCollector::messages() const
{
    QMutexLocker lock(&s_messageMutex);
    return s_messages;
}

bool MessageCollector::contains(const QString &text) const
{
    // Searches a copy, so the lock is not held meanwhile.
    for (const QString &message : messages())
        if (message.contains(text))
            return true;
    return false;
}
