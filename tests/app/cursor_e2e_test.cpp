// The real executable on a virtual display of the test's own: it opens its window, fades in and
// draws the demo data's animated cursor where the pointer is, over the demo's first screen. On the
// software rasteriser each cursor step reaches the window as a partial present: what the screen
// shows here is what those partial copies left in the window.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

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
  // Pixels of a rectangle in which two screens differ.
  static int Differing(const Screen& a, const Screen& b, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) n += a.At(x, y) != b.At(x, y) ? 1 : 0;
    }
    return n;
  }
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
  // Waits until the screen outside the cursor's box at (x, y) holds still (the fade-in has ended),
  // and keeps that screen.
  bool Settled(int x, int y, Screen& screen) {
    Screen before;
    return kestest::WaitUntil(15000, [&] {
      before = screen;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (!xvfb.Capture(screen.pixels, screen.width, screen.height) || before.pixels.size() != screen.pixels.size()) {
        return false;
      }
      for (int py = 0; py < screen.height; ++py) {
        for (int px = 0; px < screen.width; ++px) {
          const bool inBox = px >= x - 4 && px < x + 40 && py >= y - 4 && py < y + 44;
          if (!inBox && screen.At(px, py) != before.At(px, py)) return false;
        }
      }
      return true;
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
  ASSERT_TRUE(child.WaitForOutput("startup: mode loop", kestest::kClientQuietMs)) << child.Stderr();
  const std::pair<int, int> places[] = {{300, 200}, {700, 520}};
  Screen at[2];
  for (int i = 0; i < 2; ++i) {
    const auto [x, y] = places[i];
    ASSERT_TRUE(plat::WarpPointerOnDisplay(xvfb.Name(), x, y));
    const bool shown = CursorAt(x, y, at[i]) && Settled(x, y, at[i]);
    if (!shown) at[i].Save("cursor_e2e_screen.png");
    ASSERT_TRUE(shown) << "no cursor at " << x << ", " << y << " (the screen is in cursor_e2e_screen.png)\n"
                       << child.Stderr();
  }
  // Each screen against the other, with the cursor elsewhere: the arrow points up and left from its
  // tip, so nothing of it lies above or left of the pointer, and the cursor left its first place.
  for (int i = 0; i < 2; ++i) {
    const auto [x, y] = places[i];
    const Screen& other = at[1 - i];
    EXPECT_EQ(Screen::Differing(at[i], other, x - 12, y - 12, 10, 10), 0) << i;
    EXPECT_EQ(Screen::Differing(at[i], other, x + 30, y - 40, 40, 30), 0) << i;
    EXPECT_GT(Screen::Differing(at[i], other, x, y, 20, 28), 150) << i;
  }
}

}  // namespace
