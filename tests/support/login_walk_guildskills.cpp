// The demo walk's look at the guild's skills: Alt+G opens the guild window, a click on the skill
// label switches to the skill tab, which asks for the skill page and lists the guild's two skills
// with the raise button of the second; kept on a picture, the information tab chosen again and
// closed with Alt+G.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/social/guildskillwnd.h"
#include "windows/social/guildwnd.h"

namespace kestest {

namespace {

constexpr int kGuildSkillsWalkStepMs = 60000;
// The middle of the skill label (the strip's fourth) and of the information label, inside the
// window.
constexpr int kGuildSkillsLabelX = 3 + 3 * UIGuildWnd::kLabelStep + 31;
constexpr int kGuildSkillsInfoLabelX = 3 + 31;
constexpr int kGuildSkillsLabelY = 29;

std::string GuildSkillsWindowTrace(int id, const char* what) {
  return "game: window " + std::to_string(id) + " " + what;
}

}  // namespace

std::string LoginWalk::SeesTheGuildSkills() {
  const size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'G')) return "Alt+G could not be pressed";
  if (!WaitForTraceAfter(GuildSkillsWindowTrace(kWindowIdGuildFirst, "opened"), from, kGuildSkillsWalkStepMs))
    return "Alt+G opened no guild information tab" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdGuildFirst, x, y, w, h)) return "no place of the guild window";
  const int skills = UIGuildSkillWnd::kWindowId;
  // A click missed in a slow frame is tried again, at most three times.
  size_t clicked = m_child.Stderr().size();
  bool opened = false;
  for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
    clicked = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kGuildSkillsLabelX, y + kGuildSkillsLabelY))
      return "the skill label could not be clicked";
    opened = WaitForTraceAfter(GuildSkillsWindowTrace(skills, "opened"), clicked, kGuildSkillsWalkStepMs / 3);
  }
  if (!opened) return "the skill label opened no skill tab" + Context();
  const std::string asked = "game: guild page 3 requested";
  if (!WaitForTraceAfter(asked, clicked, kGuildSkillsWalkStepMs)) return "no trace \"" + asked + "\"" + Context();
  if (std::string wrong = KeepScreen("guild-skills", skills); !wrong.empty()) return wrong + Context();
  // Back on the information tab before closing: the guild record keeps the tab Alt+G opens next.
  const size_t shown = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kGuildSkillsInfoLabelX, y + kGuildSkillsLabelY))
    return "the information label could not be clicked";
  if (!WaitForTraceAfter(GuildSkillsWindowTrace(kWindowIdGuildFirst, "opened"), shown, kGuildSkillsWalkStepMs))
    return "the information label opened no information tab" + Context();
  const size_t back = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'G')) return "Alt+G could not be pressed again";
  if (!WaitForTraceAfter(GuildSkillsWindowTrace(kWindowIdGuildFirst, "closed"), back, kGuildSkillsWalkStepMs))
    return "Alt+G left the guild window open" + Context();
  return {};
}

}  // namespace kestest
