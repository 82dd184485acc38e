// The image and video parameter records as the measure object reads them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "measure_records.h"
#include "param_records.h"

using thermometry::MeasureTempParam;
using thermometry::ParaConfig;

namespace {

// A record whose int32 at byte offset o holds o + shift, so every word tells where it came from.
std::vector<uint8_t> taggedRecord(size_t size, int32_t shift) {
  std::vector<uint8_t> r(size, 0);
  // The bound o + 4 <= size keeps the four-byte copy inside the record when size is not a multiple
  // of 4; leftover bytes stay 0.
  for (size_t o = 0; o + 4 <= size; o += 4) {
    const int32_t v = static_cast<int32_t>(o) + shift;
    std::memcpy(&r[o], &v, 4);
  }
  return r;
}

void putI32(std::vector<uint8_t>& r, int offset, int32_t v) { std::memcpy(&r[offset], &v, 4); }
void putF32(std::vector<uint8_t>& r, int offset, float v) { std::memcpy(&r[offset], &v, 4); }

// Left out of the image/video comparison: word 179, for example, is a fixed 8 in the image block
// but is read from offset 352 of the video record.
const std::set<int> kConstantWords = {155, 156, 157, 162, 179, 166, 167, 168, 169, 170, 171, 172, 173, 180, 181, 182};

TEST(ParamRecords, ImageBlockWordsComeFromTheirOffsets) {
  const auto r = taggedRecord(1628, 0);
  // With shift 0 each tag equals its own byte offset, so an expected value such as 536 names the
  // field the word was read from.
  const MeasureParamBlock b = blockFromImageParam(r.data());
  // Spot checks of named fields.
  EXPECT_EQ(b.w[kWordEmissivity], 536);
  EXPECT_EQ(b.w[kWordDistance], 548);
  EXPECT_EQ(b.w[kWordReflectTemp], 560);
  EXPECT_EQ(b.w[kWordEmissivityMode], 544);
  EXPECT_EQ(b.w[48], 1172);
  EXPECT_EQ(b.w[125], 1172 + 4 * 77);
  // Constants and words the image record does not set.
  EXPECT_EQ(b.w[155], 2300);
  EXPECT_EQ(b.w[157], 2300);
  EXPECT_EQ(b.w[162], 100);
  EXPECT_EQ(b.w[179], 8);
  // Only offset 0 carries the tag 0, so a zero here means that no other field was copied into the
  // word.
  for (int w : {3, 29, 36, 37, 44, 127, 128, 129, 138, 151, 163, 164, 166, 173, 174, 175, 180, 182}) {
    EXPECT_EQ(b.w[w], 0) << "word " << w;
  }
}

TEST(ParamRecords, VideoFieldsStand76BytesEarlierThanImageFields) {
  // Every word both records carry (width and height aside) comes from the same field.
  const auto image = taggedRecord(1628, 0);
  // The shift cancels the 76-byte displacement: a field at image offset 536 stands at video offset
  // 460, where the tag is 460 + 76 = 536.
  const auto video = taggedRecord(1628, 76);
  const MeasureParamBlock bi = blockFromImageParam(image.data());
  const MeasureParamBlock bv = blockFromVideoParam(video.data());
  int shared = 0;
  for (int w = 2; w < MeasureParamBlock::kWords; ++w) {
    if (bi.w[w] == 0 || kConstantWords.count(w)) continue;
    EXPECT_EQ(bv.w[w], bi.w[w]) << "word " << w;
    ++shared;
  }
  // Keeps the loop from passing merely because nearly every word was skipped.
  EXPECT_GT(shared, 40);
  // Words 0 and 1 come from video offsets 0 and 4, which the shift turns into 76 and 80.
  EXPECT_EQ(bv.w[0], 76);
  EXPECT_EQ(bv.w[1], 80);
}

TEST(ParamRecords, VideoOnlyWordsFlagsAndTruncatedFloats) {
  auto r = taggedRecord(1628, 0);
  putI32(r, 624, 0);
  putI32(r, 628, 5);
  putI32(r, 700, -1);
  putI32(r, 660, 0);
  putI32(r, 680, 2);
  putF32(r, 752, -7.9f);
  putF32(r, 756, 12.99f);
  const MeasureParamBlock b = blockFromVideoParam(r.data());
  // Bytes 508 to 510 lie in word 127 and bytes 652 to 654 in word 163; the flags come out as 0 or
  // 1 although 5, -1 and 2 were put in.
  EXPECT_EQ(b.bytes()[508], 0);
  EXPECT_EQ(b.bytes()[509], 1);
  EXPECT_EQ(b.bytes()[510], 0);
  EXPECT_EQ(b.bytes()[652], 1);
  EXPECT_EQ(b.bytes()[653], 0);
  EXPECT_EQ(b.bytes()[654], 1);
  // Conversion truncates toward zero: -7.9 gives -7, where rounding down would give -8.
  EXPECT_EQ(b.w[164], -7);
  EXPECT_EQ(b.w[165], 12);
  EXPECT_EQ(b.w[138], 928);
  EXPECT_EQ(b.w[151], 980);
  EXPECT_EQ(b.w[166], 1408);
  EXPECT_EQ(b.w[173], 1436);
  EXPECT_EQ(b.w[175], 0);
  EXPECT_EQ(b.w[37], 0);
  EXPECT_EQ(b.w[179], 352);
  EXPECT_EQ(b.w[182], 640);
}

TEST(ParamRecords, ImageAuxiliaryRecords) {
  auto r = taggedRecord(1628, 0);
  putI32(r, 572, 95);
  putI32(r, 564, 253);
  // Only the low byte of the tag changes on a little-endian machine: 884 is 0x374, so the whole
  // int32 would read 0x30C = 780, not 12.
  r[884] = 12;  // more breakpoints than the record holds: ten are copied
  putF32(r, 824, 1.5f);
  putF32(r, 836, 10.0f);
  putI32(r, 536, 97);
  putI32(r, 596, -200);
  putI32(r, 720, 355);
  putF32(r, 804, 31.25f);
  r[1168] = 7;
  r[948] = 3;

  const AuxRecord a = auxRecordFromImageParam(r.data());
  EXPECT_EQ(a.i0, 568);
  EXPECT_FLOAT_EQ(a.f4, 0.95f);
  EXPECT_FLOAT_EQ(a.f8, 25.3f);
  EXPECT_EQ(a.rangeFlag, 688);
  EXPECT_EQ(a.dist[0], 1076);
  EXPECT_EQ(a.dist[5], 1096);

  const ParaConfig p = paraConfigFromImageParam(r.data());
  EXPECT_EQ(p.focusLength, 12);
  // The entry holds the bit pattern of an integer tag, so its bytes are copied back to an int32
  // before comparing.
  int32_t lastBreakpoint;
  std::memcpy(&lastBreakpoint, &p.focusArray[9], 4);
  EXPECT_EQ(lastBreakpoint, 888 + 36);
  EXPECT_EQ(p.distanceLength, 2);
  EXPECT_FLOAT_EQ(p.distanceArray[0], 1.5f);
  EXPECT_FLOAT_EQ(p.distanceArray[1], 10.0f);
  EXPECT_FLOAT_EQ(p.fEmissivity, 0.97f);
  EXPECT_FLOAT_EQ(p.fMinTemp, -20.0f);

  const MeasureTempParam m = measureTempParamFromImageParam(r.data());
  EXPECT_EQ(m.ucMtVersion, 7);
  EXPECT_EQ(m.bLensCorrection, 756);
  EXPECT_EQ(m.bShutterCorrection, 736);
  EXPECT_EQ(m.bDistanceCompensate, 776);
  EXPECT_EQ(m.nucshutter_status, 792);
  EXPECT_FLOAT_EQ(m.fOrinalShutterTemp, 31.25f);
  // Stored in tenths, 355 becomes 35.5, while the float at offset 804 is taken over unscaled.
  EXPECT_FLOAT_EQ(m.fLastShutterTemp, 35.5f);
  EXPECT_EQ(m.ucFocusGear, 3);
}

}  // namespace
