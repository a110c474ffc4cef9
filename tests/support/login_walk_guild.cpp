// The demo walk's look at the player's guild: Alt+G opens the guild window on its information tab,
// which asks for its three pages, kept on a picture and closed with Alt+G again.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kGuildWalkStepMs = 60000;
// The information tab asks for the expelled members, the information and the members, in order.
constexpr int kGuildInfoPages[] = {4, 0, 1};

std::string GuildWalkWindowTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

}  // namespace

std::string LoginWalk::OpensTheGuildWindow() {
  size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'G')) return "Alt+G could not be pressed";
  if (!WaitForTraceAfter(GuildWalkWindowTrace(kWindowIdGuildFirst, "opened"), from, kGuildWalkStepMs))
    return "Alt+G opened no guild window" + Context();
  for (int page : kGuildInfoPages) {
    const std::string asked = "game: guild page " + std::to_string(page) + " requested";
    if (!WaitForTraceAfter(asked, from, kGuildWalkStepMs)) return "no trace \"" + asked + "\"" + Context();
    from = m_child.Stderr().find(asked, from) + asked.size();
  }
  if (std::string wrong = KeepScreen("guild-window", kWindowIdGuildFirst); !wrong.empty()) return wrong + Context();
  if (std::string wrong = SeesTheGuildEmblem(); !wrong.empty()) return wrong + Context();
  const size_t shown = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'G')) return "Alt+G could not be pressed again";
  if (!WaitForTraceAfter(GuildWalkWindowTrace(kWindowIdGuildFirst, "closed"), shown, kGuildWalkStepMs))
    return "Alt+G left the guild window open" + Context();
  return {};
}

}  // namespace kestest
