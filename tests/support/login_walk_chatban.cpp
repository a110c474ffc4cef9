// The demo walk's chat-ban list: the demo account is an administrator of the demo's client
// information, so a right click on the second client's character, standing where it came into
// view, opens its menu with the administrators' rows; the chat-ban record row opens the chat-ban
// list for its account (a picture), whose close button closes it again.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/character/menuwnd.h"

namespace kestest {

namespace {

constexpr int kChatBanWalkStepMs = 60000;
// How long a click's answer is waited for before it is tried again (at most 3 tries).
constexpr int kChatBanWalkTryMs = 8000;
constexpr int kChatBanWalkTries = 3;
// The menu row that opens the chat-ban list.
constexpr int kChatBanWalkMenuCommand = 35;
// A point inside the title bar's close button, from the window's top right.
constexpr int kChatBanWalkCloseLeftOfRight = 14 - 5, kChatBanWalkCloseY = 3 + 5;

std::string ChatBanWalkTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

// The last box the trace gave after the key, from the offset on.
bool ChatBanWalkBox(const std::string& log, const std::string& key, size_t from, int& a, int& b, int& c, int& d) {
  bool found = false;
  for (size_t at = log.find(key, from); at != std::string::npos; at = log.find(key, at + 1)) {
    found = std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &a, &b, &c, &d) == 4;
  }
  return found;
}

}  // namespace

std::string LoginWalk::OpensTheChatBanList(uint32_t playerId) {
  const std::string& display = m_xvfb.Name();
  const std::string id = std::to_string(playerId);
  // The other character stands where it came into view: its box as first drawn.
  const std::string drawn = "game: actor " + id + " drawn at ";
  if (!WaitForWorldTrace(drawn, kChatBanWalkStepMs)) return "the other character was not drawn" + Context();
  int left = 0, top = 0, right = 0, bottom = 0;
  if (!ChatBanWalkBox(m_child.Stderr(), "kestrune: " + drawn, m_worldFrom, left, top, right, bottom))
    return "no box of the other character" + Context();
  const int aimX = (left + right) / 2, aimY = (top + bottom) / 2;
  const std::string row = "kestrune: game: menu command " + std::to_string(kChatBanWalkMenuCommand) + " at half-row ";
  const std::string menuAt = "kestrune: " + ChatBanWalkTrace(kWindowIdMenu, "at ");
  int halfRow = -1, mx = 0, my = 0, mw = 0, mh = 0;
  for (int attempt = 0; attempt < kChatBanWalkTries && halfRow < 0; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::RightClickOnDisplay(display, aimX, aimY)) return "the other character could not be right-clicked";
    // The menu's rows are traced as they are added, then its place at the pointer.
    if (!WaitForTraceAfter(ChatBanWalkTrace(kWindowIdMenu, "opened"), from, kChatBanWalkTryMs)) continue;
    if (!WaitForTraceAfter(row.substr(std::string("kestrune: ").size()), from, kChatBanWalkTryMs))
      return "the other character's menu has no chat-ban row" + Context();
    const size_t rowAt = m_child.Stderr().find(row, from);
    if (!WaitForTraceAfter(ChatBanWalkTrace(kWindowIdMenu, "at "), rowAt, kChatBanWalkTryMs))
      return "the menu told no place" + Context();
    const std::string log = m_child.Stderr();
    halfRow = std::atoi(log.c_str() + rowAt + row.size());
    if (!ChatBanWalkBox(log, menuAt, rowAt, mx, my, mw, mh)) return "the menu told no place" + Context();
  }
  if (halfRow < 0) return "a right click on the other character opened no menu" + Context();
  KeepPictureAfter("actor-menu", 300);
  // The row's two half-rows: the click lands on its first.
  const size_t picked = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, mx + mw / 2, my + halfRow * UIMenuWnd::kHalfRow + UIMenuWnd::kHalfRow / 2 + 1))
    return "the chat-ban row could not be clicked";
  if (!WaitForTraceAfter(ChatBanWalkTrace(kWindowIdProhibitList, "opened"), picked, kChatBanWalkTryMs))
    return "the chat-ban row opened no chat-ban list" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen("chat-ban-list", kWindowIdProhibitList); !wrong.empty()) return wrong + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdProhibitList, x, y, w, h)) return "no place of the chat-ban list";
  for (int attempt = 0; attempt < kChatBanWalkTries; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(display, x + w - kChatBanWalkCloseLeftOfRight, y + kChatBanWalkCloseY))
      return "the chat-ban list's close button could not be clicked";
    if (WaitForTraceAfter(ChatBanWalkTrace(kWindowIdProhibitList, "closed"), from, kChatBanWalkTryMs)) {
      plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
      return {};
    }
  }
  return "the close button left the chat-ban list open" + Context();
}

}  // namespace kestest
