// The demo walk's look at the skill tree: Alt+S opens it with the basic skill raisable and one
// point; a click on its cell plans level 1, Apply and Yes send the raise, the server raises it and
// the points are spent. Alt+S closes the tree again. Then Alt+Z opens and closes the party list.
#include <chrono>
#include <string>
#include <thread>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/social/messengerwnd.h"
#include "windows/social/newskilllistwnd.h"

namespace kestest {

namespace {

constexpr int kSkillWalkStepMs = 60000;
constexpr int kSkillWalkBasicSkill = 1;
// The tree's first cell (the basic skill's place), and into it past its edge.
constexpr int kSkillWalkCellX = 76;
constexpr int kSkillWalkCellY = 44;
constexpr int kSkillWalkInto = 6;
// Apply stands 100 px from the right edge and 27 above the bottom.
constexpr int kSkillWalkApplyLeft = 100;
constexpr int kSkillWalkApplyRise = 27;
// The confirmation box's place on the screen and its Yes button inside it.
constexpr int kSkillWalkBoxX = (LoginWalk::kScreenW - 640) / 2 + 185;
constexpr int kSkillWalkBoxY = (LoginWalk::kScreenH - 480) / 2 + 180;
constexpr int kSkillWalkYesX = 280 - 91;
constexpr int kSkillWalkYesY = 120 - 24;
constexpr int kSkillWalkBoxMs = 800;

}  // namespace

std::string LoginWalk::OpensTheSkillTree() {
  const std::string& display = m_xvfb.Name();
  const int id = UINewSkillListWnd::kWindowId;
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'S')) return "Alt+S could not be pressed";
  if (!WaitForTrace("game: window " + std::to_string(id) + " opened", kSkillWalkStepMs)) {
    return "Alt+S opened no skill tree" + Context();
  }
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), id, x, y, w, h)) return "the skill tree has no place" + Context();
  if (std::string wrong = KeepScreen("skill-tree", id); !wrong.empty()) return wrong;
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kSkillWalkCellX + kSkillWalkInto, y + kSkillWalkCellY + kSkillWalkInto)) {
    return "the basic skill's cell could not be clicked";
  }
  if (!WaitForTrace("game: skill plan " + std::to_string(kSkillWalkBasicSkill) + "+1", kSkillWalkStepMs)) {
    return "a click on the basic skill planned no raise" + Context();
  }
  if (std::string wrong = KeepScreen("skill-plan", id); !wrong.empty()) return wrong;
  if (!plat::ClickOnDisplay(display, x + w - kSkillWalkApplyLeft + kSkillWalkInto,
                            y + h - kSkillWalkApplyRise + kSkillWalkInto)) {
    return "Apply could not be clicked";
  }
  // The box is modal and traces nothing: its Yes button is pressed where the box stands once its
  // frames have begun.
  std::this_thread::sleep_for(std::chrono::milliseconds(kSkillWalkBoxMs));
  if (!plat::ClickOnDisplay(display, kSkillWalkBoxX + kSkillWalkYesX + kSkillWalkInto,
                            kSkillWalkBoxY + kSkillWalkYesY + kSkillWalkInto)) {
    return "Yes could not be clicked";
  }
  // The raise request as the server heard it: 0x0112 and the basic skill's id.
  if (!WaitForDemoServer("got 12 01 01 00")) return "Apply and Yes sent no raise of the basic skill" + Context();
  if (!WaitForDemoServer("raises skill " + std::to_string(kSkillWalkBasicSkill) + " to 1")) {
    return "Apply and Yes raised nothing at the server" + Context();
  }
  if (std::string wrong = KeepScreen("skill-raised", id); !wrong.empty()) return wrong;
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'S') ||
      !WaitForTrace("game: window " + std::to_string(id) + " closed", kSkillWalkStepMs)) {
    return "Alt+S left the skill tree open" + Context();
  }
  m_traceFrom = m_child.Stderr().size();
  return {};
}

std::string LoginWalk::OpensThePartyList() {
  const std::string& display = m_xvfb.Name();
  const std::string window = "game: window " + std::to_string(UIMessengerGroupWnd::kWindowId);
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'Z') ||
      !WaitForTrace(window + " opened", kSkillWalkStepMs)) {
    return "Alt+Z opened no party list" + Context();
  }
  if (std::string wrong = KeepScreen("party-list", UIMessengerGroupWnd::kWindowId); !wrong.empty()) return wrong;
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'Z') ||
      !WaitForTrace(window + " closed", kSkillWalkStepMs)) {
    return "Alt+Z left the party list open" + Context();
  }
  m_traceFrom = m_child.Stderr().size();
  return {};
}

}  // namespace kestest
