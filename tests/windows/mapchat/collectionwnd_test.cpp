// The collection slot machine: the click asks once with the value it was given, the answer runs the
// reels to the stop motion (held to the action's last), and the window closes after the stop or
// when no answer comes.
#include "windows/mapchat/collectionwnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "windows/character/dialog_fixture.h"

namespace {

class CollectionWindow : public kestest::DialogWindowTest {
 protected:
  void TearDown() override {
    Manager().CloseWindowById(CUICollectionSystemWnd::kWindowId);
    DialogWindowTest::TearDown();
  }
  CUICollectionSystemWnd* OpenMachine() { return Open<CUICollectionSystemWnd>(CUICollectionSystemWnd::kWindowId); }
  bool IsOpen() { return Manager().FindWindowById(CUICollectionSystemWnd::kWindowId) != nullptr; }
  // Frames of the machine every 10 ms on an action of that many motions, until the time (the
  // manager's frames would step it on the test clock, which stands still).
  void RunFrames(CUICollectionSystemWnd& machine, int32_t motions, uint32_t& now, uint32_t until) {
    for (; now < until && IsOpen(); now += 10) {
      machine.Step(motions, now);
      machine.Process(now);
    }
    Frame();
  }
};

TEST_F(CollectionWindow, TheFirstClickAsksWithTheGivenValueAndLaterClicksNothing) {
  struct Case {
    bool valueGiven;
    intptr_t sent;
  };
  for (const Case& c : {Case{false, -1}, Case{true, 4321}}) {
    SCOPED_TRACE(c.valueGiven);
    CUICollectionSystemWnd* machine = OpenMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(OpenMachine(), machine) << "one machine at a time";
    if (c.valueGiven) machine->HandleMessage(nullptr, kWndMsgTakeTargetId, 0, 4321, 0, 0);
    const auto messages = InMode(
        [&] {
          machine->OnLButtonDown(10, 10);
          machine->OnLButtonDown(10, 10);
        },
        kModeGame);
    EXPECT_EQ(messages, (std::vector<std::pair<int, intptr_t>>{{kReqRequest8B5, c.sent}}));
    EXPECT_EQ(machine->Action(), 1);
    Manager().CloseWindowById(CUICollectionSystemWnd::kWindowId);
    Frame();
  }
}

struct StopCase {
  const char* what;
  int32_t stopPicture;
  int32_t motions;
  int32_t stopsOn;
};

TEST_F(CollectionWindow, TheAnswerStopsTheReelsAndTheWindowClosesTwoSecondsLater) {
  const StopCase cases[] = {{"a win", 7, 8, 7}, {"a loss", 3, 8, 3}, {"a win on five motions", 7, 5, 4}};
  const bool traced = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.what);
    plat::LogCapture log;
    CUICollectionSystemWnd* machine = OpenMachine();
    ASSERT_NE(machine, nullptr);
    uint32_t now = plat::Clock().Milliseconds();
    const uint32_t end = now + 20000;
    machine->Step(c.motions, now);
    machine->OnLButtonDown(1, 1);
    machine->HandleMessage(nullptr, kWndMsgTakeTargetId, 1, c.stopPicture, 0, 0);
    EXPECT_EQ(machine->FrameInterval(), CUICollectionSystemWnd::kAnsweredIntervalMs);
    EXPECT_EQ(machine->Frame(), 0) << "the answer starts the action over";
    // Each motion shows for just over 200 ms, so the stop motion first shows after stopsOn steps.
    uint32_t stopShown = 0;
    for (; now < end && IsOpen(); now += 10) {
      machine->Step(c.motions, now);
      machine->Process(now);
      if (stopShown == 0 && machine->Frame() == c.stopsOn) stopShown = now;
      if (stopShown != 0) {
        EXPECT_EQ(machine->Frame(), c.stopsOn) << "the reels stay on the stop motion";
      }
    }
    Frame();
    ASSERT_NE(stopShown, 0u);
    EXPECT_FALSE(IsOpen());
    EXPECT_GT(now - stopShown, CUICollectionSystemWnd::kCloseAfterStopMs);
    EXPECT_LE(now - stopShown, CUICollectionSystemWnd::kCloseAfterStopMs + 30);
    // The stop is told once, with the motion the reels stand on.
    const std::string stopped = "game: collection stopped on motion ";
    std::vector<std::string> stops;
    for (const plat::LogLine& line : log.Lines()) {
      if (line.text.rfind(stopped, 0) == 0) stops.push_back(line.text.substr(stopped.size()));
    }
    EXPECT_EQ(stops, std::vector<std::string>{std::to_string(c.stopsOn)});
  }
  plat::SetTraceEnabled(traced);
}

TEST_F(CollectionWindow, AnUnansweredSpinClosesAfterThirtySeconds) {
  CUICollectionSystemWnd* machine = OpenMachine();
  ASSERT_NE(machine, nullptr);
  uint32_t now = plat::Clock().Milliseconds();
  const uint32_t clicked = now;
  machine->OnLButtonDown(1, 1);  // at the clock's time
  RunFrames(*machine, 8, now, clicked + CUICollectionSystemWnd::kAnswerTimeoutMs - 10);
  EXPECT_TRUE(IsOpen()) << "still spinning before the time";
  RunFrames(*machine, 8, now, clicked + CUICollectionSystemWnd::kAnswerTimeoutMs + 20);
  EXPECT_FALSE(IsOpen());
}

TEST_F(CollectionWindow, AnIdleMachineStaysOpen) {
  CUICollectionSystemWnd* machine = OpenMachine();
  ASSERT_NE(machine, nullptr);
  uint32_t now = plat::Clock().Milliseconds();
  RunFrames(*machine, 8, now, now + 40000);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(machine->StopFrame(), -1);
}

}  // namespace
