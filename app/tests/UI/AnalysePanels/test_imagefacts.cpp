// The texts of the image information bar and the marks of the measured
// temperature bar, for every edition in one build: model names through the
// shared and the edition tables, lens names, sizes, capture times, ranges in
// each unit and precision with their display limits, and the range marks.

#include "panelstestsupport.h"

#include "UI/AnalysePanels/imagefacts.h"
#include "UI/AnalysePanels/measureparambar.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Each row is looked up twice, once with the third argument left at its default and once with
// false. The two results differ only in edition 16: with false, 640*480-D gets the shared name
// VX652 instead of "Camera", and VX652NH, which only the edition's table names, falls back to
// "Camera".
TEST(ImageFacts, ModelNamesByEdition)
{
    const struct
    {
        int edition;
        const char *device;
        const char *shown;
        const char *shownWithout16; // the video page's device line
    } cases[] = {
        // The shared table, and "Camera" for what it lacks.
        {1, "UBRO652M-V3", "UBRO652M", "UBRO652M"},
        {1, "QN-YR767", "YR652", "YR652"},
        {1, "384*288-DZ", "Camera", "Camera"},
        {1, "NO-SUCH-MODEL", "Camera", "Camera"},
        {0, "640*480-D", "VX652", "VX652"},
        {8, "640*480-D", "VX652", "VX652"},
        {19, "640*480-D", "VX652", "VX652"},
        // Editions that show no model names.
        {2, "640*480-D", "Camera", "Camera"},
        {5, "UBRO652M-V3", "Camera", "Camera"},
        {6, "640*480-D", "Camera", "Camera"},
        {7, "640*480-D", "Camera", "Camera"},
        {9, "640*480-D", "Camera", "Camera"},
        {11, "640*480-D", "Camera", "Camera"},
        {13, "640*480-D", "Camera", "Camera"},
        {17, "640*480-D", "Camera", "Camera"},
        {18, "640*480-D", "Camera", "Camera"},
        {20, "640*480-D", "Camera", "Camera"},
        // Editions with a table of their own: its name, else "Camera".
        {10, "640*480-KAEP", "VEXO.1907-3", "VEXO.1907-3"},
        {10, "640*480-D", "Camera", "Camera"},
        {12, "KAE627", "SVP-684", "SVP-684"},
        {14, "WN396M", "DORVAN V5500X", "DORVAN V5500X"},
        {15, "VX818P", "OWa652C", "OWa652C"},
        {15, "640*480-D", "Camera", "Camera"},
        // Edition 16's table is not consulted for the device line.
        {16, "120*90-U", "HU132NH", "HU132NH"},
        {16, "VX652NH", "VX652NH", "Camera"},
        {16, "640*480-D", "Camera", "VX652"},
    };
    for (const auto &c : cases) {
        // Both checks below print the same kind of values, so the trace names the row that failed.
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << ", " << c.device);
        EXPECT_EQ(ImageFacts::modelName(c.edition, QLatin1String(c.device)), QLatin1String(c.shown));
        EXPECT_EQ(ImageFacts::modelName(c.edition, QLatin1String(c.device), false),
                  QLatin1String(c.shownWithout16));
    }
    // A foreign record has no model.
    EXPECT_EQ(ImageFacts::modelName(1, QString()), QStringLiteral("Camera"));
}

TEST(ImageFacts, ModelRowAndMarksByEdition)
{
    // The loop covers 0 to 20 inclusive and works the expected value out from the number, so
    // edition 19 alone must lack the model row and edition 17 alone must lack the marks. A change
    // for another edition has to be entered here as well.
    for (int edition = 0; edition <= 20; ++edition) {
        EXPECT_EQ(ImageFacts::showsModelRow(edition), edition != 19) << edition;
        EXPECT_EQ(MeasureParamBar::marksOutOfRange(edition), edition != 17) << edition;
    }
}

TEST(ImageFacts, LensModelsAndNames)
{
    // A suffix after a known name is accepted, as KAW864-Z shows. The list below shows that the
    // start must match exactly: lower case, a leading space, or YR507 without its QN- prefix are
    // refused.
    for (const char *model : {"KAW864", "KAW864-Z", "SV652", "QN-YR767", "QN-YR507-Z", "MZ8-492", "EL396EA"})
        EXPECT_TRUE(ImageFacts::hasLensInfo(QLatin1String(model))) << model;
    for (const char *model : {"", "kaw864", "VX652", "YR507", "640*480-D", " KAW864", "MZ6"})
        EXPECT_FALSE(ImageFacts::hasLensInfo(QLatin1String(model))) << model;

    const struct
    {
        int id;
        const char *textId;
    } lenses[] = {{1, "IMAGE_PARAM_STANDARD_LENS"}, {7, "IMAGE_PARAM_WIDE_ANGLE_LENS"},
                  {8, "IMAGE_PARAM_X2_TELELENS"},   {9, "IMAGE_PARAM_TELELENS"},
                  {10, "IMAGE_PARAM_MICRO_LENS"},   {11, "IMAGE_PARAM_HIGH_TEMP_LENS"}};
    // EXPECT_STREQ compares the characters, since the pointers of two equal literals need not be
    // the same.
    for (const auto &l : lenses)
        EXPECT_STREQ(ImageFacts::lensTextId(l.id), l.textId) << l.id;
    // The ids are not contiguous: 2 and 6 lie in the gap between 1 and 7, and 12 is just past the
    // last one. An id without a name gives a null pointer, not an empty string.
    for (int id : {-1, 0, 2, 6, 12, 100})
        EXPECT_EQ(ImageFacts::lensTextId(id), nullptr) << id;
}

TEST(ImageFacts, SizesAndFileSizes)
{
    // Width comes first. A size of zero is still written out, unlike a capture time of zeros,
    // which gives an empty text.
    EXPECT_EQ(ImageFacts::sizeText(640, 512), QStringLiteral("640*512"));
    EXPECT_EQ(ImageFacts::sizeText(0, 0), QStringLiteral("0*0"));
    // Sizes are cut down to whole kilobytes, never rounded up: 2047 / 1024 gives 1. The unit does
    // not change for larger files, so 1048576 bytes are 1024KB.
    const struct
    {
        qint64 bytes;
        const char *text;
    } sizes[] = {{0, "0KB"}, {1023, "0KB"}, {1024, "1KB"}, {2047, "1KB"}, {1048576, "1024KB"}};
    for (const auto &s : sizes)
        EXPECT_EQ(ImageFacts::fileSizeText(s.bytes), QLatin1String(s.text)) << s.bytes;
}

TEST(ImageFacts, CaptureTimes)
{
    const struct
    {
        int year, month, day, hour, minute, second;
        const char *text;
    } times[] = {
        {2024, 3, 9, 7, 5, 1, "2024-03-09 07:05:01"},
        {2023, 12, 31, 23, 59, 59, "2023-12-31 23:59:59"},
        {0, 0, 0, 0, 0, 0, ""},
        // What the records keep for a time that could not be read.
        {0, 0, 0, -1, -1, -1, ""},
        {2024, 2, 30, 12, 0, 0, ""},
        // Only the leading digits count: 20245 is read as 2024, 123 as 12, 456 as 45.
        {20245, 123, 10, 10, 456, 0, "2024-12-10 10:45:00"},
    };
    for (const auto &t : times) {
        // A new record for each row keeps fields of the previous time out of the next one.
        InfraredImageInfo info;
        info.year = t.year;
        info.month = t.month;
        info.day = t.day;
        info.hour = t.hour;
        info.minute = t.minute;
        info.second = t.second;
        EXPECT_EQ(ImageFacts::captureTimeText(info), QLatin1String(t.text)) << t.text;
    }
}

TEST(ImageFacts, RangesInEachUnitAndPrecisionWithTheDisplayLimits)
{
    // Units are 0 for Celsius, 1 for Kelvin and 2 for Fahrenheit, and the range itself is passed
    // in Celsius. For -20, Fahrenheit gives -20 * 9 / 5 + 32 = -4 and Kelvin 253.15, shown as 253
    // at precision 0. The limits of -40 and 2000 apply to the Celsius values, so 2000 may be shown
    // as 3632.0℉. In the last row FLT_MIN is a tiny positive number within the limits; it is
    // FLT_MAX that empties the text.
    const struct
    {
        float minimum, maximum;
        int unit, precision;
        const char *text;
    } ranges[] = {
        {-20.0f, 150.0f, 0, 0, "-20~150℃"},
        {-20.0f, 150.0f, 0, 1, "-20.0~150.0℃"},
        {-20.0f, 150.0f, 0, 2, "-20.00~150.00℃"},
        {-20.0f, 150.0f, 2, 0, "-4~302℉"},
        {-20.0f, 150.0f, 2, 1, "-4.0~302.0℉"},
        {-20.0f, 150.0f, 1, 0, "253~423K"},
        {-20.0f, 150.0f, 1, 2, "253.15~423.15K"},
        {0.0f, 0.0f, 0, 0, "0~0℃"},
        {0.0f, 0.0f, 0, 1, "0.0~0.0℃"},
        // The display limits themselves are shown.
        {-40.0f, 2000.0f, 0, 0, "-40~2000℃"},
        {-40.0f, 2000.0f, 2, 1, "-40.0~3632.0℉"},
        {-40.0f, 2000.0f, 1, 2, "233.15~2273.15K"},
        // Beyond them nothing is.
        {-40.1f, 150.0f, 0, 0, ""},
        {-20.0f, 2000.1f, 0, 0, ""},
        {FLT_MIN, FLT_MAX, 0, 1, ""},
    };
    for (const auto &r : ranges) {
        SCOPED_TRACE(testing::Message()
                     << r.minimum << ".." << r.maximum << " unit " << r.unit << " precision " << r.precision);
        // The degree signs lie outside Latin-1, so these texts must be decoded as UTF-8, unlike
        // those of the other tables.
        EXPECT_EQ(ImageFacts::rangeText(r.minimum, r.maximum, r.unit, r.precision),
                  QString::fromUtf8(r.text));
    }
}

TEST(ImageFacts, CollectStylesByEdition)
{
    // The flag picks the picture, _s for marked and _n for unmarked, and the edition picks the
    // folder. The whole style sheet is compared, so a change of its wording fails here too.
    EXPECT_EQ(ImageFacts::collectStyle(1, true),
              QStringLiteral("QPushButton{border-image: url(:/image/analyse/sidebar_collect_s.png);}"));
    EXPECT_EQ(ImageFacts::collectStyle(1, false),
              QStringLiteral("QPushButton{border-image: url(:/image/analyse/sidebar_collect_n.png);}"));
    EXPECT_EQ(
        ImageFacts::collectStyle(8, true),
        QStringLiteral("QPushButton{border-image: url(:/image_sardel/analyse/sidebar_collect_s.png);}"));
    EXPECT_EQ(
        ImageFacts::collectStyle(8, false),
        QStringLiteral("QPushButton{border-image: url(:/image_sardel/analyse/sidebar_collect_n.png);}"));
}

TEST(MeasureMarks, ValuesBeyondTheWidenedRange)
{
    // An infinite upper bound stands for a range not yet set: no finite value exceeds it, so
    // 1000.0 gets no mark, while the lower bound of -2 still works.
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        const char *what;
        // The upper bound comes before the lower one, here and in the call below.
        float value, upper, lower;
        int unit, precision;
        bool mark;
        const char *text;
    } cases[] = {
        {"inside", 100.0f, 153.0f, 18.0f, 0, 1, true, "100.0"},
        {"above", 160.0f, 153.0f, 18.0f, 0, 1, true, ">153.0"},
        {"below", 10.0f, 153.0f, 18.0f, 0, 0, true, "<18"},
        {"on the upper bound", 153.0f, 153.0f, 18.0f, 0, 1, true, "153.0"},
        {"on the lower bound", 18.0f, 153.0f, 18.0f, 0, 1, true, "18.0"},
        {"above, in Fahrenheit", 160.0f, 153.0f, 18.0f, 2, 1, true, ">307.4"},
        {"below, in Kelvin", -30.0f, 52.0f, -22.0f, 1, 2, true, "<251.15"},
        {"edition 17 marks nothing", 160.0f, 153.0f, 18.0f, 0, 1, false, "160.0"},
        {"edition 17, below", -30.0f, 52.0f, -22.0f, 0, 0, false, "-30"},
        {"unset range, high", 1000.0f, inf, -2.0f, 0, 1, true, "1000.0"},
        {"unset range, low", -3.0f, inf, -2.0f, 0, 0, true, "<-2"},
        {"no range yet, positive", 0.5f, 0.0f, 0.0f, 0, 1, true, ">0.0"},
        {"no range yet, negative", -0.5f, 0.0f, 0.0f, 0, 1, true, "<0.0"},
        {"no range yet, zero", 0.0f, 0.0f, 0.0f, 0, 1, true, "0.0"},
    };
    for (const auto &c : cases) {
        // A marked text shows the bound that was passed, not the value: 160 above 153 in
        // Fahrenheit gives 153 * 1.8 + 32, hence ">307.4". A value equal to a bound gets no mark,
        // so with both bounds at 0 only 0 itself is shown plain. With the mark switched off the
        // value is shown however far outside it lies.
        EXPECT_EQ(MeasureParamBar::valueText(c.value, c.upper, c.lower, c.unit, c.precision, c.mark),
                  QLatin1String(c.text))
            << c.what;
    }
}

} // namespace
