// The automatic mappings (linear, equalised, blend) with and without colour on frames of
// scenes of known temperatures written in camera families' forms, and on frames at the ends
// of the Y16 scale: every output byte and statistic as the engine gave them before its
// histogram was made faster (digests of the frames it produced then).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "testdata/cameraform.h"
#include "testdata/degreescene.h"
#include "y16_enhancer.h"

namespace {

struct Frame {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<int16_t> y16;
};

Frame written(const std::string& name, const std::string& model, const DegreeScene::Scene& scene) {
  CameraForm::Frame form;
  const std::string why = CameraForm::encode(model, DegreeScene::render(scene), scene.width, scene.height, {}, form);
  EXPECT_EQ(why, "") << name;
  return {name, scene.width, scene.height, std::vector<int16_t>(form.y16.begin(), form.y16.end())};
}

std::vector<Frame> frames() {
  std::vector<Frame> out;
  DegreeScene::Scene wide;  // a furnace wall: about 10,000 Y16 values
  wide.width = 640;
  wide.height = 512;
  wide.low = -20.0;
  wide.high = 120.0;
  wide.hot = 400.0;
  out.push_back(written("wide hot spot", "VX412", wide));
  DegreeScene::Scene room;
  room.width = 384;
  room.height = 288;
  out.push_back(written("room", "KAE627", room));
  DegreeScene::Scene gradient;
  gradient.kind = "gradient";
  gradient.width = 64;
  gradient.height = 48;
  gradient.low = 10.0;
  gradient.high = 40.0;
  out.push_back(written("gradient", "WN412", gradient));
  // One value at every pixel: a count far over 16 bits.
  DegreeScene::Scene flat;
  flat.kind = "flat";
  flat.width = 640;
  flat.height = 512;
  flat.low = 25.0;
  out.push_back(written("flat", "VX652", flat));
  // Every Y16 value once, and the two ends of the scale, each a third of a large frame.
  Frame every{"every value", 256, 256, std::vector<int16_t>(65536)};
  for (int i = 0; i < 65536; ++i) every.y16[static_cast<size_t>(i)] = static_cast<int16_t>(i - 32768);
  out.push_back(every);
  Frame ends{"scale ends", 640, 480, std::vector<int16_t>(640 * 480)};
  for (size_t i = 0; i < ends.y16.size(); ++i) ends.y16[i] = i % 3 == 0 ? -32768 : (i % 3 == 1 ? 32767 : 0);
  out.push_back(ends);
  return out;
}

// FNV-1a over the bytes.
uint64_t digest(const uint8_t* p, size_t n, uint64_t h = 14695981039346656037ull) {
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

template <typename T>
uint64_t digestValue(uint64_t h, T v) {
  return digest(reinterpret_cast<const uint8_t*>(&v), sizeof v, h);
}

// The output frame, its size and channels, and the statistics of the mapping and of the
// 8-bit frame.
uint64_t run(const Frame& f, int mode, int centre, int format, int palette) {
  Y16Enhancer c;
  c.init(f.width, f.height, 1.0f);
  c.setColumnStripeEnabled(0);
  c.setMappingMode(mode);
  c.setMappingCentre(centre);
  c.setColourEnabled(format >= 0 ? 1 : 0);
  c.setColourFormat(format >= 0 ? format : 0);
  c.paletteIndex = palette;
  std::copy(f.y16.begin(), f.y16.end(), c.input.y16.begin());
  c.process();
  uint64_t h = digest(c.output.y8.data(), static_cast<size_t>(c.outputBytes));
  h = digestValue(h, c.outputBytes);
  h = digestValue(h, c.output.channels);
  for (int16_t v : {c.linearStats.outerHigh, c.linearStats.outerLow, c.linearStats.high, c.linearStats.low,
                    c.linearStats.mean, c.linearStats.range})
    h = digestValue(h, v);
  for (int32_t v : {c.linearState.gain, c.linearState.offset, c.linearState.lastRange}) h = digestValue(h, v);
  for (uint8_t v : {c.y8Stats.max, c.y8Stats.min, c.y8Stats.mean, c.y8Stats.range}) h = digestValue(h, v);
  return h;
}

struct Case {
  int mode;
  int centre;
  int format;  // -1: no colour, the 8-bit frame
  int palette;
};

const Case kCases[] = {
    {0, 20, -1, 0}, {1, 20, -1, 0}, {2, 20, -1, 0}, {2, 100, -1, 0},
    {0, 100, 0, 1}, {1, 100, 1, 2}, {2, 100, 2, 3}, {2, 100, 0, 6},
};

// Digests per frame (in the order of frames()) and case (in the order of kCases).
const uint64_t kDigests[6][8] = {
    {15103966541904199568u, 1664566837725935179u, 14202151431857411583u, 375898080203325230u, 9856765732044305712u, 8285859954706147153u, 4240569021828792410u, 17981396328698272420u},
    {13634905814350687742u, 7906598057410689194u, 9665872515740269446u, 4760146973143324669u, 5248018756630901388u, 13239322353721569712u, 10829708488119571873u, 457076913273949826u},
    {7956012966680128785u, 15498142802290807922u, 12572133184313986762u, 6071156221407649385u, 8307680981914362892u, 16420993630954883991u, 6282248007198089935u, 7278304854889133679u},
    {16308724577461130356u, 5716106425639477580u, 16308724577461130356u, 11590379177260503860u, 11546023808514236412u, 15190112727105535184u, 17164824257253187580u, 5206238495910043644u},
    {5251419626342741255u, 7494476428613431106u, 13073607366282538854u, 7138548342382302956u, 5975501728649784417u, 17190615841961852708u, 10437507934460260009u, 13261479543672914000u},
    {11742539560110480247u, 9075880949454004601u, 11022440491516219694u, 9329379394740953779u, 6610661649941202573u, 11947102087081081294u, 8113574124748503355u, 15978591651028166971u},
};

TEST(MappingScenes, OutputsAsBeforeBitForBit) {
  const std::vector<Frame> all = frames();
  ASSERT_EQ(all.size(), std::size(kDigests));
  for (size_t f = 0; f < all.size(); ++f) {
    for (size_t k = 0; k < std::size(kCases); ++k) {
      const Case& c = kCases[k];
      EXPECT_EQ(run(all[f], c.mode, c.centre, c.format, c.palette), kDigests[f][k])
          << all[f].name << ", mode " << c.mode << ", centre " << c.centre << ", format " << c.format;
    }
  }
}

// A context reused frame after frame gives what a fresh one gives, whatever frames came before
// (the counters of an earlier, wider or narrower frame must not leak into the next).
TEST(MappingScenes, ReusedContextAsAFreshOne) {
  const std::vector<Frame> all = frames();
  Y16Enhancer reused;
  for (int round = 0; round < 2; ++round) {
    for (const Frame& f : all) {
      for (int mode = 0; mode <= 2; ++mode) {
        Y16Enhancer fresh;
        for (Y16Enhancer* c : {&reused, &fresh}) {
          c->init(f.width, f.height, 1.0f);
          c->setColumnStripeEnabled(0);
          c->setMappingMode(mode);
          c->setColourFormat(2);
          std::copy(f.y16.begin(), f.y16.end(), c->input.y16.begin());
          c->process();
        }
        ASSERT_EQ(reused.outputBytes, fresh.outputBytes) << f.name;
        EXPECT_EQ(std::memcmp(reused.output.y8.data(), fresh.output.y8.data(), static_cast<size_t>(fresh.outputBytes)),
                  0)
            << f.name << ", mode " << mode;
        EXPECT_EQ(reused.y8Stats.mean, fresh.y8Stats.mean) << f.name << ", mode " << mode;
      }
    }
  }
}

}  // namespace
