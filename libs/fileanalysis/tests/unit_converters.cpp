// The converter build of the file library: its model factory, FTA412Measure, the NVX lookup of
// an empty curve, the mapping choice and the detail-path settings.
#include "file_measure_factory.h"
#include "fta412_measure.h"
#include "y8_mapping.h"

#include "base_measure.h"
#include "curve_converters.h"
#include "kandu_measure.h"
#include "kandu_vk58a_measure.h"
#include "mozel_nvx_measure.h"
#include "owa396g_measure.h"
#include "vxdqe_measure.h"
#include "y16_enhancer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <typeinfo>

using namespace qfa;

namespace {

// Builds a parameter block from common defaults, with words not named here left at 0. The listed
// pairs are written after the defaults, so a test can override one of them, and a repeated index
// keeps its last value. Each index must lie inside w.
MeasureParamBlock blockWith(std::initializer_list<std::pair<int, int32_t>> words)
{
    MeasureParamBlock b{};
    b.w[2] = 95;
    b.w[4] = 50;
    b.w[5] = 20;
    b.w[6] = 250;
    b.w[10] = -201;
    b.w[13] = 10;
    for (auto [n, v] : words)
        b.w[n] = v;
    return b;
}

std::vector<int16_t> tenthsCurve()
{
    // Entry i holds -200 + i, so the curve rises by 1 from -200 to 1799. Read as tenths that is
    // -20.0 to 179.9, and strictly rising values leave no ambiguity when a temperature is looked
    // up backwards.
    std::vector<int16_t> c(2000);
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = int16_t(-200 + int(i));
    return c;
}

// Hands over the block, then the curve, and calls applyParameters last, so both inputs are in
// place when it runs. The tests that need loaded data go through here, which gives the objects
// they compare the same order of calls.
void feed(baseMeasure& m, const MeasureParamBlock& block, const std::vector<int16_t>& curve)
{
    m.setParamBlock(block);
    // An empty vector may return a non-null data() pointer, so the null is passed explicitly. The
    // empty-curve test thus gets a null pointer with size 0 on each platform.
    m.setCurve(curve.empty() ? nullptr : curve.data(), int32_t(curve.size()));
    m.applyParameters();
}

} // namespace

TEST(FileFactory, ModelListAndTraceTexts)
{
    const struct {
        const char* model;
        const std::type_info& type;
        const char* trace;
    } cases[] = {
        {"VX652P", typeid(VX652Measure), "VX652P--VX652"},
        {"VX652T", typeid(VX412Measure), "VX652T--VX412"},
        {"VX652", typeid(VX652Measure), "VX652"},
        {"VX652NH", typeid(VX412Measure), "VX818P--VX412"},
        {"WN206A", typeid(WN412MMeasure), "WN396A--WN412M"},
        {"WN413", typeid(WN412Measure), "WN413--WN412"},
        {"DQE", typeid(VXDQEMeasure), "DQE"},
        {"DQE5", typeid(VXDQE5Measure), "DQE5"},
        {"DQE652H", typeid(VX412MeasureH), "DQE652-VX412"},
        {"UBRO396C", typeid(vk58b::VX429CMeasure), "UBRO396-VX429B"},
        {"UBRO396BH", typeid(VX429BHMeasure), "UBRO396-VX429B"},
        {"UBRO652", typeid(VX429BMeasure), "UBRO652-VX429"},
        {"KANDU429", typeid(vk63a::Kandu431Measure), "KANDU429"},
        {"KANDUVK58A", typeid(vk58a::KanduVK58AMeasure), "KANDUVK58A"},
        {"UAV", typeid(WN412MMeasure), "JO172V-WN412M"},
        {"MOZEL", typeid(MozelMeasure), "MOZEL"},
        {"VX652AS", typeid(NVX652Measure), "NewVX 640*480"},
        {"KAE818-Z", typeid(NVX412Measure), "NewVX 384*288"},
        {"WN652NH", typeid(WN652NHMeasure), "WN652NH"},
        {"OWa268G", typeid(OWa396GMeasure), "OWa396G"},
        {"FTA412", typeid(FTA412Measure), "FTA412"},
        {"FTA412-D", typeid(FTA412Measure), "FTA412"},
        // Models of the tcore classes, and names that match no entry.
        {"KAN627", typeid(VX652Measure), "UnknownDevice"},
        {"KAY423", typeid(VX652Measure), "UnknownDevice"},
        {"vx652", typeid(VX652Measure), "UnknownDevice"},
        {"VX652 ", typeid(VX652Measure), "UnknownDevice"},
        {"", typeid(VX652Measure), "UnknownDevice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // The capture encloses just the factory call, so the text compared below is what creating
        // the object writes to stderr, and nothing from the assertions.
        testing::internal::CaptureStderr();
        std::unique_ptr<baseMeasure> m = createFileMeasure(c.model);
        const std::string trace = testing::internal::GetCapturedStderr();
        // This has to stop the test on null, because the next check dereferences m to read its
        // dynamic type.
        ASSERT_NE(m, nullptr);
        // typeid compares the exact dynamic type. A class derived from the expected one fails,
        // which is how VX412MeasureH and VX412Measure are told apart.
        EXPECT_EQ(typeid(*m), c.type);
        // The whole captured text must match, including the newline: "VX652P" has to give
        // "MeasureDevice:VX652P--VX652" and nothing more. An extra line on stderr would fail the
        // case.
        EXPECT_EQ(trace, std::string("MeasureDevice:") + c.trace + "\n");
    }
}

// The rows in which this library's table and the live library's differ, each as its own
// library names the model: "640*480-KAPZ" here, "640*480-KAEPZ" there; MOZEL only here;
// DQE818 in both.
TEST(FileFactory, RowsThatDifferFromTheLiveLibrary)
{
    const struct {
        const char* model;
        const std::type_info& type;
        const char* trace;
    } cases[] = {
        {"640*480-KAPZ", typeid(NVX652Measure), "NewVX 640*480"},
        {"640*480-KAEPZ", typeid(VX652Measure), "UnknownDevice"},
        {"MOZEL", typeid(MozelMeasure), "MOZEL"},
        {"DQE818", typeid(VX412Measure), "DQE818-VX412"},
        {"Hux87+", typeid(VX652Measure), "UnknownDevice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        testing::internal::CaptureStderr();
        std::unique_ptr<baseMeasure> m = createFileMeasure(c.model);
        // The text is dropped here, since the trace is checked through measureTraceText below. The
        // call is still needed: it ends the capture, and GoogleTest allows one stderr capture at a
        // time.
        testing::internal::GetCapturedStderr();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(typeid(*m), c.type);
        // Compares the characters and not the pointers. The expected text has no "MeasureDevice:"
        // prefix, unlike the captured stderr in the test above.
        EXPECT_STREQ(measureTraceText(c.model), c.trace);
    }
}

TEST(FileFactory, DqeModelsKeepTheConstructorsDistanceReference)
{
    for (const char* model : {"DQE652", "DQE652H"}) {
        std::unique_ptr<baseMeasure> m = createFileMeasure(model);
        // The cast also accepts classes derived from VX412Measure, so one check serves both
        // models, although the list above expects VX412MeasureH for "DQE652H". A null result means
        // that the factory chose an unrelated class.
        auto* vx = dynamic_cast<VX412Measure*>(m.get());
        ASSERT_NE(vx, nullptr);
        // No block or curve has been fed in, so the value seen is the one left by creation alone.
        EXPECT_EQ(vx->distanceReference(), -1) << model;
    }
}

TEST(FileFactory, NewVxLooksUpMinusOneWithoutCurve)
{
    const MeasureParamBlock block = blockWith({{35, 150}, {33, 1}, {134, 300}, {21, 40}, {23, 120}});
    const std::vector<int16_t> minusOne = {-10}; // every lookup gives -1.0
    for (const char* model : {"KAE412", "KAE627", "FTA412"}) {
        SCOPED_TRACE(model);
        // Two objects of the same model get the same block and differ only in their curve: none
        // against a single entry of -10. Any difference in their results therefore comes from the
        // handling of the empty curve.
        std::unique_ptr<baseMeasure> empty = createFileMeasure(model);
        std::unique_ptr<baseMeasure> one = createFileMeasure(model);
        feed(*empty, block, {});
        feed(*one, block, minusOne);
        // The lookup must give exactly -1.0, and not the -1000.0 that a directly built
        // NVX412Measure returns at the end of this test.
        EXPECT_EQ(empty->y16ToCurveTemp(1234, 0.95f, 2.0f, 50, -1000.0f), -1.0f);
        // The expected value comes from the second object instead of a written number, so the test
        // holds whatever corrections y16ToTemp adds after the lookup.
        EXPECT_EQ(empty->y16ToTemp(1234, 0.95f, 2.0f, 50, -1000.0f),
                  one->y16ToTemp(1234, 0.95f, 2.0f, 50, -1000.0f));
        // The reverse direction has no curve to search and must give -32768, the lowest int16_t
        // value.
        EXPECT_EQ(empty->tempToY16(20.0f, 0.95f, 2.0f, 50, -1000.0f), -32768);
    }
    // The thermometry library's own objects keep refusing an empty curve.
    NVX412Measure plain;
    // This object is built directly, not by createFileMeasure. With the same block and a null
    // curve it gives -1000.0 from both calls, so the -1.0 seen above belongs to the objects made
    // by the factory.
    feed(plain, block, {});
    EXPECT_EQ(plain.y16ToTemp(1234, 0.95f, 2.0f, 50, -1000.0f), -1000.0f);
    EXPECT_EQ(plain.y16ToCurveTemp(1234, 0.95f, 2.0f, 50, -1000.0f), -1000.0f);
}

TEST(Fta412, LensCorrectionByMode)
{
    // c = word 134 / 10 = 25, A = word 23 / 10000, B = word 21 / 10000.
    const float c = 25.0f, A = 0.012f, B = 0.004f;
    // Each mode selects the reference subtracted from c. For mode 1, d = 25 - 3 = 22 and B * t + A
    // = 0.004 * 36.5 + 0.012 = 0.158, so 36.5 is corrected to 36.5 - 22 * 0.158 = 33.024. For
    // modes 3 and 4, d = -5 and the result rises to 37.29.
    const struct {
        int mode;
        float reference; // < 0: no correction
    } cases[] = {{1, 3.0f}, {2, 20.0f}, {3, 30.0f}, {4, 30.0f}, {0, -1.0f}, {5, -1.0f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.mode);
        FTA412Measure m;
        feed(m, blockWith({{33, k.mode}, {134, 250}, {23, 120}, {21, 40}}), tenthsCurve());
        const float t = 36.5f;
        if (k.reference < 0) {
            // Modes 0 and 5 must return the input bit for bit, hence the exact comparison and not
            // one with a tolerance.
            EXPECT_EQ(m.lensCorrect(t), t);
            EXPECT_EQ(m.lensUncorrect(t), t);
            continue;
        }
        const float d = c - k.reference;
        EXPECT_FLOAT_EQ(m.lensCorrect(t), t - d * (B * t + A));
        // This is the correction solved for its input. With the mode 1 numbers, (0.012 * 22 +
        // 33.024) / (1 - 0.004 * 22) = 33.288 / 0.912 = 36.5.
        EXPECT_FLOAT_EQ(m.lensUncorrect(t), (A * d + t) / (1 - B * d));
        // The round trip is checked with a wider tolerance than the single steps, because the
        // rounding of both directions adds up.
        EXPECT_NEAR(m.lensUncorrect(m.lensCorrect(t)), t, 1e-4f);
    }
    // Mode 2 with c = 20: the reference cancels, temperatures are those without lens mode.
    FTA412Measure cancelled, none;
    // Word 134 = 200 makes c = 20, the reference of mode 2, so d = 0 and both formulas return
    // their input.
    feed(cancelled, blockWith({{33, 2}, {134, 200}, {23, 120}, {21, 40}}), tenthsCurve());
    feed(none, blockWith({{33, 0}, {134, 200}, {23, 120}, {21, 40}}), tenthsCurve());
    for (int16_t y : {1000, 2500, 4000}) {
        EXPECT_EQ(cancelled.y16ToTemp(y, 0.95f, 2.0f, 50, -1000.0f), none.y16ToTemp(y, 0.95f, 2.0f, 50, -1000.0f));
        EXPECT_EQ(cancelled.tempToY16(30.0f, 0.95f, 2.0f, 50, -1000.0f),
                  none.tempToY16(30.0f, 0.95f, 2.0f, 50, -1000.0f));
    }
    // Otherwise the NVX412 conversions: equal to NVX412 whenever neither corrects the lens.
    NVX412Measure nvx;
    // Words 21 and 23 stay 0 in this block, so A and B are 0 in the formula above and mode 3 has
    // nothing to correct. The other object gets there through mode 0. Word 22 is the same in both,
    // so it cannot cause a difference.
    feed(nvx, blockWith({{33, 3}, {134, 250}, {22, 77}}), tenthsCurve());
    FTA412Measure fta;
    feed(fta, blockWith({{33, 0}, {134, 250}, {22, 77}}), tenthsCurve());
    EXPECT_EQ(fta.y16ToTemp(2500, 0.9f, 5.0f, 60, 20.0f), nvx.y16ToTemp(2500, 0.9f, 5.0f, 60, 20.0f));
    EXPECT_EQ(fta.tempToY16Reverse(40.0f, 0.9f, 5.0f, 60, 20.0f), nvx.tempToY16Reverse(40.0f, 0.9f, 5.0f, 60, 20.0f));
}

TEST(Mapping, ChoiceByDeviceTypeForFilesAndRecords)
{
    // Files and records share a mapping except for the first two models, which use FixedCut for
    // files and FractionalCut for records. Keeping both columns in one row shows a change that
    // reaches only one of the two functions.
    const struct {
        const char* model;
        MappingKind file, record;
    } cases[] = {
        {"VX652AS", MappingKind::FixedCut, MappingKind::FractionalCut},
        {"VX1056-D", MappingKind::FixedCut, MappingKind::FractionalCut},
        {"KAE616", MappingKind::FixedCut, MappingKind::FixedCut},
        {"OWa268G", MappingKind::FixedCut, MappingKind::FixedCut},
        {"VX429", MappingKind::FractionalCut, MappingKind::FractionalCut},
        {"FTA412", MappingKind::Wrapped, MappingKind::Wrapped},
        {"FTA412-D", MappingKind::Wrapped, MappingKind::Wrapped},
        {"WN652NH", MappingKind::Engine, MappingKind::Engine},
        {"T3", MappingKind::Engine, MappingKind::Engine},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileMappingKind(c.model), c.file) << c.model;
        EXPECT_EQ(recordMappingKind(c.model), c.record) << c.model;
    }
}

TEST(Mapping, DetailPathSettingsOfThisLibrary)
{
    Y16Enhancer c;
    // The checks below read what this call sets up, so a refusal ends the test at once.
    ASSERT_TRUE(configureDetailPath(c, 8, 6));
    // Tables: each entry trunc(value x 4096 + 0.01), not rounded.
    int32_t range[512], kernel[9], rounded[512];
    rangeWeightTable(range, 512, 15, 0.01);
    gaussianKernel(kernel, 3, 15, 0.01f);
    // Built without the fourth argument, as a contrast: the memcmp below proves that the 0.01
    // variant really gives other entries, so the equality check on range can tell the two apart.
    rangeWeightTable(rounded, 512, 15);
    EXPECT_EQ(std::memcmp(c.detailRangeTable, range, sizeof range), 0);
    EXPECT_EQ(std::memcmp(c.detailKernel, kernel, sizeof kernel), 0);
    EXPECT_NE(std::memcmp(range, rounded, sizeof range), 0);
    // The divisor is 2 * 15 * 15 = 450. The value is about 0.80074 * 4096 = 3279.8, which
    // truncates to 3279, while rounding would give 3280.
    EXPECT_EQ(range[10], int32_t(std::exp(-100.0 / 450.0) * 4096 + 0.01));

    EXPECT_EQ(c.detail.enabled, 1);
    EXPECT_EQ(c.detail.gain, 0);
    EXPECT_EQ(c.detail.blurDetail, 1);
    EXPECT_EQ(c.mapping.mode, 2);
    EXPECT_EQ(c.mapping.tailPerMille, 2);
    EXPECT_EQ(c.mapping.linearSpan, 255);
    EXPECT_EQ(c.mapping.linearCentre, 72);
    EXPECT_EQ(c.mapping.minRange, 128);
    EXPECT_EQ(c.mapping.clampToTails, 1);
    EXPECT_EQ(c.linearState.gainCap, 8);
    EXPECT_EQ(c.mapping.equalisedClip, 32);
    EXPECT_EQ(c.mapping.equalisedMaxSpan, 255);
    EXPECT_EQ(c.mapping.equalisedCentre, 72);
    EXPECT_EQ(c.columnStripe.enabled, 0);
    EXPECT_EQ(c.colourEnabled, 0);
    EXPECT_EQ(c.contrastEnabled, 1);
    EXPECT_EQ(c.contrast, 128);
    EXPECT_EQ(c.brightness, 128);
    // Blend weight: 1.0 through a range of 100 (80 and below, and 81..100 as mended), then
    // 0.8 + 0.2 x (300 - r) / 200, and 0.8 from 300.
    EXPECT_EQ(c.mapping.blendLinearUpTo, 80);
    EXPECT_EQ(c.mapping.blendMiddle, 1.0f);
    EXPECT_EQ(c.mapping.blendBase, 0.8f);
    // For a range of 200 the weight is 0.8 + 0.2 * 100 / 200 = 0.9. The slope gives 1.0 at 100 and
    // 0.8 at 300, so it meets both flat parts without a step.
    EXPECT_EQ(c.mapping.blendSlope, 0.2f);
    // A width of 0 must be refused. This comes last because c is not read again afterwards.
    EXPECT_FALSE(configureDetailPath(c, 0, 6));

    // Every run starts afresh: the same frame maps the same way.
    const int w = 8, h = 6;
    // The left half holds 1000 + y and the right half 1030 + y, so the frame spans 1000 to 1035
    // with one clear vertical edge.
    std::vector<int16_t> frame(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame[size_t(y * w + x)] = int16_t(1000 + (x >= 4 ? 30 : 0) + y);
    std::vector<uint8_t> out(frame.size()), again(frame.size());
    // Both runs read the same frame but write to separate buffers, so state carried over from the
    // first run would show up as a difference between them.
    mapDetailPath(frame.data(), w, h, out.data());
    mapDetailPath(frame.data(), w, h, again.data());
    EXPECT_EQ(out, again);
    // In the first row the input is 1000 on the left and 1030 on the right, and the mapping must
    // keep that order.
    EXPECT_LT(out[0], out[size_t(w - 1)]);
}
