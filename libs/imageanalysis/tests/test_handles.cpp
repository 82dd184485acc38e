// Handles, the measurement update and the setters, on a counting stand-in for the
// thermometry library.
#include "QivraImageAnalysis.h"
#include "thermometry_double.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Float exports have no separate status, so failure travels in the return value. One million is
// below 2^24, so a float holds it exactly and EXPECT_EQ can compare it without a tolerance.
constexpr float kNoTemperature = -1000000.0f;

// Runs first in this program: the first image of a process gets handle 1.
TEST(Handles, AreOneTwoThreeAndNeverReused)
{
    // The literal 1, 2, 3 and 4 below hold only while nothing else in the process has created an
    // image, so a test added ahead of this one, or a create inside it, shifts every expected
    // number.
    const ImageHandle first = CreateInfraredImage(2, "TEST");
    ASSERT_EQ(first, 1u);
    DestroyInfraredImage(first);
    const ImageHandle second = CreateInfraredImage(1, "TEST");
    const ImageHandle third = CreateInfraredImage(3, "TEST");
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(third, 3u);
    DestroyInfraredImage(second);
    DestroyInfraredImage(third);
    // All three earlier images are gone by now, yet the next handle is 4 and not a freed 1, 2 or
    // 3. A caller holding an old handle therefore cannot reach a newer image through it.
    EXPECT_EQ(CreateInfraredImage(4, "TEST"), 4u);
    DestroyInfraredImage(4);
}

TEST(Handles, CreateRefusesUnknownKindsAndNullModels)
{
    // Comparing with a reading taken here keeps the check independent of what earlier tests did.
    // An unchanged count shows that a refused create never opened a thermometry object, so there
    // is none to close.
    const int opens = thermometryCalls().opens;
    EXPECT_EQ(CreateInfraredImage(5, "x"), 0u);
    // 0 and 5 sit just outside the accepted kinds 1 to 4, so both ends of the range are covered.
    // The refusal value 0 is the same number the next test uses as a handle that must fail
    // everywhere.
    EXPECT_EQ(CreateInfraredImage(0, "x"), 0u);
    EXPECT_EQ(CreateInfraredImage(1, nullptr), 0u);
    EXPECT_EQ(thermometryCalls().opens, opens);
}

TEST(Handles, BadHandlesGiveTheFailureValues)
{
    // A handle that was valid once is needed here: after the destroy it stands for a stale handle,
    // which must fail just as the 0 that was never given out does.
    const ImageHandle h = CreateInfraredImage(2, "TEST");
    DestroyInfraredImage(h);
    DestroyInfraredImage(h); // a second destroy does nothing
    DestroyInfraredImage(0);
    float temperature = 0;
    ImageMeasureParam measure{};
    int count = 0;
    unsigned char gray[4] = {};
    uint32_t bgra[4] = {};
    // Both bad handles go through the same list. The failure value follows the return type:
    // kNoTemperature from the float exports, -1 from the int ones and a null pointer from those
    // that return data. The other arguments are real buffers, so the handle is what causes the
    // failure.
    for (ImageHandle bad : {ImageHandle(0), h}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(GetPointTemperature(bad, 1, 1), kNoTemperature);
        EXPECT_EQ(GetTemperatureWithY16(bad, 100), kNoTemperature);
        EXPECT_EQ(GetAdvancedPointTemperature(bad, 1, 1, 0.9f, 1, 50, 20), kNoTemperature);
        EXPECT_EQ(GetAdvancedTemperatureWithY16(bad, 1, 0.9f, 1, 50, 20), kNoTemperature);
        EXPECT_EQ(GetSecondaryTemperature(bad, 30, 0.9f, 1, 50, 20), kNoTemperature);
        EXPECT_EQ(GetImageTemperature(bad, &temperature), -1);
        EXPECT_EQ(GetImageMeasureParam(bad, &measure), -1);
        EXPECT_EQ(SetImageMeasureParam(bad, &measure), -1);
        EXPECT_EQ(GetImageGrayData(bad, gray, &temperature, &temperature, 0), -1);
        EXPECT_EQ(ConvertGrayToBGRA(bad, bgra, gray, 0), -1);
        EXPECT_EQ(SaveInfraredImage(bad, "lead"), -1);
        EXPECT_EQ(SaveAsInfraredImage(bad, "lead", "dest"), -1);
        EXPECT_EQ(GetImageY16Data(bad, &count), nullptr);
        EXPECT_EQ(GetImageAnalyserArray(bad, &count), nullptr);
    }
}

TEST(Handles, NullPointersAreRefusedBeforeTheImageIsTouched)
{
    const ImageHandle h = CreateInfraredImage(2, "TEST");
    // The reading is taken after the create and compared after all the refused calls, so an update
    // sent by any one of them shows up.
    const int infos = thermometryCalls().infos;
    float t = 0;
    EXPECT_EQ(GetImageTemperature(h, nullptr), -1);
    EXPECT_EQ(GetAdvancedImageTemperature(h, nullptr, 0.5f, 3, 10, 5), -1);
    EXPECT_EQ(GetImageGrayData(h, nullptr, &t, &t, 0), -1);
    EXPECT_EQ(GetImageAttributeParam(h, nullptr), -1);
    EXPECT_EQ(SetImageMappingParam(h, nullptr), -1);
    EXPECT_EQ(SaveAsInfraredImage(h, "lead", nullptr), -1);
    EXPECT_EQ(SaveInfraredImage(h, nullptr), -1);
    EXPECT_EQ(GetImageTextNote(h, nullptr), nullptr);
    // The advanced call above passed emissivity 0.5 with a null matrix. Had it stored its values
    // before checking the pointer, this would read 50 instead of the 0 of a fresh record, and a
    // failed call would have changed later temperatures.
    ImageMeasureParam m{};
    GetImageMeasureParam(h, &m);
    EXPECT_EQ(m.emissivity, 0) << "the null matrix pointer must not store the values";
    EXPECT_EQ(thermometryCalls().infos, infos);
    DestroyInfraredImage(h);
}

TEST(Handles, NewRecordsCarryTheDefaults)
{
    // One pass per valid kind shows that the defaults do not depend on the kind, while lastFormat
    // shows that the kind number goes to the thermometry library unchanged.
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        const ImageHandle h = CreateInfraredImage(kind, "TEST");
        EXPECT_EQ(thermometryCalls().lastFormat, kind);
        EXPECT_EQ(thermometryCalls().lastModel, "TEST");
        ImageAttributeParam a{};
        ImagePaletteParam p{};
        ImageISOParam iso{};
        ImageMeasureParam m{};
        ASSERT_EQ(GetImageAttributeParam(h, &a), 0);
        ASSERT_EQ(GetImagePaletteParam(h, &p), 0);
        ASSERT_EQ(GetImageISOParam(h, &iso), 0);
        ASSERT_EQ(GetImageMeasureParam(h, &m), 0);
        // Comparing the six fields as one vector reports the whole date on a mismatch. The default
        // is 2000-01-01 01:01:01, a complete date and time and not zeros.
        EXPECT_EQ(std::vector<int>({a.year, a.month, a.day, a.hour, a.minute, a.second}),
                  std::vector<int>({2000, 1, 1, 1, 1, 1}));
        EXPECT_EQ(a.headerWord, 256);
        EXPECT_EQ(a.cameraModel[0], '\0') << "the model only picks the converter";
        EXPECT_EQ(p.paletteIndex, 2);
        EXPECT_EQ(iso.color, 0xFFFFFFFFu);
        EXPECT_EQ(iso.otherColor, 0xFFFFFFFFu);
        // -1 cannot be confused with a transmittance that was set, whereas the zero that fills the
        // struct before the call could be. The check therefore also proves that the getter wrote
        // the field.
        EXPECT_EQ(m.atmosphericTransmittance, -1);
        EXPECT_EQ(m.opticalTransmittance, -1);
        DestroyInfraredImage(h);
    }
}

TEST(Handles, DestroyClosesTheThermometryObject)
{
    const int closes = thermometryCalls().closes;
    const ImageHandle h = CreateInfraredImage(2, "TEST");
    DestroyInfraredImage(h);
    EXPECT_EQ(thermometryCalls().closes, closes + 1);
    // CloseInfraredImage meets a handle that is already destroyed. The count must stay at one more
    // than at the start, since a second close would reach a thermometry object that is already
    // gone.
    CloseInfraredImage(h);
    EXPECT_EQ(thermometryCalls().closes, closes + 1);
}

// Holds one set of caller values and the integers the record must hold afterwards. Emissivity is
// kept in hundredths, distance and reflected temperature in tenths, and humidity as given.
struct MeasurementCase
{
    float emissivity, distance;
    int humidity;
    float reflected;
    // Worked from the table: distance 1.25 gives 12.5 and is stored as 13, reflected -0.25 gives
    // -2.5 and becomes -3, and distance 0.04 gives 0.4 and becomes 0. Truncation, or rounding
    // halves towards positive infinity, would fail the negative rows.
    int storedEmissivity, storedDistance, storedReflected;
};

// Half away from zero on the double product.
const MeasurementCase kMeasurementCases[] = {
    {0.95f, 1.25f, 40, -0.25f, 95, 13, -3},
    {0.9f, 2.0f, 50, 20.0f, 90, 20, 200},
    {0.5f, 0.04f, 0, 0.05f, 50, 0, 1},
    {1.0f, -1.25f, 100, -20.25f, 100, -13, -203},
};

TEST(MeasurementUpdate, StoresRoundedValuesAndTellsTheThermometryOnce)
{
    for (const MeasurementCase& c : kMeasurementCases) {
        SCOPED_TRACE(c.distance);
        // Each case needs a new image. On a shared one the values of the previous row would
        // already be stored, and the count would depend on the order of the table.
        const ImageHandle h = CreateInfraredImage(1, "TEST");
        const int before = thermometryCalls().infos;
        EXPECT_EQ(GetAdvancedPointTemperature(h, 3, 4, c.emissivity, c.distance, c.humidity, c.reflected), 12.0f);
        // The first call differs from the fresh record, so exactly one update goes out. The three
        // calls that follow pass the same values through different exports, which shows that they
        // all compare against the one stored set.
        EXPECT_EQ(thermometryCalls().infos, before + 1);
        GetAdvancedPointTemperature(h, 3, 4, c.emissivity, c.distance, c.humidity, c.reflected);
        float matrix[1];
        GetAdvancedImageTemperature(h, matrix, c.emissivity, c.distance, c.humidity, c.reflected);
        GetAdvancedTemperatureWithY16(h, 100, c.emissivity, c.distance, c.humidity, c.reflected);
        EXPECT_EQ(thermometryCalls().infos, before + 1) << "repeated values are not handed on again";
        ImageMeasureParam m{};
        // Reading the record back checks the stored integers themselves. The update count alone
        // would not notice a wrong scale or a wrong rounding.
        GetImageMeasureParam(h, &m);
        EXPECT_EQ(m.emissivity, c.storedEmissivity);
        EXPECT_EQ(m.distance, c.storedDistance);
        EXPECT_EQ(m.humidity, c.humidity);
        EXPECT_EQ(m.reflectedTemperature, c.storedReflected);
        DestroyInfraredImage(h);
    }
}

TEST(MeasurementUpdate, SecondaryTemperatureStoresItsValues)
{
    const ImageHandle h = CreateInfraredImage(2, "TEST");
    // The secondary export has to store its arguments with the same scales as the advanced ones:
    // 0.9 becomes 90, 2.0 becomes 20, humidity stays 50 and 20.0 becomes 200. The measured 30.0 is
    // an input to the conversion and is not among the stored values.
    EXPECT_EQ(GetSecondaryTemperature(h, 30.0f, 0.9f, 2.0f, 50, 20.0f), 31.0f);
    ImageMeasureParam m{};
    GetImageMeasureParam(h, &m);
    EXPECT_EQ(std::vector<int>({m.emissivity, m.distance, m.humidity, m.reflectedTemperature}),
              std::vector<int>({90, 20, 50, 200}));
    DestroyInfraredImage(h);
}

TEST(Setters, ReapplyOnlyWhereTheyChangeMeasurement)
{
    const ImageHandle h = CreateInfraredImage(2, "TEST");
    // The setters take different struct types, so each row wraps its call in a lambda without
    // captures. Such a lambda converts to the plain function pointer in set, which lets one loop
    // drive them all.
    struct Row
    {
        const char* name;
        int (*set)(ImageHandle);
        // True where the setter must send the measurement information to the thermometry library
        // again. A new setter needs a row here with a deliberate choice: a missing update leaves
        // temperatures computed from old values, and a needless one repeats work.
        bool reapply;
    };
    const Row rows[] = {
        {"attribute", [](ImageHandle x) { ImageAttributeParam g{}; return SetImageAttributeParam(x, &g); }, false},
        {"palette", [](ImageHandle x) { ImagePaletteParam g{}; return SetImagePaletteParam(x, &g); }, false},
        {"mapping", [](ImageHandle x) { ImageMappingParam g{}; return SetImageMappingParam(x, &g); }, true},
        {"fusion", [](ImageHandle x) { ImageFusionParam g{}; return SetImageFusionParam(x, &g); }, false},
        {"iso", [](ImageHandle x) { ImageISOParam g{}; return SetImageISOParam(x, &g); }, true},
        {"gps", [](ImageHandle x) { ImageGPSParam g{}; return SetImageGPSParam(x, &g); }, false},
        {"measure", [](ImageHandle x) { ImageMeasureParam g{}; return SetImageMeasureParam(x, &g); }, true},
        {"extra", [](ImageHandle x) { ImageExtraParam g{}; return SetImageExtraParam(x, &g); }, true},
        {"second", [](ImageHandle x) { ImageSecondParam g{}; return SetImageSecondParam(x, &g); }, true},
        {"data", [](ImageHandle x) { ImageMeasureData g{}; return SetImageMeasureData(x, &g); }, true},
        {"note", [](ImageHandle x) { ImageNoteParam g{}; return SetImageNoteParam(x, &g); }, false},
        {"visible", [](ImageHandle x) { ImageVisibleParam g{}; return SetImageVisibleParam(x, &g); }, false},
        {"scene", [](ImageHandle x) { TcoreSceneData g{}; return SetImageTcoreSceneData(x, &g); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one image, so the count is read again before each setter and the rows
        // stay independent of each other. The groups passed are zeroed, so the update depends on
        // which setter ran and not on a particular value in the group.
        const int before = thermometryCalls().infos;
        EXPECT_EQ(row.set(h), 0);
        EXPECT_EQ(thermometryCalls().infos, before + (row.reapply ? 1 : 0));
    }
    DestroyInfraredImage(h);
}

TEST(Setters, BuffersAndArraysFollowTheCopyRules)
{
    const ImageHandle h = CreateInfraredImage(2, "TEST");
    unsigned char audio[] = {1, 2, 3};
    unsigned char text[] = {'h', 'i'};
    ImageNoteParam note{};
    // A buffer is given as its length followed by its pointer. Both notes are set in this first
    // call so that the second, which carries only a text, can show what happens to a note left
    // empty.
    note.audioNote = {3, audio};
    note.textNote = {2, text};
    ASSERT_EQ(SetImageNoteParam(h, &note), 0);
    audio[0] = 9; // the image holds its own copy
    ImageNoteParam onlyText{};
    unsigned char other[] = {'o', 'k', '!'};
    onlyText.textNote = {3, other};
    // The audio note of this block has length 0 and a null pointer. That means "leave it alone"
    // and not "clear it": the audio from the first call must still be there, while the text is
    // replaced.
    ASSERT_EQ(SetImageNoteParam(h, &onlyText), 0);
    int length = 0;
    unsigned char* a1 = GetImageAudioNote(h, &length);
    ASSERT_NE(a1, nullptr);
    // Two rules meet in this line. The bytes are 1, 2, 3 although the caller's array now begins
    // with 9, and they are still there although the second call brought no audio.
    EXPECT_EQ(std::vector<unsigned char>(a1, a1 + length), std::vector<unsigned char>({1, 2, 3}));
    EXPECT_EQ(GetImageAudioNote(h, &length), a1) << "the audio note is the image's own buffer";
    unsigned char* t1 = GetImageTextNote(h, &length);
    unsigned char* t2 = GetImageTextNote(h, &length);
    ASSERT_TRUE(t1 && t2);
    EXPECT_NE(t1, t2) << "the text note is a new copy on every call";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(t1), size_t(length)), "ok!");
    // Each text copy belongs to the caller and goes back through the library's own free function.
    // The audio pointer must not be passed here, because the image still owns that buffer and
    // releases it when it is destroyed.
    FreeImageAnalysisBuffer(t1);
    FreeImageAnalysisBuffer(t2);
    EXPECT_EQ(SetImageTextNote(h, text, 0), -1);
    EXPECT_EQ(SetImageTextNote(h, nullptr, 2), -1);
    // The text is read again after the two refused calls. A length of 0 and a null pointer both
    // return -1, and "ok!" must survive, so the arguments have to be checked before the old note
    // is released.
    t1 = GetImageTextNote(h, &length);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(t1), size_t(length)), "ok!");
    FreeImageAnalysisBuffer(t1);

    ImagePoint points[] = {{1, 2}, {3, 4}};
    ImageAnalyser items[2] = {};
    std::strcpy(items[0].name, "P1");
    items[0].pointCount = 2;
    items[0].points = points;
    std::strcpy(items[1].name, "empty");
    items[1].pointCount = 0;
    items[1].points = points; // a count of 0 stores no points
    ASSERT_EQ(SetImageAnalyserArray(h, items, 2), 0);
    EXPECT_EQ(SetImageAnalyserArray(h, items, 0), -1) << "no export empties an array";
    int count = 0;
    ImageAnalyser* copy = GetImageAnalyserArray(h, &count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(copy[0].name, "P1");
    // The points have to be copied along with the items. Equal addresses would mean that the image
    // refers to the caller's array, which may be gone long before the image is.
    ASSERT_NE(copy[0].points, points);
    EXPECT_EQ(copy[0].points[1].y, 4);
    EXPECT_EQ(copy[1].points, nullptr);
    // The points are released before the array, because the array holds the only pointers to them.
    // The second item has a null pointer here, and the free function has to accept it.
    for (int i = 0; i < count; ++i)
        FreeImageAnalysisBuffer(copy[i].points);
    FreeImageAnalysisBuffer(copy);

    // The two points are used again as a doodle's own list. The image copied them for the
    // analysers, so neither group depends on the other and both can be released independently.
    ImageDoodle doodles[1] = {{{7, 8}, 2, points}};
    EXPECT_EQ(SetImageDoodleArray(h, doodles, 1), 0);
    EXPECT_EQ(SetImageDoodleArray(h, nullptr, 1), -1);
    ImageVLMark marks[1] = {{3, 3, audio}};
    EXPECT_EQ(SetImageVLMarkArray(h, marks, 1), 0);
    DestroyInfraredImage(h); // the sanitizer build finds anything left or freed twice
}

TEST(Setters, WholeParameterBlockKeepsSecondaryGroupAndScene)
{
    const ImageHandle h = CreateInfraredImage(2, "TEST");
    // The secondary group is set before the update count is read below, because this setter sends
    // an update of its own, which would otherwise be counted against the whole block.
    ImageSecondParam second{1, 90, 20, 50, 200};
    SetImageSecondParam(h, &second);
    InfraredImageParam block{};
    block.attribute.width = 4;
    block.measure.emissivity = 77;
    unsigned short y16[] = {1, 2, 3};
    block.measureData.y16 = {3, y16};
    const int before = thermometryCalls().infos;
    ASSERT_EQ(SetInfraredImageParam(h, &block), 0);
    // Unlike SetImageMeasureParam, which updates the thermometry library even for a zeroed group,
    // setting the whole block sends nothing, although it carries a measurement group with
    // emissivity 77.
    EXPECT_EQ(thermometryCalls().infos, before);
    int count = 0;
    const unsigned short* frame = GetImageY16Data(h, &count);
    // The count comes from the buffer's own length of 3. The block's width of 4 and height of 0
    // play no part in it.
    ASSERT_EQ(count, 3);
    EXPECT_NE(frame, y16);
    EXPECT_EQ(frame[2], 3);
    ImageMeasureParam m{};
    GetImageMeasureParam(h, &m);
    EXPECT_EQ(m.emissivity, 77);
    DestroyInfraredImage(h);
}

// Pairs a kind and an autoRange value with the thermometry mapping function that must be called
// and the range flag it must receive.
struct GrayCase
{
    int kind;
    int autoRange;
    const char* mapping;
    // True for each autoRange value other than 1. The rows with 2 matter because a plain "not
    // zero" test would pass the rows with 0 and 1 when inverted, but would treat 2 as a fixed
    // range.
    bool automatic;
};

// One meaning of autoRange for every kind: 1 keeps the caller's range.
const GrayCase kGrayCases[] = {
    {1, 1, "ImageMapping", false},   {1, 0, "ImageMapping", true},   {1, 2, "ImageMapping", true},
    {4, 1, "ImageMapping", false},   {4, 0, "ImageMapping", true},   {3, 1, "ImageMappingEx", false},
    {3, 0, "ImageMappingEx", true},  {3, 2, "ImageMappingEx", true}, {2, 1, "ImageMappingByTemp", false},
    {2, 0, "ImageMappingByTemp", true},
};

TEST(GrayData, MapsByKindWithOneMeaningOfAutoRange)
{
    for (const GrayCase& c : kGrayCases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.autoRange);
        const ImageHandle h = CreateInfraredImage(c.kind, "TEST");
        ImageAttributeParam a{};
        // The setter takes the whole group, so the current one is read first and only the size is
        // changed. Starting from a zeroed struct would also overwrite the default date.
        GetImageAttributeParam(h, &a);
        a.width = 2;
        a.height = 1;
        SetImageAttributeParam(h, &a);
        ImageExtraParam e{};
        e.contrast = 7;
        e.brightness = 9;
        SetImageExtraParam(h, &e);
        // Two bytes match the 2 x 1 size set above. A larger size there needs a larger buffer
        // here, since the image size decides how much is written.
        unsigned char out[2];
        float high = 40, low = 10;
        // Kind 2 maps from the temperature matrix and not from the raw frame, so it fails until
        // one is stored. The two temperatures then match the two pixels. The other kinds must
        // succeed without any measurement data.
        if (c.kind == 2) {
            EXPECT_EQ(GetImageGrayData(h, out, &high, &low, c.autoRange), -1) << "no temperature block";
            float temps[] = {20, 30};
            ImageMeasureData d{};
            d.temperatures = {2, temps};
            SetImageMeasureData(h, &d);
        }
        EXPECT_EQ(GetImageGrayData(h, out, &high, &low, c.autoRange), 0);
        EXPECT_EQ(thermometryCalls().lastMapping, c.mapping);
        EXPECT_EQ(thermometryCalls().lastAutoRange, c.automatic);
        // Only the ImageMappingEx call of kind 3 is checked for contrast and brightness. Two
        // different numbers, 7 and 9, reveal arguments that were swapped.
        if (c.kind == 3) {
            EXPECT_EQ(thermometryCalls().lastContrast, 7);
            EXPECT_EQ(thermometryCalls().lastBrightness, 9);
        }
        DestroyInfraredImage(h);
    }
}

} // namespace
