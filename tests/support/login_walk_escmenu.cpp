// The demo walk's look at the escape menu: Escape on the map opens it, its key-setting button opens
// the key-binding window and its graphics button the game settings, whose close buttons and then
// Escape close them all again. Last of all the menu's exit button leaves the game: the server lets
// the player go and the client ends by itself, its chat layout saved.
#include <cctype>
#include <filesystem>
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "support/temp_dir.h"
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
// The graphics button (second row) and the exit button (fourth row).
constexpr int kEscGraphicsY = 17 + 5 + 23 + 10;
constexpr int kEscExitY = 17 + 5 + 3 * 23 + 10;
// A title bar's close button: 14 pixels from the right edge, 3 down; aimed inside it.
constexpr int kEscTitleCloseFromRight = 14 - 5;
constexpr int kEscTitleCloseY = 3 + 5;
constexpr int kEscExitWaitMs = 30000;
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
  if (std::string wrong = OpensTheGameSettings(); !wrong.empty()) return wrong;
  from = m_child.Stderr().size();
  if (!plat::PressKeyOnDisplay(m_xvfb.Name(), VK_ESCAPE)) return "Esc could not be pressed";
  if (!WaitForTraceAfter(EscWindowTrace(kWindowIdEscOption, "closed"), from, kEscWalkStepMs))
    return "Esc left the escape menu open" + Context();
  return {};
}

std::string LoginWalk::OpensTheGameSettings() {
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdEscOption, x, y, w, h)) return "no place of the escape menu" + Context();
  size_t from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kEscKeySettingX, y + kEscGraphicsY))
    return "the graphics button could not be clicked";
  if (!WaitForTraceAfter(EscWindowTrace(kWindowIdGraphicSetting, "opened"), from, kEscWalkStepMs))
    return "the graphics button opened no game settings" + Context();
  if (!WaitForTraceAfter(EscWindowTrace(kWindowIdGraphicSetting, "at"), from, kEscWalkStepMs))
    return "the game settings told no place" + Context();
  if (std::string wrong = KeepScreen("game-settings", kWindowIdGraphicSetting); !wrong.empty())
    return wrong + Context();
  if (!TracedPlace(m_child.Stderr(), kWindowIdGraphicSetting, x, y, w, h))
    return "no place of the game settings" + Context();
  from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + w - kEscTitleCloseFromRight, y + kEscTitleCloseY))
    return "the game settings' close button could not be clicked";
  if (!WaitForTraceAfter(EscWindowTrace(kWindowIdGraphicSetting, "closed"), from, kEscWalkStepMs))
    return "the close button left the game settings open" + Context();
  return {};
}

namespace {

// The saved chat layout under the client's folder, whatever case its folder was made in.
std::string EscSavedChatLayout(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "chatwndinfo_u.lua") return ReadTextFile(entry.path().string());
  }
  return {};
}

}  // namespace

std::string LoginWalk::LeavesByTheEscapeMenu() {
  size_t from = m_child.Stderr().size();
  bool opened = false;
  for (int press = 0; press < kEscPressesForMenu && !opened; ++press) {
    if (!plat::PressKeyOnDisplay(m_xvfb.Name(), VK_ESCAPE)) return "Esc could not be pressed";
    opened = WaitForTraceAfter(EscWindowTrace(kWindowIdEscOption, "at"), from, kEscPressWaitMs);
  }
  if (!opened) return "Esc on the map opened no escape menu to leave by" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdEscOption, x, y, w, h)) return "no place of the escape menu" + Context();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kEscKeySettingX, y + kEscExitY))
    return "the exit button could not be clicked";
  if (!WaitForDemoServer("got 8A 01 00 00")) return "the exit button sent no 0x018A" + Context();
  if (!WaitForDemoServer(" leaves the game")) return "the server did not let the player go" + Context();
  int exitCode = -2;
  if (!m_child.Wait(kEscExitWaitMs, exitCode)) return "the client still runs after the server let it go" + Context();
  if (exitCode != 0) return "the client left the game with " + std::to_string(exitCode) + Context();
  const std::string layout = EscSavedChatLayout(m_dir.Path());
  for (const char* block : {"ChatSubWnd_1 = {", "ChatSubWnd_2 = {", "CanDragWnd = "}) {
    if (layout.find(block) == std::string::npos) return std::string("the saved chat layout holds no ") + block;
  }
  return {};
}

}  // namespace kestest
