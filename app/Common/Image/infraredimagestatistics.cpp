// Frame statistics and the temperatures of analysis objects.

#include "Common/Image/infraredimage.h"
#include "Common/Image/infraredimage_p.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/numbers.h"
#include "Common/Image/fileanalysissession.h"

#include <QFileAnalysis.h>
#include <QModuleMeasure.h>

#include <QtDebug>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <vector>

using Guard = std::lock_guard<std::recursive_mutex>;

namespace infraredimage_p {

// Gives the pixels to scan as half-open ranges. A margin that is not positive, or not smaller than
// both sides, means the whole frame. For fileAnalysis the right and bottom edges lose 10 more: 640
// x 512 with margin 10 gives columns 10 to 619 and rows 10 to 491. On a very small frame the end
// can fall before the beginning, which is why the scans test for an empty region.
ScanRegion statisticsRegion(int width, int height, int margin, bool fileAnalysis)
{
    ScanRegion r;
    if (width <= 0 || height <= 0)
        return r;
    if (margin <= 0 || margin >= height || margin >= width) {
        r.rowEnd = height;
        r.colEnd = width;
        return r;
    }
    const int extra = fileAnalysis ? 10 : 0;
    r.rowBegin = margin;
    r.colBegin = margin;
    r.rowEnd = height - margin - extra;
    r.colEnd = width - margin - extra;
    return r;
}

// Index of the centre pixel in a frame stored row by row: 640 x 512 gives 256 * 640 + 320 =
// 164160. With even sides this is the lower right of the four middle pixels. A frame without a
// size gives -1, so callers have to check the size before they index with it.
qint64 centreIndex(int width, int height)
{
    if (width <= 0 || height <= 0)
        return -1;
    return qint64(height / 2) * width + width / 2;
}

// One pass in row order. The strict comparisons keep the first place where an extreme occurs. When
// nothing is scanned the count is 0, the average is 0 and the extremes keep their start values, so
// the count tells whether they mean anything.
TemperatureScan scanTemperatures(const float *temps, int width, const ScanRegion &region)
{
    TemperatureScan s;
    s.maxTemp = -FLT_MAX;
    s.minTemp = FLT_MAX;
    // Summed in double, since a float total over some hundred thousand pixels would lose the low
    // digits of each value added.
    double sum = 0.0;
    if (temps && !region.isEmpty()) {
        for (int y = region.rowBegin; y < region.rowEnd; ++y) {
            const float *row = temps + qint64(y) * width;
            for (int x = region.colBegin; x < region.colEnd; ++x) {
                const float v = row[x];
                ++s.count;
                sum += v;
                if (v > s.maxTemp) {
                    s.maxTemp = v;
                    s.maxPos = QPoint(x, y);
                }
                if (v < s.minTemp) {
                    s.minTemp = v;
                    s.minPos = QPoint(x, y);
                }
            }
        }
    }
    s.average = s.count > 0 ? float(sum / double(s.count)) : 0.0f;
    return s;
}

// The same results as scanTemperatures for raw values, but arranged by row: the inner loop has no
// positions to track, and a row is searched a second time only when it beats the frame's extreme
// so far.
RawScan scanRaw(const qint16 *y16, int width, const ScanRegion &region)
{
    RawScan s;
    // A 32-bit sum would overflow: 327680 pixels of value 32767 add up to 10737090560.
    qint64 sum = 0;
    if (y16 && !region.isEmpty()) {
        // A row's extremes and sum first; where an extreme beats the frame's so far, its
        // first place in the row is where the scan in order would have put it.
        for (int y = region.rowBegin; y < region.rowEnd; ++y) {
            const qint16 *row = y16 + qint64(y) * width;
            qint16 rowMax = -32768;
            qint16 rowMin = 32767;
            qint64 rowSum = 0;
            for (int x = region.colBegin; x < region.colEnd; ++x) {
                const qint16 v = row[x];
                rowMax = std::max(rowMax, v);
                rowMin = std::min(rowMin, v);
                rowSum += v;
            }
            s.count += region.colEnd - region.colBegin;
            sum += rowSum;
            // Strictly greater, so among equal maxima the earliest row wins; std::find then gives
            // the first column in that row.
            if (rowMax > s.maxValue) {
                s.maxValue = rowMax;
                s.maxPos = QPoint(int(std::find(row + region.colBegin, row + region.colEnd, rowMax) - row), y);
            }
            if (rowMin < s.minValue) {
                s.minValue = rowMin;
                s.minPos = QPoint(int(std::find(row + region.colBegin, row + region.colEnd, rowMin) - row), y);
            }
        }
    }
    // Integer division cuts toward zero. The mean of 16-bit values lies within their range, so the
    // cast loses nothing.
    s.average = s.count > 0 ? qint16(sum / s.count) : qint16(0);
    return s;
}

// The rectangle around the area's points, two pixels wider on each side and cut to the frame.
// Points (0,5) and (10,8) in a 640 x 512 frame give columns 0 to 12 and rows 3 to 10. An empty
// rectangle means that there is nothing to measure.
QRect areaBox(const AnalyseParam &area, int width, int height)
{
    if (area.points.isEmpty() || width <= 0 || height <= 0)
        return QRect();
    // 64-bit values, so that adding or taking away 2 cannot overflow for points near the limits of
    // int.
    qint64 left = area.points.first().x();
    qint64 right = left;
    qint64 top = area.points.first().y();
    qint64 bottom = top;
    for (const QPoint &p : area.points) {
        left = std::min<qint64>(left, p.x());
        right = std::max<qint64>(right, p.x());
        top = std::min<qint64>(top, p.y());
        bottom = std::max<qint64>(bottom, p.y());
    }
    left = std::max<qint64>(left - 2, 0);
    top = std::max<qint64>(top - 2, 0);
    // The last column is width - 1 because a QRect made from two corners includes both of them.
    right = std::min<qint64>(right + 2, width - 1);
    bottom = std::min<qint64>(bottom + 2, height - 1);
    // An area wholly beside the frame ends up here: with its points at x = 700 in a frame 640
    // wide, left is 698 and right is cut to 639.
    if (left > right || top > bottom)
        return QRect();
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

namespace {

// The area moved so that the box's top-left corner is the origin.
AnalyseParam shiftedArea(const AnalyseParam &area, const QPoint &origin)
{
    // The path is built anew from the moved points with the function objectArea uses, so that
    // points and path keep matching. With the origin at (8,3) a point (10,5) becomes (2,2).
    AnalyseParam shifted;
    shifted.type = area.type;
    for (const QPoint &p : area.points)
        shifted.points.append(p - origin);
    shifted.path = CommonFunction::createShapePath(area.type, shifted.points);
    return shifted;
}

// Copies the box row by row into a frame of its own, whose row length is the box width. The box
// must lie inside the frame, since nothing is checked here; areaBox sees to that for both callers.
template <typename T>
std::vector<T> boxPixels(const T *frame, int width, const QRect &box)
{
    std::vector<T> sub(size_t(box.width()) * size_t(box.height()));
    for (int y = 0; y < box.height(); ++y)
        std::memcpy(sub.data() + size_t(y) * size_t(box.width()),
                    frame + qint64(box.top() + y) * width + box.left(), size_t(box.width()) * sizeof(T));
    return sub;
}

// The region statistics of calc over the area's box, positions back in frame coordinates.
template <typename T, typename Stats, typename Calc>
bool boxedStats(const T *frame, int width, int height, const AnalyseParam &area, Stats &out, Calc calc)
{
    // Working on the box spares calc the rest of the frame: a box of 13 x 8 has 104 pixels where a
    // 640 x 512 frame has 327680.
    const QRect box = areaBox(area, width, height);
    if (!frame || box.isEmpty())
        return false;
    const std::vector<T> sub = boxPixels(frame, width, box);
    Stats local;
    if (!calc(sub.data(), uint(box.width()), uint(box.height()), shiftedArea(area, box.topLeft()), local))
        return false;
    // calc counts positions from the box's corner: (2,2) in a box at (8,3) is (10,5) in the frame.
    // The result goes to out only after this, so a failure leaves out as it was.
    local.maxPos += box.topLeft();
    local.minPos += box.topLeft();
    out = local;
    return true;
}

// The points collect gives over the area's box, in frame coordinates; none without a box.
template <typename T, typename Point, typename Collect>
void boxedPoints(const T *frame, int width, int height, const AnalyseParam &area, QList<Point> &out,
                 Collect collect)
{
    const QRect box = areaBox(area, width, height);
    if (!frame || box.isEmpty()) {
        // Cleared so that points from an earlier call are not taken for this area's.
        out.clear();
        return;
    }
    const std::vector<T> sub = boxPixels(frame, width, box);
    collect(sub.data(), uint(box.width()), uint(box.height()), shiftedArea(area, box.topLeft()), out);
    for (Point &p : out)
        p.point += box.topLeft();
}

} // namespace

bool boxedTempStats(const float *temps, int width, int height, const AnalyseParam &area,
                    RegionTempStats &out)
{
    return boxedStats(temps, width, height, area, out, &CommonFunction::calcRegionTempStats);
}

// The statistics stay raw values here; measureAnalyser turns them into temperatures with the
// values of the object.
bool boxedY16Stats(const qint16 *frame, int width, int height, const AnalyseParam &area,
                   RegionY16Stats &out)
{
    return boxedStats(frame, width, height, area, out, &CommonFunction::calcRegionY16Stats);
}

void boxedPointTemps(const float *temps, int width, int height, const AnalyseParam &area,
                     QList<AnalysePointTemp> &out)
{
    boxedPoints(temps, width, height, area, out, &CommonFunction::getRegionPointTemps);
}

void boxedPointY16(const qint16 *frame, int width, int height, const AnalyseParam &area,
                   QList<AnalysePointY16> &out)
{
    boxedPoints(frame, width, height, area, out, &CommonFunction::getRegionPointY16);
}

// The first match ends the search and which entry matched is not reported, so the order of the
// table does not matter. A count of 0 gives false.
bool startsWithAny(const QString &name, const char *const *entries, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (name.startsWith(QLatin1String(entries[i]), Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace infraredimage_p

using namespace infraredimage_p;

namespace {

// These names are compared as a whole in statisticsMargin, so each variant needs its own entry:
// "VX652" does not cover "VX652P".
const char *const kMarginModels[] = {"VX652P", "VX652T", "VX652",  "VX412P",  "VX412",  "VX412M",
                                     "VX396",  "VX818P", "VX652NH", "VX818", "DQE652", "DQE818"};

// Shape code of an analysis object type; 0 when it has none.
int shapeCode(int analyserType)
{
    // The 0 makes objectArea refuse the object, and with it the measuring methods that go through
    // objectArea.
    switch (analyserType) {
    case AnalyserPoint:
        return ShapePoint;
    case AnalyserRect:
        return ShapeRect;
    case AnalyserEllipse:
        return ShapeEllipse;
    case AnalyserPolyline:
        return ShapePolyline;
    case AnalyserPolygon:
        return ShapePolygon;
    case AnalyserLine:
        return ShapeLine;
    case AnalyserContour:
        return ShapeContour;
    default:
        return 0;
    }
}

// Temperatures of raw values, each value converted once per call.
class RawTemperatureMemo
{
public:
    template <typename Convert>
    float get(quint16 raw, Convert convert, bool &ok)
    {
        // The tables are made on first use, so an area without pixels costs no memory. With 65536
        // entries each 16-bit raw value has its own place and needs no range check.
        if (m_known.empty()) {
            m_known.assign(65536, 0);
            m_values.assign(65536, 0.0f);
        }
        if (m_known[raw] == 0) {
            bool valueOk = true;
            m_values[raw] = convert(raw, valueOk);
            // Failures are remembered as well, so convert is not called again for a raw value that
            // has already failed.
            m_known[raw] = valueOk ? 1 : 2;
        }
        ok = m_known[raw] == 1;
        return m_values[raw];
    }

private:
    // State of each raw value: 0 not converted yet, 1 converted, 2 failed. The stored values
    // belong to one set of measuring parameters, so one memo must not serve two objects.
    std::vector<uchar> m_known;
    std::vector<float> m_values;
};

} // namespace

int InfraredImage::statisticsMargin() const
{
    // The live page measures the program's own screenshots over the whole frame.
    if (m_kind == ImageFileKinds::KindFileAnalysis && m_liveScreenshot)
        return 0;
    const QString &model = m_param.image_info.camera_model;
    // A model that is not in the table gets 0, which statisticsRegion takes as the whole frame.
    for (const char *name : kMarginModels) {
        if (model == QLatin1String(name))
            return 10;
    }
    return 0;
}

// The float-block kind is measured on its temperature matrix. The other two kinds are scanned as
// raw values, and just four of those are converted afterwards, which avoids a conversion for each
// pixel.
void InfraredImage::refreshStatistics()
{
    Guard guard(m_mutex);
    const int margin = statisticsMargin();
    switch (m_kind) {
    case ImageFileKinds::KindQivraRecord:
        statisticsFromRaw(margin, false);
        break;
    case ImageFileKinds::KindFloatBlock:
        updateStatistics(margin);
        break;
    case ImageFileKinds::KindFileAnalysis:
        statisticsFromRaw(margin, true);
        break;
    default:
        break;
    }
}

void InfraredImage::updateStatistics(int margin)
{
    Guard guard(m_mutex);
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    // Without a matrix that covers the whole size the last statistics stay in place.
    if (w <= 0 || h <= 0 || !m_temperatures.present()
        || quint64(m_temperatures.count) < quint64(w) * quint64(h))
        return;
    const float *temps = m_temperatures.data.get();
    const TemperatureScan s = scanTemperatures(temps, w, statisticsRegion(w, h, margin, false));
    // The centre is read directly from the frame, whatever margin the scan leaves out. The size
    // check above makes the index valid.
    const float centre = temps[centreIndex(w, h)];
    if (m_param.image_info.tcore_type == 9) {
        // The ratio is the centre's place between the coldest and the hottest pixel: with 20 and
        // 40 degrees and a centre of 25 it is 0.25. The upper limit on the span keeps infinity out
        // of the division.
        const float span = s.maxTemp - s.minTemp;
        // A uniform frame (or nothing scanned) has no scale to place the centre on.
        m_centreRatio = s.count > 0 && span > 0.0f && span <= FLT_MAX ? (centre - s.minTemp) / span : 0.0f;
    }
    m_statistics.max_x = s.maxPos.x();
    m_statistics.max_y = s.maxPos.y();
    m_statistics.min_x = s.minPos.x();
    m_statistics.min_y = s.minPos.y();
    m_statistics.max_temp = s.maxTemp;
    m_statistics.min_temp = s.minTemp;
    m_statistics.avg_temp = s.average;
    m_statistics.center_temp = centre;
}

// Finds the extremes among the raw values and converts only those, which relies on a higher raw
// value meaning a higher temperature. The average is the temperature of the mean raw value, not
// the mean of the temperatures. It does not lock the mutex itself; refreshStatistics holds it.
void InfraredImage::statisticsFromRaw(int margin, bool fileAnalysis)
{
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (w <= 0 || h <= 0 || !m_y16.present() || quint64(m_y16.count) < quint64(w) * quint64(h))
        return;
    const qint16 *frame = m_y16.data.get();
    const RawScan s = scanRaw(frame, w, statisticsRegion(w, h, margin, fileAnalysis));
    const qint16 centre = frame[centreIndex(w, h)];

    float minT = 0.0f;
    float maxT = 0.0f;
    float avgT = 0.0f;
    float centreT = 0.0f;
    if (fileAnalysis) {
        const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
        // The parameters are whole numbers, in hundredths for emissivity and in tenths for
        // distance and temperature: 95 becomes 0.95 and a distance of 15 becomes 1.5.
        const float e = float(m.emiss) / 100.0f;
        const float d = float(m.distance) / 10.0f;
        const float r = float(m.reflect_temp) / 10.0f;
        // Held over the four conversions, because fileAnalysisTemperature expects its caller to
        // own the session.
        FileAnalysisSession::Lock session = FileAnalysisSession::lock();
        bool ok = true;
        // Each call overwrites ok, so the results are gathered in a second flag.
        bool all = true;
        minT = fileAnalysisTemperature(quint16(s.minValue), e, d, m.humidity, r, &ok);
        all = all && ok;
        maxT = fileAnalysisTemperature(quint16(s.maxValue), e, d, m.humidity, r, &ok);
        all = all && ok;
        avgT = fileAnalysisTemperature(quint16(s.average), e, d, m.humidity, r, &ok);
        all = all && ok;
        centreT = fileAnalysisTemperature(quint16(centre), e, d, m.humidity, r, &ok);
        all = all && ok;
        // The library's failure values are no temperatures: keep the last statistics.
        if (!all)
            return;
    } else {
        const ParaConfig config = curveConfig(m_curve.fEmissivity, m_curve.fReflectivity);
        minT = curveTemperature(quint16(s.minValue), config, m_cameraParam);
        maxT = curveTemperature(quint16(s.maxValue), config, m_cameraParam);
        avgT = curveTemperature(quint16(s.average), config, m_cameraParam);
        centreT = curveTemperature(quint16(centre), config, m_cameraParam);
    }
    // Reached only when the four temperatures are known, so positions and temperatures in the
    // statistics come from the same scan.
    m_statistics.max_x = s.maxPos.x();
    m_statistics.max_y = s.maxPos.y();
    m_statistics.min_x = s.minPos.x();
    m_statistics.min_y = s.minPos.y();
    m_statistics.max_temp = maxT;
    m_statistics.min_temp = minT;
    m_statistics.avg_temp = avgT;
    m_statistics.center_temp = centreT;
}

// The product is taken in 64 bits, so a very large length cannot wrap round to a small number and
// pass the test.
bool InfraredImage::curveUsable() const
{
    // The curve functions read a table of four curves of curve_length entries.
    return m_curve.curve_length > 0 && qint64(m_curve.curve_length) * 4 <= m_curve.curve.size();
}

// Builds the configuration for one measurement. Emissivity and reflected temperature come from the
// caller and the rest from m_curve, so an object can be measured with its own values without
// changing those of the picture.
ParaConfig InfraredImage::curveConfig(float emissivity, float reflected) const
{
    ParaConfig config{};
    unsigned int focus[10];
    static_assert(sizeof(focus) == sizeof(m_curve.focus), "focus table");
    // The call gets a local copy of the table, which keeps the member untouched in this const
    // method. The assertion above ensures that both tables have the same size.
    std::memcpy(focus, m_curve.focus, sizeof(focus));
    SetParaConfig_dll(&config, focus, m_curve.focus_count, m_curve.distance_max, m_curve.distance_min,
                      m_curve.fMinTemp, m_curve.fMaxTemp, emissivity, reflected, m_curve.fTransmittance,
                      m_curve.family);
    return config;
}

// Picks the library function by range. The low-range one reads the curve table, so it is called
// only when curveUsable has confirmed the table. Without a usable table the high-range function is
// called with a null table and length 0, whatever range is set.
float InfraredImage::curveTemperature(quint16 raw, const ParaConfig &config,
                                      const CameraMeasureParam &camera) const
{
    const unsigned short *curve = reinterpret_cast<const unsigned short *>(m_curve.curve.constData());
    const bool usable = curveUsable();
    if (m_curve.high_range != 0 || !usable)
        return GetHighTemperature_dll(raw, usable ? curve : nullptr, usable ? m_curve.curve_length : 0,
                                      m_curve.curve_count, config, camera, config, m_curve.family);
    return GetLowTemperature_dll(raw, curve, m_curve.curve_length, m_curve.curve_count, config, camera, config,
                                 m_curve.family);
}

float InfraredImage::fileAnalysisTemperature(quint16 raw, float emissivity, float distance, int humidity,
                                             float reflected, bool *ok)
{
    // The session lock is held by the caller. A file lost behind the session's
    // back is reopened once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!acquireFileAnalysis(false))
            break;
        const float t = getAdvancedTemperatureWithY16(raw, emissivity, distance, humidity, reflected);
        bool valid = true;
        // The library reports failure through the value itself. These are fixed constants and not
        // computed results, so comparing floats exactly works.
        if (t == -1000.0f) {
            valid = false; // no measurement
        } else if (t == -1.0f) {
            // -1.0 is a temperature only while the library still holds a file.
            FileParamInfo probe{};
            if (getFileParamInfo(&probe) != 1) {
                // Clearing the holder makes the next acquireFileAnalysis open the file again
                // instead of trusting that it is still there. The check further down then sees
                // another holder, and the loop makes its second attempt.
                FileAnalysisSession::setHolder(0);
                valid = false;
            }
        }
        if (valid) {
            if (ok)
                *ok = true;
            return t;
        }
        // The session still belongs to this image, so the file was not lost and a second attempt
        // would give the same failure.
        if (FileAnalysisSession::holder() == m_client)
            break;
    }
    if (ok)
        *ok = false;
    // The same number can be a real temperature, so a caller has to look at ok to recognise a
    // failure.
    return -1.0f;
}

float InfraredImage::y16Temperature(quint16 raw, const Analyser_T &a, bool *ok)
{
    // Set to false first, so that each early return below already reports failure. The float-block
    // kind has no conversion from raw values and always ends in the last return. The caller holds
    // the mutex.
    if (ok)
        *ok = false;
    if (m_state != Loaded)
        return -1.0f;
    if (m_kind == ImageFileKinds::KindQivraRecord) {
        const ParaConfig config = curveConfig(float(a.emiss) / 100.0f, float(a.reflect_temp) / 10.0f);
        if (ok)
            *ok = true;
        return curveTemperature(raw, config, m_cameraParam);
    }
    if (m_kind == ImageFileKinds::KindFileAnalysis) {
        FileAnalysisSession::Lock session = FileAnalysisSession::lock();
        return fileAnalysisTemperature(raw, float(a.emiss) / 100.0f, float(a.distance) / 10.0f, a.humidity,
                                       float(a.reflect_temp) / 10.0f, ok);
    }
    return -1.0f;
}

float InfraredImage::getY16Temperature(quint16 raw, Analyser_T analyser, bool *ok)
{
    Guard guard(m_mutex);
    return y16Temperature(raw, analyser, ok);
}

// Compares the stored whole numbers, which are in the same units on both sides, so no float
// rounding can make equal settings look different. These four are the values the correction takes
// for the picture and for the object.
bool InfraredImage::objectDiffers(const Analyser_T &a) const
{
    const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
    return a.emiss != m.emiss || a.distance != m.distance || a.reflect_temp != m.reflect_temp
           || a.humidity != m.humidity;
}

// The file's temperatures were worked out with the picture's parameters; this carries one of them
// over to the parameters of the object. With no secondary correction set, or with equal
// parameters, the value comes back unchanged. out starts as t, so it has a defined value whatever
// the call does.
float InfraredImage::correctedFileTemperature(float t, const Analyser_T &a)
{
    if (m_param.secondary_param.state == 0 || !objectDiffers(a))
        return t;
    const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
    // The unit of the stored distance depends on the camera model. With a scale of 10 a stored 25
    // is passed as 2.5.
    const float scale = float(CommonFunction::getParamStoreScale(QStringLiteral("distance"),
                                                                 m_param.image_info.camera_model));
    TemperatureCorrectionParam correction = correctionRecord();
    // Kept in a variable because the call uses a pointer into these bytes, which have to live
    // until it returns.
    const QByteArray model = m_param.image_info.camera_model.toLocal8Bit();
    float out = t;
    getNewTemperature_dll(model.constData(), &out, t, float(m.emiss) / 100.0f, float(a.emiss) / 100.0f,
                          float(m.distance) / scale, float(a.distance) / scale, float(m.reflect_temp) / 10.0f,
                          float(a.reflect_temp) / 10.0f, &correction);
    return out;
}

// The index counts pixels row by row, so x 320 and y 256 in a frame 640 wide is 164160. The object
// comes as a copy and supplies the measuring values; its shape and its points are not used.
// Failures return -1 with ok set to false.
float InfraredImage::getPointTemperature(int index, Analyser_T a, bool *ok)
{
    Guard guard(m_mutex);
    if (ok)
        *ok = false;
    if (m_state != Loaded || index < 0)
        return -1.0f;
    switch (m_kind) {
    case ImageFileKinds::KindQivraRecord: {
        if (!m_y16.present() || quint32(index) >= m_y16.count)
            return -1.0f;
        // The object's values apply to this measurement only; the picture's
        // own camera block and curve configuration stay as they are.
        CameraMeasureParam camera = m_cameraParam;
        camera.fRealDistance = float(a.distance) / 10.0f;
        const ParaConfig config = curveConfig(float(a.emiss) / 100.0f, float(a.reflect_temp) / 10.0f);
        if (ok)
            *ok = true;
        return curveTemperature(quint16(m_y16.data[size_t(index)]), config, camera);
    }
    case ImageFileKinds::KindFloatBlock: {
        if (!m_fileTemperatures.present() || quint32(index) >= m_fileTemperatures.count)
            return -1.0f;
        if (ok)
            *ok = true;
        return correctedFileTemperature(m_fileTemperatures.data[size_t(index)], a);
    }
    case ImageFileKinds::KindFileAnalysis:
        if (!m_y16.present() || quint32(index) >= m_y16.count)
            return -1.0f;
        return y16Temperature(quint16(m_y16.data[size_t(index)]), a, ok);
    default:
        return -1.0f;
    }
}

// area is filled only for a type that has a shape and stays untouched otherwise. Points and path
// are in frame coordinates; the boxed functions move them when they need to.
bool InfraredImage::objectArea(const Analyser_T &a, AnalyseParam &area) const
{
    const int shape = shapeCode(a.analyser_type);
    if (shape == 0)
        return false;
    area.type = shape;
    area.points = a.point;
    area.path = CommonFunction::createShapePath(shape, a.point);
    return true;
}

// Measures one object and stores the result twice: for the caller in degrees and in the object
// itself in tenths. getDiagram and getAnalyserTemperatureList use the stored tenths as their
// bounds, so an object should be measured before those are called.
bool InfraredImage::measureAnalyser(qint64 id, RegionTempStats *result)
{
    Guard guard(m_mutex);
    if (!result || m_state != Loaded)
        return false;
    // An unknown id gives a default-constructed object, which then has to pass the same shape
    // check as a real one.
    const Analyser_T object = m_analysers.value(id);
    AnalyseParam area;
    if (!objectArea(object, area))
        return false;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    // Negative sides count as 0, because cast directly they would become huge. A frame of 0 pixels
    // passes the count checks below and is then refused through the empty box.
    const quint64 pixels = quint64(qMax(w, 0)) * quint64(qMax(h, 0));

    RegionTempStats stats;
    if (m_kind == ImageFileKinds::KindFloatBlock) {
        if (!m_fileTemperatures.present() || m_fileTemperatures.count < pixels)
            return false;
        if (!boxedTempStats(m_fileTemperatures.data.get(), w, h, area, stats))
            return false;
        // The correction is applied to the three results and not to each pixel, so the positions
        // of the extremes stay those found in the file's temperatures.
        stats.maxTemp = correctedFileTemperature(stats.maxTemp, object);
        stats.minTemp = correctedFileTemperature(stats.minTemp, object);
        stats.avgTemp = correctedFileTemperature(stats.avgTemp, object);
    } else if (m_kind == ImageFileKinds::KindQivraRecord || m_kind == ImageFileKinds::KindFileAnalysis) {
        if (!m_y16.present() || m_y16.count < pixels)
            return false;
        RegionY16Stats raw;
        if (!boxedY16Stats(m_y16.data.get(), w, h, area, raw))
            return false;
        bool ok = true;
        // Each conversion is checked before the next one, and the caller's result is not written
        // until they have succeeded.
        stats.maxTemp = y16Temperature(quint16(raw.maxY16), object, &ok);
        if (!ok)
            return false;
        stats.minTemp = y16Temperature(quint16(raw.minY16), object, &ok);
        if (!ok)
            return false;
        stats.avgTemp = y16Temperature(quint16(raw.avgY16), object, &ok);
        if (!ok)
            return false;
        stats.maxPos = raw.maxPos;
        stats.minPos = raw.minPos;
    } else {
        return false;
    }
    *result = stats;
    // Reached only after success, so a failed measurement leaves the object's earlier values in
    // place.
    Analyser_T &stored = m_analysers[id];
    // The product in single precision: 20.3f x 10 is 203, not 202.99...
    const auto tenths = [](float t) {
        return Numbers::truncSaturating(CommonFunction::roundToOneDecimal(t) * 10.0f);
    };
    stored.max_temp = tenths(stats.maxTemp);
    stored.min_temp = tenths(stats.minTemp);
    stored.avg_temp = tenths(stats.avgTemp);
    return true;
}

// Gives the temperature of each pixel that the object covers. The result can be true with an empty
// list, so callers also test for that. On false the list may be partly filled, which is why
// callers pass a local one. The mutex is held by the caller.
bool InfraredImage::objectSamples(const Analyser_T &a, const AnalyseParam &area,
                                  QList<AnalysePointTemp> &samples)
{
    samples.clear();
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    const quint64 pixels = quint64(qMax(w, 0)) * quint64(qMax(h, 0));
    if (m_kind == ImageFileKinds::KindQivraRecord || m_kind == ImageFileKinds::KindFileAnalysis) {
        if (!m_y16.present() || m_y16.count < pixels)
            return false;
        QList<AnalysePointY16> raw;
        boxedPointY16(m_y16.data.get(), w, h, area, raw);
        samples.reserve(raw.size());
        // Pixels of an area often share raw values, and each conversion may go through the
        // library. The memo is made anew for each call because its values hold for this object
        // only.
        RawTemperatureMemo memo;
        for (const AnalysePointY16 &p : raw) {
            bool ok = true;
            const float t = memo.get(quint16(p.y16),
                                     [&](quint16 value, bool &valueOk) {
                                         return y16Temperature(value, a, &valueOk);
                                     },
                                     ok);
            if (!ok)
                return false;
            samples.append(AnalysePointTemp{p.point, t});
        }
        return true;
    }
    if (m_kind == ImageFileKinds::KindFloatBlock) {
        if (!m_temperatures.present() || m_temperatures.count < pixels || !m_fileTemperatures.present()
            || m_fileTemperatures.count < pixels)
            return false;
        QList<AnalysePointTemp> covered;
        // This call is used for the pixels it finds; the temperatures it returns with them are
        // replaced by those of the file below. Point (10,5) in a frame 640 wide is read at index
        // 10 + 640 * 5 = 3210.
        boxedPointTemps(m_temperatures.data.get(), w, h, area, covered);
        if (covered.isEmpty())
            return true;
        // One correction for all pixels: the frame call gives each pixel the
        // value of the single call.
        std::vector<float> values;
        values.reserve(size_t(covered.size()));
        for (const AnalysePointTemp &p : covered)
            values.push_back(m_fileTemperatures.data[size_t(p.point.x()) + size_t(w) * size_t(p.point.y())]);
        // The same condition as in correctedFileTemperature, so single points and whole areas are
        // corrected in the same cases.
        if (m_param.secondary_param.state != 0 && objectDiffers(a)) {
            const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
            const float scale = float(CommonFunction::getParamStoreScale(QStringLiteral("distance"),
                                                                         m_param.image_info.camera_model));
            TemperatureCorrectionParam correction = correctionRecord();
            const QByteArray model = m_param.image_info.camera_model.toLocal8Bit();
            // The same array is input and output, so the values are corrected in place and keep
            // the order of covered.
            getNewTemperatureFrame_dll(model.constData(), values.data(), values.data(), int(values.size()),
                                       float(m.emiss) / 100.0f, float(a.emiss) / 100.0f,
                                       float(m.distance) / scale, float(a.distance) / scale,
                                       float(m.reflect_temp) / 10.0f, float(a.reflect_temp) / 10.0f,
                                       &correction);
        }
        samples.reserve(covered.size());
        for (int i = 0; i < covered.size(); ++i)
            samples.append(AnalysePointTemp{covered.at(i).point, values[size_t(i)]});
        return true;
    }
    return false;
}

bool InfraredImage::getAnalyserPixels(qint64 id, QList<AnalysePointTemp> &points)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    const Analyser_T object = m_analysers.value(id);
    AnalyseParam area;
    if (!objectArea(object, area))
        return false;
    QList<AnalysePointTemp> samples;
    if (!objectSamples(object, area, samples) || samples.isEmpty())
        return false;
    // Replaces the caller's list, and only after success; getDiagram and
    // getAnalyserTemperatureList append to theirs instead.
    points = samples;
    return true;
}

// Gives the temperature profile along a polyline. The x value is the number of the kept sample,
// not a distance in pixels, so a thinned profile still counts 0, 1, 2 without gaps. The y value is
// the temperature rounded to one decimal. Nothing is appended on failure.
bool InfraredImage::getDiagram(qint64 id, bool full, QList<QPointF> &points)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    const Analyser_T object = m_analysers.value(id);
    if (object.analyser_type != AnalyserPolyline)
        return false;
    AnalyseParam area;
    if (!objectArea(object, area))
        return false;
    QList<AnalysePointTemp> samples;
    if (!objectSamples(object, area, samples) || samples.isEmpty())
        return false;
    QList<AnalysePointTemp> kept;
    if (full)
        kept = samples;
    else
        CommonFunction::thinOutTempPoints(samples, kept, 60, float(object.max_temp / 10.0),
                                          float(object.min_temp / 10.0));
    // Kept with the pixel positions, which the appended points lack: sample i here belongs to the
    // point with x = i.
    m_profileSamples = kept;
    for (int i = 0; i < kept.size(); ++i)
        points.append(QPointF(i, CommonFunction::roundToOneDecimal(kept.at(i).temp)));
    qDebug() << "profile samples" << m_profileSamples.size();
    return true;
}

// Gives the share of pixels at each temperature, in steps of a tenth of a degree between the
// object's stored bounds. Bounds of 201 and 203 with two samples at 20.1 and two at 20.3 give
// (20.1, 50), (20.2, 0) and (20.3, 50).
bool InfraredImage::getAnalyserTemperatureList(qint64 id, bool full, QList<QPointF> &points)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    const Analyser_T object = m_analysers.value(id);
    if (object.analyser_type == 0)
        return false;
    AnalyseParam area;
    if (!objectArea(object, area))
        return false;
    QList<AnalysePointTemp> samples;
    if (!objectSamples(object, area, samples) || samples.isEmpty())
        return false;
    const int n = samples.size();
    // One pixel holds the whole share, so the result is a single point of 100 percent at the
    // stored maximum.
    if (n == 1) {
        points.append(QPointF(object.max_temp / 10.0, 100.0));
        return true;
    }
    // Counts by temperature in tenths, the unit of the stored bounds, so that the loop below can
    // look them up directly: 20.3 degrees is key 203.
    QMap<int, int> counts;
    for (const AnalysePointTemp &s : samples) {
        const float rounded = CommonFunction::roundToOneDecimal(s.temp);
        const float product = 10.0f * rounded;
        // Comparing the product with itself is false only for NaN. Together with the range test it
        // keeps values from the cast that an int cannot hold; those are counted under key 0.
        const int key = product == product && product < 2147483647.0f && product > -2147483648.0f
                            ? int(product)
                            : 0;
        ++counts[key];
    }
    // Two zero bounds are taken as an object without a stored measurement.
    if (object.min_temp == 0 && object.max_temp == 0)
        return false;
    QList<QPointF> made;
    // A 64-bit counter, so that the step after the largest int cannot overflow. Steps without a
    // pixel are kept with a share of 0, which keeps the temperature axis even.
    for (qint64 k = object.min_temp; k <= object.max_temp; ++k) {
        const auto it = counts.constFind(int(k));
        // Percent of the samples, rounded to one decimal: 3 of 200 samples give 1.5.
        const double y = it == counts.constEnd()
                             ? 0.0
                             : double(CommonFunction::roundToOneDecimal(float(it.value() * 100.0 / n)));
        made.append(QPointF(double(k) / 10.0, y));
    }
    // Happens when the stored minimum is above the maximum, since the loop then does not run.
    if (made.isEmpty())
        return false;
    if (full) {
        points.append(made);
    } else {
        QList<QPointF> selected;
        CommonFunction::samplePoints(made, selected, 50);
        points.append(selected);
    }
    return true;
}
