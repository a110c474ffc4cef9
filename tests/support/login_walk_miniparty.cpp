// The demo walk's mini party card: Alt+Z opens the party list, Wanderer's row (the leader's, the
// first) is dragged out of it to the screen's left edge, and his card stands there under the
// launcher; the list closes again with Alt+Z. The card is then dragged one slot down, where the
// grid takes it, and the bar's heal (F3) is aimed at Wanderer by a click on his card: the server
// gets the use and shows the heal. The card stays, as a player keeps it: it stands at the left
// edge, off the middle of the field, and the client saves it at the end: after the client has
// closed, its mini-party file holds Wanderer's id at the slot the card was last traced in.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/pathcase.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "support/screen_stillness.h"
#include "support/temp_dir.h"
#include "windows/social/messengerwnd.h"

namespace kestest {

namespace {

constexpr int kMiniPartyWalkStepMs = 60000;
constexpr int kMiniPartyWalkTries = 3;
constexpr int kMiniPartyWalkTryMs = kMiniPartyWalkStepMs / kMiniPartyWalkTries;
constexpr int kMiniPartyWalkWanderer = 150201;
// The middle of the list's first row (its text, right of the job icon), and where the row is let
// go: in the cards' first column, low on the screen.
constexpr int kMiniPartyWalkRowX = 120;
constexpr int kMiniPartyWalkRowY = 17 + 17;
constexpr int kMiniPartyWalkDropX = 60;
constexpr int kMiniPartyWalkDropY = LoginWalk::kScreenH * 3 / 5;
// A point on the card's text, and how far below it the card is let go: into the next row's slot.
constexpr int kMiniPartyWalkCardX = 80, kMiniPartyWalkCardY = 20;
constexpr int kMiniPartyWalkDropLeft = 40, kMiniPartyWalkNextRow = 40;
// The bar's heal (the third slot: F3), its level and what the demo server heals.
constexpr uint16_t kMiniPartyWalkHeal = 28;
constexpr uint16_t kMiniPartyWalkHealLevel = 1;
constexpr int kMiniPartyWalkHealed = 60;

// The one or two numbers of the last trace line that starts with the key.
bool MiniPartyWalkLastTraced(const std::string& log, const std::string& key, int& a, int& b) {
  const std::string line = "kestrune: " + key;
  const size_t at = log.rfind(line);
  return at != std::string::npos && std::sscanf(log.c_str() + at + line.size(), "%d %d", &a, &b) >= 1;
}

// Where Wanderer's card was last traced: "at x y width height".
std::optional<kestest::MovingBox> MiniPartyWalkCardBox(const std::string& log) {
  const std::string line = "kestrune: game: mini party " + std::to_string(kMiniPartyWalkWanderer) + " at ";
  const size_t at = log.rfind(line);
  int x = 0, y = 0, w = 0, h = 0;
  if (at == std::string::npos || std::sscanf(log.c_str() + at + line.size(), "%d %d %d %d", &x, &y, &w, &h) != 4)
    return std::nullopt;
  return kestest::MovingBox{x, y, x + w, y + h};
}

// The screen of the card holds still when the card does: the field moves by itself beside it.
kestest::ScreenFocus MiniPartyWalkCardFocus() {
  kestest::ScreenFocus focus;
  focus.watched = MiniPartyWalkCardBox;
  return focus;
}

// The use request's bytes as the demo server logs them: level, skill, target.
std::string MiniPartyWalkUseBytes(uint32_t target) {
  const uint8_t bytes[] = {0x38,
                           0x04,
                           static_cast<uint8_t>(kMiniPartyWalkHealLevel & 0xFFu),
                           static_cast<uint8_t>(kMiniPartyWalkHealLevel >> 8),
                           static_cast<uint8_t>(kMiniPartyWalkHeal & 0xFFu),
                           static_cast<uint8_t>(kMiniPartyWalkHeal >> 8),
                           static_cast<uint8_t>(target & 0xFFu),
                           static_cast<uint8_t>((target >> 8) & 0xFFu),
                           static_cast<uint8_t>((target >> 16) & 0xFFu),
                           static_cast<uint8_t>(target >> 24)};
  std::string text = "got";
  for (const uint8_t b : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", b);
    text += hex;
  }
  return text;
}

}  // namespace

std::string LoginWalk::DragsWanderersCard() {
  const std::string& display = m_xvfb.Name();
  const std::string window = "game: window " + std::to_string(UIMessengerGroupWnd::kWindowId);
  const auto pressAltZ = [&] { return plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'Z'); };
  // A busy client may miss a press or a drag: each is tried again when its trace has not come.
  const auto tryUntil = [&](const auto& act, const std::string& trace) {
    const size_t from = m_child.Stderr().size();
    for (int attempt = 0; attempt < kMiniPartyWalkTries; ++attempt) {
      if (!act()) return false;
      if (WaitForTraceAfter(trace, from, kMiniPartyWalkTryMs)) return true;
    }
    return false;
  };
  const size_t opened = m_child.Stderr().size();
  if (!tryUntil(pressAltZ, window + " opened")) return "Alt+Z opened no party list" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr().substr(opened), UIMessengerGroupWnd::kWindowId, x, y, w, h))
    return "the party list has no place" + Context();
  const std::string card = "game: mini party " + std::to_string(kMiniPartyWalkWanderer) + " slot ";
  const auto drag = [&] {
    return plat::DragOnDisplay(display, x + kMiniPartyWalkRowX, y + kMiniPartyWalkRowY, kMiniPartyWalkDropX,
                               kMiniPartyWalkDropY);
  };
  std::vector<uint32_t> before;
  int width = 0, height = 0;
  if (!Blind() && !m_xvfb.Capture(before, width, height)) return "no picture before the card";
  if (!tryUntil(drag, card)) return "Wanderer's row made no card" + Context();
  // The pointer, animated, rests in its corner, off the card.
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepScreen("mini-party-card", 0, MiniPartyWalkCardFocus()); !wrong.empty()) return wrong;
  if (std::string wrong = CardDrawn(before); !wrong.empty()) return wrong;
  if (!tryUntil(pressAltZ, window + " closed")) return "Alt+Z left the party list open" + Context();
  m_traceFrom = m_child.Stderr().size();
  return {};
}

std::string LoginWalk::MovesAndHealsWanderersCard() {
  const std::string& display = m_xvfb.Name();
  const std::string card = "game: mini party " + std::to_string(kMiniPartyWalkWanderer);
  int slot = -1, unused = 0, x = 0, y = 0;
  if (!MiniPartyWalkLastTraced(m_child.Stderr(), card + " slot ", slot, unused) ||
      !MiniPartyWalkLastTraced(m_child.Stderr(), card + " at ", x, y)) {
    return "Wanderer's card told no slot or place" + Context();
  }
  std::vector<uint32_t> beforeMove;
  int width = 0, height = 0;
  if (!Blind() && !m_xvfb.Capture(beforeMove, width, height)) return "no picture before the move";
  // Let go a row lower, the card takes the next slot; a drag lost under load is made again.
  const std::string moved = card + " slot " + std::to_string(slot + 1);
  const size_t from = m_child.Stderr().size();
  bool taken = false;
  for (int attempt = 0; attempt < kMiniPartyWalkTries && !taken; ++attempt) {
    if (!plat::DragOnDisplay(display, x + kMiniPartyWalkCardX, y + kMiniPartyWalkCardY, x + kMiniPartyWalkDropLeft,
                             y + kMiniPartyWalkCardY + kMiniPartyWalkNextRow)) {
      return "Wanderer's card could not be dragged";
    }
    taken = WaitForTraceAfter(moved, from, kMiniPartyWalkTryMs);
  }
  if (!taken) return "no trace \"" + moved + "\"" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (!WaitForTraceAfter(card + " at ", from, kMiniPartyWalkTryMs) ||
      !MiniPartyWalkLastTraced(m_child.Stderr(), card + " at ", x, y)) {
    return "Wanderer's moved card told no place" + Context();
  }
  if (std::string wrong = KeepScreen("mini-party-moved", 0, MiniPartyWalkCardFocus()); !wrong.empty()) return wrong;
  if (std::string wrong = CardDrawn(beforeMove); !wrong.empty()) return wrong;
  // F3 takes up the heal; a press on the card aims it at Wanderer. Both again while the server has
  // not had the use.
  const std::string use = MiniPartyWalkUseBytes(kMiniPartyWalkWanderer);
  const size_t asked = m_child.Stderr().size();
  bool sent = false;
  for (int attempt = 0; attempt < kMiniPartyWalkTries && !sent && m_demoServer; ++attempt) {
    if (!plat::PressKeyOnDisplay(display, VK_F1 + 2)) return "F3 could not be pressed";
    if (!plat::ClickOnDisplay(display, x + kMiniPartyWalkCardX, y + kMiniPartyWalkCardY))
      return "Wanderer's card could not be clicked";
    sent = m_demoServer->WaitForOutput(use, kMiniPartyWalkTryMs, m_demoFrom);
  }
  if (!sent) return "the server did not get \"" + use + "\"" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  const std::string healed = "game: skill " + std::to_string(kMiniPartyWalkHeal) + " of " + std::to_string(m_playerId) +
                             " on " + std::to_string(kMiniPartyWalkWanderer) + ", level " +
                             std::to_string(kMiniPartyWalkHealed);
  if (!WaitForTraceAfter(healed, asked, kMiniPartyWalkStepMs)) return "no trace \"" + healed + "\"" + Context();
  if (std::string wrong = KeepScreen("mini-party-heal", 0, MiniPartyWalkCardFocus()); !wrong.empty()) return wrong;
  m_traceFrom = m_child.Stderr().size();
  return {};
}

std::string LoginWalk::CardDrawn(const std::vector<uint32_t>& before) {
  if (Blind()) return {};
  const std::optional<MovingBox> box = MiniPartyWalkCardBox(m_child.Stderr());
  if (!box) return "Wanderer's card told no place" + Context();
  if (!RegionDiffers(before, m_lastScreen, kScreenW, kScreenH, box->left, box->top, box->right - box->left,
                     box->bottom - box->top)) {
    return "Wanderer's card drew nothing where traced" + Context();
  }
  return {};
}

std::string LoginWalk::KeptWanderersCard(const std::string& character) const {
  int slot = -1, unused = 0;
  const std::string card = "game: mini party " + std::to_string(kMiniPartyWalkWanderer) + " slot ";
  if (!MiniPartyWalkLastTraced(m_child.Stderr(), card, slot, unused)) return "Wanderer's card told no slot" + Context();
  // The client names the file with its folder's backslash; on disk it is a folder of the client's
  // own, in whatever case the folder was made.
  const std::string path = plat::ResolvePathCase(m_dir.File("savedata/MiniPartyInfo.lua"));
  if (!std::filesystem::is_regular_file(path)) return "the client saved no savedata/MiniPartyInfo.lua";
  const std::string text = ReadTextFile(path);
  const std::string entry =
      "{" + character + ",1," + std::to_string(kMiniPartyWalkWanderer) + "," + std::to_string(slot) + "}";
  if (text.find(entry + "\r\n") == std::string::npos) {
    return "savedata/MiniPartyInfo.lua holds no line \"" + entry + "\" but \"" + text + "\"";
  }
  return {};
}

}  // namespace kestest
