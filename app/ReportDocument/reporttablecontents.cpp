// The texts of a table's label and value cells, taken from the infrared image
// its key element is bound to: image facts, analysis objects, their
// differences, the judgment tables, the identification and the rise table.
#include "ReportDocument/reportelementtable.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagefacttexts.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablecommonsetting.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportjudgment.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportsetups.h"

#include <QDate>
#include <QFileInfo>
#include <QTime>

#include <algorithm>

// The formatting rules of every table, read from the settings once per fill.
class ReportTableFormatter
{
public:
    // Keeps a reference to param, so the parameters must outlive the formatter;
    // updateRelatedContents declares both as locals, the parameters first.
    explicit ReportTableFormatter(const IMAGE_PARAMETERS &param) : m_param(param)
    {
        m_unit = TableCommonSetting::settingValue(QStringLiteral("temperature_unit")).toInt();
        m_precision = TableCommonSetting::settingValue(QStringLiteral("precision_level")).toInt();
        m_distanceUnit = TableCommonSetting::settingValue(QStringLiteral("distance_unit")).toInt();
    }

    QString t(float celsius) const { return CommonFunction::formatTemperatureWithUnit(m_unit, m_precision, celsius); }
    // Differences need their own conversion because a unit may have an offset: 10 °C as a
    // temperature is 50 °F, but as a difference it is 18 °F.
    QString dt(float difference) const
    {
        return CommonFunction::formatTemperatureDifferenceWithUnit(m_unit, m_precision, difference);
    }
    // For measured temperatures: a value outside the camera's range shows the limit with a sign in
    // front. With an upper limit of 120, a reading of 130 becomes ">" and the formatted 120, while
    // exactly 120 is printed plainly. Version type 17 skips this and prints the value as it is.
    QString r(float celsius) const
    {
        if (ConfigInfo::getVersionType() == 17)
            return t(celsius);
        const InfraredImageInfo &info = m_param.image_info;
        const int mode = CommonFunction::isModuleProduct(info.camera_model) ? 1 : 0;
        const float upper = CommonFunction::getRangeUpperLimit(info.temp_range_max, mode);
        const float lower = CommonFunction::getRangeLowerLimit(info.temp_range_min, mode);
        if (celsius > upper)
            return QStringLiteral(">") + t(upper);
        if (celsius < lower)
            return QStringLiteral("<") + t(lower);
        return t(celsius);
    }
    QString d(int stored) const
    {
        // The stored integer is divided by a scale that depends on the camera model: with a scale
        // of 10, a stored 25 means 2.5 metres. A scale of 0 would divide by zero, so the stored
        // number is then taken as it is.
        const double scale = CommonFunction::getParamStoreScale(QStringLiteral("distance"), m_param.image_info.camera_model);
        const float metres = float(scale != 0.0 ? stored / scale : double(stored));
        static const char *const kUnits[] = {"m", "in", "yd"};
        // The range test guards the array index; a unit setting outside 0 to 2 prints the number
        // without a suffix.
        const char *suffix = m_distanceUnit >= 0 && m_distanceUnit <= 2 ? kUnits[m_distanceUnit] : "";
        return CommonFunction::formatDistance(m_distanceUnit, m_precision, metres) + QLatin1String(suffix);
    }
    // Emissivity is stored in hundredths: 95 gives "0.95" and 100 gives "1.00".
    static QString e(int emiss) { return QString::number(float(emiss / 100.0), 'f', 2); }
    // Zero and negative humidity count as not set and show a dash, whereas p below treats just -1
    // that way and prints 0 as "0%".
    static QString h(int humidity) { return humidity > 0 ? QStringLiteral("%1%").arg(humidity) : QStringLiteral("-"); }
    static QString p(int transmittance)
    {
        return transmittance == -1 ? QStringLiteral("-") : QStringLiteral("%1%").arg(transmittance);
    }

private:
    const IMAGE_PARAMETERS &m_param;
    int m_unit = 0;
    int m_precision = 1;
    int m_distanceUnit = 0;
};

namespace {

QString modelText(const QString &model)
{
    const int edition = ConfigInfo::getVersionType();
    // This edition shows one fixed word in place of the camera's model.
    if (edition == 19)
        return QStringLiteral("Camera");
    return ImageFactTexts::modelName(edition, model);
}

QString imageValue(int field, const QString &path, const IMAGE_PARAMETERS &param,
                   const IMAGE_MEASURE_TEMP_PARAM &stats, const ReportTableFormatter &f)
{
    const IMAGE_MEASURE_PARAM &m = param.measure_param;
    const InfraredImageInfo &info = param.image_info;
    // When this state is set, distance and humidity come from the secondary parameters; the other
    // measurement values still come from measure_param.
    const bool secondary = param.secondary_param.state != 0;
    switch (field) {
    case 1:
        return QFileInfo(path).fileName();
    case 2:
        // The day of the filling, as is the time in the next case, so both change when the table
        // is filled again; the image's own date and time are fields 4 and 5.
        return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    case 3:
        return QTime::currentTime().toString(QStringLiteral("hh:mm"));
    case 4:
        // Month and day are not padded: 7 March 2024 reads 2024-3-7.
        return QStringLiteral("%1-%2-%3").arg(info.year).arg(info.month).arg(info.day);
    case 5:
        // Minutes and seconds are padded to two digits but the hour is not, as in 9:05:07.
        return QStringLiteral("%1:%2:%3")
            .arg(info.hour)
            .arg(info.minute, 2, 10, QLatin1Char('0'))
            .arg(info.second, 2, 10, QLatin1Char('0'));
    case 6:
        return modelText(info.camera_model);
    case 7: {
        const int distance = secondary ? param.secondary_param.distance : m.distance;
        return distance < 1 ? QStringLiteral("-") : f.d(distance);
    }
    case 8:
        return ReportTableFormatter::e(m.emiss);
    case 9:
        return ReportTableFormatter::h(secondary ? param.secondary_param.humidity : m.humidity);
    case 10:
        return f.r(stats.max_temp);
    case 11:
        return f.r(stats.min_temp);
    case 12:
        return f.r(stats.avg_temp);
    case 13:
        // Without a position the cell is left empty rather than showing zero degrees.
        if (!info.has_gps)
            return QString();
        // The sign turns into the letter in front and the degrees are formatted from the absolute
        // value, so a latitude of -33.5 reads S and then 33.5 degrees. Zero counts as N or E.
        return QStringLiteral("%1%2 %3%4")
            .arg(info.latitude < 0 ? QStringLiteral("S") : QStringLiteral("N"))
            .arg(CommonFunction::formatGpsDegrees(std::abs(info.latitude)))
            .arg(info.longitude < 0 ? QStringLiteral("W") : QStringLiteral("E"))
            .arg(CommonFunction::formatGpsDegrees(std::abs(info.longitude)));
    case 14:
        // Stored in tenths of a degree: 235 means 23.5 °C.
        return f.t(float(m.reflect_temp / 10.0));
    case 15:
        return m.atmospheric_transmittance == -1 ? QStringLiteral("-") : f.t(float(m.atmospheric_transmittance / 10.0));
    case 16:
        return ReportTableFormatter::p(m.optical_transmittance);
    default:
        // A field without a value here gives an empty text, which clears the cell in
        // fillImageArguments.
        return QString();
    }
}

// The value of an object field; false for a field the object tables do not fill.
bool objectValue(int field, const ReportIrImageObject &object, const ReportTableFormatter &f, QString &text)
{
    const Analyser_T &a = object.analyser;
    // The return value lets the two layouts of fillObjectData differ: with label and value pairs
    // an unknown field leaves its cells alone, in the row layout it clears them. Distance,
    // emissivity and humidity are the object's own, not those of the whole image.
    switch (field) {
    case 1001:
        text = f.r(object.measure.maxTemp);
        return true;
    case 1002:
        text = f.r(object.measure.minTemp);
        return true;
    case 1003:
        text = f.r(object.measure.avgTemp);
        return true;
    case 1004:
        text = a.distance > 0 ? f.d(a.distance) : QStringLiteral("-");
        return true;
    case 1005:
        text = ReportTableFormatter::e(a.emiss);
        return true;
    case 1006:
        text = ReportTableFormatter::h(a.humidity);
        return true;
    case 1007:
        text = f.t(float(a.reflect_temp / 10.0));
        return true;
    // These two fields are known but have no value here: returning true with an empty text makes
    // the callers blank the cell.
    case 1008:
    case 1009:
        text.clear();
        return true;
    default:
        return false;
    }
}

QString deltaText()
{
    return Translator::getText("PUBLIC_MODULE_DELTA");
}

} // namespace

void ReportElementTable::updateRelatedContents()
{
    // A plain table has no bound contents, and without a page there is nowhere to look for the key
    // element. This and the returns below leave the cell texts as they were.
    if (!page() || elementType() == ReportTable)
        return;
    ReportElementBase *key = page()->findReportElement(relatedKeyElementId());
    if (!key || key->elementType() != ReportIrImage)
        return;
    // The cast holds because the type code was just checked to be that of an infrared image
    // element.
    auto *imageElement = static_cast<ReportElementImage *>(key);
    const QString path = imageElement->imagePath();
    if (path.isEmpty())
        return;
    ImageManagement *registry = ImageManagement::instance();
    const ImageBorrow image = registry->borrow(registry->openImage(path)->getUid(), ImageManagement::Header);
    if (!image) {
        // An image that cannot be borrowed has its path taken out of the registry again.
        registry->removeImage(path);
        return;
    }
    // A copy of the parameters that lives to the end of the function, which the formatter's
    // reference below depends on.
    const IMAGE_PARAMETERS param = image->getImageParam();
    const ReportTableFormatter f(param);
    // The objects are those kept in the image element, while the parameters and statistics come
    // from the image itself.
    const QList<ReportIrImageObject> objects = imageElement->irImageInfo().objects;
    switch (elementType()) {
    case ReportImageArguments:
        fillImageArguments(path, param, image->getTemperatureStatistics(), f);
        break;
    case ReportObjectData:
        fillObjectData(objects, f);
        break;
    case ReportObjectCompare:
        fillObjectCompare(objects, f);
        break;
    case ReportSurfaceTemperature:
    // The three judgment tables share one routine, which tells them apart by element type.
    case ReportRelativeTemperature:
    case ReportComprehensive:
        fillJudgment(objects, param.measure_param, f);
        break;
    case ReportDetectThermal:
        fillDetectThermal(path, param.measure_param, f);
        break;
    case ReportTemperatureRise:
        fillTemperatureRise(objects, f);
        break;
    default:
        break;
    }
}

void ReportElementTable::fillImageArguments(const QString &path, const IMAGE_PARAMETERS &param,
                                            const IMAGE_MEASURE_TEMP_PARAM &stats, const ReportTableFormatter &f)
{
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            ReportElementTableCell *cell = cellAt(row, column);
            const int field = cell->field();
            // A label whose field lies outside 1 to 16 is blanked; cells that are neither label
            // nor value are not touched.
            if (cell->cellType() == ReportElementTableCell::LabelCell)
                cell->setText(field >= 1 && field <= 16 ? ReportElementTableCell::fieldLabel(field) : QString());
            else if (cell->cellType() == ReportElementTableCell::ValueCell)
                cell->setText(imageValue(field, path, param, stats, f));
        }
    }
}

// Every object gets its row: the table takes more rows of the height its rows have, as far as
// the page reaches; below that its rows share the room.
void ReportElementTable::growForObjects(int rows)
{
    const int before = m_rows;
    // Objects beyond the row limit get no row. The int cast gives std::min two arguments of one
    // type.
    const int wanted = std::min(rows, int(kMaxRows));
    // Geometry and row count are taken before resizeTable, as the height of one row must come from
    // the old state. The caller makes sure there is more than one row, so the division is defined.
    const QRectF was = geometry();
    const double rowHeight = was.height() / before;
    resizeTable(wanted, m_columns);
    // The new rows take the fields of the last row of values.
    for (int column = 0; column < m_columns; ++column) {
        // Only value cells are copied down; the new cells of other columns stay as resizeTable
        // made them.
        const ReportElementTableCell *model = cellAt(before - 1, column);
        if (model->cellType() != ReportElementTableCell::ValueCell)
            continue;
        for (int row = before; row < wanted; ++row)
            setCellType(row, column, ReportElementTableCell::ValueCell, model->field());
    }
    QRectF grown = was;
    // Example: 4 rows, 100 high, top at 600, growing to 12 rows. Each row is 25 high, so 300 is
    // wanted, but the page leaves 842 - 600 = 242, and the rows share that. A table already
    // reaching past the page keeps its old height, since the room is never taken as less than
    // that.
    grown.setHeight(std::min(was.height() + rowHeight * (wanted - before),
                             std::max(was.height(), double(kReportPageHeight) - was.top())));
    setGeometry(grown);
}

void ReportElementTable::fillObjectData(const QList<ReportIrImageObject> &objects, const ReportTableFormatter &f)
{
    const int n = objects.size();
    ReportElementTableCell *first = cellAt(0, 0);
    ReportElementTableCell *second = m_columns > 1 ? cellAt(0, 1) : nullptr;
    // The first two cells decide the layout. A label and a value with the same field mean one
    // object per pair of columns; anything else means a header row with one object per row below
    // it.
    const bool pairs = first && second && first->cellType() == ReportElementTableCell::LabelCell
        && second->cellType() == ReportElementTableCell::ValueCell && first->field() == second->field();
    if (pairs) {
        for (int row = 0; row < m_rows; ++row) {
            // Object k uses columns 2k and 2k + 1, so the second object sits in columns 2 and 3.
            // With an odd number of columns the last one is left alone.
            for (int k = 0; k < m_columns / 2; ++k) {
                ReportElementTableCell *label = cellAt(row, 2 * k);
                ReportElementTableCell *value = cellAt(row, 2 * k + 1);
                if (label->cellType() != ReportElementTableCell::LabelCell
                    || value->cellType() != ReportElementTableCell::ValueCell || label->field() != value->field())
                    continue;
                // Pairs without an object are blanked, so the texts of a removed object do not
                // linger.
                if (k >= n) {
                    label->setText(QString());
                    value->setText(QString());
                    continue;
                }
                QString text;
                if (!objectValue(label->field(), objects.at(k), f, text))
                    continue;
                // This form of arg fills both places in one pass, so a percent sign in an object's
                // name is not taken for a place marker.
                label->setText(QStringLiteral("%1 %2").arg(objects.at(k).analyser.name,
                                                         ReportElementTableCell::fieldLabel(label->field())));
                value->setText(text);
            }
        }
        return;
    }
    // Growing needs a last row below the header with at least one value cell, because
    // growForObjects copies its fields from there.
    bool values = false;
    for (int column = 0; column < m_columns && m_rows > 1; ++column)
        values = values || cellAt(m_rows - 1, column)->cellType() == ReportElementTableCell::ValueCell;
    // One row more than objects because of the header: 5 objects need 6 rows. A table with too
    // many rows is not shrunk; the loop below empties the extra ones.
    if (n + 1 > m_rows && values && m_rows < kMaxRows)
        growForObjects(n + 1);
    for (int column = 0; column < m_columns && m_rows > 0; ++column) {
        ReportElementTableCell *cell = cellAt(0, column);
        if (cell->cellType() == ReportElementTableCell::LabelCell)
            cell->setText(cell->field() >= 1001 && cell->field() <= 1010 ? ReportElementTableCell::fieldLabel(cell->field())
                                                                         : QString());
    }
    for (int row = 1; row < m_rows; ++row) {
        // Row 1 shows object 0, so row r shows object r - 1.
        const bool exists = row - 1 < n;
        for (int column = 0; column < m_columns; ++column) {
            ReportElementTableCell *cell = cellAt(row, column);
            if (cell->cellType() != ReportElementTableCell::ValueCell)
                continue;
            QString text;
            if (exists) {
                const ReportIrImageObject &object = objects.at(row - 1);
                // The object's name is handled here because objectValue does not know this field.
                if (cell->field() == 1010)
                    text = object.analyser.name;
                else if (!objectValue(cell->field(), object, f, text))
                    text.clear();
            }
            cell->setText(text);
        }
    }
}

void ReportElementTable::fillObjectCompare(const QList<ReportIrImageObject> &objects, const ReportTableFormatter &f)
{
    const int n = objects.size();
    // Without a choice the first two objects are compared; the member is set, so this choice stays
    // with the table.
    if (m_comparedObjects.isEmpty() && n > 1)
        m_comparedObjects << 0 << 1;
    QList<int> chosen;
    // The entries are places in the object list. Those out of range or repeated are skipped
    // without changing the member: with 3 objects, 0, 2, 5, 2 becomes 0, 2.
    for (qint64 v : qAsConst(m_comparedObjects)) {
        if (v >= 0 && v < n && !chosen.contains(int(v)))
            chosen.append(int(v));
    }
    struct Quantity
    {
        int field;
        const char *label;
    };
    // The field codes stand for maximum, minimum and average, and pick the matching difference
    // further down.
    QList<Quantity> quantities;
    if (m_compareMax)
        quantities.append({1011, "%1Tmax"});
    if (m_compareMin)
        quantities.append({1012, "%1Tmin"});
    if (m_compareAvg)
        quantities.append({1013, "%1Tavg"});
    // The first column is for the names of the pairs. With three quantities and three columns only
    // the maximum and minimum fit; the outer max keeps the count from going negative.
    const int shown = std::max(0, std::min(int(quantities.size()), m_columns - 1));
    if (m_rows > 0 && m_columns > 0) {
        for (int i = 0; i < shown; ++i) {
            ReportElementTableCell *cell = cellAt(0, i + 1);
            // The cell types are set here as well as the texts, because what a column holds
            // depends on which quantities are switched on.
            cell->setType(ReportElementTableCell::LabelCell, quantities.at(i).field);
            cell->setText(QString::fromLatin1(quantities.at(i).label).arg(deltaText()));
        }
        cellAt(0, 0)->reset();
    }
    int row = 1;
    // Each pair appears once: objects 0, 1 and 2 give 0-1, 0-2 and 1-2 in rows 1 to 3. Only the
    // inner loop advances the row, and pairs that no longer fit are dropped.
    for (int a = 0; a < chosen.size() && row < m_rows; ++a) {
        for (int b = a + 1; b < chosen.size() && row < m_rows; ++b, ++row) {
            const ReportIrImageObject &pa = objects.at(chosen.at(a));
            const ReportIrImageObject &pb = objects.at(chosen.at(b));
            ReportElementTableCell *name = cellAt(row, 0);
            name->setType(ReportElementTableCell::ValueCell, 0);
            name->setText(QStringLiteral("%1 %2 %3").arg(pa.analyser.name, deltaText(), pb.analyser.name));
            for (int i = 0; i < shown; ++i) {
                // First object minus second with its sign kept, so maxima of 30 and 35 give -5.
                // The maximum is assumed unless the field says otherwise.
                float difference = pa.measure.maxTemp - pb.measure.maxTemp;
                if (quantities.at(i).field == 1012)
                    difference = pa.measure.minTemp - pb.measure.minTemp;
                else if (quantities.at(i).field == 1013)
                    difference = pa.measure.avgTemp - pb.measure.avgTemp;
                ReportElementTableCell *cell = cellAt(row, i + 1);
                cell->setType(ReportElementTableCell::ValueCell, quantities.at(i).field);
                cell->setText(f.dt(difference));
            }
            // Clears columns to the right, so a quantity that was switched off leaves no old
            // values in this row.
            for (int column = shown + 1; column < m_columns; ++column)
                cellAt(row, column)->reset();
        }
    }
    // Goes on from the row after the last pair and empties the rest of the table.
    for (; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column)
            cellAt(row, column)->reset();
    }
}

void ReportElementTable::fillJudgment(const QList<ReportIrImageObject> &objects, const IMAGE_MEASURE_PARAM &measure,
                                      const ReportTableFormatter &f)
{
    // With no objects there is nothing to judge, and the cells keep their texts.
    if (objects.isEmpty())
        return;
    QList<float> maxima;
    for (const ReportIrImageObject &object : objects)
        maxima.append(object.measure.maxTemp);
    // The judgment works from the maximum of each object, in list order, and from the image's
    // ambient temperature.
    const ReportJudgment::Quantities q =
        ReportJudgment::quantities(maxima, ReportJudgment::ambientTemperature(true, measure.ambient_temp));
    // Computed once, so the fault text and the severity text in the same table agree.
    const int severity = ReportJudgment::severity(m_checkDevicePart, q);
    const int type = elementType();
    // The labels filled are 1014 to 1019 for the surface table, 1018 to 1023 for the relative one,
    // and just 1018 and 1019 for the comprehensive one.
    const int firstLabel = type == ReportSurfaceTemperature ? 1014 : 1018;
    const int lastLabel = type == ReportRelativeTemperature ? 1023 : 1019;
    // A quantity of exactly zero shows as an empty cell.
    const auto nonZero = [](float x, const QString &text) { return x == 0.0f ? QString() : text; };
    // An object that does not exist gives an empty text instead of an index past the list. The
    // value goes through t, so it carries no range sign.
    const auto objectMax = [&](int i) { return i < objects.size() ? f.t(objects.at(i).measure.maxTemp) : QString(); };
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            ReportElementTableCell *cell = cellAt(row, column);
            const int field = cell->field();
            if (cell->cellType() == ReportElementTableCell::LabelCell) {
                if (field >= firstLabel && field <= lastLabel)
                    cell->setText(ReportElementTableCell::fieldLabel(field));
                continue;
            }
            if (cell->cellType() != ReportElementTableCell::ValueCell)
                continue;
            // Fields 1018 and 1019 come before the tests on the table type because all three types
            // use them.
            if (field == 1018) {
                cell->setText(ReportJudgment::faultPresentText(severity));
            } else if (field == 1019) {
                cell->setText(ReportJudgment::severityText(severity));
            } else if (type == ReportSurfaceTemperature) {
                if (field == 1014)
                    cell->setText(nonZero(q.hotSpot, f.t(q.hotSpot)));
                else if (field == 1015)
                    cell->setText(nonZero(q.normal, f.t(q.normal)));
                else if (field == 1016)
                    cell->setText(nonZero(q.diff, f.dt(q.diff)));
                else if (field == 1017)
                    cell->setText(nonZero(q.rise, f.dt(q.rise)));
            } else if (type == ReportRelativeTemperature) {
                // Fields 1020 to 1022 show the maxima of objects 0 to 2. Field 1023 is diff as a
                // percentage of rise: 6 and 24 give "25.00%". A rise of zero or less leaves it
                // empty, which also avoids dividing by zero.
                if (field >= 1020 && field <= 1022)
                    cell->setText(objectMax(field - 1020));
                else if (field == 1023)
                    cell->setText(q.rise > 0.0f ? QStringLiteral("%1%").arg(QString::number(q.diff / q.rise * 100.0f, 'f', 2))
                                                : QString());
            }
        }
    }
}

void ReportElementTable::fillDetectThermal(const QString &path, const IMAGE_MEASURE_PARAM &measure,
                                           const ReportTableFormatter &f)
{
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            ReportElementTableCell *cell = cellAt(row, column);
            const int field = cell->field();
            if (cell->cellType() == ReportElementTableCell::LabelCell) {
                // A label with another field keeps its text, unlike in fillImageArguments.
                if (field == 8 || (field >= 1024 && field <= 1026))
                    cell->setText(ReportElementTableCell::fieldLabel(field));
            } else if (cell->cellType() == ReportElementTableCell::ValueCell) {
                // The 'g' format drops trailing zeros, so a stored 90 reads "0.9" here but "0.90"
                // through the formatter's e. The ambient temperature is stored in tenths of a
                // degree, and the file name is set only while the file exists.
                if (field == 8)
                    cell->setText(QStringLiteral("%1").arg(measure.emiss / 100.0, 0, 'g', -1));
                else if (field == 1025)
                    cell->setText(f.t(float(measure.ambient_temp / 10.0)));
                else if (field == 1026 && QFileInfo::exists(path))
                    cell->setText(QFileInfo(path).fileName());
            }
        }
    }
}

void ReportElementTable::fillTemperatureRise(const QList<ReportIrImageObject> &objects, const ReportTableFormatter &f)
{
    const int n = objects.size();
    // Returning here keeps the existing texts and makes the call to first below valid.
    if (n == 0)
        return;
    // The first column holds the row titles and the last the difference, so five columns have room
    // for three objects.
    const int used = std::max(0, std::min(m_columns - 2, n));
    // Starting both from the first object makes the difference 0 when no object column fits.
    float highest = objects.first().measure.maxTemp;
    float lowest = highest;
    // Only objects that have a column count, so the difference matches the numbers shown: 41.0,
    // 38.5 and 45.2 give 6.7.
    for (int i = 0; i < used; ++i) {
        highest = std::max(highest, objects.at(i).measure.maxTemp);
        lowest = std::min(lowest, objects.at(i).measure.maxTemp);
    }
    // Row 0 holds the names and row 1 the temperatures; further rows are not touched. Cells are
    // filled by position, whatever their type or field.
    for (int row = 0; row < std::min(2, m_rows); ++row) {
        for (int j = 0; j < m_columns; ++j) {
            ReportElementTableCell *cell = cellAt(row, j);
            // Tested before the last column, so a table of one column shows the titles and no
            // difference.
            if (j == 0) {
                cell->setText(Translator::getText(row == 0 ? "REPORT_ATTRIBUTES_MEASUREMENT_OBJECT"
                                                           : "REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE"));
            } else if (j == m_columns - 1) {
                cell->setText(row == 0 ? Translator::getText("REPORT_ATTRIBUTES_TEMPERATURE_DIFF") : f.dt(highest - lowest));
            } else if (j - 1 < n) {
                const ReportIrImageObject &object = objects.at(j - 1);
                cell->setText(row == 0 ? object.analyser.name : f.t(object.measure.maxTemp));
            } else {
                // A column without an object is blanked, so a removed object leaves no name or
                // temperature behind.
                cell->setText(QString());
            }
        }
    }
}
