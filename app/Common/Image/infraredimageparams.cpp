// Mapping and measurement parameters of the image, the secondary-parameter
// temperatures and the per-model distance coefficients; the camera-model lists.

#include "Common/Image/infraredimage.h"
#include "Common/Image/infraredimage_p.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/fileanalysissession.h"
#include "Common/Palette/loadpalettedata.h"

#include <QFileAnalysis.h>
#include <QModuleMeasure.h>

#include <cfloat>
#include <cstring>
#include <vector>

using Guard = std::lock_guard<std::recursive_mutex>;
using infraredimage_p::startsWithAny;

namespace {

// A camera model found here makes mapFloatBlockFrame let the library write RGB directly when the
// calibration data is present, and makes getModelFeatures choose among three coefficient sets by
// lens code.
const char *const kColourModels[] = {"KAY423", "KAY423-Z", "YR396",  "YR396-Z",  "QN-YR507", "QN-YR507-Z",
                                     "KAY627", "KAY627-Z", "YR652",  "YR652-Z",  "QN-YR767", "QN-YR767-Z"};

// With lens ID 1 and lens code 1 or 2, these models get coefficient sets that differ from group
// B's in the second value alone: 22615 or 17714 instead of -3469829.
const char *const kLensGroupA[] = {"KAN627", "KAN627EA", "KAN627-Z", "EL492",   "EL492EA",  "EL492-Z",
                                   "MZ8-492", "MZ8-492-Z", "KAN648", "KAN648EA", "KAN648-Z", "EL652",
                                   "EL652EA", "EL652-Z",  "MZ9-652", "MZ9-652-Z"};

// Some short entries here begin longer ones of group A, as "MZ8" begins "MZ8-492", so under a
// prefix match one model can be in both groups. getModelFeatures depends on its order of tests for
// that case.
const char *const kLensGroupB[] = {"KAN226",   "KAN226EA", "KAN226-Z", "EL268",     "EL268EA",  "EL268-Z",
                                   "MZ5-268",  "MZ5-268-Z", "KAN423",  "KAN423EA",  "KAN423-Z", "EL336",
                                   "EL336EA",  "EL336-Z",  "MZ7-336",  "MZ7-336-Z", "KAN445",   "KAN445EA",
                                   "KAN445-Z", "EL396",    "EL396EA",  "EL396-Z",   "MZ7+396",  "MZ7+396-Z",
                                   "MZ7",      "MZ7+",     "MZ8",      "MZ5",       "MZ9"};

// The temperature-library models: both lens groups and the colour-image models.
bool inTcoreList(const QString &model)
{
    // The element count must be taken here, where the arrays still have their full type; passed on
    // as pointers they lose it. For kColourModels the division gives 12.
    return startsWithAny(model, kLensGroupA, sizeof kLensGroupA / sizeof *kLensGroupA)
           || startsWithAny(model, kLensGroupB, sizeof kLensGroupB / sizeof *kLensGroupB)
           || startsWithAny(model, kColourModels, sizeof kColourModels / sizeof *kColourModels);
}

// Overwrites distanceCoef from index 0 with no bound check, so the list must not be longer than
// that array. The callers in getModelFeatures pass six values, replacing the six that
// correctionRecord took from the measurement parameters.
void setCoefficients(TemperatureCorrectionParam &r, std::initializer_list<int> values)
{
    int i = 0;
    for (int v : values)
        r.distanceCoef[i++] = v;
}

} // namespace

// Takes no lock, unlike isColorImageModel, so the caller has to hold m_mutex while m_param can
// change.
bool InfraredImage::colorModel() const
{
    return startsWithAny(m_param.image_info.camera_model, kColourModels,
                         sizeof kColourModels / sizeof *kColourModels);
}

// True for the colour models too, which is why mapFloatBlockFrame has to ask colorModel() first.
// Takes no lock itself.
bool InfraredImage::isTcoreModel() const
{
    return inTcoreList(m_param.image_info.camera_model);
}

// The locked form of colorModel(), for callers that do not hold the mutex. Since the mutex is
// recursive, a method that already holds it may call this as well.
bool InfraredImage::isColorImageModel() const
{
    Guard guard(m_mutex);
    return colorModel();
}

// getModelFeatures calls this with the mutex already held; that works because the mutex is
// recursive and would deadlock with a plain one.
bool InfraredImage::isLensGroupAModel() const
{
    Guard guard(m_mutex);
    return startsWithAny(m_param.image_info.camera_model, kLensGroupA, sizeof kLensGroupA / sizeof *kLensGroupA);
}

bool InfraredImage::isLensGroupBModel() const
{
    Guard guard(m_mutex);
    return startsWithAny(m_param.image_info.camera_model, kLensGroupB, sizeof kLensGroupB / sizeof *kLensGroupB);
}

// Stored distances are divided by this before they go to the measurement libraries, so it must not
// be zero. With a scale of 10, a stored 50 would be passed as 5.0.
double InfraredImage::distanceScale() const
{
    return CommonFunction::getParamStoreScale(QStringLiteral("distance"), m_param.image_info.camera_model);
}

// Last step of the mappings that end in 8-bit grey: colours m_y8 into m_rgb by the palette family
// and index. It returns silently when a buffer is absent or too small, leaving the old colours in
// place.
void InfraredImage::paletteStep()
{
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (w <= 0 || h <= 0 || !m_y8.present() || !m_rgb.present())
        return;
    // Widening before the multiplication keeps a large frame from overflowing int; the sign check
    // above must come first, as a negative size would turn into a huge count.
    const quint64 pixels = quint64(w) * quint64(h);
    // The coloured output takes four elements a pixel: a 640 x 480 frame needs 307200 grey values
    // and 1228800 in m_rgb.
    if (m_y8.count < pixels || m_rgb.count < pixels * 4)
        return;
    LoadPaletteData::getInstance()->mapWithPalette(m_rgb.data.get(), m_y8.data.get(), w, h, m_paletteFamily,
                                                   m_param.display_param.palette_index);
}

// Stores the new mapping and rebuilds the picture by the kind of the file. In manual mode the
// given limits drive the mapping; in automatic mode the limits found are written back to the
// stored parameters. An image that is not loaded is left untouched.
void InfraredImage::setMappingParam(IMAGE_MAPPING_PARAM mapping)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return;
    // Stored before the size and buffer checks, so the new parameters stay even when one of them
    // stops the remapping.
    m_param.mapping_param = mapping;
    IMAGE_MAPPING_PARAM &map = m_param.mapping_param;
    const bool automatic = !map.manual_mapping;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (w <= 0 || h <= 0)
        return;
    const quint64 pixels = quint64(w) * quint64(h);
    const QByteArray model = m_param.image_info.camera_model.toLocal8Bit();

    if (m_kind == ImageFileKinds::KindFileAnalysis) {
        if (!m_y8.present() || m_y8.count < pixels)
            return;
        // The session lock is taken after the image's own lock, as in setMeasureParam; keeping one
        // order avoids a deadlock between the two. It is held until this branch returns.
        FileAnalysisSession::Lock session = FileAnalysisSession::lock();
        if (!acquireFileAnalysis(true))
            return;
        float maxT = automatic ? FLT_MAX : map.tmax_mapping;
        float minT = automatic ? FLT_MIN : map.tmin_mapping;
        // A result other than 1 ends the step before the limits are written back and before
        // recolouring, so m_rgb keeps its former picture.
        if (imageMapping(m_y8.data.get(), &maxT, &minT, automatic) != 1)
            return;
        // Manual limits stay exactly as the caller gave them; the values from the call replace
        // them in automatic mode alone.
        if (automatic) {
            map.tmax_mapping = maxT;
            map.tmin_mapping = minT;
        }
        paletteStep();
        return;
    }

    // No palette step follows here, because mapFloatBlockFrame runs it itself in the branches that
    // need it; its colour-model branch fills m_rgb directly.
    if (m_kind == ImageFileKinds::KindFloatBlock) {
        mapFloatBlockFrame();
        return;
    }

    if (m_kind == ImageFileKinds::KindQivraRecord) {
        // Repeats the checks of mapCurveFrame, which returns nothing: without them paletteStep
        // would run even though no new grey frame had been made.
        if (!m_y16.present() || m_y16.count < pixels || !m_y8.present() || m_y8.count < pixels)
            return;
        mapCurveFrame();
        paletteStep();
    }
}

// Maps the raw 16-bit frame to grey between two raw levels. Manual mode turns the temperature
// limits into levels first; automatic mode lets the mapping find the levels and turns them into
// temperatures afterwards. It leaves m_rgb to the caller's palette step and takes no lock.
void InfraredImage::mapCurveFrame()
{
    IMAGE_MAPPING_PARAM &map = m_param.mapping_param;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (w <= 0 || h <= 0)
        return;
    const quint64 pixels = quint64(w) * quint64(h);
    if (!m_y16.present() || m_y16.count < pixels || !m_y8.present() || m_y8.count < pixels)
        return;
    // Built from the emissivity and reflectivity that setMeasureParam updates, so the same
    // temperature limits can give other raw levels after a parameter change.
    const ParaConfig config = curveConfig(m_curve.fEmissivity, m_curve.fReflectivity);
    const bool usable = curveUsable();
    const unsigned short *curve = usable
                                      ? reinterpret_cast<const unsigned short *>(m_curve.curve.constData())
                                      : nullptr;
    // Pointer and length change together: an unusable curve is passed as null with length 0, so
    // the library is not told of entries that are not there.
    const int curveLength = usable ? m_curve.curve_length : 0;
    short high = 0x7FFF;
    short low = -32768;
    if (map.manual_mapping) {
        low = ReverseCalculationLsb_dll(map.tmin_mapping, curve, curveLength, m_curve.high_range,
                                        m_curve.curve_count, m_cameraParam, config, m_curve.family);
        high = ReverseCalculationLsb_dll(map.tmax_mapping, curve, curveLength, m_curve.high_range,
                                         m_curve.curve_count, m_cameraParam, config, m_curve.family);
        Y16MappingAD_dll(m_y16.data.get(), m_y8.data.get(), m_curve.contrast, m_curve.brightness, w, h, &high,
                         &low, 0);
    } else {
        Y16MappingAD_dll(m_y16.data.get(), m_y8.data.get(), m_curve.contrast, m_curve.brightness, w, h, &high,
                         &low, 1);
        // The levels come back as signed shorts but are converted as unsigned raw values, the same
        // way fillCurveTemperatures reads pixels: -1 becomes 65535 and -32768 becomes 32768.
        map.tmin_mapping = curveTemperature(quint16(low), config, m_cameraParam);
        map.tmax_mapping = curveTemperature(quint16(high), config, m_cameraParam);
    }
}

// Chooses among four mappings. Without complete calibration data the grey frame comes from the
// temperatures; with it, colour models get RGB from the library, listed models map by temperature
// limits, and other models map by raw levels. It runs both during a load and for a later remap.
void InfraredImage::mapFloatBlockFrame()
{
    IMAGE_MAPPING_PARAM &map = m_param.mapping_param;
    const bool automatic = !map.manual_mapping;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (w <= 0 || h <= 0)
        return;
    const quint64 pixels = quint64(w) * quint64(h);
    const QByteArray model = m_param.image_info.camera_model.toLocal8Bit();
    // A picture being loaded is still closed; a later remap reuses what the load made.
    const bool loading = m_state != Loaded;
    if (!m_temperatures.present() || m_temperatures.count < pixels || !m_y8.present() || m_y8.count < pixels)
        return;
    // Here the raw frame must match the picture size exactly, where the other buffers may be
    // larger. One missing calibration block sends the picture to the plain temperature mapping.
    const bool tcoreData = m_y16.present() && m_y16.count == pixels && !m_tcoreConfig.isEmpty()
                           && !m_tcoreCurve.isEmpty() && !m_tcoreMeasure.isEmpty();
    const SecondaryMeasureParam &sec = m_param.secondary_param;
    // The parameters are stored as scaled integers: emissivity 95 becomes 0.95 and reflected
    // temperature 250 becomes 25.0. They come from the secondary set, not from the measurement
    // parameters.
    const float e = float(sec.emiss) / 100.0f;
    const float d = float(double(sec.distance) / distanceScale());
    const float r = float(sec.reflect_temp) / 10.0f;
    const short *y16 = m_y16.data.get();
    const int y16Count = int(m_y16.count);
    if (!tcoreData) {
        float maxT = automatic ? FLT_MAX : map.tmax_mapping;
        float minT = automatic ? FLT_MIN : map.tmin_mapping;
        imageMapping_dll(model.constData(), m_param.image_info.temp_range_max, m_temperatures.data.get(),
                         m_y8.data.get(), w, h, &maxT, &minT, automatic);
        if (automatic) {
            map.tmax_mapping = maxT;
            map.tmin_mapping = minT;
        }
        paletteStep();
    } else if (colorModel()) {
        IMAGE_MEASURE_PARAM &m = m_param.measure_param;
        if (loading) {
            // The library's mode and the lens from the frame header.
            if (m_y16Header.size() >= 818) {
                // Size 818 is the least that holds the word at bytes 816 and 817, the furthest one
                // read here. With a shorter header the fields below keep their earlier values.
                const uchar *head = reinterpret_cast<const uchar *>(m_y16Header.constData());
                // Joins two bytes, low byte first, into a signed word: 0x10 then 0x27 gives
                // 0x2710, or 10000, and 0xFF twice gives -1.
                auto word = [head](int offset) {
                    return int(qint16(quint16(head[offset]) | quint16(head[offset + 1]) << 8));
                };
                const int mode = word(816);
                m_tcoreConfigType = mode;
                // Integer division drops the remainder toward zero: 2567 gives 25 and -150 gives
                // -1.
                m.head_value_174 = word(174) / 100;
                m.head_value_176 = word(176) / 100;
                m.head_value_178 = word(178) / 100;
                // Keeps the top four bits of the word, so 0x3000 gives 3. getModelFeatures later
                // picks the distance coefficients of colour models by this code.
                m.lens_code = word(154) >> 12;
                // Modes 4 to 9 pass unchanged and others fall back to 9, so a header value of 2 is
                // used as 9 while m_tcoreConfigType still holds the 2.
                m_param.image_info.tcore_type = (mode >= 4 && mode <= 9) ? mode : 9;
            }
            if (!m_rgb.allocate(pixels * 4))
                return;
        }
        // Three elements a pixel are enough for this branch, though the load allocates four. A
        // later remap allocates nothing and depends on the buffer still being there.
        if (!m_rgb.present() || m_rgb.count < pixels * 3)
            return;
        const int mode = m_param.image_info.tcore_type;
        // Both limits are passed by address straight from the stored parameters, and the manual
        // flag is not passed at all, so what the library writes there becomes the stored limits in
        // either mode. The palette index goes in too, hence no paletteStep.
        y16MappingWithTcoreToRgb_dll(
            model.constData(), m_rgb.data.get(), &map.tmax_mapping, &map.tmin_mapping, w, h, y16, y16Count,
            m_tcoreConfig.constData(), m_tcoreConfig.size(), m_tcoreCurve.constData(), m_tcoreCurve.size(),
            m_tcoreMeasure.constData(), m_tcoreMeasure.size(), m_reverseTable.constData(), m_reverseTable.size(),
            m_y16Header.constData(), m_y16Header.size(), e, d, r, mode, m.lens_code, m.head_value_176,
            m.head_value_174, m.head_value_178, m_param.display_param.palette_index, &m_centreRatio);
        // Rows are packed at three bytes a pixel, 1920 for a width of 640, so the row length is
        // given explicitly.
        m_colorImage = infraredimage_p::swappedCopy(m_rgb.data.get(), w, h, w * 3, QImage::Format_RGB888);
    } else if (isTcoreModel()) {
        float maxT = automatic ? FLT_MAX : map.tmax_mapping;
        float minT = automatic ? FLT_MIN : map.tmin_mapping;
        y16MappingWithTcore_dll(model.constData(), m_y8.data.get(), &maxT, &minT, automatic, w, h, y16, y16Count,
                                m_tcoreConfig.constData(), m_tcoreConfig.size(), m_tcoreCurve.constData(),
                                m_tcoreCurve.size(), m_tcoreMeasure.constData(), m_tcoreMeasure.size(),
                                m_reverseTable.constData(), m_reverseTable.size(), m_y16Header.constData(),
                                m_y16Header.size(), e, d, r);
        if (automatic) {
            map.tmax_mapping = maxT;
            map.tmin_mapping = minT;
        }
        paletteStep();
    } else {
        // These are the bit patterns of 32767 and -32768 as signed shorts, the same starting
        // levels as in mapCurveFrame.
        unsigned short high = 0x7FFF;
        unsigned short low = 0x8000;
        if (!automatic) {
            // This mapping takes raw levels, so each manual temperature limit is converted by its
            // own call. The value is set back to 0 in between so that the second call does not
            // start from the first one's result.
            short value = 0;
            getY16WithTcore_dll(model.constData(), w, h, y16, y16Count, m_tcoreConfig.constData(),
                                m_tcoreConfig.size(), m_tcoreCurve.constData(), m_tcoreCurve.size(),
                                m_tcoreMeasure.constData(), m_tcoreMeasure.size(), m_reverseTable.constData(),
                                m_reverseTable.size(), m_y16Header.constData(), m_y16Header.size(),
                                map.tmin_mapping, &value, e, d, r);
            low = static_cast<unsigned short>(value);
            value = 0;
            getY16WithTcore_dll(model.constData(), w, h, y16, y16Count, m_tcoreConfig.constData(),
                                m_tcoreConfig.size(), m_tcoreCurve.constData(), m_tcoreCurve.size(),
                                m_tcoreMeasure.constData(), m_tcoreMeasure.size(), m_reverseTable.constData(),
                                m_reverseTable.size(), m_y16Header.constData(), m_y16Header.size(),
                                map.tmax_mapping, &value, e, d, r);
            high = static_cast<unsigned short>(value);
        }
        Y16Mapping_dll(model.constData(), y16, m_y8.data.get(), w, h, &high, &low, automatic);
        // The limits are taken from the statistics, not from the raw levels of the mapping, so the
        // statistics must already match the current temperatures.
        if (automatic) {
            map.tmax_mapping = m_statistics.max_temp;
            map.tmin_mapping = m_statistics.min_temp;
        }
        paletteStep();
    }
}

// Recomputes the temperatures from the raw frame through a table filled on demand. A 640 x 480
// frame has 307200 pixels but needs at most 65536 conversions. The parameters must be set before
// the call, as one configuration serves the whole frame.
void InfraredImage::fillCurveTemperatures()
{
    if (!m_y16.present() || !m_temperatures.present())
        return;
    const ParaConfig config = curveConfig(m_curve.fEmissivity, m_curve.fReflectivity);
    // One conversion per distinct raw value gives every pixel the value of its own call.
    std::vector<float> table(65536);
    // A separate flag is needed because no float in the table could mark an entry as unfilled; 0
    // may be a real temperature.
    std::vector<uchar> known(65536, 0);
    // The smaller count bounds both buffers; temperatures beyond it keep their old values.
    const quint32 n = qMin(m_y16.count, m_temperatures.count);
    for (quint32 i = 0; i < n; ++i) {
        // Unsigned, so that a negative raw value is a valid index: -1 selects entry 65535.
        const quint16 raw = quint16(m_y16.data[i]);
        if (!known[raw]) {
            table[raw] = curveTemperature(raw, config, m_cameraParam);
            known[raw] = 1;
        }
        m_temperatures.data[i] = table[raw];
    }
}

// Applies new measurement parameters by the kind of the file, then refreshes the statistics from
// the new temperatures. No branch calls a mapping method directly. An image that is not loaded
// ignores the call.
void InfraredImage::setMeasureParam(IMAGE_MEASURE_PARAM p)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return;
    switch (m_kind) {
    case ImageFileKinds::KindQivraRecord:
        m_param.measure_param = p;
        // Distance, emissivity and reflectivity must be in place before fillCurveTemperatures,
        // which converts with them, and the statistics must come last.
        m_cameraParam.fRealDistance = float(p.distance) / float(distanceScale());
        m_curve.fEmissivity = float(p.emiss) / 100.0f;
        m_curve.fReflectivity = float(p.reflect_temp) / 10.0f;
        fillCurveTemperatures();
        refreshStatistics();
        break;
    case ImageFileKinds::KindFloatBlock: {
        SecondaryMeasureParam &sec = m_param.secondary_param;
        // In state 0 the parameters are just recorded: the temperatures are not recomputed and the
        // secondary set is not touched.
        if (sec.state == 0) {
            m_param.measure_param = p;
            refreshStatistics();
            break;
        }
        sec.emiss = p.emiss;
        sec.emiss_type = p.emiss_type;
        sec.distance = p.distance;
        sec.humidity = p.humidity;
        sec.reflect_temp = p.reflect_temp;
        sec.optical_transmittance = p.optical_transmittance;
        sec.atmospheric_transmittance = p.atmospheric_transmittance;
        // From here on measure_param stays as it was and serves as the reference: the new values
        // go to the secondary set and are compared with it. emiss_type is copied but not compared,
        // so changing it alone still counts as the same.
        const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
        const bool same = sec.emiss == m.emiss && sec.distance == m.distance && sec.reflect_temp == m.reflect_temp
                          && sec.humidity == m.humidity && sec.optical_transmittance == m.optical_transmittance
                          && sec.atmospheric_transmittance == m.atmospheric_transmittance;
        // State 1 makes updateSecondaryTemperatures bring back the file's temperatures; state 2
        // makes it compute new ones. It must therefore be set before that call.
        sec.state = same ? 1 : 2;
        updateSecondaryTemperatures();
        refreshStatistics();
        break;
    }
    case ImageFileKinds::KindFileAnalysis: {
        m_param.measure_param = p;
        const int w = m_param.image_info.ir_width;
        const int h = m_param.image_info.ir_height;
        if (w <= 0 || h <= 0 || !m_temperatures.present() || m_temperatures.count < quint64(w) * quint64(h))
            break;
        FileAnalysisSession::Lock session = FileAnalysisSession::lock();
        if (!acquireFileAnalysis(true))
            break;
        // On failure the statistics are not refreshed, though the new parameters have already been
        // stored.
        if (getImageTemperature(m_temperatures.data.get()) != 1)
            break;
        refreshStatistics();
        break;
    }
    default:
        break;
    }
}

// Builds the correction from the measurement parameters, not the secondary ones. Fields not
// assigned here stay zero through the empty initialiser.
TemperatureCorrectionParam InfraredImage::correctionRecord()
{
    const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
    TemperatureCorrectionParam r{};
    r.humidity = m.atmospheric_transmittance;
    r.outerEmissivity = float(m.optical_transmittance) / 100.0f;
    r.outerBackgroundTemp = float(m.window_temp) / 10.0f;
    r.lensTemp = float(m.ambient_temp) / 10.0f;
    r.lensMode = m.gears;
    r.lensA = m.b2;
    r.lensB = m.k3;
    r.distanceCoef[0] = m.distance_a0;
    r.distanceCoef[1] = m.distance_a1;
    r.distanceCoef[2] = m.distance_a2;
    r.distanceCoef[3] = m.distance_a3;
    r.distanceCoef[4] = m.distance_a4;
    r.distanceCoef[5] = m.distance_a5;
    // Must come last: it replaces the six coefficients above for a known model and lens, and
    // leaves them alone for the others.
    getModelFeatures(r);
    return r;
}

// Rebuilds the temperatures from the raw frame or the file's own temperatures, not from the
// previous result, so repeated parameter changes do not add up.
void InfraredImage::updateSecondaryTemperatures()
{
    Guard guard(m_mutex);
    if (m_kind != ImageFileKinds::KindFloatBlock)
        return;
    const SecondaryMeasureParam &sec = m_param.secondary_param;
    if (sec.state != 2) {
        if (m_temperatures.present() && m_fileTemperatures.present())
            std::memcpy(m_temperatures.data.get(), m_fileTemperatures.data.get(),
                        size_t(qMin(m_temperatures.count, m_fileTemperatures.count)) * sizeof(float));
        return;
    }
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    const QByteArray model = m_param.image_info.camera_model.toLocal8Bit();
    const float scale = float(distanceScale());
    // Unlike mapFloatBlockFrame, this asks for the data alone, not the model, and accepts a raw
    // frame larger than the picture.
    if (m_y16.present() && !m_tcoreConfig.isEmpty() && !m_tcoreCurve.isEmpty() && !m_tcoreMeasure.isEmpty()) {
        if (w <= 0 || h <= 0 || !m_temperatures.present() || m_temperatures.count < quint64(w) * quint64(h)
            || m_y16.count < quint64(w) * quint64(h))
            return;
        // The structure borrows pointers into the member buffers, so these must not be reallocated
        // before the call below ends; the mutex is held throughout.
        TCORE_PARAM param{};
        param.width = w;
        param.height = h;
        param.y16 = m_y16.data.get();
        param.y16Count = int32_t(m_y16.count);
        param.calibration = m_tcoreConfig.constData();
        param.calibrationLength = m_tcoreConfig.size();
        param.scene2 = m_tcoreCurve.constData();
        param.scene2Length = m_tcoreCurve.size();
        param.scene1 = m_tcoreMeasure.constData();
        param.scene1Length = m_tcoreMeasure.size();
        // The reverse table and the frame header are optional and go in as null with length 0 when
        // empty, while the three blocks tested above are required.
        param.scene3 = m_reverseTable.isEmpty() ? nullptr : m_reverseTable.constData();
        param.scene3Length = m_reverseTable.size();
        param.paramLine = m_y16Header.isEmpty() ? nullptr : m_y16Header.constData();
        param.paramLineLength = m_y16Header.size();
        TCORE_MEASUREPARAM measure{};
        measure.emissivity = float(sec.emiss) / 100.0f;
        measure.distance = float(sec.distance) / scale;
        measure.code3Value = float(sec.reflect_temp) / 10.0f;
        measure.code2Value = float(sec.optical_transmittance) / 100.0f;
        measure.code22Value = float(sec.humidity) / 100.0f;
        measure.code4Value = float(sec.atmospheric_transmittance) / 10.0f;
        QivraModuleMeasureMin::tempwithtcoreDll(model.constData(), m_temperatures.data.get(), param, measure);
        return;
    }
    if (!m_temperatures.present() || !m_fileTemperatures.present())
        return;
    // The correction record is the same for every pixel, and the frame call
    // gives each pixel the value of its own call.
    const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
    TemperatureCorrectionParam correction = correctionRecord();
    const quint32 n = qMin(m_temperatures.count, m_fileTemperatures.count);
    // Each parameter goes in as a pair, the reference value first and the new one second. The
    // file's temperatures are the input and stay unchanged.
    getNewTemperatureFrame_dll(model.constData(), m_temperatures.data.get(), m_fileTemperatures.data.get(), int(n),
                               float(m.emiss) / 100.0f, float(sec.emiss) / 100.0f, float(m.distance) / scale,
                               float(sec.distance) / scale, float(m.reflect_temp) / 10.0f,
                               float(sec.reflect_temp) / 10.0f, &correction);
}

// Replaces the distance coefficients of the record by camera model and lens code. As a side effect
// it can update lens_code in the measurement parameters.
void InfraredImage::getModelFeatures(TemperatureCorrectionParam &record)
{
    Guard guard(m_mutex);
    IMAGE_MEASURE_PARAM &m = m_param.measure_param;
    // The lens sub-type of the Y16 frame header: its word at byte 154 shifted right by 12.
    auto readSubType = [this, &m] {
        // The word takes bytes 154 and 155, hence 156. With a shorter header the earlier lens_code
        // stays and is the one tested below.
        if (m_y16Header.size() < 156)
            return;
        const uchar *b = reinterpret_cast<const uchar *>(m_y16Header.constData()) + 154;
        const qint16 word = qint16(quint16(b[0]) | quint16(b[1]) << 8);
        m.lens_code = word >> 12;
    };
    if (colorModel()) {
        // Colour models use the lens_code already stored, without reading the header here. A code
        // other than 1, 2 or 3 leaves the record as it came.
        switch (m.lens_code) {
        case 1:
            setCoefficients(record, {10278, 6370, 9637, 965745, -314, 1049});
            break;
        case 2:
            setCoefficients(record, {24450, -110585, -3305, 1029146, 1049, -5028});
            break;
        case 3:
            setCoefficients(record, {57337, -131624, -81941, 1177491, 44551, -106232});
            break;
        default:
            break;
        }
    }
    const int lensId = m_param.other_infos.lensID;
    if (isLensGroupBModel() && lensId == 1) {
        readSubType();
        if (m.lens_code == 1)
            setCoefficients(record, {2009, -3469829, 2502, 985488, 161, -401});
        else if (m.lens_code == 2)
            setCoefficients(record, {-2534, -3469829, 5677, 974988, -194, 1134});
    }
    // Runs after the group B test on purpose of order: for a model that matches both groups, these
    // coefficients overwrite the ones set above.
    if (isLensGroupAModel() && lensId == 1) {
        readSubType();
        if (m.lens_code == 1)
            setCoefficients(record, {2009, 22615, 2502, 985488, 161, -401});
        else if (m.lens_code == 2)
            setCoefficients(record, {-2534, 17714, 5677, 974988, -194, 1134});
    }
}
