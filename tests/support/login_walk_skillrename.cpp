// The demo walk's skill rename: Alt+G opens the guild window, its skill label the skill tab; a right
// click on the guild's first skill opens its menu, whose rename row opens the rename box (window 55)
// on that skill (a picture); a new name typed and Enter hand it over and close the box. The
// information tab is chosen again and the guild window closed with Alt+G.
#include <cstring>
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/character/menuwnd.h"
#include "windows/social/guildskillwnd.h"
#include "windows/social/guildwnd.h"

namespace kestest {

namespace {

constexpr int kSkillRenameWalkStepMs = 60000;
constexpr int kSkillRenameWalkTryMs = 10000;
constexpr int kSkillRenameWalkTries = 3;
// The skill label (the strip's fourth) and the information label, inside the guild window.
constexpr int kSkillRenameSkillLabelX = 3 + 3 * UIGuildWnd::kLabelStep + 31;
constexpr int kSkillRenameInfoLabelX = 3 + 31;
constexpr int kSkillRenameLabelY = 29;
// The middle of the first skill row's name, inside the skill tab.
constexpr int kSkillRenameRowX = 150, kSkillRenameRowY = 41 + 17;
// The menu opens one pixel right of and below the pointer; the rename row is its second, two
// half-rows down.
constexpr int kSkillRenameMenuRowX = 1 + 16;
constexpr int kSkillRenameMenuRowY = 1 + 3 * UIMenuWnd::kHalfRow;
constexpr const char* kSkillRenameNewName = "Kestrel Flag";

std::string SkillRenameWindowTrace(int id, const char* what) {
  return "game: window " + std::to_string(id) + " " + what;
}

}  // namespace

std::string LoginWalk::RenamesAGuildSkill() {
  const std::string& display = m_xvfb.Name();
  const size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'G')) return "Alt+G could not be pressed";
  if (!WaitForTraceAfter(SkillRenameWindowTrace(kWindowIdGuildFirst, "opened"), from, kSkillRenameWalkStepMs))
    return "Alt+G opened no guild information tab" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdGuildFirst, x, y, w, h)) return "no place of the guild window";
  const size_t tab = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kSkillRenameSkillLabelX, y + kSkillRenameLabelY,
                       SkillRenameWindowTrace(UIGuildSkillWnd::kWindowId, "opened"), tab, kSkillRenameWalkTryMs))
    return "the skill label opened no skill tab" + Context();
  if (!WaitForTraceAfter("game: guild page 3 requested", tab, kSkillRenameWalkStepMs))
    return "the skill tab asked for no skills" + Context();
  // The right click lands once the skills are listed: until then it selects nothing and opens no
  // menu, so it is tried again.
  const int pointerX = x + kSkillRenameRowX, pointerY = y + kSkillRenameRowY;
  bool menu = false;
  for (int attempt = 0; attempt < kSkillRenameWalkTries && !menu; ++attempt) {
    const size_t pressed = m_child.Stderr().size();
    if (!plat::RightClickOnDisplay(display, pointerX, pointerY)) return "the skill could not be right-clicked";
    menu = WaitForTraceAfter(SkillRenameWindowTrace(kWindowIdMenu, "opened"), pressed, kSkillRenameWalkTryMs);
  }
  if (!menu) return "a right click on the guild's first skill opened no menu" + Context();
  const size_t chosen = m_child.Stderr().size();
  if (!ClickUntilTrace(pointerX + kSkillRenameMenuRowX, pointerY + kSkillRenameMenuRowY,
                       SkillRenameWindowTrace(kWindowIdSkillNameChange, "opened"), chosen, kSkillRenameWalkTryMs))
    return "the menu's rename row opened no rename box" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen("skill-rename", kWindowIdSkillNameChange); !wrong.empty())
    return wrong + Context();
  // The box holds the skill's name, all of it selected: the typed name takes its place.
  const size_t typed = m_child.Stderr().size();
  if (!plat::TypeTextOnDisplay(display, kSkillRenameNewName) || !plat::PressKeyOnDisplay(display, VK_RETURN))
    return "the new name could not be typed";
  // The typed name took the selected one's place: the name handed over is as long as it.
  const std::string renamed = " renamed to a name of " + std::to_string(std::strlen(kSkillRenameNewName)) + " bytes";
  const bool handed = WaitUntil(kSkillRenameWalkStepMs, [&] {
    const std::string log = m_child.Stderr();
    for (size_t at = log.find("kestrune: game: skill ", typed); at != std::string::npos;
         at = log.find("kestrune: game: skill ", at + 1)) {
      if (log.substr(at, log.find('\n', at) - at).find(renamed) != std::string::npos) return true;
    }
    return false;
  });
  if (!handed) return "Enter handed no new name over" + Context();
  if (!WaitForTraceAfter(SkillRenameWindowTrace(kWindowIdSkillNameChange, "closed"), typed, kSkillRenameWalkStepMs))
    return "the rename box stayed open after Enter" + Context();
  // Back on the information tab before closing: the guild record keeps the tab Alt+G opens next.
  const size_t back = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kSkillRenameInfoLabelX, y + kSkillRenameLabelY,
                       SkillRenameWindowTrace(kWindowIdGuildFirst, "opened"), back, kSkillRenameWalkTryMs))
    return "the information label opened no information tab" + Context();
  const size_t closing = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'G')) return "Alt+G could not be pressed again";
  if (!WaitForTraceAfter(SkillRenameWindowTrace(kWindowIdGuildFirst, "closed"), closing, kSkillRenameWalkStepMs))
    return "Alt+G left the guild window open" + Context();
  return {};
}

}  // namespace kestest
