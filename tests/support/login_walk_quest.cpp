// The demo walk's letter and quest: the map entry brings the mail icon with the box's one header,
// and the guide's talk, once closed, the hunting quest with its line and its mark. Later the quest
// book shows the quest on its first tab, a click on its row opens its detail beside the book (a
// picture), its lock box asks the server to put it on hold, and closing the book closes both.
#include <string>

#include "demoserver/world.h"
#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/content/renewquestwnd.h"

namespace kestest {

namespace {
constexpr int kQuestWalkStepMs = 60000;
// Into the first row, and its lock box (at 344, 46 of the book).
constexpr int kQuestWalkRowX = 120;
constexpr int kQuestWalkRowY = UIRenewQuestWnd::kRowTop + 10;
constexpr int kQuestWalkLockX = 344 + 8;
constexpr int kQuestWalkLockY = 46 + 8;
}  // namespace

std::string LoginWalk::SeesTheQuestAndMail() {
  const std::string mails = "game: mail box 0: 1 mails";
  if (!WaitForWorldTrace(mails, kQuestWalkStepMs)) return "no trace \"" + mails + "\"" + Context();
  const std::string icon = "game: window " + std::to_string(kWindowIdOpenMailBox) + " opened";
  if (!WaitForWorldTrace(icon, kQuestWalkStepMs)) return "the mail icon did not open" + Context();
  const std::string quest = "game: quest " + std::to_string(demoserver::DemoQuest::kQuestId) + " added";
  if (!WaitForWorldTrace(quest, kQuestWalkStepMs)) return "the guide's talk gave no quest" + Context();
  KeepPictureAfter("quest-mail", 400);
  return {};
}

std::string LoginWalk::OpensTheQuestBook() {
  const std::string& display = m_xvfb.Name();
  const int id = UIRenewQuestWnd::kWindowId;
  const std::string quest = std::to_string(demoserver::DemoQuest::kQuestId);
  const size_t pressed = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'U')) return "Alt+U could not be pressed";
  if (!WaitForTraceAfter("game: window " + std::to_string(id) + " opened", pressed, kQuestWalkStepMs)) {
    return "Alt+U opened no quest book" + Context();
  }
  // The book lists its tab while it is made, before the manager traces it opened.
  if (!WaitForTraceAfter("game: quest tab 0, 1 rows", pressed, kQuestWalkStepMs))
    return "the quest book lists no quest" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), id, x, y, w, h)) return "the quest book has no place" + Context();
  if (std::string wrong = KeepScreen("quest-book", id); !wrong.empty()) return wrong;
  m_traceFrom = m_child.Stderr().size();
  const size_t clicked = m_traceFrom;
  if (!plat::ClickOnDisplay(display, x + kQuestWalkRowX, y + kQuestWalkRowY) ||
      !WaitForTrace("game: quest detail " + quest, kQuestWalkStepMs)) {
    return "a click on the quest's row asked for no detail" + Context();
  }
  const std::string detail = "game: window " + std::to_string(kWindowIdRenewDetailQuestInfo);
  if (!WaitForTraceAfter(detail + " opened", clicked, kQuestWalkStepMs)) {
    return "a click on the quest's row opened no quest detail" + Context();
  }
  if (std::string wrong = KeepScreen("quest-detail", kWindowIdRenewDetailQuestInfo); !wrong.empty()) return wrong;
  if (std::string wrong = KeepScreen("quest-tracker", kWindowIdQuestDisplay); !wrong.empty()) return wrong;
  if (!plat::ClickOnDisplay(display, x + kQuestWalkLockX, y + kQuestWalkLockY)) return "the lock box was not clicked";
  if (!WaitForDemoServer("asks quest " + quest + " on hold: B6 02 E9 03 00 00 00")) {
    return "the lock box asked the server nothing" + Context();
  }
  m_traceFrom = m_child.Stderr().size();
  const size_t closing = m_traceFrom;
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'U') ||
      !WaitForTrace("game: window " + std::to_string(id) + " closed", kQuestWalkStepMs)) {
    return "Alt+U left the quest book open" + Context();
  }
  // The detail goes with the book.
  if (!WaitForTraceAfter(detail + " closed", closing, kQuestWalkStepMs)) return "the quest detail stayed" + Context();
  m_traceFrom = m_child.Stderr().size();
  return {};
}

}  // namespace kestest
