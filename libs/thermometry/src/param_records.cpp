/*
 * Copies fields from the caller's packed records into the measure object's own records, using
 * tables and runs of fixed byte offsets. applyImageParam and applyVideoParam are the entry points:
 * they check the array fields, build the records, hand them and the arrays to the object, and
 * finally let it derive its working values. The builder functions only read the record and return
 * a filled value, so the object is touched by the two entry points alone.
 */
#include "param_records.h"

#include <QivraThermometry.h>

#include <cstring>

#include "base_measure.h"

using thermometry::MeasureTempParam;
using thermometry::ParaConfig;

namespace {

// Copies bytes instead of casting the pointer, because a field of a packed record need not be
// aligned for its type. The value is taken in the machine's own byte order.
int32_t readI32(const uint8_t* r, int offset) {
  int32_t v;
  std::memcpy(&v, r + offset, sizeof v);
  return v;
}

float readF32(const uint8_t* r, int offset) {
  float v;
  std::memcpy(&v, r + offset, sizeof v);
  return v;
}

// Reads as many bytes as a pointer has in this build. With eight-byte pointers the video field at
// offset 540 isn't on an eight-byte boundary, so a direct load would be misaligned.
const void* readPtr(const uint8_t* r, int offset) {
  const void* p;
  std::memcpy(&p, r + offset, sizeof p);
  return p;
}

// Integer field divided in double and rounded to float.
float scaled(const uint8_t* r, int offset, double divisor) {
  return static_cast<float>(readI32(r, offset) / divisor);
}

// One copy rule: {2, 536} puts the integer at record byte 536 into block word 2.
struct WordSource {
  int word;
  int offset;
};

// Block words copied from the image record.
const WordSource kImageWords[] = {
    {0, 0},       {1, 4},       {2, 536},     {4, 556},     {5, 548},     {6, 560},     {7, 692},
    {8, 696},     {9, 576},     {10, 708},    {11, 732},    {12, 752},    {13, 976},    {14, 1076},
    {15, 1080},   {16, 1084},   {17, 1088},   {18, 1092},   {19, 1096},   {20, 984},    {21, 992},
    {22, 996},    {23, 1068},   {24, 760},    {25, 764},    {26, 768},    {27, 688},    {28, 956},
    {33, 1128},   {34, 988},    {35, 1064},   {45, 720},    {46, 744},    {47, 748},    {126, 580},
    {130, 544},   {131, 1100},  {132, 1104},  {133, 1108},  {134, 712},   {135, 1000},  {136, 568},
    {137, 572},
};

// Block words copied from the video record.
const WordSource kVideoWords[] = {
    {0, 0},      {1, 4},      {2, 460},    {3, 464},    {4, 480},    {5, 472},    {6, 484},    {7, 616},
    {8, 620},    {9, 500},    {10, 632},   {11, 656},   {12, 676},   {13, 900},   {14, 1000},  {15, 1004},
    {16, 1008},  {17, 1012},  {18, 1016},  {19, 1020},  {20, 908},   {21, 916},   {22, 920},   {23, 992},
    {24, 684},   {25, 688},   {26, 692},   {27, 612},   {28, 880},   {29, 1036},  {30, 1040},  {31, 1044},
    {32, 1048},  {33, 1052},  {34, 912},   {35, 988},   {36, 1056},  {38, 1064},  {39, 1068},  {40, 1072},
    {41, 1076},  {42, 1080},  {43, 1084},  {44, 1088},  {45, 644},   {46, 668},   {47, 672},   {126, 504},
    {128, 508},  {129, 512},  {130, 468},  {131, 1024}, {132, 1028}, {133, 1032}, {134, 636},  {135, 924},
    {136, 492},  {137, 496},  {152, 904},  {153, 984},  {154, 996},  {155, 696},  {156, 640},  {157, 644},
    {158, 648},  {159, 884},  {160, 652},  {161, 876},  {162, 888},  {174, 1440}, {176, 1444}, {177, 1448},
    {178, 1452}, {179, 352},  {180, 332},  {181, 1456}, {182, 640},
};

// Clears the block first, so words that a record doesn't supply are zero. The nonzero defaults
// survive for image records, whose table has no entry for them; the video table overwrites all
// five.
MeasureParamBlock blockWithDefaults() {
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  b.w[155] = b.w[156] = b.w[157] = 2300;
  b.w[162] = 100;
  b.w[179] = 8;
  return b;
}

bool arrayFieldValid(const uint8_t* r, RecordArrayField f) {
  const int32_t count = readI32(r, f.countOffset);
  // An empty array may have a null pointer, as the pointer is looked at only for a nonzero count.
  return count >= 0 && (count == 0 || readPtr(r, f.pointerOffset) != nullptr);
}

// Returns the caller's own pointer without copying; T must match the element type behind that
// field.
template <typename T>
const T* arrayData(const uint8_t* r, RecordArrayField f) {
  return static_cast<const T*>(readPtr(r, f.pointerOffset));
}

}  // namespace

MeasureParamBlock blockFromImageParam(const uint8_t* r) {
  MeasureParamBlock b = blockWithDefaults();
  for (const WordSource& s : kImageWords) b.w[s.word] = readI32(r, s.offset);
  // Fills words 48 to 125, the gap before table word 126. The last read starts at 1480 and ends at
  // byte 1484, exactly the minimum size of an image record.
  for (int i = 0; i < 78; ++i) b.w[48 + i] = readI32(r, 1172 + 4 * i);
  return b;
}

MeasureParamBlock blockFromVideoParam(const uint8_t* r) {
  MeasureParamBlock b = blockWithDefaults();
  for (const WordSource& s : kVideoWords) b.w[s.word] = readI32(r, s.offset);
  // This run ends at byte 1408, where the eight words for 166 to 173 begin; that run in turn ends
  // at 1440, the source of word 174.
  for (int i = 0; i < 78; ++i) b.w[48 + i] = readI32(r, 1096 + 4 * i);
  for (int i = 0; i < 14; ++i) b.w[138 + i] = readI32(r, 928 + 4 * i);
  for (int i = 0; i < 8; ++i) b.w[166 + i] = readI32(r, 1408 + 4 * i);
  // The conversion drops the fraction, so 12.7 is stored as 12. The float has to fit in an int32,
  // since C++ leaves other values undefined.
  b.w[164] = static_cast<int32_t>(readF32(r, 752));
  b.w[165] = static_cast<int32_t>(readF32(r, 756));
  uint8_t* bytes = b.bytes();
  // Any nonzero integer is stored as the byte 1. Counted from word 0, bytes 508 and 509 lie in
  // word 127 and bytes 652 to 654 in word 163, two words that the table and loops above don't
  // fill.
  bytes[508] = readI32(r, 624) != 0;
  bytes[509] = readI32(r, 628) != 0;
  bytes[652] = readI32(r, 700) != 0;
  bytes[653] = readI32(r, 660) != 0;
  bytes[654] = readI32(r, 680) != 0;
  return b;
}

AuxRecord auxRecordFromImageParam(const uint8_t* r) {
  AuxRecord a;
  a.i0 = readI32(r, 568);
  // The record holds scaled integers: 95 in hundredths becomes 0.95, and 250 in tenths becomes
  // 25.0.
  a.f4 = scaled(r, 572, 100.0);
  a.f8 = scaled(r, 564, 10.0);
  a.f12 = scaled(r, 580, 10.0);
  a.rangeFlag = readI32(r, 688);
  a.i20 = readI32(r, 1068);
  a.i24 = readI32(r, 992);
  // These are the same six integers that blockFromImageParam puts into words 14 to 19.
  for (int i = 0; i < 6; ++i) a.dist[i] = readI32(r, 1076 + 4 * i);
  return a;
}

MeasureTempParam measureTempParamFromImageParam(const uint8_t* r) {
  MeasureTempParam m;
  std::memset(&m, 0, sizeof m);
  // Fields are filled partly by name and partly through this byte view, so the literal offsets
  // below must follow any change in the layout of MeasureTempParam.
  auto* out = reinterpret_cast<uint8_t*>(&m);
  out[0] = r[1168];
  m.bLensCorrection = readI32(r, 756);
  m.bShutterCorrection = readI32(r, 736);
  std::memcpy(out + 12, r + 776, 20);  // five int32 at +12..+28
  std::memcpy(out + 32, r + 796, 2);
  std::memcpy(out + 34, r + 798, 2);
  m.fOrinalShutterTemp = readF32(r, 804);
  // The sources are scattered and out of order, but the results go into seven consecutive floats
  // at bytes 40 to 67, right up to the block copied to 68. The order of this list therefore
  // matters.
  const int tenths[7] = {720, 708, 716, 744, 740, 748, 772};
  for (int i = 0; i < 7; ++i) {
    const float v = scaled(r, tenths[i], 10.0);
    std::memcpy(out + 40 + 4 * i, &v, sizeof v);
  }
  std::memcpy(out + 68, r + 808, 16);
  m.fFarKf = readF32(r, 828);
  m.fFarB = readF32(r, 832);
  std::memcpy(out + 92, r + 840, 16);
  m.fLastFocusTemp = readF32(r, 800);
  m.ucFocusGear = r[948];
  std::memcpy(out + 116, r + 856, 16);
  m.fCoefB2 = readF32(r, 872);
  m.fCoefC1 = readF32(r, 876);
  m.fCoefC2 = readF32(r, 880);
  return m;
}

ParaConfig paraConfigFromImageParam(const uint8_t* r) {
  ParaConfig p;
  std::memset(&p, 0, sizeof p);
  auto* out = reinterpret_cast<uint8_t*>(&p);
  p.focusLength = r[884];
  // At most ten breakpoints are copied: 4 + 40 = 44, so an eleventh would run into the word
  // written at 44. focusLength itself keeps the stored value, so 12 stays 12 with ten entries
  // copied.
  const int n = p.focusLength < 10 ? p.focusLength : 10;
  std::memcpy(out + 4, r + 888, 4 * static_cast<size_t>(n));  // breakpoints as stored words
  const int32_t two = 2;
  std::memcpy(out + 44, &two, sizeof two);
  p.distanceArray[0] = readF32(r, 824);
  p.distanceArray[1] = readF32(r, 836);
  p.fEmissivity = scaled(r, 536, 100.0);
  p.fTransmittance = scaled(r, 964, 100.0);
  p.fReflectivity = scaled(r, 560, 10.0);
  p.fMinTemp = scaled(r, 596, 10.0);
  p.fMaxTemp = scaled(r, 592, 10.0);
  return p;
}

bool applyImageParam(baseMeasure& m, const uint8_t* r) {
  using namespace image_param;
  // Checks every array before the first setter runs, so a bad field can't leave the object half
  // updated.
  for (RecordArrayField f : {kCurve, kY16Frame, kParamLine, kCalibration}) {
    if (!arrayFieldValid(r, f)) return false;
  }
  m.setParamBlock(blockFromImageParam(r));
  m.setAuxRecord(auxRecordFromImageParam(r));
  m.setMeasureTempParam(measureTempParamFromImageParam(r));
  m.setParaConfig(paraConfigFromImageParam(r));
  m.setRangeFlag(readI32(r, kRangeFlag));
  m.setCurve(arrayData<int16_t>(r, kCurve), readI32(r, kCurve.countOffset));
  m.setY16Frame(arrayData<int16_t>(r, kY16Frame), readI32(r, kY16Frame.countOffset));
  m.setParamLine(arrayData<int16_t>(r, kParamLine), readI32(r, kParamLine.countOffset));
  m.setCalibrationData(arrayData<uint8_t>(r, kCalibration), readI32(r, kCalibration.countOffset));
  // Must come last, because implementations derive their values from the block and curve stored
  // above.
  m.applyParameters();
  return true;
}

// Unlike the image path, this one sets no auxiliary record, temperature parameters, configuration
// or range flag on the object.
bool applyVideoParam(baseMeasure& m, const uint8_t* r) {
  using namespace video_param;
  for (RecordArrayField f : {kCurve, kY16Frame, kParamLine, kCalibration, kSecondCalibration, kThirdCalibration}) {
    if (!arrayFieldValid(r, f)) return false;
  }
  m.setParamBlock(blockFromVideoParam(r));
  m.setCurve(arrayData<int16_t>(r, kCurve), readI32(r, kCurve.countOffset));
  m.setY16Frame(arrayData<int16_t>(r, kY16Frame), readI32(r, kY16Frame.countOffset));
  m.setParamLine(arrayData<int16_t>(r, kParamLine), readI32(r, kParamLine.countOffset));
  m.setCalibrationData(arrayData<uint8_t>(r, kCalibration), readI32(r, kCalibration.countOffset));
  TcoreSceneData scene;
  // Copied bytewise for the same alignment reason as the single fields; from offset 1492 a record
  // of minimum size has 36 bytes left.
  std::memcpy(&scene, r + kTcoreScene, sizeof scene);
  m.setTcoreScene(scene);
  m.setSecondCalibrationData(arrayData<uint8_t>(r, kSecondCalibration), readI32(r, kSecondCalibration.countOffset));
  m.setThirdCalibrationData(arrayData<uint8_t>(r, kThirdCalibration), readI32(r, kThirdCalibration.countOffset));
  // As in the image path, runs after all the setters.
  m.applyParameters();
  return true;
}
