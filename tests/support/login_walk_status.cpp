// The demo walk's look at the character sheet: the basic window stands at the top left of the map
// in its full layout; the status and equipment windows open by their keys, a stat is raised and the
// weapon described; and a line typed on the map comes back from the server as the player's own.
#include <string>
#include <utility>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/character/basicinfownd.h"
#include "windows/character/statuswnd.h"
#include "windows/character/uiequipwnd.h"

namespace kestest {

namespace {

constexpr int kBasicWalkStepMs = 60000;
// How long a click's answer is waited for before it is given again, and how many times.
constexpr int kBasicWalkTryMs = 8000;
constexpr int kBasicWalkTries = 3;
constexpr const char* kTypedLine = "hello";
// The demo's emotion list turns "/!" into emotion 0.
constexpr const char* kTypedEmotion = "/!";
constexpr int kTypedEmotionId = 0;
constexpr int kChatRowAttempts = 4;
constexpr int kChatRowWaitMs = 8000;
// The demo's weapon is worn in the right hand, the second slot of the left column; STR is the
// first stat, status 13 at the server.
constexpr int kWeaponSlot = 1;
constexpr int kFirstStatStatus = 13;
// Into a button or an icon, past its edge.
constexpr int kIntoPicture = 4;

}  // namespace

std::string LoginWalk::SeesTheBasicWindow() {
  const std::string basic = "game: window " + std::to_string(kWindowIdBasicInfo) + " at 0 0 " +
                            std::to_string(UIBasicInfoWnd::kWidth) + " " + std::to_string(UIBasicInfoWnd::kFullHeight);
  if (!WaitForWorldTrace(basic, kBasicWalkStepMs)) return "the basic window does not stand at the top left" + Context();
  return {};
}

std::string LoginWalk::TalkOnTheMap() {
  const std::string& display = m_xvfb.Name();
  // Enter opens the chat row, the line goes with the second Enter; the server sends it back as
  // the player's own line, "NAME : hello".
  // A client on a loaded machine can take the first Enter before the map holds the keys: the row
  // is asked for again until the chat window has taken an Enter.
  bool rowOpen = false;
  for (int attempt = 0; attempt < kChatRowAttempts && !rowOpen; ++attempt) {
    m_traceFrom = m_child.Stderr().size();
    if (!plat::PressKeyOnDisplay(display, VK_RETURN)) return "Enter could not be pressed";
    rowOpen = WaitUntil(kChatRowWaitMs, [&] {
      return m_child.Stderr().find("kestrune: game: chat input key, focus", m_traceFrom) != std::string::npos;
    });
  }
  if (!rowOpen) return "Enter opened no chat row" + Context();
  if (!plat::TypeTextOnDisplay(display, kTypedLine) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "the chat line could not be typed";
  }
  const std::string own = "kestrune: game: own chat: ";
  const std::string said = std::string(" : ") + kTypedLine + " (at ";
  const bool back = WaitUntil(kBasicWalkStepMs, [&] {
    const std::string log = m_child.Stderr();
    for (size_t at = log.find(own); at != std::string::npos; at = log.find(own, at + 1)) {
      if (log.substr(at, log.find('\n', at) - at).find(said) != std::string::npos) return true;
    }
    return false;
  });
  if (!back) return "the line typed on the map did not come back" + Context();
  // The traces that came while the line went round are passed: the next steps wait for their own
  // lines from here, not for ones their pictures would no longer show.
  m_traceFrom = m_child.Stderr().size();
  KeepPictureAfter("own-chat", 300);
  // The open row makes the chat window the one the page keys scroll.
  for (const auto& [key, name] : {std::pair<WPARAM, const char*>{VK_PRIOR, "up"}, {VK_NEXT, "down"}}) {
    m_traceFrom = m_child.Stderr().size();
    if (!plat::PressKeyOnDisplay(display, key)) return std::string("Page ") + name + " could not be pressed";
    if (!WaitForTrace(std::string("game: chat page ") + name + ", tab 0", kChatRowWaitMs)) {
      return std::string("Page ") + name + " did not reach the chat window" + Context();
    }
  }
  return {};
}

std::string LoginWalk::ShowsAnEmotion() {
  const std::string& display = m_xvfb.Name();
  // The row stays open after a line was sent: the emotion is typed straight into it.
  m_traceFrom = m_child.Stderr().size();
  if (!plat::TypeTextOnDisplay(display, kTypedEmotion) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "the emotion could not be typed";
  }
  if (!WaitForDemoServer(" shows emotion " + std::to_string(kTypedEmotionId))) {
    return "the typed emotion reached no server" + Context();
  }
  const std::string emotion = "game: emotion " + std::to_string(kTypedEmotionId) + " of " + std::to_string(m_playerId);
  if (!WaitForTrace(emotion + " shown", kBasicWalkStepMs)) return "the own emotion was not shown" + Context();
  KeepPictureAfter("own-emotion", 200);
  if (!WaitForTrace(emotion + " ends", kBasicWalkStepMs)) return "the own emotion did not end" + Context();
  return {};
}

std::string LoginWalk::OpensTheCharacterSheet() {
  const std::string& display = m_xvfb.Name();
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'A')) return "Alt+A could not be pressed";
  if (!WaitForTrace("game: window " + std::to_string(kWindowIdStatus) + " opened", kBasicWalkStepMs)) {
    return "Alt+A opened no status window" + Context();
  }
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdStatus, x, y, w, h)) return "the status window has no place" + Context();
  // The arrow stands beside STR only while the free points afford a raise, as the demo's five do.
  const int arrowX = x + UIStatusWnd::kShownButtonX + kIntoPicture;
  const int arrowY = y + UIStatusWnd::kValueTop + UIStatusWnd::kRowOffsets[0] + kIntoPicture;
  if (!plat::ClickOnDisplay(display, arrowX, arrowY)) return "the STR arrow could not be clicked";
  if (!WaitForDemoServer("raises status " + std::to_string(kFirstStatStatus))) {
    return "the STR arrow raised nothing at the server" + Context();
  }
  KeepPictureAfter("status", 300);

  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'E')) return "Alt+E could not be pressed";
  if (!WaitForTrace("game: window " + std::to_string(kWindowIdEquip) + " opened", kBasicWalkStepMs)) {
    return "Alt+E opened no equipment window" + Context();
  }
  if (!TracedPlace(m_child.Stderr(), kWindowIdEquip, x, y, w, h))
    return "the equipment window has no place" + Context();
  KeepPictureAfter("equipment", 300);
  const UIEquipWnd::SlotPlace weapon = UIEquipWnd::SlotPlaceOf(kWeaponSlot, UIEquipWnd::kSlotTop);
  m_traceFrom = m_child.Stderr().size();
  if (!plat::RightClickOnDisplay(display, x + weapon.iconX + kIntoPicture, y + weapon.iconY + kIntoPicture)) {
    return "the weapon could not be right-clicked";
  }
  if (!WaitForTrace("game: window " + std::to_string(kWindowIdItemCollection) + " opened", kBasicWalkStepMs)) {
    return "a right click on the weapon opened no description" + Context();
  }
  KeepPictureAfter("weapon-detail", 300);
  // The sheet is put away again so that the steps after it see the map: the same weapon's second
  // right click closes its description, each key its window.
  const std::string closed = " closed";
  // A right click the busy client lost is given again, only while the description is still open.
  const std::string descriptionClosed = "game: window " + std::to_string(kWindowIdItemCollection) + closed;
  bool putAway = false;
  for (int attempt = 0; attempt < kBasicWalkTries && !putAway; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::RightClickOnDisplay(display, x + weapon.iconX + kIntoPicture, y + weapon.iconY + kIntoPicture))
      return "the weapon could not be right-clicked";
    putAway = WaitForTraceAfter(descriptionClosed, from, kBasicWalkTryMs);
  }
  if (!putAway) return "a second right click on the weapon left its description open" + Context();
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'E') ||
      !WaitForTrace("game: window " + std::to_string(kWindowIdEquip) + closed, kBasicWalkStepMs)) {
    return "Alt+E left the equipment window open" + Context();
  }
  m_traceFrom = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'A') ||
      !WaitForTrace("game: window " + std::to_string(kWindowIdStatus) + closed, kBasicWalkStepMs)) {
    return "Alt+A left the status window open" + Context();
  }
  m_traceFrom = m_child.Stderr().size();
  return {};
}

}  // namespace kestest
