// The texel-offset calibration on a device whose read-back shows the pattern sharply in chosen
// cells: the candidate of the best contrast wins, the earlier of equals, none below the limits.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "platform/gfx_device.h"
#include "platform/msgbox.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t kCalibrationWidth = 64, kCalibrationHeight = 32;  // 16 x 8 cells: 128 candidates a pass, 512 passes
constexpr uint32_t kColumns = kCalibrationWidth / 4, kCells = kColumns * (kCalibrationHeight / 4);
// Texels of the pattern that are white: 0 0 W W / 0 0 W W / W W 0 0 / W W 0 0.
constexpr bool kWhite[16] = {false, false, true,  true,  false, false, true,  true,
                             true,  true,  false, false, true,  true,  false, false};

struct ShownCell {
  uint32_t candidate;
  uint32_t white;  // 0xRRGGBB of the pattern's white texels in the read-back
  uint32_t dark;   // and of its black ones
};

class PatternDevice : public gfx::NullDevice {
 public:
  bool BeginScene() override {
    ++m_pass;
    return NullDevice::BeginScene();
  }
  // Candidates are drawn in order, one strip each.
  void DrawPrimitive(gfx::PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t count) override {
    if (type == gfx::PT_TRIANGLESTRIP && fvf == gfx::kFvfScreen && count == 4 && strips == watched) {
      const auto* v = static_cast<const gfx::ScreenVertex*>(vertices);
      watchedStrip.assign(v, v + 4);
    }
    ++strips;
  }
  bool ReadRenderTarget(gfx::Surface& dst) override {
    if (!NullDevice::ReadRenderTarget(dst)) return false;
    for (const ShownCell& c : shown) {
      if (c.candidate / kCells != m_pass - 1) continue;
      const uint32_t m = c.candidate % kCells, cx = m % kColumns * 4, cy = m / kColumns * 4;
      for (uint32_t i = 0; i < 16; ++i) {
        dst.WritePixel(0, cx + i % 4, cy + i / 4,
                       gfx::ArgbToPixel(dst.Format(), 0xFF000000u | (kWhite[i] ? c.white : c.dark)));
      }
    }
    return true;
  }
  std::vector<ShownCell> shown;
  uint32_t strips = 0;
  uint32_t watched = 0x0102;  // the candidate whose strip is kept
  std::vector<gfx::ScreenVertex> watchedStrip;

 private:
  uint32_t m_pass = 0;
};

struct CalibrationCase {
  const char* name;
  gfx::PixelFormat format;
  std::vector<ShownCell> shown;
  uint32_t best;
};

void PrintTo(const CalibrationCase& c, std::ostream* os) { *os << c.name; }

class Calibration : public testing::TestWithParam<CalibrationCase> {
 protected:
  void SetUp() override {
    plat::SetMessageBoxService(&m_boxes);
    device.displayFormat = GetParam().format;
    device.defaultWidth = kCalibrationWidth;
    device.defaultHeight = kCalibrationHeight;
    gfx::SetDevice(&device);
    static const uint8_t guid[16] = {};
    DisplayMode mode{kCalibrationWidth, kCalibrationHeight, GetParam().format.bitsPerPixel, 0};
    ASSERT_EQ(InstanceCGraphicsDevice()->Create(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000)), nullptr, guid,
                                                &mode, 6),
              0);
  }
  void TearDown() override {
    InstanceCGraphicsDevice()->Destroy();
    gfx::SetDevice(nullptr);
    plat::SetMessageBoxService(nullptr);
  }
  PatternDevice device;

 private:
  plat::ScriptedMessageBox m_boxes;
};

TEST_P(Calibration, PicksTheSharpestCandidate) {
  const CalibrationCase& c = GetParam();
  device.shown = c.shown;
  GraphicsDeviceState.TexelOffsetU = GraphicsDeviceState.TexelOffsetV = 0.0f;
  ASSERT_TRUE(InstanceCGraphicsDevice()->CalibrateTexelOffset());
  EXPECT_FLOAT_EQ(GraphicsDeviceState.TexelOffsetU, static_cast<float>(c.best % 256) / 256.0f);
  EXPECT_FLOAT_EQ(GraphicsDeviceState.TexelOffsetV, static_cast<float>(c.best / 256) / 256.0f);
  // Every candidate is drawn once, as a strip over its cell: top-left, bottom-left, top-right,
  // bottom-right, with the candidate's offsets in texels of the 4 x 4 pattern.
  EXPECT_EQ(device.strips, 0x10000u);
  ASSERT_EQ(device.watchedStrip.size(), 4u);
  const uint32_t m = device.watched % kCells;
  const float x = static_cast<float>(m % kColumns * 4), y = static_cast<float>(m / kColumns * 4);
  const float ou = static_cast<float>(device.watched % 256) / 256.0f,
              ov = static_cast<float>(device.watched / 256) / 256.0f;
  const float corners[4][4] = {{x, y, ou / 4, ov / 4},
                               {x, y + 4, ou / 4, (ov + 4) / 4},
                               {x + 4, y, (ou + 4) / 4, ov / 4},
                               {x + 4, y + 4, (ou + 4) / 4, (ov + 4) / 4}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(device.watchedStrip[i].x, corners[i][0]) << i;
    EXPECT_FLOAT_EQ(device.watchedStrip[i].y, corners[i][1]) << i;
    EXPECT_FLOAT_EQ(device.watchedStrip[i].u, corners[i][2]) << i;
    EXPECT_FLOAT_EQ(device.watchedStrip[i].v, corners[i][3]) << i;
  }
}

// With a cache file, the first calibration of a rasteriser is measured and kept; the next one of
// the same driver, size and format takes the kept result without drawing; another screen size is
// measured again, and both results stay kept.
class CalibrationCache : public Calibration {};

TEST_P(CalibrationCache, KeptPerRasteriserInTheCacheFile) {
  const CalibrationCase& c = GetParam();
  kestest::TempDir dir;
  GraphicsDeviceState.CalibrationCacheFile = dir.File("cache/kestrune/texeloffset.txt");
  device.shown = c.shown;
  ASSERT_TRUE(InstanceCGraphicsDevice()->CalibrateTexelOffset());
  EXPECT_EQ(device.strips, 0x10000u);
  const std::string kept = kestest::ReadTextFile(GraphicsDeviceState.CalibrationCacheFile);
  EXPECT_NE(kept.find("null device 64x32 32:00FF0000:0000FF00:000000FF\t4660\n"), std::string::npos) << kept;

  device.strips = 0;
  device.shown.clear();  // a measurement now would find no candidate
  GraphicsDeviceState.TexelOffsetU = GraphicsDeviceState.TexelOffsetV = 0.0f;
  ASSERT_TRUE(InstanceCGraphicsDevice()->CalibrateTexelOffset());
  EXPECT_EQ(device.strips, 0u);
  EXPECT_FLOAT_EQ(GraphicsDeviceState.TexelOffsetU, static_cast<float>(c.best % 256) / 256.0f);
  EXPECT_FLOAT_EQ(GraphicsDeviceState.TexelOffsetV, static_cast<float>(c.best / 256) / 256.0f);
  EXPECT_EQ(device.GetTextureStageState(0, gfx::TSS_MINFILTER), gfx::TFILTER_LINEAR);
  EXPECT_EQ(device.GetRenderState(gfx::RS_ZENABLE), 0u);

  // Another screen: measured again, and kept beside the first.
  InstanceCGraphicsDevice()->Destroy();
  device.defaultWidth = kCalibrationWidth * 2;
  static const uint8_t guid[16] = {};
  DisplayMode mode{kCalibrationWidth * 2, kCalibrationHeight, 32, 0};
  ASSERT_EQ(InstanceCGraphicsDevice()->Create(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000)), nullptr, guid,
                                              &mode, 6),
            0);
  ASSERT_TRUE(InstanceCGraphicsDevice()->CalibrateTexelOffset());
  EXPECT_EQ(device.strips, 0x10000u);
  const std::string both = kestest::ReadTextFile(GraphicsDeviceState.CalibrationCacheFile);
  EXPECT_NE(both.find(" 64x32 "), std::string::npos) << both;
  EXPECT_NE(both.find(" 128x32 "), std::string::npos) << both;
  GraphicsDeviceState.CalibrationCacheFile.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Calibration,
    testing::Values(
        CalibrationCase{"NoneQualifiesSoTheMiddleStays", gfx::kFormatX8R8G8B8, {}, 0x8080},
        CalibrationCase{"OneSharpCell", gfx::kFormatX8R8G8B8, {{0x1234, 0xFFFFFF, 0}}, 0x1234},
        CalibrationCase{
            "TheBetterContrastWins", gfx::kFormatX8R8G8B8, {{100, 0xF8F8F8, 0}, {40000, 0xFFFFFF, 0}}, 40000},
        CalibrationCase{
            "EqualContrastsKeepTheEarlier", gfx::kFormatX8R8G8B8, {{300, 0xFFFFFF, 0}, {60000, 0xFFFFFF, 0}}, 300},
        CalibrationCase{"TooDimForTheLimit", gfx::kFormatX8R8G8B8, {{7, 0xEEEEEE, 0}}, 0x8080},
        CalibrationCase{"TooBrightWhereBlack", gfx::kFormatX8R8G8B8, {{9, 0xFFFFFF, 0x111111}}, 0x8080},
        CalibrationCase{
            "SixteenBitDisplay", gfx::kFormatR5G6B5, {{0x00FF, 0xFFFFFF, 0}, {0x0100, 0xF0F0F0, 0}}, 0x00FF}),
    [](const auto& info) { return std::string(info.param.name); });

// One sharp cell is enough to tell a kept result from a measured one.
INSTANTIATE_TEST_SUITE_P(Kept, CalibrationCache,
                         testing::Values(CalibrationCase{
                             "OneSharpCell", gfx::kFormatX8R8G8B8, {{0x1234, 0xFFFFFF, 0}}, 0x1234}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
