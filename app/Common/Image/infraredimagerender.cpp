// Rotation of the image and its matrices, renderings with other palettes, the
// embedded display picture, the palette previews and the current palette.

#include "Common/Image/infraredimage.h"
#include "Common/Image/infraredimage_p.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Image/fileanalysissession.h"
#include "Common/Palette/loadpalettedata.h"

#include <QJsonObject>
#include <QJsonValue>

#include <QModuleMeasure.h>

#include <array>
#include <cstring>
#include <vector>

using Guard = std::lock_guard<std::recursive_mutex>;

namespace {

// The 256 entries of a mapper as RGBA pixels with red and blue swapped, as
// mapping a frame and swapping the result gives them. The mapper fills them
// through a ramp of every 8-bit value; one without a table leaves them 0, as
// it leaves a frame.
using SwappedTable = std::array<quint32, 256>;

// Runs the mapper once over 256 values instead of over a whole frame, after which a picture costs
// one lookup per pixel. This holds only for mappers whose colour depends on the 8-bit value alone,
// not on its position or neighbours.
template <typename Map>
SwappedTable swappedTable(Map map)
{
    uchar ramp[256];
    // Entry n of the result belongs to grey value n because the ramp holds each value at its own
    // index.
    for (int n = 0; n < 256; ++n)
        ramp[n] = uchar(n);
    uchar table[256 * 4] = {};
    map(table, ramp, 256, 1);
    SwappedTable swapped;
    for (int n = 0; n < 256; ++n) {
        const uchar *e = table + n * 4;
        // An entry of bytes 10, 20, 30, 255 becomes 30, 20, 10, 255; alpha keeps its place.
        const uchar entry[4] = {e[2], e[1], e[0], e[3]};
        // Copying bytes instead of shifting them into an integer keeps their order in memory,
        // which is what Format_RGBA8888 defines, whatever the host's byte order.
        std::memcpy(&swapped[size_t(n)], entry, 4);
    }
    return swapped;
}

// The width x height 8-bit frame through the table, straight into the scan
// lines of a new RGBA picture.
QImage mapSwapped(const uchar *y8, int width, int height, const SwappedTable &table)
{
    // QImage comes back null for an invalid size or when its memory cannot be had, and scanLine()
    // must not be used then.
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull())
        return QImage();
    for (int y = 0; y < height; ++y) {
        quint32 *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        // The source rows lie back to back without padding. Callers must make sure that y8 holds
        // width * height bytes, as nothing is checked here.
        const uchar *from = y8 + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x)
            line[x] = table[from[x]];
    }
    return image;
}

SwappedTable paletteTable(int family, int index)
{
    // The table is finished before swappedTable() returns, so the lambdas here and in the two
    // functions below do not outlive what they capture, even by reference.
    return swappedTable([family, index](uchar *dst, const uchar *src, int w, int h) {
        LoadPaletteData::getInstance()->mapWithPalette(dst, src, w, h, family, index);
    });
}

SwappedTable colorListTable(const QList<PaletteColor> &colors)
{
    return swappedTable([&colors](uchar *dst, const uchar *src, int w, int h) {
        LoadPaletteData::mapWithColorList(dst, src, w, h, colors);
    });
}

SwappedTable customTable(const CustomPaletteInfo &palette)
{
    return swappedTable([&palette](uchar *dst, const uchar *src, int w, int h) {
        LoadPaletteData::getInstance()->mapWithCustomPalette(dst, src, w, h, palette);
    });
}

// Turns a row-by-row matrix in place: 1 reverses the rows, 2 mirrors each row, 3 does both (a half
// turn), 4 is a quarter turn clockwise and 5 one counter-clockwise. The cases build the result in
// a second buffer, since writing straight into data would overwrite elements still to be read.
template <typename T>
void rotateMatrix(T *data, int rows, int columns, QPair<int, int> &outSize, int type)
{
    // Set before the checks, so the caller gets the unchanged size even when nothing is turned.
    outSize = qMakePair(rows, columns);
    if (!data || rows <= 0 || columns <= 0 || type < 1 || type > 5)
        return;
    const size_t r = size_t(rows);
    const size_t c = size_t(columns);
    std::vector<T> work(r * c);
    switch (type) {
    case 1:
        for (size_t i = 0; i < r; ++i)
            std::memcpy(work.data() + i * c, data + (r - 1 - i) * c, c * sizeof(T));
        break;
    case 2:
        for (size_t i = 0; i < r; ++i) {
            const T *from = data + i * c;
            T *to = work.data() + i * c;
            for (size_t j = 0; j < c; ++j)
                to[j] = from[c - 1 - j];
        }
        break;
    case 3:
        for (size_t i = 0; i < r; ++i) {
            const T *from = data + (r - 1 - i) * c;
            T *to = work.data() + i * c;
            for (size_t j = 0; j < c; ++j)
                to[j] = from[c - 1 - j];
        }
        break;
    case 4:
        // new[i][j] = old[r - 1 - j][i]; the result has c rows of r elements.
        for (size_t j = 0; j < r; ++j) {
            // With rows 1 2 3 and 4 5 6, the last row is taken first and becomes the first column,
            // giving 4 1, 5 2 and 6 3.
            const T *from = data + (r - 1 - j) * c;
            for (size_t i = 0; i < c; ++i)
                work[i * r + j] = from[i];
        }
        outSize = qMakePair(columns, rows);
        break;
    case 5:
        // new[i][j] = old[j][c - 1 - i].
        for (size_t j = 0; j < r; ++j) {
            // The same rows 1 2 3 and 4 5 6 become 3 6, 2 5 and 1 4: each old row is read
            // backwards into a column.
            const T *from = data + j * c;
            for (size_t i = 0; i < c; ++i)
                work[i * r + j] = from[c - 1 - i];
        }
        outSize = qMakePair(columns, rows);
        break;
    default:
        break;
    }
    // Quarter turns change the shape but not the number of elements, so the result fits the
    // caller's memory for each type.
    std::memcpy(data, work.data(), r * c * sizeof(T));
}

// Moves a point the way rotateMatrix() moves the element under it, so the two must change
// together. width and height are those before the turn. In a picture 3 wide and 2 high, (0, 0)
// goes to (1, 0) for type 4 and to (0, 2) for type 5.
QPoint movedPoint(const QPoint &p, int type, int width, int height)
{
    switch (type) {
    case 1:
        return QPoint(p.x(), height - 1 - p.y());
    case 2:
        return QPoint(width - 1 - p.x(), p.y());
    case 3:
        return QPoint(width - 1 - p.x(), height - 1 - p.y());
    case 4:
        return QPoint(height - 1 - p.y(), p.x());
    case 5:
        return QPoint(p.y(), width - 1 - p.x());
    default:
        return p;
    }
}

} // namespace

// size is rows, then columns. The elements are only moved, not calculated with, which is why
// rotatePicture() can pass its float matrices through here.
void InfraredImage::rotateInt32Matrix(void *data, QPair<int, int> size, QPair<int, int> &outSize, int type)
{
    rotateMatrix(static_cast<quint32 *>(data), size.first, size.second, outSize, type);
}

void InfraredImage::rotateInt16Matrix(qint16 *data, QPair<int, int> size, QPair<int, int> &outSize, int type)
{
    rotateMatrix(data, size.first, size.second, outSize, type);
}

// Turns the matrices that belong to the picture's kind, then the analysis points, then the stored
// size. An unknown type or kind is refused before any of these changes.
bool InfraredImage::rotatePicture(int type)
{
    Guard guard(m_mutex);
    if (m_state != Loaded || type < 1 || type > 5)
        return false;
    const int h = m_param.image_info.ir_height;
    const int w = m_param.image_info.ir_width;
    if (w <= 0 || h <= 0)
        return false;
    const quint64 pixels = quint64(w) * quint64(h);
    // Rows first, so height comes before width, the opposite of the usual picture order.
    const QPair<int, int> size(h, w);
    QPair<int, int> turned;
    // Only matrices of the picture's size are turned.
    auto turn16 = [&](Buffer<qint16> &b, int rows, int columns) {
        if (b.present() && b.count == quint64(rows) * quint64(columns))
            rotateInt16Matrix(b.data.get(), qMakePair(rows, columns), turned, type);
    };
    auto turn32 = [&](Buffer<float> &b) {
        if (b.present() && b.count == pixels)
            rotateInt32Matrix(b.data.get(), size, turned, type);
    };
    switch (m_kind) {
    case ImageFileKinds::KindQivraRecord:
        turn16(m_y16, h, w);
        // The small frame exists beside the enlarged one and has a third of its height and width:
        // 60 rows of 80 for a picture of 240 x 180.
        if (m_upscaled)
            turn16(m_smallY16, h / 3, w / 3);
        turn32(m_temperatures);
        break;
    case ImageFileKinds::KindFloatBlock:
        turn32(m_fileTemperatures);
        turn32(m_temperatures);
        turn16(m_y16, h, w);
        break;
    case ImageFileKinds::KindFileAnalysis:
        turn16(m_y16, h, w);
        turn32(m_temperatures);
        break;
    default:
        return false;
    }

    // w and h still hold the size before the turn, as movedPoint() expects.
    for (auto it = m_analysers.begin(); it != m_analysers.end(); ++it) {
        for (QPoint &p : it->point)
            p = movedPoint(p, type, w, h);
    }
    // Only quarter turns exchange the sides: 240 x 180 becomes 180 x 240.
    if (type == 4 || type == 5) {
        m_param.image_info.ir_width = h;
        m_param.image_info.ir_height = w;
    }
    // Done last, because the size in m_param and the turned frame must both be final before they
    // are handed over.
    if (m_kind == ImageFileKinds::KindFileAnalysis) {
        // The library's file gets the new frame and size.
        FileAnalysisSession::Lock session = FileAnalysisSession::lock();
        acquireFileAnalysis(true);
    }
    return true;
}

// Renders the picture with another palette without storing the result or changing the current
// palette index. Colour models with tcore_type 9 are mapped from the raw frame by the library; the
// others go from m_y8 through a palette table.
QImage InfraredImage::renderWithPalette(int index)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return QImage();
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (w <= 0 || h <= 0 || !m_rgb.present())
        return QImage();
    const quint64 pixels = quint64(w) * quint64(h);

    if (colorModel() && m_param.image_info.tcore_type == 9) {
        if (m_rgb.count < pixels * 3 || !m_y16.present())
            return QImage();
        // A separate buffer as large as m_rgb, so the displayed colours stay untouched.
        std::vector<uchar> work(m_rgb.count);
        const SecondaryMeasureParam &sec = m_param.secondary_param;
        const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
        // Held in a local variable because the call below receives a bare pointer into it.
        const QByteArray model = m_param.image_info.camera_model.toLocal8Bit();
        // The stored integers are scaled for the library: an emissivity of 95 is passed as 0.95
        // and a reflected temperature of 250 as 25.0, while the distance is divided by the model's
        // scale. The mapping limits and m_centreRatio go in by address, so the call is able to
        // change them.
        y16MappingWithTcoreToRgb_dll(
            model.constData(), work.data(), &m_param.mapping_param.tmax_mapping,
            &m_param.mapping_param.tmin_mapping, w, h, m_y16.data.get(), int(m_y16.count),
            m_tcoreConfig.constData(), m_tcoreConfig.size(), m_tcoreCurve.constData(), m_tcoreCurve.size(),
            m_tcoreMeasure.constData(), m_tcoreMeasure.size(), m_reverseTable.constData(), m_reverseTable.size(),
            m_y16Header.constData(), m_y16Header.size(), float(sec.emiss) / 100.0f,
            float(double(sec.distance) / distanceScale()), float(sec.reflect_temp) / 10.0f,
            m_param.image_info.tcore_type, m.lens_code, m.head_value_176, m.head_value_174, m.head_value_178, index,
            &m_centreRatio);
        return infraredimage_p::swappedCopy(work.data(), w, h, w * 3, QImage::Format_RGB888);
    }
    // m_rgb is only tested for its size here; the pixels come from m_y8.
    if (m_rgb.count < pixels * 4 || !m_y8.present() || m_y8.count < pixels)
        return QImage();
    return mapSwapped(m_y8.data.get(), w, h, paletteTable(m_paletteFamily, index));
}

QImage InfraredImage::renderWithColorList(const QList<PaletteColor> &colors) const
{
    Guard guard(m_mutex);
    // Gives a null image when there is no complete 8-bit frame. The check locks the recursive
    // mutex a second time.
    if (!mapsPreviewsFromY8())
        return QImage();
    const InfraredImageInfo &info = m_param.image_info;
    return mapSwapped(m_y8.data.get(), info.ir_width, info.ir_height, colorListTable(colors));
}

QImage InfraredImage::renderWithCustomPalette(const CustomPaletteInfo &palette) const
{
    Guard guard(m_mutex);
    if (!mapsPreviewsFromY8())
        return QImage();
    const InfraredImageInfo &info = m_param.image_info;
    return mapSwapped(m_y8.data.get(), info.ir_width, info.ir_height, customTable(palette));
}

// Takes the first entry of marks that holds data under the key for the fusion type, and scales its
// picture to the infrared size. On every early return *out keeps its old content, so callers
// cannot take a changed image for granted.
void InfraredImage::decodeMarkImage(int fusionType, const QJsonArray &marks, QImage *out) const
{
    Guard guard(m_mutex);
    if (!out)
        return;
    QString key;
    if (fusionType == 2 || fusionType == 9)
        key = QStringLiteral("image_data");
    else if (fusionType == 3)
        key = QStringLiteral("mark_data");
    else
        return;
    QByteArray bytes;
    for (const QJsonValue &value : marks) {
        // A missing key or a value that is not a string gives empty bytes, and the search goes on
        // to the next entry.
        bytes = QByteArray::fromBase64(value.toObject().value(key).toString().toUtf8());
        if (!bytes.isEmpty())
            break;
    }
    if (bytes.isEmpty())
        return;
    // Bytes that are not a readable picture end the call; later entries are not tried once one
    // held data.
    const QImage picture = QImage::fromData(bytes);
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (picture.isNull() || w <= 0 || h <= 0)
        return;
    *out = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
               .convertToFormat(QImage::Format_RGBA8888)
               .rgbSwapped()
               .copy();
}

// Gives the position of the current palette, and 0 when nothing is loaded or a custom palette is
// active. For colour models it may also rewrite palette_index from m_tcoreConfigType, so it is not
// a plain getter.
int InfraredImage::getCurrentPaletteIndex()
{
    Guard guard(m_mutex);
    InfraredImageDisplayParam &d = m_param.display_param;
    if (m_state != Loaded || d.custom_palette)
        return 0;
    if (colorModel()) {
        switch (m_tcoreConfigType) {
        case 4:
            d.palette_index = 8;
            return d.palette_index;
        case 5:
        case 8:
            d.palette_index = 11;
            return d.palette_index;
        case 6:
            d.palette_index = 9;
            return d.palette_index;
        case 7:
            d.palette_index = 10;
            return d.palette_index;
        case 0:
        case 1:
        case 2:
        case 3:
            // With the type at -1 a later call takes the default branch and returns palette_index
            // as it stands, while this call goes on to the range check below.
            m_tcoreConfigType = -1;
            break;
        default:
            return d.palette_index;
        }
    }
    const int count = LoadPaletteData::getPaletteCount(m_paletteFamily);
    if (d.palette_index >= count)
        return 0;
    // Colours stored in the picture take position 0 in the list makePaletteJob() builds and push
    // the family palettes back by one: index 3 is then reported as 4.
    return d.palette_index + (d.custom_colors.isEmpty() ? 0 : 1);
}

// The common precondition for mapping from m_y8: a loaded picture with a positive size, one byte
// per pixel in m_y8 and four in m_rgb.
bool InfraredImage::mapsPreviewsFromY8() const
{
    Guard guard(m_mutex);
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (m_state != Loaded || w <= 0 || h <= 0 || !m_rgb.present() || !m_y8.present())
        return false;
    const quint64 pixels = quint64(w) * quint64(h);
    return m_rgb.count >= pixels * 4 && m_y8.count >= pixels;
}

// Collects what the previews need in one snapshot taken under the lock. Entries and tables are
// appended in pairs, so entry i, table i and position i belong together. The order is stored
// colours, family palettes, customs: with stored colours, 12 family palettes and 2 customs, the
// positions are 0, 1 to 12, and 13 to 14.
PalettePreviewJob InfraredImage::makePaletteJob(bool copyFrame)
{
    Guard guard(m_mutex);
    LoadPaletteData *store = LoadPaletteData::getInstance();
    m_paletteFamily = LoadPaletteData::getModelPaletteType(m_param.image_info.camera_model);
    PalettePreviewJob job;
    // False for the models that renderWithPalette() maps from the raw frame, since a table over
    // m_y8 cannot give their colours.
    job.mapped = !(colorModel() && m_param.image_info.tcore_type == 9);
    job.customJson = ConfigInfo::instance()->getPaletteJson();
    if (mapsPreviewsFromY8()) {
        job.width = m_param.image_info.ir_width;
        job.height = m_param.image_info.ir_height;
        // A deep copy of the frame, so the job can be rendered without the mutex while the image
        // changes. Callers that only compare can skip it, as the size is set either way.
        if (copyFrame)
            job.frame = QByteArray(reinterpret_cast<const char *>(m_y8.data.get()), job.width * job.height);
    }
    int position = 0;

    const QList<PaletteColor> stored = m_param.display_param.custom_colors;
    if (!stored.isEmpty()) {
        PaletteImageItem item;
        item.position = position++;
        item.kind = 1;
        item.colors = stored;
        item.family = m_paletteFamily;
        item.name = "IMAGE_ANALYSE_FROM_IMAGE";
        job.entries.append(item);
        job.tables.push_back(colorListTable(stored));
    }
    const int count = LoadPaletteData::getPaletteCount(m_paletteFamily);
    for (int i = 0; i < count; ++i) {
        PaletteImageItem item;
        item.position = position++;
        item.kind = 0;
        item.colors = store->getPaletteColors(m_paletteFamily, i);
        item.family = m_paletteFamily;
        item.index = i;
        item.name = LoadPaletteData::getPaletteName(m_paletteFamily, i);
        job.entries.append(item);
        job.tables.push_back(paletteTable(m_paletteFamily, i));
    }
    // Kept in the job as well, because createPaletteImages() needs the palettes themselves when it
    // cannot use the tables.
    job.customs = LoadPaletteData::loadCustomPalettes();
    for (int j = 0; j < job.customs.size(); ++j) {
        const CustomPaletteInfo &custom = job.customs.at(j);
        PaletteImageItem item;
        item.position = position++;
        item.kind = 2;
        item.colors = store->getCustomPaletteColors(custom);
        item.key_colors = custom.info_list;
        item.custom_mode = custom.palette_mode;
        item.custom_index = custom.palette_index;
        item.hue = custom.h_value;
        item.saturation = custom.s_value;
        item.value = custom.v_value;
        item.family = m_paletteFamily;
        item.name = LoadPaletteData::getCustomPaletteName(j);
        job.entries.append(item);
        job.tables.push_back(customTable(custom));
    }
    return job;
}

// Works from the job's own data alone and takes no lock. An unmapped job, a frame that is too
// small or an index out of range gives a null image.
QImage PalettePreviewJob::renderEntry(int index) const
{
    if (!mapped || width <= 0 || height <= 0 || frame.size() < width * height || index < 0
        || index >= entries.size() || size_t(index) >= tables.size())
        return QImage();
    const uchar *y8 = reinterpret_cast<const uchar *>(frame.constData());
    return mapSwapped(y8, width, height, tables[size_t(index)]);
}

QList<PaletteImageItem> PalettePreviewJob::render() const
{
    // Works on a copy, so the job's entries stay without images and can still be compared or
    // rendered again.
    QList<PaletteImageItem> items = entries;
    for (int i = 0; i < items.size(); ++i)
        items[i].image = renderEntry(i);
    return items;
}

// First half of a split rendering: take the job here, call render() on it without holding the
// image, then hand both to storePaletteImages().
PalettePreviewJob InfraredImage::paletteImagesJob()
{
    return makePaletteJob(true);
}

// Accepts previews rendered outside the lock only if the image and palettes still match the job;
// otherwise they are rendered again from the present state.
void InfraredImage::storePaletteImages(const PalettePreviewJob &job, const QList<PaletteImageItem> &items)
{
    Guard guard(m_mutex);
    // The same entries, tables and frame as when the job was taken.
    const PalettePreviewJob now = makePaletteJob(false);
    // Comparing the tables catches changed colours even when the number of palettes is the same.
    bool current = job.mapped && now.mapped && now.customJson == job.customJson && now.tables == job.tables
        && now.entries.size() == items.size() && now.width == job.width && now.height == job.height;
    // A positive width means that mapsPreviewsFromY8() held for the new job, so m_y8 has at least
    // width * height bytes. The size test comes first and keeps memcmp within both buffers.
    if (current && now.width > 0)
        current = job.frame.size() == now.width * now.height
            && std::memcmp(m_y8.data.get(), job.frame.constData(), size_t(job.frame.size())) == 0;
    if (!current) {
        createPaletteImages();
        return;
    }
    m_paletteImages = items;
}

// Renders all previews while holding the lock, so unlike the split way through paletteImagesJob()
// it blocks other users of the image until it is done.
void InfraredImage::createPaletteImages()
{
    Guard guard(m_mutex);
    const PalettePreviewJob job = makePaletteJob(true);
    if (job.mapped) {
        m_paletteImages = job.render();
        return;
    }
    // A colour-image model renders its family palettes itself.
    QList<PaletteImageItem> items = job.entries;
    // Custom entries were appended in the order of job.customs, so counting them while walking the
    // list finds the palette for each.
    int custom = 0;
    for (PaletteImageItem &item : items) {
        if (item.kind == 1)
            item.image = renderWithColorList(item.colors);
        else if (item.kind == 0)
            item.image = renderWithPalette(item.index);
        else
            item.image = renderWithCustomPalette(job.customs.value(custom++));
    }
    m_paletteImages = items;
}
