// The demo walk's look at the escape menu: Escape on the map opens it, its key-setting button opens
// the key-binding window, whose close button and then Escape close both again.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kEscWalkStepMs = 60000;
constexpr int kEscPressesForMenu = 3;
constexpr int kEscPressWaitMs = 3000;
// The key-setting button: the third row of the living character's menu (17 title, 5 down, 23 a
// row), 29 pixels in; aimed inside its bar.
constexpr int kEscKeySettingX = 29 + 40;
constexpr int kEscKeySettingY = 17 + 5 + 2 * 23 + 10;
// The key-binding window's close button: 46 pixels from its right edge and 25 up from its bottom;
// aimed inside it.
constexpr int kEscKeyCloseFromRight = 46 - 10;
constexpr int kEscKeyCloseFromBottom = 25 - 8;

std::string EscWindowTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

}  // namespace

std::string LoginWalk::OpensTheEscapeMenu() {
  // A focused chat line takes the first presses: Esc first hides its input, then the map's Esc
  // opens the menu.
  size_t from = m_child.Stderr().size();
  bool opened = false;
  for (int press = 0; press < kEscPressesForMenu && !opened; ++press) {
    if (!plat::PressKeyOnDisplay(m_xvfb.Name(), VK_ESCAPE)) return "Esc could not be pressed";
    opened = WaitForTraceAfter(EscWindowTrace(kWindowIdEscOption, "opened"), from, kEscPressWaitMs);
  }
  if (!opened) return "Esc on the map opened no escape menu" + Context();
  if (!WaitForTraceAfter(EscWindowTrace(kWindowIdEscOption, "at"), from, kEscWalkStepMs))
    return "the escape menu told no place" + Context();
  if (std::string wrong = KeepScreen("escape-menu", kWindowIdEscOption); !wrong.empty()) return wrong + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdEscOption, x, y, w, h)) return "no place of the escape menu" + Context();
  from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kEscKeySettingX, y + kEscKeySettingY))
    return "the key-setting button could not be clicked";
  if (!WaitForTraceAfter(EscWindowTrace(kWindowIdKeyBinding, "opened"), from, kEscWalkStepMs))
    return "the key-setting button opened no key-binding window" + Context();
  if (!WaitForTraceAfter(EscWindowTrace(kWindowIdKeyBinding, "at"), from, kEscWalkStepMs))
    return "the key-binding window told no place" + Context();
  if (std::string wrong = KeepScreen("escape-key-settings", kWindowIdKeyBinding); !wrong.empty())
    return wrong + Context();
  // The key-binding window takes every key while it is open: its own close button closes it.
  if (!TracedPlace(m_child.Stderr(), kWindowIdKeyBinding, x, y, w, h))
    return "no place of the key-binding window" + Context();
  from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + w - kEscKeyCloseFromRight, y + h - kEscKeyCloseFromBottom))
    return "the key-binding window's close button could not be clicked";
  if (!WaitForTraceAfter(EscWindowTrace(kWindowIdKeyBinding, "closed"), from, kEscWalkStepMs))
    return "the close button left the key-binding window open" + Context();
  from = m_child.Stderr().size();
  if (!plat::PressKeyOnDisplay(m_xvfb.Name(), VK_ESCAPE)) return "Esc could not be pressed";
  if (!WaitForTraceAfter(EscWindowTrace(kWindowIdEscOption, "closed"), from, kEscWalkStepMs))
    return "Esc left the escape menu open" + Context();
  return {};
}

}  // namespace kestest
