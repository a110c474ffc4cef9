// Key presses sent through a virtual display of the test's own (the end-to-end runs type into the
// client this way): the platform window on that display receives them as the key and character
// messages a user's typing makes; the display itself is named as its system names it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/window.h"
#include "support/child_process.h"
#include "support/gl_window_fixture.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace {

constexpr int kKeysWidth = 320, kKeysHeight = 240;

class KeysOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!xvfb.Start(kKeysWidth, kKeysHeight, why)) GTEST_SKIP() << "no virtual display: " << why;
    // The window opens on the display of the test's own, where nothing else takes the keys.
    display = std::make_unique<kestest::ScopedEnv>("DISPLAY", xvfb.Name().c_str());
    videoDriver = std::make_unique<kestest::ScopedEnv>("SDL_VIDEODRIVER", "x11");
    windows = plat::CreateSdlWindowService(false);
    plat::SetWindowService(windows.get());
    plat::WindowDesc desc;
    desc.title = "kestrune key test";
    desc.clientWidth = kKeysWidth;
    desc.clientHeight = kKeysHeight;
    desc.procedure = kestest::NoWindowProcedure;
    window = windows->CreateMainWindow(desc);
    ASSERT_NE(window, nullptr);
    // Without a window manager the keyboard follows the pointer: it goes over the window, and the
    // test waits until the window has been mapped and has taken the focus.
    ASSERT_TRUE(kestest::WaitUntil(20000, [&] {
      plat::WarpPointerOnDisplay(xvfb.Name(), kKeysWidth / 2, kKeysHeight / 2);
      Drain();
      return windows->GetActiveWindow() == window;
    })) << "the window never took the keyboard";
    Drain();
  }
  void TearDown() override {
    if (window) windows->DestroyWindow(window);
    plat::SetWindowService(nullptr);
    windows.reset();
    videoDriver.reset();
    display.reset();
  }
  // Messages handed out so far, after the earlier ones.
  void Drain() {
    MSG msg{};
    while (windows && windows->PeekMessage(msg)) received.push_back(msg);
  }
  // Waits until `count` messages of this kind have come, and gives their wparams.
  std::vector<WPARAM> WaitFor(UINT message, size_t count) {
    std::vector<WPARAM> values;
    kestest::WaitUntil(10000, [&] {
      Drain();
      values.clear();
      for (const MSG& m : received) {
        if (m.message == message) values.push_back(m.wParam);
      }
      return values.size() >= count;
    });
    return values;
  }

  kestest::XvfbDisplay xvfb;
  std::unique_ptr<kestest::ScopedEnv> display, videoDriver;
  std::unique_ptr<plat::IWindowService> windows;
  HWND window = nullptr;
  std::vector<MSG> received;
};

TEST_F(KeysOnDisplay, NamedKeysArriveAsKeyPresses) {
  const std::vector<WPARAM> keys = {VK_RETURN, VK_ESCAPE, VK_LEFT, VK_DOWN, VK_BACK, 'Q', '7'};
  received.clear();
  for (WPARAM key : keys) ASSERT_TRUE(plat::PressKeyOnDisplay(xvfb.Name(), key)) << key;
  EXPECT_EQ(WaitFor(WM_KEYDOWN, keys.size()), keys);
  EXPECT_EQ(WaitFor(WM_KEYUP, keys.size()), keys);
}

TEST_F(KeysOnDisplay, TypedTextArrivesAsCharactersWithShiftWhereNeeded) {
  const std::string text = "secret12 A~_!";
  received.clear();
  ASSERT_TRUE(plat::TypeTextOnDisplay(xvfb.Name(), text));
  const std::vector<WPARAM> chars = WaitFor(WM_CHAR, text.size());
  EXPECT_EQ(std::string(chars.begin(), chars.end()), text);
}

TEST_F(KeysOnDisplay, RefusesWhatItCannotTypeAndTypesNothingOfIt) {
  received.clear();
  EXPECT_FALSE(plat::PressKeyOnDisplay(xvfb.Name(), VK_F1 + 12)) << "a key outside the supported set (F13)";
  EXPECT_FALSE(plat::TypeTextOnDisplay(xvfb.Name(), "ab\tc")) << "a control character";
  EXPECT_FALSE(plat::TypeTextOnDisplay(xvfb.Name(), "ab\xC7\xD1")) << "a character outside ASCII";
  EXPECT_FALSE(plat::PressKeyOnDisplay(":no-such-display", VK_RETURN));
  EXPECT_FALSE(plat::TypeTextOnDisplay(":no-such-display", "a"));
  // A key that is typed afterwards is the first to arrive: the refused texts left nothing behind.
  ASSERT_TRUE(plat::TypeTextOnDisplay(xvfb.Name(), "z"));
  const std::vector<WPARAM> chars = WaitFor(WM_CHAR, 1);
  EXPECT_EQ(chars, std::vector<WPARAM>{'z'});
}

// The wait sleeps on the display: a key pressed during a long wait ends it with the key's message
// queued, and a wait that nothing ends says so and leaves nothing queued.
TEST_F(KeysOnDisplay, AKeyPressedDuringAWaitEndsItWithItsMessage) {
  received.clear();
  EXPECT_FALSE(windows->WaitMessage(50)) << "nothing came";
  Drain();
  EXPECT_TRUE(received.empty());
  std::thread presser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    plat::PressKeyOnDisplay(xvfb.Name(), 'K');
  });
  // Long enough that only the key can end it: a wait that ran out would queue nothing.
  const bool woke = windows->WaitMessage(60000);
  presser.join();
  ASSERT_TRUE(woke);
  MSG msg{};
  ASSERT_TRUE(windows->PeekMessage(msg));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>('K'));
}

// The virtual display's one output is named "screen" by its own system; a display that is not
// there has no name.
TEST_F(KeysOnDisplay, TheDisplayHasTheNameOfItsOutput) {
  EXPECT_EQ(windows->GetDisplayName(0), "screen");
  EXPECT_EQ(windows->GetDisplayName(windows->GetDisplayCount()), "");
}

}  // namespace
