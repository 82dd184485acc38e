/*
 * Turns the samples held in m_slots into CSV text, or the drawn area into a PNG, and fills the
 * value box that follows a press on the chart. The export by hand and the twelve-hour restart
 * share writeCsv(), which joins header and rows. Both builders walk m_slots in the same order with
 * the same test of shown, and that keeps each value under its heading. An export by hand ends in
 * reportExport(); a failed automatic one goes to the log and the curves restart anyway.
 */
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/filenames.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/Core/startfolder.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/uiresources.h"
#include "UI/VideoAnalyse/analyseshowitem.h"
#include "UI/VideoAnalyse/curveclock.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>

#include <algorithm>

namespace {

// Indexed by CurveSlot::curveType, so the order must match it. buildExportHeader() closes the
// brackets: name R1, type 0 and symbol C give "R1[Max(C)]".
const char *const kTypeHeads[CurveSlot::CurveTypes] = {"[Max(", "[Min(", "[Avg("};

// "IRI_yyyyMMdd_hhmmss" of the clock's now.
QString exportBaseName()
{
    // The name resolves to one second, so two calls within the same second give the same name.
    return QStringLiteral("IRI_") + CurveClock::now().toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

} // namespace

QString VAnalyseObjectCurve::buildExportHeader() const
{
    QString header;
    for (const CurveSlot &slot : m_slots) {
        if (!slot.shown)
            continue;
        // An empty header means no shown slot has been met yet, so the two leading columns are
        // added once, and not at all when nothing is shown.
        if (header.isEmpty())
            header = QStringLiteral("Number,Time");
        header += QLatin1Char(',') + slot.legendItem->getName() + QLatin1String(kTypeHeads[slot.curveType])
            + m_unitSymbol + QStringLiteral(")]");
    }
    if (!header.isEmpty())
        header += QLatin1Char('\n');
    return header;
}

// Row i joins sample i of each shown slot, with the time taken from the first shown slot. With 3
// samples in one slot and 2 in the next, rows 1 and 2 are complete and row 3 holds only its
// number, time and first value.
QString VAnalyseObjectCurve::buildExportRows() const
{
    QString rows;
    for (int i = 0; i < CurveSlot::kSampleCap; ++i) {
        bool any = false;
        bool ended = false;
        for (const CurveSlot &slot : m_slots) {
            if (!slot.shown)
                continue;
            const std::deque<CurveSample> &values = slot.values[slot.curveType];
            if (size_t(i) >= values.size()) {
                ended = true;
                break;
            }
            const CurveSample &sample = values[size_t(i)];
            if (!any) {
                rows += QString::number(i + 1) + QLatin1Char(',')
                    + sample.time().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
                any = true;
            }
            rows += QLatin1Char(',') + CommonFunction::formatTemperature(m_unit, m_precision, sample.temperature);
        }
        // A row cut short by a slot without sample i keeps what came before it, unterminated.
        if (ended || !any)
            break;
        rows += QLatin1Char('\n');
    }
    // Ends a row that was cut short; after complete rows it adds an empty line, and with no slot
    // shown it is the whole result.
    rows += QLatin1Char('\n');
    return rows;
}

bool VAnalyseObjectCurve::writeCsv(const QString &fileName) const
{
    RecordedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(buildExportHeader().toLocal8Bit());
    file.write(buildExportRows().toLocal8Bit());
    // Success is decided here, so a caller must not report the file as written before commit()
    // returns true.
    return file.commit();
}

void VAnalyseObjectCurve::restartAfterTwelveHours()
{
    // The program folder is not writable for users: the data folder keeps the file.
    const QString folder = CommonFunction::getAppDataPath();
    const QString fileName = folder + QLatin1Char('/') + exportBaseName() + QStringLiteral(".csv");
    // An empty folder would put the file in the root directory, so the write is skipped. The
    // restart goes on after a failure.
    if (folder.isEmpty() || !writeCsv(fileName))
        qWarning() << "The curves of 12 hours could not be written to" << fileName;

    // Ids and names are collected before startAnalyseCurve() sets the slots up anew. The map
    // passes them on in ascending id order, which need not be their slot order.
    QMap<qlonglong, QString> objects;
    for (const CurveSlot &slot : m_slots) {
        if (!slot.isFree())
            objects.insert(slot.objectId, slot.legendItem->getName());
    }
    startAnalyseCurve(objects);
    // Set after the start, so that this time stands whatever the start stores there.
    m_baseTime = CurveClock::now();
}

void VAnalyseObjectCurve::onExportAnalyseData()
{
    const QString folder = StartFolder::choose(StartFolder::Documents, m_lastExportFolder);
    const QString proposed = folder + QLatin1Char('/') + exportBaseName();
    const QString filters = QStringLiteral("PNG Files(*.png);;CSV Files(*.csv)");
    QString selected;
    const QString fileName = StartFolder::withSuffix(
        QFileDialog::getSaveFileName(this, uiText(QStringLiteral("PUBLIC_MODULE_APP_SAVE")), proposed, filters,
                                     &selected),
        filters, selected);
    if (fileName.isEmpty())
        return;
    const QFileInfo info(fileName);
    // Remembered before writing, so the next dialog is offered this folder even if the write
    // fails.
    m_lastExportFolder = info.absolutePath();
    // A name ending in ".csv", in any case, receives the data; any other name the picture.
    const bool written = FileNames::hasSuffix(fileName, QLatin1String("csv")) ? writeCsv(fileName) : writePng(fileName);
    reportExport(fileName, written);
}

bool VAnalyseObjectCurve::writePng(const QString &fileName) const
{
    // Encoded in memory, then written beside the old file and renamed over it when whole.
    QByteArray bytes;
    // The picture covers m_renderWidget with its children: legend, type buttons, chart and a
    // visible value box, but not the title bar or bottom row.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !m_renderWidget->grab().save(&buffer, "PNG"))
        return false;
    return ImageFileKinds::writeFileAtomically(fileName, bytes);
}

// An export by hand is told once: a brief note, or a warning that says in which folder.
void VAnalyseObjectCurve::reportExport(const QString &fileName, bool written)
{
    if (!written) {
        qWarning() << "The curves could not be written to" << fileName;
        if (!m_warningBox)
            m_warningBox = new CustomWarningBox(this);
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setTextArg(QStringLiteral("VIDEO_ANALYSE_CURVE_EXPORT_WRITE_FAIL"),
                                 QDir::toNativeSeparators(QFileInfo(fileName).absolutePath()));
        // exec() blocks until the box is closed, so title and text are set first; a box already
        // open just takes the new text.
        if (!m_warningBox->isVisible())
            m_warningBox->exec();
        return;
    }
    if (!m_noteBox)
        m_noteBox = new CustomMessageBox(this);
    m_noteBox->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    m_noteBox->showMessage();
}

QString VAnalyseObjectCurve::dataWatchText(int slot, const QPointF &point) const
{
    // x is in milliseconds since the epoch. y is printed with six significant digits, so 36.512345
    // reads 36.5123, independent of m_precision.
    return QDateTime::fromMSecsSinceEpoch(qint64(point.x())).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        + QStringLiteral("  ") + m_slots[slot].legendItem->getName() + QStringLiteral(": ")
        + QString::number(point.y(), 'g', 6) + m_unitSymbol;
}

void VAnalyseObjectCurve::onUpdateDataWatch(int index, QPoint mPos)
{
    // The chart counts in the first shown slice that has points; the lists count from their start.
    for (const CurveSlot &slot : m_slots) {
        // With windowLo 600, a chart index of 5 becomes 605, and that one index is then used in
        // the full list of each shown slot.
        if (slot.shown && slot.windowHi > slot.windowLo) {
            index += slot.windowLo;
            break;
        }
    }
    bool anyShown = false;
    for (int j = 0; j < kSlotCount; ++j) {
        AnalyseShowItem *row = m_watchRows[j];
        row->hide();
        const CurveSlot &slot = m_slots[j];
        if (!slot.shown)
            continue;
        anyShown = true;
        const QVector<QPointF> &points = slot.points[slot.curveType];
        if (index >= 0 && index < points.size())
            row->setName(dataWatchText(j, points.at(index)));
        row->show();
    }
    // 24 * 15 - 6 gives 354 pixels however many rows are visible, so adjustSize() can change only
    // the width, which is read after it.
    m_dataWatch->setFixedHeight(24 * kSlotCount - 6);
    m_dataWatch->adjustSize();
    const int width = m_dataWatch->width();
    // The box flips to the left of the pointer when it would cross the right edge: at x 1100 with
    // width 200 in a chart 1240 wide, it starts at 900.
    const int left = mPos.x() + width > m_chart->width() ? mPos.x() - width : mPos.x();
    // Bottom edge at the pointer, but never above the chart's top, where rows would be cut off.
    m_dataWatch->move(left, std::max(0, mPos.y() - m_dataWatch->height()));
    m_dataWatch->setVisible(anyShown);
    if (anyShown)
        m_dataWatch->raise();
}

void VAnalyseObjectCurve::onStopDataWatch()
{
    m_dataWatch->hide();
}
