// The demo walk's look at the chat window's own windows: its options button opens the message-kind
// options, kept on a picture and closed with Esc.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kChatWinWalkStepMs = 60000;
// The options button is the fourth of the chat window's top buttons from its right edge: 20 pixels
// in, then four buttons of the demo's 11 pixels with 2 between, 4 pixels down; aimed at its middle.
constexpr int kOptionsButtonFromRight = 20 + 4 * (11 + 2) - 5;
constexpr int kOptionsButtonMiddleY = 4 + 5;

}  // namespace

std::string LoginWalk::OpensTheKindOptions() {
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdNewChat, x, y, w, h)) return "no place of the chat window" + Context();
  const size_t from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + w - kOptionsButtonFromRight, y + kOptionsButtonMiddleY))
    return "the chat window's options button could not be clicked";
  const std::string opened = "game: window " + std::to_string(kWindowIdBattleMsgOption) + " opened";
  if (!WaitForTraceAfter(opened, from, kChatWinWalkStepMs))
    return "the options button opened no kind options" + Context();
  if (std::string wrong = KeepScreen("kind-options", kWindowIdBattleMsgOption); !wrong.empty())
    return wrong + Context();
  const size_t shown = m_child.Stderr().size();
  if (!plat::PressKeyOnDisplay(m_xvfb.Name(), VK_ESCAPE)) return "Esc could not be pressed";
  const std::string closed = "game: window " + std::to_string(kWindowIdBattleMsgOption) + " closed";
  if (!WaitForTraceAfter(closed, shown, kChatWinWalkStepMs)) return "Esc left the kind options open" + Context();
  return {};
}

}  // namespace kestest
