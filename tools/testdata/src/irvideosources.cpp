/*
 * Produces the material of a synthetic infrared recording: a colour test picture, Y16 frames with
 * parameter rows, the JSON describing the stream, and a stereo tone. The frame source renders a
 * short cycle of images once, then copies one of them into a single shared buffer per request and
 * adds the parameter words. Frames can also come from a raw file, which is read in a loop. The
 * pictures, frames and tone depend only on their arguments, so a test can work out what it should
 * find.
 */
#include "testdata/irvideosources.h"

#include "testdata/degreescene.h"
#include "testdata/scene.h"

#include <cmath>
#include <cstring>

std::vector<uint8_t> testPicture(int width, int height, int index)
{
    static const uint8_t bars[7][3] = {{192, 192, 192}, {192, 192, 0}, {0, 192, 192}, {0, 192, 0},
                                       {192, 0, 192},   {192, 0, 0},   {0, 0, 192}};
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    const int side = std::max(8, height / 6);
    // The square moves 7 columns and 3 rows per picture and wraps inside the lower half. At 320 x
    // 240 its side is 40, and picture 10 has it at (70, 150). The lower bound of 1 keeps the
    // remainder defined when the square is as large as its space.
    const int squareX = (index * 7) % std::max(1, width - side);
    const int squareY = height / 2 + (index * 3) % std::max(1, height / 2 - side);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
            if (y < height / 2) {
                const uint8_t* bar = bars[x * 7 / width];
                p[0] = bar[0];
                p[1] = bar[1];
                p[2] = bar[2];
            } else {
                // The ramp shifts by 4 columns per picture; past 255 the cast wraps it round to 0,
                // so it repeats.
                const uint8_t g = uint8_t((x + index * 4) * 255 / std::max(1, width));
                p[0] = g;
                p[1] = uint8_t(255 - g);
                p[2] = uint8_t(y * 255 / height);
            }
            if (x >= squareX && x < squareX + side && y >= squareY && y < squareY + side)
                p[0] = p[1] = p[2] = 255;
        }
    }
    return rgb;
}

namespace {

constexpr int kImageCycle = 50;

std::string base64(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes missing from the last group count as 0 here and show up as '=' below: the single
        // byte 0x54 gives "VA==".
        const uint32_t n = uint32_t(bytes[i]) << 16 | (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0)
                           | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

} // namespace

std::map<int, uint16_t> measuredFrameWords()
{
    // The keys are word indexes counted from the start of the parameter rows. One row of 384 words
    // ends at index 383, so word 387 needs a second row.
    return {{26, 2 | (3 << 3)}, {70, 3 << 1}, {366, 5},  {367, 100}, {369, 25},  {370, 60},
            {371, 30},          {372, 230},   {375, 1},  {376, 500}, {377, 100}, {387, 2500},
            {27, 111},          {28, 112},    {29, 113}, {30, 114},  {31, 115}};
}

std::string streamParamJson(int irWidth, int offset, float perDegree, const std::string& dateTime, int range, int lens,
                            const std::string& extraMembers)
{
    std::vector<uint8_t> curve;
    // Four levels, at 0, 10, 20 and 30 degrees: offset 8000 and 50 per degree give 8000, 8500,
    // 9000 and 9500. At two bytes each, curve_length is 8.
    for (int degrees = 0; degrees <= 30; degrees += 10)
        putLe(curve, uint32_t(std::lround(offset + perDegree * degrees)), 2);
    // "TCAL", the level at 0 degrees, the levels per degree (a float), four reserved bytes.
    std::vector<uint8_t> calibration = {'T', 'C', 'A', 'L'};
    putLe(calibration, uint32_t(offset), 4);
    uint32_t bits = 0;
    std::memcpy(&bits, &perDegree, sizeof bits);
    putLe(calibration, bits, 4);
    putLe(calibration, 0, 4);
    // The texts are inserted without escaping. extraMembers lands inside device_param right after
    // a finished member, so a text that is not empty must begin with a comma.
    return "{\"device_param\":{\"video_param\":{\"date_time\":\"" + dateTime + "\",\"ir_width\":" +
           std::to_string(irWidth) + "},\"measure_param\":[{\"temp_max\":1500,\"temp_min\":-200,\"gear\":3,\"len\":" +
           std::to_string(lens) + ",\"range\":" + std::to_string(range) + ",\"curve_length\":" +
           std::to_string(curve.size()) + ",\"curve_data\":\"" + base64(curve) +
           "\",\"base_content\":{\"transmissivity\":95,\"optical_transmittance\":90,\"atmospheric_temper\":21,"
           "\"kf\":7,\"k13\":13}}],\"tcoreConfig\":\"" +
           base64(calibration) + "\"" + extraMembers + "}}";
}

IrFrameSource::IrFrameSource(int width, int height, int rows, int headerType)
    : m_width(width), m_height(height), m_rows(rows), m_headerType(headerType),
      m_frame(size_t(width) * (height + rows))
{
    for (int i = 0; i < kImageCycle; ++i) {
        DegreeScene::Scene scene;
        scene.width = width;
        scene.height = height;
        const double a = 2 * M_PI * i / kImageCycle;
        // Over one cycle the spot runs round an ellipse a quarter of the frame's sides from the
        // centre; at 384 x 288 it starts at (288, 144).
        scene.hotX = int(width / 2 + width / 4 * std::cos(a));
        scene.hotY = int(height / 2 + height / 4 * std::sin(a));
        scene.hotRadius = std::max(2, std::min(width, height) / 8);
        const std::vector<float> degrees = DegreeScene::render(scene);
        std::vector<uint16_t> levels(degrees.size());
        // These levels match the table of makeCurve: 20 degrees lies 400 tenths above the start
        // and becomes 6000 + 4 * 400 = 7600.
        for (size_t k = 0; k < degrees.size(); ++k)
            levels[k] = uint16_t(kCurveLevel0 + kCurveStep * std::lround((degrees[k] - kCurveStart) * 10.0));
        m_images.push_back(std::move(levels));
    }
}

const std::vector<uint16_t>& IrFrameSource::frame(int index)
{
    // The images repeat after 50 frames, but word 1 of the parameters goes on counting. The
    // returned buffer is overwritten by the next call, so a caller who needs an older frame must
    // copy it.
    const std::vector<uint16_t>& image = m_images[size_t(index % kImageCycle)];
    const size_t paramValues = size_t(m_rows) * m_width;
    uint16_t* params = m_frame.data() + (m_headerType == 1 ? 0 : image.size());
    uint16_t* pixels = m_frame.data() + (m_headerType == 1 ? paramValues : 0);
    std::copy(image.begin(), image.end(), pixels);
    // The order matters: the running numbers fill all words, the measured words replace some of
    // them, and the marker and frame number come last.
    for (size_t k = 0; k < paramValues; ++k)
        params[k] = uint16_t(k);
    for (const auto& word : measuredFrameWords()) {
        if (size_t(word.first) < paramValues)
            params[word.first] = word.second;
    }
    if (paramValues > 0)
        params[0] = 0x55AA;
    if (paramValues > 1)
        params[1] = uint16_t(index);
    return m_frame;
}

bool Y16File::open(const std::string& path, size_t frameValues)
{
    m_file = std::fopen(path.c_str(), "rb");
    if (m_file == nullptr || frameValues == 0 || std::fseek(m_file, 0, SEEK_END) != 0)
        return false;
    const long size = std::ftell(m_file);
    std::rewind(m_file);
    m_values = frameValues;
    // Only whole frames count; bytes left over at the end are ignored. A file shorter than one
    // frame makes open fail, and next may be called only after open succeeded.
    m_frames = size > 0 ? int(size_t(size) / (frameValues * 2)) : 0;
    return m_frames > 0;
}

bool Y16File::next(std::vector<uint16_t>& frame)
{
    // After the last whole frame reading starts over at the beginning, so callers can ask for more
    // frames than the file holds.
    if (m_read == m_frames) {
        std::rewind(m_file);
        m_read = 0;
    }
    frame.resize(m_values);
    ++m_read;
    return std::fread(frame.data(), 2, m_values, m_file) == m_values;
}

Y16File::~Y16File()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

std::vector<int16_t> sineBlock(int64_t firstSample)
{
    std::vector<int16_t> block(size_t(kBlockSamples) * 2);
    for (int i = 0; i < kBlockSamples; ++i) {
        // The phase comes from the absolute sample number, so blocks join without a jump if
        // firstSample grows by kBlockSamples each time. It counts samples per channel, not array
        // entries.
        const double t = double(firstSample + i) / kSampleRate;
        const int16_t v = int16_t(std::lround(8000 * std::sin(2 * M_PI * 440 * t)));
        block[size_t(2 * i)] = v;
        block[size_t(2 * i + 1)] = v;
    }
    return block;
}
