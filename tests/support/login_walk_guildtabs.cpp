// The demo walk's look at the guild's members: Alt+G opens the guild window again, a click on the
// member label switches to the member tab, which asks for the member page and lists the player and
// Wanderer; kept on a picture, the information tab chosen again and closed with Alt+G.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/social/guildmemberwnd.h"
#include "windows/social/guildwnd.h"

namespace kestest {

namespace {

constexpr int kGuildTabsWalkStepMs = 60000;
// The middle of the member label, inside the window.
constexpr int kGuildTabsMemberLabelX = 3 + UIGuildWnd::kLabelStep + 31;
constexpr int kGuildTabsMemberLabelY = 29;
constexpr int kGuildTabsInfoLabelX = 3 + 31;

std::string GuildTabsWindowTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

}  // namespace

std::string LoginWalk::SwitchesToTheGuildMembers() {
  const size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'G')) return "Alt+G could not be pressed";
  if (!WaitForTraceAfter(GuildTabsWindowTrace(kWindowIdGuildFirst, "opened"), from, kGuildTabsWalkStepMs))
    return "Alt+G opened no guild information tab" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdGuildFirst, x, y, w, h)) return "no place of the guild window";
  const size_t clicked = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kGuildTabsMemberLabelX, y + kGuildTabsMemberLabelY))
    return "the member label could not be clicked";
  const int members = UIGuildMemberManageWnd::kWindowId;
  if (!WaitForTraceAfter(GuildTabsWindowTrace(members, "opened"), clicked, kGuildTabsWalkStepMs))
    return "the member label opened no member tab" + Context();
  const std::string asked = "game: guild page 1 requested";
  if (!WaitForTraceAfter(asked, clicked, kGuildTabsWalkStepMs)) return "no trace \"" + asked + "\"" + Context();
  if (std::string wrong = KeepScreen("guild-members", members); !wrong.empty()) return wrong + Context();
  // Back on the information tab before closing: the guild record keeps the tab Alt+G opens next.
  const size_t shown = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kGuildTabsInfoLabelX, y + kGuildTabsMemberLabelY))
    return "the information label could not be clicked";
  if (!WaitForTraceAfter(GuildTabsWindowTrace(kWindowIdGuildFirst, "opened"), shown, kGuildTabsWalkStepMs))
    return "the information label opened no information tab" + Context();
  const size_t back = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'G')) return "Alt+G could not be pressed again";
  if (!WaitForTraceAfter(GuildTabsWindowTrace(kWindowIdGuildFirst, "closed"), back, kGuildTabsWalkStepMs))
    return "Alt+G left the guild window open" + Context();
  return {};
}

}  // namespace kestest
