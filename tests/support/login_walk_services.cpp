// The demo walk's smith: the demo world's control opens Smith Bram's services at once. The repair
// list and the weapon-refine list each get their first row chosen and OK (the server logs the item
// and the client traces its answer); the make list's first row opens the make window for the
// Knife, whose OK asks the server to make it and the result window names it (a picture of each).
#include <chrono>
#include <string>
#include <thread>

#include "demoserver/services.h"
#include "platform/display.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kSmithStepMs = 30000;
constexpr int kSmithClickMs = 4000;
constexpr int kSmithClickPauseMs = 300;
constexpr int kSmithTries = 3;
constexpr int kSmithResultKeptMs = 1000;
constexpr const char* kSmith = "Smith Bram";
// From a service window's top left: the middle of its list's first row; from its bottom right, the
// middle of its OK button.
constexpr int kSmithRowX = 12 + 40, kSmithRowY = 22 + 8;
constexpr int kSmithOkLeftOfRight = 91 - 21, kSmithOkAboveBottom = 24 - 10;

std::string SmithTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

}  // namespace

std::string LoginWalk::PicksTheFirstServiceRow(int windowId) {
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), windowId, x, y, w, h)) return "no place of window " + std::to_string(windowId);
  const std::string& display = m_xvfb.Name();
  const std::string picked = "ui: service list " + std::to_string(windowId) + " ok, row 0";
  // A click lost between two frames leaves the row unchosen, and OK then leaves the list open.
  for (int attempt = 0; attempt < kSmithTries; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(display, x + kSmithRowX, y + kSmithRowY)) return "the first row could not be clicked";
    std::this_thread::sleep_for(std::chrono::milliseconds(kSmithClickPauseMs));
    if (!plat::ClickOnDisplay(display, x + w - kSmithOkLeftOfRight, y + h - kSmithOkAboveBottom))
      return "OK could not be clicked";
    if (WaitForTraceAfter(picked, from, kSmithClickMs)) return {};
  }
  return "OK of window " + std::to_string(windowId) + " took no first row" + Context();
}

std::string LoginWalk::UsesTheSmithsServices() {
  const std::string& display = m_xvfb.Name();
  const auto open = [this](const char* kind, int windowId) -> std::string {
    if (!AskAndWaitForTrace(std::string("open ") + kSmith + " " + kind, SmithTrace(windowId, "opened"), kSmithStepMs))
      return std::string("the control opened no ") + kind + " list" + Context();
    return {};
  };
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = open(demoserver::kServiceRepair, kWindowIdItemRepair); !wrong.empty()) return wrong;
  if (std::string wrong = KeepScreen("smith-repair", kWindowIdItemRepair); !wrong.empty()) return wrong;
  size_t asked = m_child.Stderr().size();
  if (std::string wrong = PicksTheFirstServiceRow(kWindowIdItemRepair); !wrong.empty()) return wrong;
  if (!WaitForDemoServer("repairs item 2 (1201)")) return "the server repaired no knife" + Context();
  if (!WaitForTraceAfter("game: repair result 0", asked, kSmithStepMs)) return "no repair result" + Context();

  if (std::string wrong = open(demoserver::kServiceWeaponRefine, kWindowIdWeaponRefine); !wrong.empty()) return wrong;
  if (std::string wrong = KeepScreen("smith-weapon-refine", kWindowIdWeaponRefine); !wrong.empty()) return wrong;
  asked = m_child.Stderr().size();
  if (std::string wrong = PicksTheFirstServiceRow(kWindowIdWeaponRefine); !wrong.empty()) return wrong;
  if (!WaitForDemoServer("refines weapon 2 (1201)")) return "the server refined no knife" + Context();
  if (!WaitForTraceAfter("game: weapon refine result 0 for 1201", asked, kSmithStepMs))
    return "no weapon refine result" + Context();

  if (std::string wrong = open(demoserver::kServiceMake, kWindowIdMakeTargetList); !wrong.empty()) return wrong;
  if (std::string wrong = KeepScreen("smith-make-list", kWindowIdMakeTargetList); !wrong.empty()) return wrong;
  asked = m_child.Stderr().size();
  if (std::string wrong = PicksTheFirstServiceRow(kWindowIdMakeTargetList); !wrong.empty()) return wrong;
  if (!WaitForTraceAfter(SmithTrace(kWindowIdMakeTargetProcess, "opened"), asked, kSmithStepMs))
    return "the make list's OK opened no make window" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen("smith-make", kWindowIdMakeTargetProcess); !wrong.empty()) return wrong;
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdMakeTargetProcess, x, y, w, h))
    return "no place of the make window" + Context();
  const size_t making = m_child.Stderr().size();
  if (!ClickUntilTrace(x + w - kSmithOkLeftOfRight, y + h - kSmithOkAboveBottom,
                       SmithTrace(kWindowIdMakeTargetProcess, "closed"), making, kSmithClickMs))
    return "the make window's OK did not close it" + Context();
  if (!WaitForDemoServer("makes item 1201 with 0 0 0")) return "the server made no knife" + Context();
  if (!WaitForTraceAfter("game: make result 0 for 1201", making, kSmithStepMs)) return "no make result" + Context();
  if (!WaitForTraceAfter(SmithTrace(kWindowIdMakeTargetResult, "opened"), making, kSmithStepMs))
    return "the make result opened no result window" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  KeepPictureAfter("smith-make-result", kSmithResultKeptMs);
  if (!TracedPlace(m_child.Stderr(), kWindowIdMakeTargetResult, x, y, w, h))
    return "no place of the result window" + Context();
  const size_t closing = m_child.Stderr().size();
  if (!ClickUntilTrace(x + w - kSmithOkLeftOfRight, y + h - kSmithOkAboveBottom,
                       SmithTrace(kWindowIdMakeTargetResult, "closed"), closing, kSmithClickMs))
    return "the result window's OK did not close it" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
