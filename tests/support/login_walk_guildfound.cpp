// The demo walk's founding of a guild: the line "found a guild" typed into the open chat row makes
// the demo server take the player out of the demo guild; Alt+G then opens the guild guide (kept as
// a picture), its create button the name dialog beside it (a picture), and a name typed with Enter
// asks the server to found the guild, whose success closes both and brings the guild back.
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "support/screen_stillness.h"
#include "ui/windowids.h"
#include "windows/social/guildhelperwnds.h"

namespace kestest {

namespace {

constexpr int kGuildFoundWalkStepMs = 30000;
constexpr const char* kGuildFoundWalkLine = "found a guild";
constexpr const char* kGuildFoundWalkName = "Kestrels";
// The guide's create button: 70 pixels in, 24 above the bottom, 60 x 20.
constexpr int kGuildFoundWalkButtonX = 70 + 30, kGuildFoundWalkButtonUp = 24 - 10;

std::string GuildFoundWalkTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

}  // namespace

std::string LoginWalk::FoundsAGuild() {
  const std::string& display = m_xvfb.Name();
  // The row is open after "storage log", or opened by the first try's Enter.
  // The server answers within a moment: a try that brought nothing in this time is typed again.
  constexpr int kGuildFoundWalkTryMs = 5000;
  if (!TypeLineUntilServer(kGuildFoundWalkLine, "leaves the guild to found one", kGuildFoundWalkTryMs))
    return "the server kept the player in the guild" + Context();
  // The client takes the answer within a frame or two of the server's line.
  KeepPictureAfter("guild-left", 500);
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'G')) return "Alt+G could not be pressed";
  if (!WaitForTraceAfter(GuildFoundWalkTrace(kWindowIdNoGuild212, "opened"), m_traceFrom, kGuildFoundWalkStepMs)) {
    return "Alt+G without a guild opened no guild guide" + Context();
  }
  if (std::string wrong = KeepScreen("guild-guide", kWindowIdNoGuild212); !wrong.empty()) return wrong + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdNoGuild212, x, y, w, h)) return "the guild guide has no place";
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + kGuildFoundWalkButtonX, y + h - kGuildFoundWalkButtonUp)) {
    return "the guide's create button could not be clicked";
  }
  if (!WaitForTraceAfter(GuildFoundWalkTrace(kWindowIdCreateGuild, "opened"), m_traceFrom, kGuildFoundWalkStepMs)) {
    return "the create button opened no founding dialog" + Context();
  }
  // The name's edit holds the focus and blinks its caret: the dialog holds still but for it.
  ScreenFocus caret;
  caret.leftOut = [](const std::string& log) -> std::optional<MovingBox> {
    int x = 0, y = 0, w = 0, h = 0;
    if (!TracedPlace(log, kWindowIdCreateGuild, x, y, w, h)) return std::nullopt;
    return MovingBox{x + UICreateGuildWnd::kEditX, y + UICreateGuildWnd::kEditY,
                     x + UICreateGuildWnd::kEditX + UICreateGuildWnd::kEditWidth,
                     y + UICreateGuildWnd::kEditY + UICreateGuildWnd::kEditHeight};
  };
  if (std::string wrong = KeepScreen("guild-founding", kWindowIdCreateGuild, caret); !wrong.empty())
    return wrong + Context();
  m_traceFrom = m_child.Stderr().size();
  if (!plat::TypeTextOnDisplay(display, kGuildFoundWalkName) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "the guild's name could not be typed";
  }
  if (!WaitForDemoServer(std::string("founds the guild ") + kGuildFoundWalkName)) {
    return "the founding dialog asked the server for nothing" + Context();
  }
  if (!WaitForTraceAfter(GuildFoundWalkTrace(kWindowIdNoGuild212, "closed"), m_traceFrom, kGuildFoundWalkStepMs)) {
    return "the founded guild left the guide open" + Context();
  }
  return {};
}

}  // namespace kestest
