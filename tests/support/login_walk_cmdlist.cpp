// The demo walk's look at the command list: Alt+Y opens it with the demo's four switches, a click on
// the "/bgm" cell turns the music off (its icon greys), kept on a picture, and Alt+Y closes it.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/character/commandlistwnd.h"

namespace kestest {

namespace {

constexpr int kCmdListWalkStepMs = 60000;
// "/bgm" is the second entry: the right column of the first row, aimed inside the cell's text.
constexpr int kCmdListBgmEntry = 1;
constexpr int kCmdListAimInCell = 30;
constexpr int kCmdListAimInRow = 10;

std::string CmdListWalkTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdCommandList) + " " + what;
}

}  // namespace

std::string LoginWalk::OpensTheCommandList() {
  size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'Y')) return "Alt+Y could not be pressed";
  if (!WaitForTraceAfter(CmdListWalkTrace("opened"), from, kCmdListWalkStepMs))
    return "Alt+Y opened no command list" + Context();
  if (!WaitForTraceAfter(CmdListWalkTrace("at"), from, kCmdListWalkStepMs))
    return "the command list told no place" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdCommandList, x, y, w, h))
    return "no place of the command list" + Context();
  const int column = kCmdListBgmEntry % UICommandListWnd::kColumns;
  const int row = kCmdListBgmEntry / UICommandListWnd::kColumns;
  const int cellX = w / UICommandListWnd::kColumns * column + kCmdListAimInCell;
  const int cellY = UICommandListWnd::kRowsTop + UICommandListWnd::kRowHeight * row + kCmdListAimInRow;
  from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + cellX, y + cellY)) return "the /bgm cell could not be clicked";
  if (!WaitForTraceAfter("game: switch /bgm 0", from, kCmdListWalkStepMs))
    return "a click on /bgm switched no music off" + Context();
  if (std::string wrong = KeepScreen("command-list", kWindowIdCommandList); !wrong.empty()) return wrong + Context();
  from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'Y')) return "Alt+Y could not be pressed again";
  if (!WaitForTraceAfter(CmdListWalkTrace("closed"), from, kCmdListWalkStepMs))
    return "Alt+Y left the command list open" + Context();
  return {};
}

}  // namespace kestest
