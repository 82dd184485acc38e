/*
 * Turns one export request into comma-separated files, or into a list of chart pictures for the
 * GUI thread to draw. The entry function reads the objects once, makes a single name book for the
 * request and hands both to the writer of the chosen function. A writer takes its data from the
 * image, builds the text in memory, asks the name book for a path and stores the result in one go;
 * the outcome lands in the written or the failed list. Time stamps come from a replaceable clock,
 * the one state that outlives a request, so a mutex guards it.
 */
#include "UI/ImageAnalyse/analysedataexport.h"

#include "Common/Core/analyseparam.h"
#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Image/infraredimage.h"

#include <QFile>
#include <QMap>

#include <cmath>
#include <mutex>
#include <vector>

namespace AnalyseDataExport {

namespace {
// Bounds the base name alone; stamp, counter and extension come on top. An object matrix name can
// so reach 100 + 13 ("_Temp_matrix_") + 14 (stamp) + 4 (".csv") = 131 characters.
constexpr int kMaxBaseLength = 100;

std::mutex &clockMutex()
{
    // A local static is built on first use, and the language makes that safe between threads.
    static std::mutex m;
    return m;
}

Clock &clockSlot()
{
    // Starts empty, which now() takes as "use the system clock".
    static Clock c;
    return c;
}

QString cell(const Request &r, float celsius)
{
    return CommonFunction::formatTemperature(r.unit, r.precision, celsius);
}

// Writes header and body; false when the file cannot be opened or written whole.
bool writeFile(const QString &path, const QByteArray &header, const QByteArray &body)
{
    // Beside the old file and renamed over it when whole: a failed write leaves neither a
    // half-written file nor a damaged old one.
    RecordedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    bool ok = true;
    if (!header.isEmpty())
        ok = file.write(header) == header.size();
    // An empty body is no failure: the file then holds the header alone.
    if (ok && !body.isEmpty())
        ok = file.write(body) == body.size();
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Takes files that were tried. Objects skipped because the image gave no data appear in neither
// list.
void record(Result &result, const QString &path, bool ok)
{
    (ok ? result.written : result.failed).append(path);
}

// Measured results rounded as stored: to 0.1, scaled in single precision, truncated.
float storedValue(float celsius)
{
    // The product has to stay in float: 36.6f * 10.0f comes out as 366 there, while in double it
    // is about 365.99998 and the cast would cut it to 365.
    return float(int(CommonFunction::roundToOneDecimal(celsius) * 10.0f)) / 10.0f;
}

void histogramOrProfile(InfraredImage *image, const Request &r, const QMap<qint64, Analyser_T> &map,
                        NameBook &names, Result &result)
{
    const bool histogram = r.function == Histogram;
    for (qint64 id : r.ids) {
        const bool full = r.fileType != Png;
        QList<QPointF> list;
        const bool ok = histogram ? image->getAnalyserTemperatureList(id, full, list)
                                  : image->getDiagram(id, full, list);
        if (!ok)
            continue;
        const QString base = safeBaseName(map.value(id).name) + QLatin1Char('_') + timeStamp();
        if (r.fileType == Png) {
            // Nothing is written for a picture, but its path comes from the same name book, so two
            // pictures of one request cannot share a file.
            result.pictures.append(Picture{histogram, id, list, names.take(base, QStringLiteral(".png"))});
            continue;
        }
        const QString path = names.take(base, QStringLiteral(".csv"));
        QString body;
        for (const QPointF &p : list) {
            // The temperature is x in a histogram and y in a profile. Only that column follows the
            // request's unit and precision; the other one is printed with six significant digits,
            // 0.1234567 as 0.123457.
            if (histogram)
                body += cell(r, float(p.x())) + QLatin1Char(',') + QString::number(p.y(), 'g', 6);
            else
                body += QString::number(p.x(), 'g', 6) + QLatin1Char(',') + cell(r, float(p.y()));
            body += QLatin1Char('\n');
        }
        const QByteArray header = histogram ? QByteArrayLiteral("Temp,Proportion\n") : QByteArrayLiteral("Index,Temp\n");
        record(result, path, writeFile(path, header, body.toLocal8Bit()));
    }
}

// One file for the whole request. Objects that are gone or cannot be measured leave no row, and
// with no rows left the file still gets its header.
void summary(InfraredImage *image, const Request &r, const QMap<qint64, Analyser_T> &map, NameBook &names,
             Result &result)
{
    if (r.fileType != Csv)
        return;
    const QString path = names.take(QStringLiteral("AnalyserInfo_") + timeStamp(), QStringLiteral(".csv"));
    QString body;
    for (qint64 id : r.ids) {
        RegionTempStats stats;
        if (!map.contains(id) || !image->measureAnalyser(id, &stats))
            continue;
        // Rounding to tenths happens in Celsius, before cell() converts to the requested unit, so
        // the file agrees with the stored results.
        body += csvText(map.value(id).name) + QLatin1Char(',') + cell(r, storedValue(stats.maxTemp))
            + QLatin1Char(',') + cell(r, storedValue(stats.minTemp)) + QLatin1Char(',')
            + cell(r, storedValue(stats.avgTemp)) + QLatin1Char('\n');
    }
    record(result, path, writeFile(path, QByteArrayLiteral("Name,Max,Min,Avg\n"), body.toLocal8Bit()));
}

// Writes a row for each pair of measured objects, the earlier id first: ids A, B, C give A&B, A&C,
// B&C. With fewer than two ids only the header is written.
void compare(InfraredImage *image, const Request &r, const QMap<qint64, Analyser_T> &map, NameBook &names,
             Result &result)
{
    if (r.fileType != Csv)
        return;
    const QString path = names.take(QStringLiteral("CompareInfo_") + timeStamp(), QStringLiteral(".csv"));
    // One measurement per object.
    QMap<qint64, RegionTempStats> measured;
    for (qint64 id : r.ids) {
        RegionTempStats stats;
        if (map.contains(id) && image->measureAnalyser(id, &stats))
            measured.insert(id, stats);
    }
    // Both values are converted before they are subtracted. In Fahrenheit 30 and 20 degrees
    // Celsius become 86 and 68, a difference of 18.0; converting the difference of 10 itself would
    // wrongly give 50.
    auto conv = [&r](float c) { return CommonFunction::convertTemperature(r.unit, r.precision, c); };
    auto diff = [](float a, float b) { return QString::number(std::fabs(double(a) - double(b)), 'f', 1); };
    QString body;
    if (r.ids.size() >= 2) {
        for (int i = 0; i < r.ids.size(); ++i) {
            if (!measured.contains(r.ids[i]))
                continue;
            const RegionTempStats a = measured.value(r.ids[i]);
            for (int j = i + 1; j < r.ids.size(); ++j) {
                if (!measured.contains(r.ids[j]))
                    continue;
                const RegionTempStats b = measured.value(r.ids[j]);
                // The names are joined before csvText() sees them, so quoting covers the pair as
                // one field.
                body += csvText(map.value(r.ids[i]).name + QLatin1Char('&') + map.value(r.ids[j]).name)
                    + QLatin1Char(',') + diff(conv(a.maxTemp), conv(b.maxTemp)) + QLatin1Char(',')
                    + diff(conv(a.minTemp), conv(b.minTemp)) + QLatin1Char(',')
                    + diff(conv(a.avgTemp), conv(b.avgTemp)) + QLatin1Char('\n');
            }
        }
    }
    record(result, path, writeFile(path, QByteArrayLiteral("Name,DeltaMax,DeltaMin,DeltaAvg\n"), body.toLocal8Bit()));
}

// Writes one file per object with a cell for each image pixel. Cells outside the object's box stay
// empty, so row and column still tell the position in the image.
void objectMatrix(InfraredImage *image, const Request &r, const QMap<qint64, Analyser_T> &map, NameBook &names,
                  Result &result)
{
    if (r.fileType != Csv)
        return;
    const int width = image->getWidth();
    const int height = image->getHeight();
    for (qint64 id : r.ids) {
        QList<AnalysePointTemp> pixels;
        if (!map.contains(id) || !image->getAnalyserPixels(id, pixels))
            continue;
        const QString path = names.take(safeBaseName(map.value(id).name) + QStringLiteral("_Temp_matrix_")
                                            + timeStamp(),
                                        QStringLiteral(".csv"));
        // An object without pixels gets a box whose end lies before its start; no cell falls into
        // it and the grid stays blank.
        const QPoint first = pixels.isEmpty() ? QPoint(1, 1) : pixels.first().point;
        const QPoint last = pixels.isEmpty() ? QPoint(0, 0) : pixels.last().point;
        QByteArray body;
        int next = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (x > 0)
                    body += ',';
                // Pixels are consumed in order, not looked up by position, so the list must hold
                // the box row by row without gaps. With first (2,1) and last (4,2), pixel 3 lands
                // in cell (2,2).
                const bool inBox = x >= first.x() && x <= last.x() && y >= first.y() && y <= last.y();
                if (inBox && next < pixels.size())
                    body += cell(r, pixels.at(next++).temp).toLatin1();
            }
            body += '\n';
        }
        record(result, path, writeFile(path, QByteArray(), body));
    }
}

void fullMatrix(InfraredImage *image, const Request &r, NameBook &names, Result &result)
{
    if (r.fileType != Csv)
        return;
    const int width = image->getWidth();
    const int height = image->getHeight();
    if (width <= 0 || height <= 0)
        return;
    // Widened before multiplying, so the product is not formed in int. The image writes straight
    // into this buffer.
    std::vector<float> temps(size_t(width) * size_t(height));
    // A failed read returns before a name is taken: no file, and no entry in either list.
    if (!image->getTemperatureData(temps.data()))
        return;
    const QString path = names.take(QStringLiteral("Full_ Temp_matrix_") + timeStamp(), QStringLiteral(".csv"));
    record(result, path, writeFile(path, QByteArray(), fullMatrixText(temps.data(), width, height, r.unit, r.precision)));
}
} // namespace

// An empty clock brings the system time back.
void setClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(clockMutex());
    clockSlot() = std::move(clock);
}

QDateTime now()
{
    std::lock_guard<std::mutex> lock(clockMutex());
    // The clock runs with the mutex held, so it must not call now(), timeStamp() or setClock()
    // itself; the mutex is not recursive.
    return clockSlot() ? clockSlot()() : QDateTime::currentDateTime();
}

QString timeStamp()
{
    // Resolution is one second. Files of one request often share a stamp, and the name book keeps
    // them apart.
    return now().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// Replaces first, then trims, strips dots and cuts: " ..a/b:" becomes " ..a_b_", then "..a_b_",
// then "a_b_".
QString safeBaseName(const QString &name)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || refused.contains(c))
            out += QLatin1Char('_');
        else
            out += c;
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    if (out.size() > kMaxBaseLength)
        out.truncate(kMaxBaseLength);
    // Comes last because the steps above can use up the whole name, as with "..".
    if (out.isEmpty())
        out = QStringLiteral("Object");
    return out;
}

QString csvText(const QString &field)
{
    QString text = field;
    // Done before quoting so that the apostrophe ends up inside the quotes: =A,"B" becomes
    // "'=A,""B""".
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.at(0)))
        text.prepend(QLatin1Char('\''));
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString NameBook::take(const QString &base, const QString &extension)
{
    QString name = base + extension;
    // Keeps counting past names that are taken already, so an object really called "a_2" pushes
    // the next "a" on to "a_3". Files already in the folder are not looked at.
    for (int n = 2; m_taken.contains(name); ++n)
        name = base + QLatin1Char('_') + QString::number(n) + extension;
    m_taken.insert(name);
    return m_folder + QLatin1Char('/') + name;
}

QByteArray fullMatrixText(const float *temps, int width, int height, int unit, int precision)
{
    QByteArray body;
    // Seven bytes per cell is just a guess to save reallocations ("-12.5," takes six); the array
    // grows if the text is longer.
    body.reserve(width * height * 7);
    for (int y = 0; y < height; ++y) {
        const float *row = temps + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            if (x > 0)
                body += ',';
            body += CommonFunction::formatTemperature(unit, precision, row[x]).toLatin1();
        }
        body += '\n';
    }
    return body;
}

// A null image or an unknown function gives an empty result. Names are unique within one call, not
// between calls.
Result run(InfraredImage *image, const Request &request)
{
    Result result;
    if (!image)
        return result;
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    NameBook names(request.folder);
    switch (request.function) {
    case Histogram:
    case Profile:
        histogramOrProfile(image, request, map, names, result);
        break;
    case Summary:
        summary(image, request, map, names, result);
        break;
    case Compare:
        compare(image, request, map, names, result);
        break;
    case ObjectMatrix:
        objectMatrix(image, request, map, names, result);
        break;
    case FullMatrix:
        fullMatrix(image, request, names, result);
        break;
    default:
        break;
    }
    return result;
}

} // namespace AnalyseDataExport
