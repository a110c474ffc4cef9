// The demo walk's attendance at Guide Maren: "Attendance" ends her talk and opens the attendance
// window with two days checked and day 3 blinking (a picture); a click on day 3 asks the server,
// whose answer marks it complete (a picture); OK closes the window.
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "support/screen_stillness.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kAttendanceWalkStepMs = 60000;
constexpr int kAttendancePauseMs = 500;
constexpr const char* kAttendanceOption = "Attendance";
// Inside the window: the middle of slot n (five to a row), and of the OK button below the grid.
constexpr int AttendanceSlotX(int n) { return 26 + (n % 5) * 62 + 29; }
constexpr int AttendanceSlotY(int n) { return 95 + (n / 5) * 64 + 30; }
constexpr int kAttendanceOkX = 170 + 40, kAttendanceOkY = 376 + 10;
// A slot's box round its middle.
constexpr int kAttendanceSlotW = 59, kAttendanceSlotH = 61;

std::string AttendanceTrace(uint32_t checked, bool today) {
  return "game: attendance checked " + std::to_string(checked) + ", today " + (today ? "1" : "0") + ", left ";
}

}  // namespace

std::string LoginWalk::CheckAttendanceAtTheGuide() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide || !guide->talk.FindAnswer(kAttendanceOption)) return "the world file has Guide Maren show no attendance";
  const uint32_t days = guide->attendanceDays;
  const std::string& display = m_xvfb.Name();
  if (std::string wrong = ClickTheGuide(guide->id, guide->talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kAttendancePauseMs));
  const size_t nexted = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string menuOpened = "game: window " + std::to_string(kWindowIdChoose) + " opened";
  if (!WaitForTraceAfter(menuOpened, nexted, kAttendanceWalkStepMs)) return "Next showed no menu" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kAttendancePauseMs));
  const size_t picked = m_child.Stderr().size();
  if (std::string wrong = PickOption(guide->id, kAttendanceOption); !wrong.empty()) return wrong;
  const std::string opened = "game: window " + std::to_string(kWindowIdAttendance) + " opened";
  if (!WaitForTraceAfter(opened, picked, kAttendanceWalkStepMs) ||
      !WaitForTraceAfter(AttendanceTrace(days, true), picked, kAttendanceWalkStepMs))
    return "\"" + std::string(kAttendanceOption) + "\" opened no attendance window with day " +
           std::to_string(days + 1) + " open" + Context();
  // Her page still shows Close and takes Enter first: Enter ends the talk.
  const size_t talked = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string talkClosed = "game: window " + std::to_string(kWindowIdSayDialog) + " closed";
  if (!WaitForTraceAfter(talkClosed, talked, kAttendanceWalkStepMs)) return "Enter did not end her talk" + Context();
  // Today's slot blinks while it can be checked: the window holds still but for it.
  ScreenFocus blinking;
  blinking.leftOut = [today = static_cast<int>(days)](const std::string& log) -> std::optional<MovingBox> {
    int wx = 0, wy = 0, ww = 0, wh = 0;
    if (!TracedPlace(log, kWindowIdAttendance, wx, wy, ww, wh)) return std::nullopt;
    const int left = wx + AttendanceSlotX(today) - kAttendanceSlotW / 2,
              top = wy + AttendanceSlotY(today) - kAttendanceSlotH / 2;
    return MovingBox{left, top, left + kAttendanceSlotW, top + kAttendanceSlotH};
  };
  if (std::string wrong = KeepScreen("attendance", kWindowIdAttendance, blinking); !wrong.empty()) return wrong;
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdAttendance, x, y, w, h)) return "no place of the attendance" + Context();
  const int today = static_cast<int>(days);
  const size_t clicked = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + AttendanceSlotX(today), y + AttendanceSlotY(today)))
    return "today's slot could not be clicked";
  const std::string checked = "checks attendance day " + std::to_string(days + 1);
  if (!WaitForDemoServer(checked)) return "the server did not get the check (\"" + checked + "\")" + Context();
  if (!WaitForTraceAfter(AttendanceTrace(days + 1, false), clicked, kAttendanceWalkStepMs))
    return "the server's answer did not mark day " + std::to_string(days + 1) + " checked" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kAttendancePauseMs));
  if (std::string wrong = KeepScreen("attendance-checked", kWindowIdAttendance); !wrong.empty()) return wrong;
  const size_t closing = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kAttendanceOkX, y + kAttendanceOkY)) return "OK could not be clicked";
  const std::string closed = "game: window " + std::to_string(kWindowIdAttendance) + " closed";
  if (!WaitForTraceAfter(closed, closing, kAttendanceWalkStepMs)) return "OK did not close the attendance" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
