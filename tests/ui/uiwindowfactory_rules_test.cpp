// A window added as every new window is: its class, constructor and steps in its own file (this
// one), one row of the table of ids and one name for its id; nothing in the window manager. Its
// row comes through the table's test hook (tests/support/window_makers.h), so the client's table
// stays as it is for every other test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowidtable.h"

namespace {

// In the client this name is one line of ui/windowids.h; the id has no row there.
constexpr int kWindowIdExperiment = 5;

// What the experiment's steps saw, in order.
std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

class UIExperimentWnd : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgSetUp) setUpValue = a1;
    return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  intptr_t setUpValue = 0;
  int shows = 0;
};

UIWindow* OpenExperiment(UIWindows& mgr, int id) {
  Steps().push_back("open");
  return mgr.CreateWindowByRow(id);
}

void MadeExperiment(UIWindows&, int, UIWindow&, WindowLayout& layout) {
  Steps().push_back("made");
  layout.width += 10;
}

void ShowExperiment(UIWindows& mgr, int id, UIWindow& w) {
  Steps().push_back("shown");
  // The typed accessor answers the window while it is kept.
  if (UIExperimentWnd* kept = mgr.GetKept<UIExperimentWnd>(id); kept == &w) ++kept->shows;
}

bool CloseExperiment(UIWindows& mgr, int id) {
  Steps().push_back("close");
  return mgr.RunUsualCloseStep(id);
}

REGISTER_WINDOW(kWindowIdExperiment, UIExperimentWnd);
WINDOW_OPEN_RULE(kWindowIdExperiment, OpenExperiment);
WINDOW_MADE(kWindowIdExperiment, MadeExperiment);
WINDOW_SHOW_STEP(kWindowIdExperiment, ShowExperiment);
WINDOW_CLOSE_STEP(kWindowIdExperiment, CloseExperiment);

// Its row: kept in its slot and found through it, 120 x 80 at cx(100), 30, handed the value 77,
// shown again while open.
constexpr WindowIdRow kExperimentRow{kWindowIdExperiment,
                                     "UIExperimentWnd",
                                     true,
                                     120,
                                     80,
                                     {WindowCoordKind::kCx, 100, 0},
                                     {WindowCoordKind::kAbs, 30, 0},
                                     WindowSetUp::kValue,
                                     nullptr,
                                     77,
                                     WindowWhenOpen::kShow,
                                     kWindowFoundByKept};

class WindowExperiment : public kestest::UiHarness {
 protected:
  void SetUp() override {
    kestest::UiHarness::SetUp();
    Steps().clear();
  }
  bool Queued(UIWindow* w) const {
    const auto& q = InstanceUIWindowMgr()->PendingDeletes();
    return std::find(q.begin(), q.end(), w) != q.end();
  }
  kestest::ScopedWindowIdRow row{kExperimentRow};
};

TEST_F(WindowExperiment, ANewWindowOpensWithItsRowAndSteps) {
  auto* w = dynamic_cast<UIExperimentWnd*>(Manager().CreateWindowById(kWindowIdExperiment));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"open", "made", "shown"}));
  EXPECT_EQ(w->GetWidth(), 130);
  EXPECT_EQ(w->GetHeight(), 80);
  EXPECT_EQ(w->GetX(), Manager().CenterX(100));
  EXPECT_EQ(w->GetY(), 30);
  EXPECT_EQ(w->setUpValue, 77);
  EXPECT_EQ(w->GetShow(), 1);
  EXPECT_EQ(w->GetId(), kWindowIdExperiment);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdExperiment), w);
  EXPECT_EQ(Manager().GetKept<UIExperimentWnd>(kWindowIdExperiment), w);
  EXPECT_EQ(w->shows, 1);
  // Asked again while open: the same window, shown again by its step, not made again.
  w->SetShow(0);
  EXPECT_EQ(Manager().CreateWindowById(kWindowIdExperiment), w);
  EXPECT_EQ(w->GetShow(), 1);
  EXPECT_EQ(w->shows, 2);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"open", "made", "shown", "open", "shown"}));
}

TEST_F(WindowExperiment, ItClosesWithItsStepAndLeavesItsSlot) {
  UIWindow* w = Manager().CreateWindowById(kWindowIdExperiment);
  ASSERT_NE(w, nullptr);
  Steps().clear();
  EXPECT_TRUE(Manager().CloseWindowById(kWindowIdExperiment));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"close"}));
  EXPECT_TRUE(Queued(w));
  EXPECT_EQ(Manager().GetKeptWindow(kWindowIdExperiment), nullptr);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdExperiment), nullptr);
  // Closed twice: its step runs, nothing was open.
  EXPECT_FALSE(Manager().CloseWindowById(kWindowIdExperiment));
  Frame();
  EXPECT_TRUE(Manager().Windows().empty());
}

TEST_F(WindowExperiment, AKeptSlotAnswersOnlyItsClass) {
  UIWindow* w = Manager().CreateWindowById(kWindowIdExperiment);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Manager().GetKept<UIExperimentWnd>(kWindowIdExperiment), w);
  EXPECT_EQ(Manager().GetKept<kestest::FakeWindow>(kWindowIdExperiment), nullptr);
  EXPECT_EQ(Manager().GetKept(kWindowIdExperiment), w);
}

TEST(WindowRows, ATestRowComesAndGoesWithItsScope) {
  ASSERT_EQ(FindWindowIdRow(kWindowIdExperiment), nullptr);
  const size_t rows = WindowIdRows().size();
  {
    kestest::ScopedWindowIdRow row(kExperimentRow);
    ASSERT_NE(FindWindowIdRow(kWindowIdExperiment), nullptr);
    EXPECT_EQ(WindowIdRows().size(), rows + 1);
    EXPECT_EQ(WindowMemberSlot(kWindowIdExperiment), kWindowIdExperiment);
    // The rows stay in the order of their ids.
    EXPECT_TRUE(std::is_sorted(WindowIdRows().begin(), WindowIdRows().end(),
                               [](const WindowIdRow& a, const WindowIdRow& b) { return a.id < b.id; }));
  }
  EXPECT_EQ(FindWindowIdRow(kWindowIdExperiment), nullptr);
  EXPECT_EQ(WindowIdRows().size(), rows);
  EXPECT_EQ(WindowMemberSlot(kWindowIdExperiment), -1);
  // A row given for another id, or an id outside the table's range, changes nothing.
  constexpr int kOtherIdWithoutRow = 13;
  ASSERT_EQ(FindWindowIdRow(kOtherIdWithoutRow), nullptr);
  EXPECT_FALSE(ReplaceWindowIdRow(kOtherIdWithoutRow, &kExperimentRow).has_value());
  EXPECT_EQ(FindWindowIdRow(kOtherIdWithoutRow), nullptr);
  EXPECT_EQ(FindWindowIdRow(kWindowIdExperiment), nullptr);
  WindowIdRow far = kExperimentRow;
  far.id = kWindowIdLast + 1;
  EXPECT_FALSE(ReplaceWindowIdRow(far.id, &far).has_value());
  EXPECT_EQ(FindWindowIdRow(far.id), nullptr);
  EXPECT_EQ(WindowIdRows().size(), rows);
}

TEST(WindowRules, EveryIdWithStepsHasARow) {
  // A step of an id without a row never runs: the id opens nothing. The experiment's row is the
  // test's own.
  for (int id : WindowRuleIds()) {
    if (id == kWindowIdExperiment) continue;
    EXPECT_NE(FindWindowIdRow(id), nullptr) << id;
  }
}

TEST(WindowRules, AStepOfAnIdIsRegisteredOnce) {
  const WindowRules* rules = FindWindowRules(kWindowIdExperiment);
  ASSERT_NE(rules, nullptr);
  EXPECT_FALSE(RegisterWindowShowStep(kWindowIdExperiment, [](UIWindows&, int, UIWindow&) {}));
  EXPECT_FALSE(RegisterWindowCloseStep(kWindowIdExperiment, [](UIWindows&, int) { return false; }));
  EXPECT_EQ(rules->show, &ShowExperiment);
  EXPECT_EQ(rules->close, &CloseExperiment);
  EXPECT_FALSE(RegisterWindowOpenRule(kWindowIdExperiment, nullptr));
  EXPECT_EQ(FindWindowRules(kWindowIdLast + 100), nullptr);
}

}  // namespace
