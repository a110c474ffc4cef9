#include "core/shell/screenshot.h"

#include <gtest/gtest.h>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/mode.h"
#include "core/shell/shellstate.h"
#include "platform/files.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "support/gfx_fixture.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"
#include "ui/uiwindowmgr.h"

namespace {

class ScreenshotTest : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    graphics.reset();
    PlatformTest::TearDown();
  }
  void Graphics(uint32_t w, uint32_t h, uint32_t color) {
    window.desc.clientWidth = static_cast<int>(w);
    window.desc.clientHeight = static_cast<int>(h);
    graphics = std::make_unique<kestest::RecordingGraphics>(w, h);
    gfx::ColorFill(*graphics->device.RenderTarget(), nullptr, color);
  }
  std::unique_ptr<CBitmapRes> Decode(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(plat::ReadWholeFile(path, bytes)) << path;
    auto image = std::make_unique<CBitmapRes>();
    EXPECT_TRUE(image->DecodeJpeg(bytes.data(), static_cast<uint32_t>(bytes.size())));
    return image;
  }
  std::unique_ptr<kestest::RecordingGraphics> graphics;
};

TEST_F(ScreenshotTest, NamesCountUpFromTheFirstFreeNumber) {
  const std::string folder = dir.Path();
  for (const char* expected : {"000", "001", "002"}) {
    const std::string path = NextScreenshotPath(folder, "", "Hero");
    EXPECT_EQ(path, folder + "/screenHero" + expected + ".jpg");
    kestest::WriteTextFile(path, "x");
  }
  ShellState.ScreenshotCounter = 0;
  const std::string other = NextScreenshotPath(folder, "a:b?", "");
  EXPECT_EQ(other, folder + "/a_b_screen000.jpg");
  kestest::WriteTextFile(folder + "/shotscreen000.jpg", "x");
  ShellState.ScreenshotCounter = 0;
  EXPECT_EQ(NextScreenshotPath(folder, "shot", ""), folder + "/shotscreen001.jpg");
  EXPECT_EQ(ShellState.ScreenshotCounter, 2);
}

TEST_F(ScreenshotTest, StampNamesTheDayAndForServiceZeroTheAccount) {
  std::tm t{};
  t.tm_year = 124, t.tm_mon = 4, t.tm_mday = 1, t.tm_wday = 3, t.tm_hour = 13, t.tm_min = 5, t.tm_sec = 9;
  EXPECT_EQ(MakeScreenshotStamp(t, 1, 0), "2024/05/01/Wednesday  13: 05: 09");
  EXPECT_EQ(MakeScreenshotStamp(t, 0, 0), "");
  EXPECT_EQ(MakeScreenshotStamp(t, 0, 1203), "2024/05/01/Wednesday  13: 05: 09     " + AccountLetters(1203));
  EXPECT_EQ(AccountLetters(1203).size(), 4u);
  EXPECT_NE(AccountLetters(1203)[0], AccountLetters(1203)[1]);
  EXPECT_EQ(AccountLetters(1234567890).size(), 9u);
}

TEST_F(ScreenshotTest, TakeScreenShotSavesTheFrameWithTheLogoAndReportsIt) {
  Graphics(320, 200, 0x00204080);
  // A 32 x 16 logo whose left half is the colour key (whole JPEG blocks, so colours stay apart).
  std::vector<uint32_t> logo(32 * 16, 0xFFF0F0F0);
  for (size_t i = 0; i < logo.size(); ++i) {
    if (i % 32 < 16) logo[i] = 0xFFFF00FF;
  }
  kestest::WriteDataFile(dir.Path(), "texture\\scr_logo.bmp", kestest::MakeBmp24(32, 16, logo));
  ShellState.CurrentDirectory = dir.Path();
  InstanceCClientContext()->SetCharacterName("Hero");
  CMode mode;
  mode.TakeScreenShot();  // not asked for: nothing
  EXPECT_FALSE(plat::PathExists(dir.File("ScreenShot")));
  mode.HandleMessage(kModeMsgScreenshot, reinterpret_cast<intptr_t>("day:"), 0, 0, 0);
  mode.TakeScreenShot();
  const std::string path = dir.File("ScreenShot/day_screenHero000.jpg");
  ASSERT_TRUE(plat::PathExists(path));
  EXPECT_EQ(mode.m_screenshotRequested, 0);
  EXPECT_TRUE(mode.m_text.empty());
  EXPECT_EQ(InstanceUIWindowMgr()->ChatLines().back(), path + " is Saved.");
  auto decoded = Decode(path);
  const CBitmapRes& image = *decoded;
  ASSERT_EQ(image.GetWidth(), 320);
  ASSERT_EQ(image.GetHeight(), 200);
  auto near = [](uint32_t a, uint32_t b) {
    for (int s = 0; s < 24; s += 8) {
      if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 12) return false;
    }
    return true;
  };
  EXPECT_TRUE(near(image.GetPixel(10, 10), 0x204080)) << std::hex << image.GetPixel(10, 10);
  EXPECT_TRUE(near(image.GetPixel(312, 196), 0xF0F0F0)) << std::hex << image.GetPixel(312, 196);
  EXPECT_TRUE(near(image.GetPixel(292, 196), 0x204080)) << std::hex << image.GetPixel(292, 196);  // keyed
}

TEST_F(ScreenshotTest, CaptureOfAWideScreenWritesWholeRows) {
  Graphics(1366, 768, 0x00808080);
  const std::string path = dir.File("wide.jpg");
  EXPECT_EQ(InstanceCFrameRenderer()->CaptureBackBuffer(path.c_str(), 0, 0, 1366, 768, nullptr), 1);
  auto image = Decode(path);
  EXPECT_EQ(image->GetWidth(), 1366);
  EXPECT_EQ(image->GetHeight(), 768);
  // A rectangle reaching past the screen is cut to it; one outside it writes nothing.
  const std::string part = dir.File("part.jpg");
  EXPECT_EQ(InstanceCFrameRenderer()->CaptureBackBuffer(part.c_str(), 1300, 700, 1400, 800, nullptr), 1);
  EXPECT_EQ(Decode(part)->GetWidth(), 66);
  EXPECT_EQ(InstanceCFrameRenderer()->CaptureBackBuffer(part.c_str(), 2000, 0, 2100, 10, nullptr), 0);
  EXPECT_EQ(InstanceCFrameRenderer()->SaveScreenshotJpeg(dir.File("none/x.jpg").c_str(), nullptr), 0);
}

}  // namespace
