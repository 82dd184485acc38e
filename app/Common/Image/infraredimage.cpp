// The in-memory infrared image: construction and release, plain queries and
// the small setters (isotherm, palette, note, objects).

#include "Common/Image/infraredimage.h"
#include "Common/Image/infraredimage_p.h"

#include "Common/Image/fileanalysissession.h"
#include "Common/Palette/loadpalettedata.h"

#include <QFileInfo>
#include <QUuid>
#include <QtDebug>

#include <cstring>
#include <mutex>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Runs during static initialization, so that these types can be carried by queued signals and
// found by name before an image exists. The integer only gives the registration something to
// initialize.
const int s_registered = [] {
    qRegisterMetaType<IMAGE_PARAMETERS>("IMAGE_PARAMETERS");
    qRegisterMetaType<IMAGE_MEASURE_PARAM>("IMAGE_MEASURE_PARAM");
    qRegisterMetaType<IMAGE_MEASURE_TEMP_PARAM>("IMAGE_MEASURE_TEMP_PARAM");
    qRegisterMetaType<IMAGE_ISO_PARAM>("IMAGE_ISO_PARAM");
    qRegisterMetaType<IMAGE_MAPPING_PARAM>("IMAGE_MAPPING_PARAM");
    qRegisterMetaType<Analyser_T>("Analyser_T");
    return 0;
}();

// Stored as the average when no pixel fell into the isotherm's range.
const float kNoAverage = -999.9f;

// Once the first picture's frames are made: the frames of a closed picture stay with the
// allocator for the next one instead of going back to the system, which would zero every
// page of them again on the next open (several times the work of the open itself for small
// pictures). At most 32 MiB is kept free; blocks of 16 MiB and more are mapped apart.
void keepFreedFramesForReuse()
{
#ifdef __GLIBC__
    // mallopt changes the allocator of the whole process, so once is enough. Setting these
    // thresholds also switches off glibc's own adjustment of them.
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 16 << 20);
        mallopt(M_TRIM_THRESHOLD, 32 << 20);
    });
#endif
}

} // namespace

using Guard = std::lock_guard<std::recursive_mutex>;

// Replaces the buffer by one of n elements. The old contents go first, which keeps old and new
// from needing memory together, and means that the buffer is empty after a false return. The count
// is kept in 32 bits, hence the upper limit. Without zeroed the elements are uninitialized, and
// the caller has to fill them before they are read.
template <typename T>
bool InfraredImage::Buffer<T>::allocate(quint64 n, bool zeroed)
{
    reset();
    if (n == 0 || n > 0xFFFFFFFFull)
        return false;
    keepFreedFramesForReuse();
    // The nothrow form gives null when memory runs out, so a huge picture ends in a false return
    // and not in an exception.
    T *p = zeroed ? new (std::nothrow) T[size_t(n)]() : new (std::nothrow) T[size_t(n)];
    if (!p)
        return false;
    data.reset(p);
    count = quint32(n);
    return true;
}

// The body of allocate is in this source file, so other files can link only to the element types
// instantiated here. A buffer of a new type needs its own line.
template struct InfraredImage::Buffer<qint16>;
template struct InfraredImage::Buffer<float>;
template struct InfraredImage::Buffer<uchar>;
template struct InfraredImage::Buffer<char>;

InfraredImage::InfraredImage(QObject *parent)
    : QObject(parent)
    , m_client(FileAnalysisSession::newClientId())
{
    // The registry uses this as its map key, so it has to exist before the image is inserted.
    m_uid = QUuid::createUuid().toString();
}

InfraredImage::~InfraredImage()
{
    Guard guard(m_mutex);
    if (m_state == Loaded) {
        {
            // The path has a mutex of its own, and readers of the path take only that one; holding
            // m_mutex is not enough to change it.
            std::lock_guard<std::mutex> pathGuard(m_pathMutex);
            m_filePath.clear();
        }
        freeBuffers();
        clearPaletteState();
        m_profileSamples.clear();
        m_analysers.clear();
        m_state = Closed;
    }
    // The library's file is closed only when it is this image's.
    if (m_kind == ImageFileKinds::KindFileAnalysis) {
        // The image's lock is already held here, which keeps the order of image first and session
        // second.
        FileAnalysisSession::Lock session = FileAnalysisSession::lock();
        releaseFileAnalysis(false);
    }
}

// Drops the pixel frames, the sound and the raw blocks read with them. The state and the sizes in
// m_param stay as they are, so the caller must hold m_mutex and set m_state itself; the size
// getters rely on the state, not on the sizes.
void InfraredImage::freeBuffers()
{
    m_y16.reset();
    m_smallY16.reset();
    m_temperatures.reset();
    m_fileTemperatures.reset();
    m_y8.reset();
    m_rgb.reset();
    m_visibleSize = 0;
    m_audio.reset();
    m_tcoreConfig.clear();
    m_tcoreCurve.clear();
    m_tcoreMeasure.clear();
    m_reverseTable.clear();
    m_y16Header.clear();
    m_curve.curve.clear();
}

// Forgets the custom palette and the palette previews. The palette index is kept.
void InfraredImage::clearPaletteState()
{
    m_param.display_param.custom_palette = false;
    m_param.display_param.custom_colors.clear();
    m_param.display_param.custom_key_colors.clear();
    m_paletteImages.clear();
}

QString InfraredImage::getUid() const
{
    return m_uid;
}

QString InfraredImage::getFilePath() const
{
    // Does not take m_mutex, so the path can be read while another thread holds the image for a
    // long time. The registry counts on this when it compares paths under its own mutex.
    std::lock_guard<std::mutex> pathGuard(m_pathMutex);
    return m_filePath;
}

int InfraredImage::getPictureKind() const
{
    Guard guard(m_mutex);
    return m_kind;
}

bool InfraredImage::setFilePath(const QString &path)
{
    Guard guard(m_mutex);
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path)) {
        qWarning() << "filepath error" << path;
        return false;
    }
    // A header read from another file must not pass for the new file's, so the image falls back to
    // Closed. Setting the same path again keeps the header, and a Loaded picture stays loaded.
    if (m_state == HeaderRead && path != getFilePath())
        m_state = Closed;
    // Taken only after the comparison above, because getFilePath locks this same non-recursive
    // mutex.
    std::lock_guard<std::mutex> pathGuard(m_pathMutex);
    m_filePath = path;
    return true;
}

void InfraredImage::closePicture()
{
    Guard guard(m_mutex);
    // A borrowed frame must stay as it is, so the close is only noted. An image with just its
    // header read has no frame to protect and is closed at once.
    if (m_frameHolders > 0 && m_state == Loaded) {
        m_closeWhenFree = true;
        return;
    }
    closeNow();
}

// The close itself, with m_mutex held by the caller. From Loaded it gives up the frames, the
// pictures, the analysis objects and the hold on the library's file; from HeaderRead it only
// changes the state. The values in m_param other than the custom palette remain.
void InfraredImage::closeNow()
{
    if (m_state == HeaderRead)
        m_state = Closed;
    if (m_state == Loaded) {
        freeBuffers();
        clearPaletteState();
        m_profileSamples.clear();
        m_analysers.clear();
        m_state = Closed;
        m_overlayImage = QImage();
        m_visibleImage = QImage();
        m_fileContent.clear();
        m_filePicture = FilePicture();
        m_filePictureKept = false;
        ++m_filePictureGeneration;
        m_upscaled = false;
        if (m_kind == ImageFileKinds::KindFileAnalysis) {
            // Taken while m_mutex is held, in the order of image first and session second.
            FileAnalysisSession::Lock session = FileAnalysisSession::lock();
            releaseFileAnalysis(true);
        }
    }
    // Stands outside the Loaded branch, so this is cleared whatever the state was.
    if (!m_exifTail.isEmpty()) {
        m_exifTail.clear();
        m_exifVariant = false;
    }
}

// Empties the main frames, the sound and the analysis objects but leaves m_state alone. An image
// that was Loaded still counts as opened afterwards, which is why the getters ask for present() as
// well as for the state.
void InfraredImage::resetPicture()
{
    Guard guard(m_mutex);
    m_y16.reset();
    m_temperatures.reset();
    m_rgb.reset();
    m_y8.reset();
    m_visibleSize = 0;
    m_audio.reset();
    m_analysers.clear();
    m_liveScreenshot = false;
}

bool InfraredImage::isOpened() const
{
    Guard guard(m_mutex);
    return m_state == Loaded;
}

InfraredImage::LoadState InfraredImage::loadState() const
{
    Guard guard(m_mutex);
    return m_state;
}

int InfraredImage::getWidth() const
{
    Guard guard(m_mutex);
    // The size in m_param outlives a close, so the state decides; -1 means that no picture is
    // loaded.
    return m_state == Loaded ? m_param.image_info.ir_width : -1;
}

int InfraredImage::getHeight() const
{
    Guard guard(m_mutex);
    return m_state == Loaded ? m_param.image_info.ir_height : -1;
}

// Does not ask for a loaded picture, so that the parameters can be read when only the header is
// there. The caller gets a copy and may keep it while the image changes.
IMAGE_PARAMETERS InfraredImage::getImageParam() const
{
    Guard guard(m_mutex);
    return m_param;
}

IMAGE_MEASURE_PARAM InfraredImage::getMeasureParam() const
{
    Guard guard(m_mutex);
    return m_param.measure_param;
}

InfraredImageInfo InfraredImage::getImageInfo() const
{
    Guard guard(m_mutex);
    return m_param.image_info;
}

InfraredImageDisplayParam InfraredImage::getDisplayParam() const
{
    Guard guard(m_mutex);
    return m_param.display_param;
}

IMAGE_ISO_PARAM InfraredImage::getIsothermParam() const
{
    Guard guard(m_mutex);
    return m_param.iso_param;
}

IMAGE_MAPPING_PARAM InfraredImage::getMappingParam() const
{
    Guard guard(m_mutex);
    return m_param.mapping_param;
}

ImageOtherInfos InfraredImage::getOtherInfos() const
{
    Guard guard(m_mutex);
    return m_param.other_infos;
}

IMAGE_MEASURE_TEMP_PARAM InfraredImage::getTemperatureStatistics() const
{
    Guard guard(m_mutex);
    return m_statistics;
}

SmartAnalysisInfo InfraredImage::getSmartAnalysisInfo() const
{
    Guard guard(m_mutex);
    return m_smartAnalysis;
}

bool InfraredImage::setSmartAnalysisInfo(SmartAnalysisInfo info)
{
    Guard guard(m_mutex);
    m_smartAnalysis = info;
    return true;
}

QMap<qint64, Analyser_T> InfraredImage::getAnalysers() const
{
    Guard guard(m_mutex);
    // The caller gets its own map: changes to it reach the image only through setAnalysers or
    // updateAnalyser.
    return m_analysers;
}

bool InfraredImage::clearAnalysers()
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    m_analysers.clear();
    return true;
}

bool InfraredImage::setAnalysers(QMap<qint64, Analyser_T> analysers)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    m_analysers = analysers;
    return true;
}

bool InfraredImage::updateAnalyser(qint64 id, Analyser_T analyser)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    auto it = m_analysers.find(id);
    // Only an existing object is replaced. An unknown id is refused, not added, so an object
    // deleted meanwhile does not come back.
    if (it == m_analysers.end())
        return false;
    *it = analyser;
    return true;
}

bool InfraredImage::getAudioData(char *out) const
{
    Guard guard(m_mutex);
    if (m_state != Loaded || !out || !m_audio.present())
        return false;
    // The caller's buffer must have room for getAudioDataLength() bytes; the copy itself has no
    // other limit.
    std::memcpy(out, m_audio.data.get(), m_audio.count);
    return true;
}

int InfraredImage::getAudioDataLength() const
{
    Guard guard(m_mutex);
    return m_state == Loaded ? int(m_audio.count) : 0;
}

int InfraredImage::getTcoreConfigType() const
{
    Guard guard(m_mutex);
    return m_state == Loaded ? m_tcoreConfigType : -1;
}

// The number of elements that may be copied out: the smaller of the buffer's count and the frame's
// size. With a buffer of 327680 elements and a frame of 320 x 256, one element per pixel, it is
// 81920; a buffer smaller than the frame gives its own count, and the rest of the caller's memory
// stays untouched.
quint64 InfraredImage::frameElements(quint32 count, int perPixel) const
{
    // Callers size their buffers by width x height; a buffer that outgrew the
    // frame (a processed save shrinks the size) is cut to it.
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (w <= 0 || h <= 0)
        return 0;
    // Widened to 64 bits before multiplying, so that large sizes do not overflow an int.
    return qMin<quint64>(count, quint64(w) * quint64(h) * quint64(perPixel));
}

bool InfraredImage::getY8Data(uchar *out) const
{
    Guard guard(m_mutex);
    if (m_state != Loaded || !out || !m_y8.present())
        return false;
    std::memcpy(out, m_y8.data.get(), size_t(frameElements(m_y8.count, 1)));
    return true;
}

bool InfraredImage::getY16Data(short *out) const
{
    Guard guard(m_mutex);
    if (m_state != Loaded || !out || !m_y16.present())
        return false;
    // frameElements counts elements, so it is multiplied by the two bytes of each; the
    // temperatures below take four.
    std::memcpy(out, m_y16.data.get(), size_t(frameElements(m_y16.count, 1)) * 2);
    return true;
}

bool InfraredImage::getTemperatureData(float *out) const
{
    Guard guard(m_mutex);
    if (m_state != Loaded || !out || !m_temperatures.present())
        return false;
    std::memcpy(out, m_temperatures.data.get(), size_t(frameElements(m_temperatures.count, 1)) * 4);
    return true;
}

float InfraredImage::getPixelTemperature(int index) const
{
    Guard guard(m_mutex);
    // The negative index is ruled out before the cast, which would turn it into a large unsigned
    // number.
    if (m_state != Loaded || !m_temperatures.present() || index < 0
        || quint32(index) >= m_temperatures.count)
        return -1.0f;
    return m_temperatures.data[size_t(index)];
}

// The layout of the output depends on the picture. With a colour model it is three bytes per
// pixel, blue first, in rows without padding; otherwise it is the stored frame with four bytes per
// pixel. A buffer of width x height x 4 bytes holds either.
bool InfraredImage::getRgbData(uchar *out) const
{
    Guard guard(m_mutex);
    if (m_state != Loaded || !out)
        return false;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (colorModel()) {
        if (m_colorImage.isNull() || w <= 0 || h <= 0)
            return false;
        // The colour picture may have another size than the frame, so it is scaled to the size by
        // which callers measure their buffers.
        const QImage swapped = m_colorImage.convertToFormat(QImage::Format_RGB888)
                                   .scaled(w, h)
                                   .rgbSwapped();
        // QImage pads its rows to a multiple of four bytes: a width of 5 has 15 bytes of pixels in
        // a row of 16. Copying row by row leaves the padding out.
        for (int y = 0; y < h; ++y)
            std::memcpy(out + size_t(y) * size_t(w) * 3, swapped.constScanLine(y), size_t(w) * 3);
        return true;
    }
    if (!m_rgb.present())
        return false;
    std::memcpy(out, m_rgb.data.get(), size_t(frameElements(m_rgb.count, 4)));
    return true;
}

QImage InfraredImage::getInfraredImage() const
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return QImage();
    if (colorModel())
        return m_colorImage;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    // Four bytes are read for each pixel of the frame, so a buffer that is too short gives an
    // empty image.
    if (w <= 0 || h <= 0 || !m_rgb.present() || quint64(m_rgb.count) < quint64(w) * quint64(h) * 4)
        return QImage();
    // The frame is stored blue first, as the isotherm colouring below writes it, while the image
    // format wants red first.
    return infraredimage_p::swappedCopy(m_rgb.data.get(), w, h, w * 4, QImage::Format_RGBA8888);
}

QImage InfraredImage::getVisibleImage() const
{
    Guard guard(m_mutex);
    if (m_state != Loaded || m_visibleImage.width() == 0)
        return QImage();
    // A deep copy, which shares no pixels with the image kept here.
    return m_visibleImage.copy();
}

int InfraredImage::getVisibleImageSize() const
{
    Guard guard(m_mutex);
    return m_state == Loaded ? int(m_visibleSize) : 0;
}

QList<PaletteImageItem> InfraredImage::getPaletteImages() const
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return QList<PaletteImageItem>();
    return m_paletteImages;
}

bool InfraredImage::getProfileSamples(QList<AnalysePointTemp> *out) const
{
    Guard guard(m_mutex);
    // No state is asked for: closing a loaded picture clears the samples, so an empty list covers
    // that case.
    if (!out || m_profileSamples.isEmpty())
        return false;
    *out = m_profileSamples;
    return true;
}

float InfraredImage::getIsothermHighAverage() const
{
    Guard guard(m_mutex);
    return m_isoHighAverage;
}

float InfraredImage::getIsothermLowAverage() const
{
    Guard guard(m_mutex);
    return m_isoLowAverage;
}

float InfraredImage::getIsothermHighPercent() const
{
    Guard guard(m_mutex);
    return m_isoHighPercent;
}

float InfraredImage::getIsothermLowPercent() const
{
    Guard guard(m_mutex);
    return m_isoLowPercent;
}

float InfraredImage::getIsothermMiddlePercent() const
{
    Guard guard(m_mutex);
    return m_isoMiddlePercent;
}

float InfraredImage::getCentreRatio() const
{
    Guard guard(m_mutex);
    return m_centreRatio;
}

// Stores the isotherm and applies it in one pass over the temperatures: matching pixels are
// counted, summed for the average and coloured in the RGB frame in place. Type 1 takes what is at
// or above the high limit, type 2 what is at or below the low one, type 3 what lies between, and
// type 4 both outer ranges. Nothing here brings back the colours that an earlier call painted
// over.
bool InfraredImage::setIsothermParam(IMAGE_ISO_PARAM p)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    m_param.iso_param = p;

    // The shares at the end are parts of this Y8 pixel count, also when fewer temperatures are
    // there to be tested.
    const quint32 n = m_y8.count;
    qint64 above = 0;
    qint64 below = 0;
    qint64 between = 0;
    double aboveSum = 0.0;
    double belowSum = 0.0;
    double betweenSum = 0.0;

    // With type 0 or without temperatures the counts stay 0, so the three shares become 0, while
    // the averages keep their earlier values.
    if (p.iso_type != 0 && m_temperatures.present()) {
        const float tmax = m_statistics.max_temp;
        const float tmin = m_statistics.min_temp;
        // For a picture from 20 to 60 degrees the margin is 5, so top is 65, bottom 15 and step 5.
        // Colours are then spread up to 70 for the high range and down to 10 for the low one.
        const float margin = (tmax - tmin) * 0.125f;
        const float top = tmax + margin;
        const float bottom = tmin - margin;
        const float step = (top - bottom) / 10.0f;
        const float high = p.iso_hightemperature;
        const float low = p.iso_lowtemperature;
        const float *temps = m_temperatures.data.get();
        const quint32 pixels = qMin(n, m_temperatures.count);
        // Null when the frame has fewer than four bytes per pixel; the counting then goes on
        // without colouring.
        uchar *rgb = quint64(m_rgb.count) >= quint64(n) * 4 ? m_rgb.data.get() : nullptr;

        auto colour = [rgb](quint32 i, float t, float lo, float hi, const IsoColor &c) {
            if (!rgb)
                return;
            // Shades the colour from about a quarter of its strength at lo (64/255) to full
            // strength at hi. With limits of 30 and 50, a pixel of 40 gets (95.5 + 64) / 255,
            // about 0.625, so a red of 200 becomes 125. Equal limits would divide by zero and take
            // full strength instead.
            const float f = lo == hi ? 1.0f : ((t - lo) / (hi - lo) * 191.0f + 64.0f) / 255.0f;
            const uchar r = uchar(int(float(c.red) * f));
            const uchar g = uchar(int(float(c.green) * f));
            const uchar b = uchar(int(float(c.blue) * f));
            // A shade that comes out black is not painted: the pixel keeps its palette colour,
            // though it is still counted.
            if (r == 0 && g == 0 && b == 0)
                return;
            uchar *px = rgb + size_t(i) * 4;
            // Blue first, as the frame is stored. The fourth byte is left as it was.
            px[0] = b;
            px[1] = g;
            px[2] = r;
        };

        for (quint32 i = 0; i < pixels; ++i) {
            const float t = temps[i];
            switch (p.iso_type) {
            case 1:
                if (t >= high) {
                    ++above;
                    aboveSum += t;
                }
                // The upper bound limits only the colouring; the count above has none.
                if (high <= t && t <= top + step)
                    colour(i, t, high, top + step, p.iso_color);
                break;
            case 2:
                if (t <= low) {
                    ++below;
                    belowSum += t;
                }
                if (bottom - step <= t && t <= low)
                    colour(i, t, bottom - step, low, p.iso_color);
                break;
            case 3:
                // Both limits belong to the range.
                if (low <= t && t <= high) {
                    ++between;
                    betweenSum += t;
                    colour(i, t, low, high, p.iso_color);
                }
                break;
            case 4:
                // The two tests are independent. Should the high limit not lie above the low one,
                // a pixel can count on both sides, and the colour painted second stays.
                if (t >= high) {
                    ++above;
                    aboveSum += t;
                    if (t <= top + step)
                        colour(i, t, high, top + step, p.iso_color);
                }
                if (t <= low) {
                    ++below;
                    belowSum += t;
                    if (t >= bottom - step)
                        colour(i, t, bottom - step, low, p.iso_othercolor);
                }
                break;
            default:
                break;
            }
        }

        auto average = [](double sum, qint64 count) {
            // Guards the division when no pixel matched.
            return count > 0 ? float(sum / double(count)) : kNoAverage;
        };
        // Types 1 to 3 have a single average, which is kept in m_isoHighAverage even for the low
        // and the middle range. Only type 4 sets m_isoLowAverage; the others leave it as it was.
        switch (p.iso_type) {
        case 1:
            m_isoHighAverage = average(aboveSum, above);
            break;
        case 2:
            m_isoHighAverage = average(belowSum, below);
            break;
        case 3:
            m_isoHighAverage = average(betweenSum, between);
            break;
        case 4:
            m_isoHighAverage = average(aboveSum, above);
            m_isoLowAverage = average(belowSum, below);
            break;
        default:
            break;
        }
    }

    // 16 pixels of 64 give 25. An empty Y8 frame gives 0 instead of dividing by zero.
    auto share = [n](qint64 count) { return n > 0 ? float(double(count) * 100.0 / double(n)) : 0.0f; };
    m_isoHighPercent = share(above);
    m_isoLowPercent = share(below);
    m_isoMiddlePercent = share(between);
    return true;
}

bool InfraredImage::setPaletteIndex(int index)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    const int fusion = m_param.display_param.fusion_type;
    // In these two fusion types the choice is dropped: neither the index nor the frame changes,
    // yet the call reports success.
    if (fusion == 2 || fusion == 9)
        return true;
    m_param.display_param.custom_palette = false;
    m_param.display_param.palette_index = index;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    // The mapping gets only the width and height, so both frames are checked against them first.
    // qMax keeps a negative size from becoming a huge unsigned one. When a check fails the index
    // is still stored, and the call returns true.
    if (m_rgb.present() && m_y8.present() && quint64(m_y8.count) >= quint64(qMax(w, 0)) * quint64(qMax(h, 0))
        && quint64(m_rgb.count) >= quint64(m_y8.count) * 4)
        LoadPaletteData::getInstance()->mapWithPalette(m_rgb.data.get(), m_y8.data.get(), w, h,
                                                       m_paletteFamily, index);
    return true;
}

// The counterpart of setPaletteIndex for a list of colours, with the same exceptions and checks.
// palette_index is not touched, so the index chosen before is still there beside the custom
// colours.
bool InfraredImage::setCustomPalette(QList<PaletteColor> colors)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    const int fusion = m_param.display_param.fusion_type;
    if (fusion == 2 || fusion == 9)
        return true;
    m_param.display_param.custom_palette = true;
    m_param.display_param.custom_colors = colors;
    // The given colours are recorded as the key colours too, so both lists start out equal.
    m_param.display_param.custom_key_colors = colors;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (m_rgb.present() && m_y8.present() && quint64(m_y8.count) >= quint64(qMax(w, 0)) * quint64(qMax(h, 0))
        && quint64(m_rgb.count) >= quint64(m_y8.count) * 4)
        LoadPaletteData::mapWithColorList(m_rgb.data.get(), m_y8.data.get(), w, h, colors);
    return true;
}

bool InfraredImage::setTextNote(QString note)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    m_param.display_param.text_note = note;
    return true;
}

int InfraredImage::setImportantLevel(bool important)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return 0;
    m_param.display_param.important_level = important ? 5 : 0;
    // Returns the level now stored, 5 or 0. A picture that is not loaded gives 0 as well, so 0
    // alone does not prove that the mark was removed.
    return m_param.display_param.important_level;
}

// Accepted in every state, unlike the setters above. Closing a loaded picture drops the overlay
// again.
bool InfraredImage::setOverlayImage(QImage picture)
{
    Guard guard(m_mutex);
    // Taken by value: the image is shared, and whoever paints on either side detaches.
    m_overlayImage = std::move(picture);
    return true;
}
