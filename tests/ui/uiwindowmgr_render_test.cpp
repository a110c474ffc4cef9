// The per-frame step and the drawing of the windows over the scene, read from the frames' device
// traces.
#include <gtest/gtest.h>

#include <algorithm>

#include "3dlib/renderer.h"
#include "contents/webbrowser.h"
#include "modes/game/delaytimeroverlay.h"
#include "resources/bitmapres.h"
#include "support/image_writers.h"
#include "support/ui_harness.h"
#include "ui/uiwindowrenderhooks.h"
#include "ui/windowids.h"

namespace {

using kestest::DrawState;
using kestest::FakeWindow;

class WindowDrawing : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    m_savedHooks = RenderHooks();
  }
  void TearDown() override {
    RenderHooks() = m_savedHooks;
    UiHarness::TearDown();
  }
  // The x of the first corner of every draw of the last frame, in order.
  std::vector<float> DrawnAt() const {
    std::vector<float> xs;
    for (const DrawState& d : kestest::ReplayDraws(graphics->device)) {
      if (!d.vertices.empty()) xs.push_back(d.vertices[0].x);
    }
    return xs;
  }
  static size_t Position(const std::vector<float>& xs, float x) {
    return static_cast<size_t>(std::find(xs.begin(), xs.end(), x) - xs.begin());
  }

 private:
  WindowRenderHooks m_savedHooks;
};

TEST_F(WindowDrawing, TopLevelWindowsAreDrawnInListOrderBelowFirst) {
  AddWindow("a", 10, 0, 20, 20);
  AddWindow("b", 40, 0, 20, 20);
  auto* balloon = new FakeWindow("balloon", &log);
  balloon->Create(8, 8);
  balloon->Move(70, 0);
  Manager().AddTopLevelWindow(balloon);
  Frame();
  const std::vector<float> xs = DrawnAt();
  ASSERT_LT(Position(xs, 40), xs.size());
  EXPECT_LT(Position(xs, 70), Position(xs, 10));
  EXPECT_LT(Position(xs, 10), Position(xs, 40));
}

TEST_F(WindowDrawing, HiddenWindowIsNeitherDrawnNorAskedForItsPanel) {
  FakeWindow* hidden = AddWindow("hidden", 10, 0, 20, 20);
  hidden->backPanel = UIBackPanel{5, 5, 30, 30, 0, 0x80000000};
  hidden->SetShow(0);
  Frame();
  EXPECT_TRUE(log.Of("hidden").empty());
  EXPECT_EQ(hidden->drawCount, 0);
  EXPECT_EQ(Position(DrawnAt(), 10), DrawnAt().size());
  EXPECT_EQ(hidden->processCount, 1);  // the per-frame step reaches hidden windows too
  hidden->SetShow(2);                  // any value but 0 is drawn here
  Frame();
  EXPECT_TRUE(log.Has("hidden GetBackPanel"));
  EXPECT_EQ(hidden->drawCount, 1);
}

TEST_F(WindowDrawing, BackPanelLiesBehindItsWindowAndTheChatPanelIsAskedOnlyWithoutOne) {
  FakeWindow* panelled = AddWindow("panelled", 10, 0, 20, 20);
  panelled->backPanel = UIBackPanel{7, 3, 30, 30, 0, 0x80102030};
  panelled->chatBackPanel = UIBackPanel{};
  FakeWindow* chat = AddWindow("chat", 40, 0, 20, 20);
  chat->chatBackPanel = UIBackPanel{};
  Frame();
  EXPECT_TRUE(log.Has("panelled GetBackPanel"));
  EXPECT_FALSE(log.Has("panelled GetChatBackPanel"));
  EXPECT_TRUE(log.Has("chat GetChatBackPanel"));
  EXPECT_TRUE(log.Has("chat DrawBackPanel"));
  const std::vector<DrawState> draws = kestest::ReplayDraws(graphics->device);
  auto at = [&](float x, float y) {
    return std::find_if(draws.begin(), draws.end(),
                        [&](const DrawState& d) {
                          return !d.vertices.empty() && d.vertices[0].x == x && d.vertices[0].y == y;
                        }) -
           draws.begin();
  };
  ASSERT_LT(static_cast<size_t>(at(7, 3)), draws.size());
  EXPECT_EQ(draws[static_cast<size_t>(at(7, 3))].vertices[0].diffuse, 0x80102030u);
  EXPECT_LT(at(7, 3), at(10, 0));
}

TEST_F(WindowDrawing, IconWindowsRedrawEveryFrame) {
  FakeWindow* icon = AddWindowOfId(kWindowIdMerchantShopTitle, "icon", 0, 0, 10, 10);
  FakeWindow* plain = AddWindow("plain", 20, 0, 10, 10);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(icon->drawCount, 3);
  EXPECT_EQ(plain->drawCount, 1);
}

TEST_F(WindowDrawing, OwnersHooksDrawForTheirWindowsAndTheButtonBarReplacesItsQuad) {
  std::vector<std::string> calls;
  RenderHooks().worldMapOverlay = [&](UIWindow& w) { calls.push_back("map " + std::to_string(w.GetId())); };
  RenderHooks().basicButtonsDraw = [&](UIWindow& w) { calls.push_back("buttons " + std::to_string(w.GetId())); };
  RenderHooks().rouletteOverlay = [&](UIWindow& w) { calls.push_back("roulette " + std::to_string(w.GetId())); };
  AddWindowOfId(kWindowIdKsMap, "map", 10, 0, 10, 10);
  AddWindowOfId(kWindowIdButtonsOfBasic, "buttons", 40, 0, 10, 10);
  AddWindowOfId(kWindowIdRoullette, "roulette", 70, 0, 10, 10);
  AddWindow("plain", 100, 0, 10, 10);
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"map 140", "buttons 182", "roulette 269"}));
  const std::vector<float> xs = DrawnAt();
  EXPECT_LT(Position(xs, 10), xs.size());
  EXPECT_EQ(Position(xs, 40), xs.size());  // drawn by its hook alone
  EXPECT_LT(Position(xs, 70), xs.size());
}

TEST_F(WindowDrawing, CooldownPiesLieOverTheWindowDrawnBeforeThemAndUnderTheNext) {
  FakeWindow* icons = AddWindow("icons", 10, 0, 20, 20);
  AddWindow("over", 40, 0, 20, 20);
  icons->drawHook = [this](FakeWindow&) {
    RenderPolyQuad* pie = graphics->renderer->AllocQuad();
    pie->texture = nullptr;
    pie->quad[0] = {25, 0, 0, 1, 0xFF000000, 0xFFFFFFFF, 0, 0};
    pie->quad[1] = {30, 0, 0, 1, 0xFF000000, 0xFFFFFFFF, 0, 0};
    pie->quad[2] = {25, 5, 0, 1, 0xFF000000, 0xFFFFFFFF, 0, 0};
    pie->quad[3] = {30, 5, 0, 1, 0xFF000000, 0xFFFFFFFF, 0, 0};
    InstanceCDelayTimerOverlay()->Queue(pie);
  };
  Frame();
  const std::vector<float> xs = DrawnAt();
  ASSERT_LT(Position(xs, 25), xs.size());
  EXPECT_LT(Position(xs, 10), Position(xs, 25));
  EXPECT_LT(Position(xs, 25), Position(xs, 40));
  EXPECT_EQ(InstanceCDelayTimerOverlay()->QueuedCount(), 0u);
}

TEST_F(WindowDrawing, TextureModeWindowWithoutATextureDrawsNothing) {
  FakeWindow* textured = AddWindow("textured", 10, 0, 0, 0, UIWindow::kTextureMode);
  Frame();
  EXPECT_EQ(textured->drawCount, 1);
  EXPECT_EQ(textured->GetTexture(), nullptr);  // nothing to compose at no size
  EXPECT_EQ(Position(DrawnAt(), 10), DrawnAt().size());
  textured->Resize(20, 20);
  Frame();
  ASSERT_NE(textured->GetTexture(), nullptr);
  EXPECT_LT(Position(DrawnAt(), 10), DrawnAt().size());
}

// A browser whose step removes every browser, itself included.
class ClosingBrowser : public CWebBrowser {
 public:
  ClosingBrowser(UIWindowMgr& manager, int* steps) : m_manager(manager), m_steps(steps) {}
  void CheckSnsAuthUrl() override {
    ++*m_steps;
    m_manager.RemoveAllWindows();  // the last thing it does: it is gone after this
  }

 private:
  UIWindowMgr& m_manager;
  int* m_steps;
};

TEST_F(WindowDrawing, BrowserStepThatEmptiesTheMapEndsTheWalk) {
  int steps = 0;
  Manager().AddWebBrowser(reinterpret_cast<HWND>(1), new ClosingBrowser(Manager(), &steps));
  Manager().AddWebBrowser(reinterpret_cast<HWND>(2), new ClosingBrowser(Manager(), &steps));
  Manager().OnProcess();
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(Manager().WebBrowsers().empty());
}

TEST_F(WindowDrawing, ShownBrowserTakesThePointer) {
  auto* browser = new CWebBrowser();
  browser->m_window = reinterpret_cast<HWND>(7);
  Manager().AddWebBrowser(browser->m_window, browser);
  EXPECT_EQ(Frame(), UIWindowMgr::kPointerOverNothing);
  browser->m_shown = 1;
  EXPECT_EQ(Frame(), UIWindowMgr::kPointerTaken);
  EXPECT_EQ(Manager().FindWebBrowser(reinterpret_cast<HWND>(7)), browser);
  Manager().QueueBrowserDeletion(browser->m_window);
  EXPECT_EQ(Frame(), UIWindowMgr::kPointerOverNothing);
  EXPECT_TRUE(Manager().WebBrowsers().empty());
}

}  // namespace

namespace {

class BitmapDrawing : public kestest::UiHarness {};

TEST_F(BitmapDrawing, BitmapIsDrawnAtItsScreenPlaceAtItsSize) {
  const kestest::Bytes bmp = kestest::MakeBmp24(12, 8, std::vector<uint32_t>(12 * 8, 0xFF336699));
  CBitmapRes bitmap;
  ASSERT_TRUE(bitmap.DecodeBmp(bmp.data(), static_cast<uint32_t>(bmp.size()), false));
  graphics->device.ClearTrace();
  Manager().DrawBitmapAt(5, 6, nullptr);
  Manager().DrawBitmapAt(5, 6, &bitmap);
  Manager().DrawBitmapAt(30, 6, &bitmap);  // the same picture, uploaded once
  graphics->renderer->DrawScene();
  std::vector<std::pair<float, float>> corners;
  size_t uploads = 0;
  for (const std::string& line : graphics->device.Lines()) uploads += line.rfind("UPLOAD", 0) == 0;
  for (const kestest::DrawState& d : kestest::ReplayDraws(graphics->device)) {
    corners.emplace_back(d.vertices[0].x, d.vertices[3].x - d.vertices[0].x);
  }
  EXPECT_EQ(corners, (std::vector<std::pair<float, float>>{{5.0f, 12.0f}, {30.0f, 12.0f}}));
  EXPECT_EQ(uploads, 1u);
  Manager().ReleaseHeldObject();
}

}  // namespace
