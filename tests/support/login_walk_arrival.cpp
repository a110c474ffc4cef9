// The demo walk's arrival: the first twenty seconds on the map as a person meets them. The windows
// the client traced as shown never cover each other, a click on the ground walks at once, and the
// keys are the map's: Enter, a line and Enter go out as public chat.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/login_walk.h"

namespace kestest {

namespace {

constexpr int kCalmMs = 20000;
constexpr int kArrivalAnswerMs = 1000;
constexpr int kArrivalClickTries = 3;
// Two cells to the right of the player's feet, then back onto the start cell.
constexpr int kArrivalCellWidthPx = 49, kArrivalCellRisePx = 3, kCellsAway = 2;
constexpr int kArrivalSettleMs = 1500;
constexpr int kChatWaitMs = 10000;
// The chat row takes the letters from the frame after the Enter that opened it.
constexpr int kRowOpenMs = 300;
constexpr const char* kPublicLine = "hello there";

struct TracedRect {
  int x = 0, y = 0, w = 0, h = 0;
};

bool Overlap(const TracedRect& a, const TracedRect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

// The shown windows after each of the window lines of the log part ("game: window N opened", "at X
// Y W H" with " hidden" or " see-through" after it, "closed"): the first pair of boxes that cover
// each other, or empty.
std::string FirstOverlap(const std::string& log) {
  std::map<int, TracedRect> shown;
  const std::string key = "kestrune: game: window ";
  for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
    const std::string line = log.substr(at + key.size(), log.find('\n', at) - at - key.size());
    int id = 0;
    TracedRect r;
    if (std::sscanf(line.c_str(), "%d at %d %d %d %d", &id, &r.x, &r.y, &r.w, &r.h) == 5) {
      // Hidden windows show nothing; an overlay (the quest list over the map) shows only its lines.
      if (line.find(" hidden") != std::string::npos || line.find(" see-through") != std::string::npos) shown.erase(id);
      else shown[id] = r;
    } else if (std::sscanf(line.c_str(), "%d", &id) == 1 && line.find(" closed") != std::string::npos) {
      shown.erase(id);
    } else {
      continue;
    }
    for (const auto& [a, ra] : shown) {
      for (const auto& [b, rb] : shown) {
        if (a < b && Overlap(ra, rb)) {
          return "windows " + std::to_string(a) + " and " + std::to_string(b) + " cover each other after \"" + line +
                 "\"";
        }
      }
    }
  }
  return {};
}

}  // namespace

std::string LoginWalk::ArrivesCalmly() {
  const auto arrived = std::chrono::steady_clock::now();
  const std::string& display = m_xvfb.Name();
  KeepPictureAfter("arrival", 300);
  // The ground beside the player: each click is answered by a walk within a second (a player who
  // flinches from a blow asks none, and is clicked again).
  const std::string log = m_child.Stderr();
  const std::string feetKey = "kestrune: game: player drawn at ";
  const size_t drawn = log.find(feetKey);
  int left = 0, top = 0, right = 0, bottom = 0;
  if (drawn == std::string::npos ||
      std::sscanf(log.c_str() + drawn + feetKey.size(), "%d %d %d %d", &left, &top, &right, &bottom) != 4) {
    return "no place of the player in the trace" + Context();
  }
  const int feetX = (left + right) / 2, feetY = bottom;
  bool walked = false;
  const size_t asked = m_demoServer ? m_demoServer->Output().size() : 0;
  for (int attempt = 0; attempt < kArrivalClickTries && !walked; ++attempt) {
    if (!plat::ClickOnDisplay(display, feetX + kCellsAway * kArrivalCellWidthPx,
                              feetY - kCellsAway * kArrivalCellRisePx))
      return "the ground could not be clicked";
    walked = WaitUntil(kArrivalAnswerMs, [&] {
      return m_demoServer && m_demoServer->Output().find("0x035F", asked) != std::string::npos;
    });
  }
  if (!walked) return "a click on the ground brought no walk (0x035F) within a second" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kArrivalSettleMs));
  // Back onto the start cell, where the rest of the walk expects the player: the camera follows the
  // player, so the start cell is now as far to the player's left on the screen.
  bool back = false;
  for (int attempt = 0; attempt < kArrivalClickTries && !back; ++attempt) {
    const size_t clicked = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(display, feetX - kCellsAway * kArrivalCellWidthPx,
                              feetY + kCellsAway * kArrivalCellRisePx))
      return "the start cell could not be clicked";
    back = WaitForTraceAfter("game: player walks from ", clicked, kArrivalSettleMs);
  }
  if (!back) return "the click on the start cell walked the player nowhere" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kArrivalSettleMs));
  // The keys are the map's: Enter opens the chat line, the line typed goes out as public chat.
  const size_t said = m_demoServer ? m_demoServer->Output().size() : 0;
  const size_t pressed = m_child.Stderr().size();
  if (!plat::PressKeyOnDisplay(display, VK_RETURN)) return "Enter could not be pressed";
  if (!WaitForTraceAfter("game: chat input key, focus -1", pressed, kChatWaitMs))
    return "Enter on the map did not open the chat line" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kRowOpenMs));
  if (!plat::TypeTextOnDisplay(display, kPublicLine) || !plat::PressKeyOnDisplay(display, VK_RETURN))
    return "the public line could not be typed";
  if (!WaitUntil(kChatWaitMs,
                 [&] { return m_demoServer && m_demoServer->Output().find("0x00F3", said) != std::string::npos; })) {
    return "Enter, a line and Enter reached the server as no public chat (0x00F3)" + Context();
  }
  // Enter on the empty row closes it again: the map has the keys, as the rest of the walk expects.
  const size_t sent = m_child.Stderr().size();
  std::this_thread::sleep_for(std::chrono::milliseconds(kRowOpenMs));
  if (!plat::PressKeyOnDisplay(display, VK_RETURN) || !WaitForTraceAfter("game: chat input key", sent, kChatWaitMs))
    return "Enter on the empty chat line did not close it" + Context();
  // The rest of the calm, then the windows of the whole of it.
  std::this_thread::sleep_until(arrived + std::chrono::milliseconds(kCalmMs));
  const std::string calm = m_child.Stderr().substr(m_worldFrom);
  if (std::string wrong = FirstOverlap(calm); !wrong.empty()) return wrong + Context();
  return {};
}

}  // namespace kestest
