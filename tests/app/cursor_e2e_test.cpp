// The real executable on a virtual display of the test's own: it opens its window, fades in and
// draws the demo data's animated cursor where the pointer is.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>

#include "platform/display.h"
#include "platform/files.h"
#include "support/child_process.h"
#include "support/image_writers.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace {

// The client's window fills the screen: the default client size, centred on a screen of that size.
constexpr int kScreenW = 1024, kScreenH = 768;

struct Screen {
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Pixels of a rectangle that are bright (the cursor's light fill), and that are not black.
  int Bright(int x0, int y0, int w, int h) const { return Count(x0, y0, w, h, [](uint32_t p) { return Luma(p) > 150; }); }
  int Lit(int x0, int y0, int w, int h) const { return Count(x0, y0, w, h, [](uint32_t p) { return Luma(p) > 24; }); }
  static int Luma(uint32_t p) { return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3; }
  template <class F>
  int Count(int x0, int y0, int w, int h, F f) const {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) n += f(At(x, y)) ? 1 : 0;
    }
    return n;
  }
  // Keeps a copy for a person to look at when a check fails.
  void Save(const std::string& path) const {
    const kestest::Bytes png = kestest::MakePngRgb(width, height, pixels);
    plat::WriteFileAtomically(path, png.data(), png.size());
  }
};

class CursorOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!xvfb.Start(kScreenW, kScreenH, why)) GTEST_SKIP() << "no display for the end-to-end run: " << why;
    ASSERT_TRUE(std::filesystem::exists(KES_DEMO_DIR "/data.hvf")) << "the demo data is built with the client";
    std::filesystem::copy_file(KES_DEMO_DIR "/data.hvf", dir.File("data.hvf"));
    // The demo names the Korean service, which cannot start without its embedded fonts.
    std::filesystem::create_directories(dir.File("System/Font"));
    std::filesystem::copy(KES_DEMO_DIR "/System/Font", dir.File("System/Font"));
  }
  void TearDown() override {
    child.Signal(SIGTERM);
    int code = 0;
    child.Wait(20000, code);
  }
  // Puts the pointer at (x, y) and waits until the cursor's light pixels show below and right of
  // it. The pointer is put again while waiting: a window still being mapped misses the motion.
  bool CursorAt(int x, int y, Screen& screen) {
    int tries = 0;
    return kestest::WaitUntil(15000, [&] {
      if (tries++ % 20 == 0) {
        plat::WarpPointerOnDisplay(xvfb.Name(), x + 1, y);
        plat::WarpPointerOnDisplay(xvfb.Name(), x, y);
      }
      if (!xvfb.Capture(screen.pixels, screen.width, screen.height)) return false;
      return screen.Bright(x + 2, y + 6, 6, 8) >= 30;
    });
  }
  kestest::XvfbDisplay xvfb;
  kestest::TempDir dir;
  kestest::ChildProcess child;
};

TEST_F(CursorOnScreen, TheAnimatedCursorFollowsThePointer) {
  ASSERT_TRUE(child.Start({KES_EXE_PATH, "plume"}, dir.Path(),
                          {{"DISPLAY", xvfb.Name()}, {"SDL_AUDIODRIVER", "dummy"}, {"KESTRUNE_MSGBOX", "stderr"},
                           {"KESTRUNE_TRACE", "1"}, {"KESTRUNE_GFX", "gl"}, {"KESTRUNE_CONFIG_DIR", dir.File("config")}}));
  ASSERT_TRUE(kestest::WaitUntil(90000, [&] { return child.Stderr().find("startup: mode loop") != std::string::npos; }))
      << child.Stderr();
  Screen screen;
  for (const auto& [x, y] : {std::pair{300, 200}, std::pair{700, 520}}) {
    ASSERT_TRUE(plat::WarpPointerOnDisplay(xvfb.Name(), x, y));
    const bool shown = CursorAt(x, y, screen);
    if (!shown) screen.Save("cursor_e2e_screen.png");
    ASSERT_TRUE(shown) << "no cursor at " << x << ", " << y << " (the screen is in cursor_e2e_screen.png)\n"
                       << child.Stderr();
    // The arrow points up and left from its tip: nothing of it lies above or left of the pointer,
    // and the rest of the screen stays black.
    EXPECT_EQ(screen.Lit(x - 12, y - 12, 10, 10), 0);
    EXPECT_EQ(screen.Lit(x + 30, y - 40, 40, 30), 0);
    EXPECT_GT(screen.Lit(x, y, 20, 28), 150);
  }
  EXPECT_EQ(screen.Lit(298, 198, 24, 30), 0) << "the cursor stayed at its first place";
}

}  // namespace
