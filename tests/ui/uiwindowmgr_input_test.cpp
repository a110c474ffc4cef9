// Mouse routing: messages posted to the main window reach the windows through the manager's input
// step, under the capture, modal and click-through rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "support/ui_harness.h"
#include "ui/controls/editctrl.h"
#include "ui/language.h"
#include "ui/windowids.h"

namespace {

using kestest::FakeFrameWindow;
using kestest::FakeWindow;

class MouseRouting : public kestest::UiHarness {
 protected:
  // A window's lines of the log but for move and hover notices and the drawing's panel questions.
  std::vector<std::string> Clicks(const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& line : log.Of(name)) {
      bool noise = false;
      for (const char* word : {"OnMouseMove", "OnMouseHover", "BackPanel"}) {
        noise = noise || line.find(word) != std::string::npos;
      }
      if (!noise) out.push_back(line);
    }
    return out;
  }
};

TEST_F(MouseRouting, PointsArriveRelativeToTheWindowAndTheAnswerSaysWhoTookThem) {
  FakeWindow* top = AddWindow("top", 100, 50, 200, 100);
  FakeWindow* child = AddChild(top, "child", 10, 20, 30, 30);
  EXPECT_EQ(Click(115, 75), UIWindowMgr::kPointerTaken);
  EXPECT_EQ(Clicks("child"),
            (std::vector<std::string>{"child OnMouseEnter", "child OnLButtonDown 5 5", "child OnLButtonUp 5 5"}));
  EXPECT_TRUE(Clicks("top").empty());
  EXPECT_EQ(Manager().GetActiveTopWindow(), top);
  EXPECT_EQ(Manager().GetHovered(), child);
  EXPECT_EQ(Click(700, 500), UIWindowMgr::kPointerOverNothing);
  EXPECT_EQ(Manager().GetActiveTopWindow(), nullptr);
  EXPECT_GT(top->trackCount, 0);  // every window follows the pointer every step
}

TEST_F(MouseRouting, PressOnAClickThroughWindowAnswersTwoAndStillReachesIt) {
  FakeWindow* zoom = AddWindow("zoom", 0, 0, 100, 100);
  zoom->clickThrough = true;
  EXPECT_EQ(Click(50, 50), UIWindowMgr::kPointerClickThrough);
  EXPECT_TRUE(log.Has("zoom OnLButtonDown 50 50"));
}

TEST_F(MouseRouting, ModalBoxTakesThePointerAndWindowsBehindGetOnlyTheirEnterNotice) {
  FakeWindow* behind = AddWindow("behind", 0, 0, 100, 100);
  FakeWindow* box = AddWindow("box", 300, 300, 100, 50);
  AddChild(box, "ok", 10, 10, 20, 10);
  Manager().BeginModal(box);
  EXPECT_EQ(Click(50, 50), UIWindowMgr::kPointerTaken);
  EXPECT_EQ(Clicks("behind"), (std::vector<std::string>{"behind OnMouseEnter"}));
  EXPECT_TRUE(Clicks("box").empty());
  EXPECT_EQ(Click(315, 315), UIWindowMgr::kPointerTaken);
  EXPECT_TRUE(log.Has("ok OnLButtonDown 5 5"));
  Manager().EndModal();
  EXPECT_EQ(Click(50, 50), UIWindowMgr::kPointerTaken);
  EXPECT_TRUE(log.Has("behind OnLButtonDown 50 50"));
  (void)behind;
}

TEST_F(MouseRouting, WindowQueuedDuringAModalBoxLivesUntilTheBoxEnds) {
  FakeWindow* box = AddWindow("box", 300, 300, 100, 50);
  Manager().BeginModal(box);
  Manager().PostDeleteWindow(box);
  EXPECT_EQ(Click(310, 310), UIWindowMgr::kPointerTaken);
  EXPECT_TRUE(log.Has("box OnLButtonDown 10 10"));
  // Still drawn: its surface is among the frame's draws at its place.
  MoveTo(320, 320);
  Frame();
  EXPECT_TRUE(log.Has("box OnMouseMove 20 20"));
  const auto draws = kestest::ReplayDraws(graphics->device);
  EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [](const kestest::DrawState& d) {
    return !d.vertices.empty() && d.vertices[0].x == 300.0f && d.vertices[0].y == 300.0f;
  }));
  EXPECT_FALSE(log.Has("box Destroyed"));
  Manager().EndModal();
  Frame();
  EXPECT_TRUE(log.Has("box Destroyed"));
}

TEST_F(MouseRouting, PressOutsideAnOpenDropDownClosesItInTheSameStep) {
  for (int id : {kWindowIdComboBox, kWindowIdComboBoxId}) {
    log.Clear();
    FakeWindow* list = AddWindowOfId(id, "list", 100, 100, 80, 60);
    AddChild(list, "row", 0, 0, 80, 20);
    FakeWindow* elsewhere = AddWindow("elsewhere", 400, 100, 50, 50);
    Click(110, 105);  // on a row of the list
    EXPECT_EQ(Manager().FindWindowById(id), list) << id;
    MoveTo(410, 110);
    Frame();
    PressLeft();
    Frame();
    EXPECT_EQ(Manager().FindWindowById(id), nullptr) << id;
    EXPECT_TRUE(log.Has("elsewhere OnLButtonDown 10 10"));
    ReleaseLeft();
    Frame();
    EXPECT_TRUE(log.Has("list Destroyed")) << id;
    Manager().PostDeleteWindow(elsewhere);
    Frame();
  }
}

TEST_F(MouseRouting, CaptureWindowGetsTheLeftButtonButNeverTheRight) {
  FakeFrameWindow* framed = AddWindow<FakeFrameWindow>("framed", 0, 0, 100, 100);
  FakeWindow* other = AddWindow("other", 200, 0, 100, 100);
  MoveTo(10, 10);
  Frame();
  PressLeft();
  Frame();
  ASSERT_EQ(Manager().GetCapture(), framed);
  MoveTo(250, 50);  // over the other window, still captured
  Frame();
  PressRight();
  EXPECT_EQ(Frame(), UIWindowMgr::kPointerTaken);
  ReleaseRight();
  Frame();
  Wheel(120);
  Frame();
  ReleaseLeft();
  Frame();
  // The framed window was dragged along with the pointer, so the release is again at 10, 10 of it.
  EXPECT_EQ(framed->GetX(), 240);
  EXPECT_EQ(framed->GetY(), 40);
  EXPECT_EQ(Clicks("framed"), (std::vector<std::string>{"framed OnMouseEnter", "framed OnLButtonDown 10 10",
                                                        "framed OnMouseWheel 120", "framed OnLButtonUp 10 10"}));
  EXPECT_TRUE(log.Has("framed OnMouseMove 250 50"));
  EXPECT_TRUE(Clicks("other").empty());  // no enter notices while captured
  EXPECT_EQ(Manager().GetCapture(), nullptr);
  (void)other;
}

TEST_F(MouseRouting, DoubleClickReachesTheWindowAsItsOwnCall) {
  AddWindow("w", 0, 0, 100, 100);
  MoveTo(10, 10);
  Frame();
  PressLeft();
  Frame();
  ReleaseLeft();
  Frame();
  PressLeft();
  Frame();
  ReleaseLeft();
  Frame();
  EXPECT_EQ(Clicks("w"), (std::vector<std::string>{"w OnMouseEnter", "w OnLButtonDown 10 10", "w OnLButtonUp 10 10",
                                                   "w OnLButtonDblClk 10 10", "w OnLButtonUp 10 10"}));
}

// A game mode whose loop runs the test's frames.
class FramesMode : public CMode {
 public:
  explicit FramesMode(std::function<void()> frames) : m_frames(std::move(frames)) {}
  int RunLoop() override {
    m_frames();
    CModeRunner::Quit();
    return 0;
  }

 private:
  std::function<void()> m_frames;
};

TEST_F(MouseRouting, DoubleClicksAreIgnoredWhileAReplayPlaysInTheGameMode) {
  AddWindow("w", 0, 0, 100, 100);
  auto doubleClick = [&] {
    MoveTo(10, 10);
    Frame();
    for (int i = 0; i < 2; ++i) {
      PressLeft();
      Frame();
      ReleaseLeft();
      Frame();
    }
  };
  ShellState.ReplayPlaybackActive = true;
  CModeRunner::SetModeFactory([&](int) -> CMode* { return new FramesMode(doubleClick); });
  CModeRunner::Run(1, "map.rsw");
  ShellState.ReplayPlaybackActive = false;
  EXPECT_FALSE(log.Has("w OnLButtonDblClk 10 10"));
  EXPECT_TRUE(log.Has("w OnLButtonDown 10 10"));
}

TEST_F(MouseRouting, EnterComesBeforeLeaveAndTheLastWindowKeepsTheHover) {
  FakeWindow* a = AddWindow("a", 0, 0, 100, 100);
  FakeWindow* b = AddWindow("b", 100, 0, 100, 100);
  MoveTo(50, 50);
  Frame();
  MoveTo(150, 50);
  Frame();
  EXPECT_LT(log.IndexOf("b OnMouseEnter"), log.IndexOf("a OnMouseLeave"));
  // The window left behind sees the pointer go once more, relative to its own place.
  EXPECT_TRUE(log.Has("a OnMouseMove 150 50"));
  EXPECT_EQ(Manager().GetHovered(), b);
  MoveTo(500, 500);
  Frame();
  MoveTo(510, 500);
  Frame();
  size_t leaves = 0;
  for (const std::string& line : log.lines) leaves += line == "b OnMouseLeave";
  EXPECT_EQ(leaves, 1u);
  EXPECT_EQ(Manager().GetHovered(), b);
  (void)a;
}

// Previews redraw at every step; the focused control and its window when the caret's blink step
// turns or the typed input changes, not at the steps between.
TEST_F(MouseRouting, PreviewWindowsRedrawEveryStepTheFocusWhenItsCaretOrInputChanges) {
  FakeWindow* preview = AddWindowOfId(kWindowIdNewSelectChar, "preview", 0, 0, 10, 10);
  FakeWindow* skills = AddWindowOfId(kWindowIdNewSkillList, "skills", 20, 0, 10, 10);
  FakeWindow* form = AddWindow("form", 100, 100, 100, 100);
  FakeWindow* field = AddChild(form, "field", 0, 0, 50, 20);
  field->canFocus = true;
  // The steps start on a blink step of their own.
  clock.Sleep(UIEditCtrl::kBlinkMs - timeGetTime() % UIEditCtrl::kBlinkMs);
  Manager().SetFocus(field);
  EXPECT_TRUE(log.Has("field OnSetFocus"));
  Frame();
  Frame();
  EXPECT_EQ(preview->drawCount, 2);  // once a step
  EXPECT_EQ(skills->drawCount, 2);
  EXPECT_EQ(field->drawCount, 1);
  EXPECT_EQ(form->drawCount, 1);
  clock.Sleep(UIEditCtrl::kBlinkMs);
  Frame();
  EXPECT_EQ(field->drawCount, 2) << "the caret blinks";
  EXPECT_EQ(form->drawCount, 2);
  uilang::Language().InsertText("a");
  Frame();
  EXPECT_EQ(field->drawCount, 3) << "a letter typed";
  Frame();
  EXPECT_EQ(field->drawCount, 3);
  InstanceCClientContext()->m_skillListAltView = 1;
  Frame();
  InstanceCClientContext()->m_skillListAltView = 0;
  EXPECT_EQ(skills->drawCount, 5);
  EXPECT_EQ(preview->drawCount, 6);
}

TEST_F(MouseRouting, RemovedChildLeavesNoCaptureFocusOrHoverBehind) {
  FakeWindow* top = AddWindow("top", 0, 0, 200, 200);
  FakeFrameWindow* victim = AddChild<FakeFrameWindow>(top, "victim", 10, 10, 50, 50);
  FakeWindow* inner = AddChild(victim, "inner", 0, 0, 20, 20);
  inner->canFocus = true;
  Manager().SetFocus(inner);
  // Pressed, the framed window takes the capture; then its close queues a child and removes it.
  victim->onLButtonDown = [this, top, victim, inner](FakeFrameWindow&) {
    ASSERT_EQ(Manager().GetCapture(), victim);
    ASSERT_EQ(Manager().GetHovered(), victim);
    Manager().PostDeleteWindow(inner);
    top->RemoveChild(victim, true);
  };
  MoveTo(40, 40);
  Frame();
  PressLeft();
  Wheel(120);
  Frame();
  EXPECT_TRUE(log.Has("victim Destroyed"));
  EXPECT_TRUE(log.Has("inner Destroyed"));
  EXPECT_FALSE(log.Has("victim OnMouseWheel 120"));  // its routing stopped with it
  EXPECT_EQ(Manager().GetCapture(), nullptr);
  EXPECT_EQ(Manager().GetFocus(), nullptr);
  EXPECT_EQ(Manager().GetHovered(), nullptr);
  EXPECT_TRUE(Manager().PendingDeletes().empty());
  // Frames go on without touching what is gone.
  ReleaseLeft();
  Frame();
  MoveTo(30, 30);
  Frame();
  EXPECT_EQ(Manager().GetHovered(), top);
}

TEST_F(MouseRouting, DeletingAWindowInsideItsOwnPressStopsItsRouting) {
  FakeWindow* top = AddWindow("top", 0, 0, 100, 100);
  FakeWindow* button = AddChild(top, "button", 0, 0, 50, 50);
  button->onLButtonDown = [top, button](FakeWindow&) { top->RemoveChild(button, true); };
  MoveTo(10, 10);
  Frame();
  PressLeft();
  Wheel(120);
  Frame();
  EXPECT_TRUE(log.Has("button Destroyed"));
  EXPECT_FALSE(log.Has("button OnMouseWheel 120"));
  ReleaseLeft();
  Frame();
}

TEST_F(MouseRouting, DeletingACapturedWindowsRootClearsTheCapture) {
  FakeWindow* top = AddWindow("top", 0, 0, 100, 100);
  FakeFrameWindow* handle = AddChild<FakeFrameWindow>(top, "handle", 0, 0, 50, 50);
  MoveTo(10, 10);
  Frame();
  PressLeft();
  Frame();
  ASSERT_EQ(Manager().GetCapture(), handle);
  Manager().PostDeleteWindow(top);
  Frame();
  EXPECT_TRUE(log.Has("handle Destroyed"));
  EXPECT_EQ(Manager().GetCapture(), nullptr);
  ReleaseLeft();
  EXPECT_EQ(Frame(), UIWindowMgr::kPointerOverNothing);
}

// The manager keeps the order of its windows between frames: after every change of the list (a
// window added on top or below, raised, destroyed, deleted by its owner) a frame draws the windows
// in the list's order and the pointer finds the top one under it, as a walk of the list itself does.
TEST_F(MouseRouting, WindowsAreWalkedInTheListsOrderAfterEveryChange) {
  std::vector<FakeWindow*> windows;
  for (const char* name : {"a", "b", "c"}) windows.push_back(AddWindow(name, 40, 40, 100, 100));
  auto* below = new FakeWindow("below", &log);
  below->Create(100, 100);
  below->Move(40, 40);
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"nothing changed", [] {}},
      {"added on top", [&] { windows.push_back(AddWindow("d", 40, 40, 100, 100)); }},
      {"added below", [&] { Manager().AddTopLevelWindow(below); }},
      {"raised", [&] { Manager().BringToFront(windows[0]); }},
      {"destroyed", [&] { Manager().DestroyTopLevelWindow(windows[3]); }},
      {"deleted by its owner", [&] { delete windows[1]; }},
      {"raised again", [&] { Manager().BringToFront(below); }},
  };
  for (const auto& [change, step] : steps) {
    step();
    log.Clear();
    MoveTo(60, 60);
    Frame();
    std::vector<std::string> listed, drawn;
    for (const UIWindow* w : Manager().Windows()) listed.push_back(static_cast<const FakeWindow*>(w)->name);
    for (const std::string& line : log.lines) {
      const size_t at = line.find(" GetBackPanel");
      if (at != std::string::npos) drawn.push_back(line.substr(0, at));
    }
    EXPECT_EQ(drawn, listed) << change;
    ASSERT_FALSE(listed.empty());
    const UIWindow* hit = Manager().HitTest(60, 60);
    ASSERT_NE(hit, nullptr) << change;
    EXPECT_EQ(static_cast<const FakeWindow*>(hit)->name, listed.back()) << change;
  }
}

}  // namespace
