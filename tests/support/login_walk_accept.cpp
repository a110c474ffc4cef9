// The demo walk's answers to the second character: his party's invitation box, OK pressed and the
// party listed, his name card then naming the party; and his shop's sign, double-clicked, with the
// stock the server answers. Each step is checked by the server's log and the client's trace.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"
#include "windows/character/acceptwnds.h"

namespace kestest {

namespace {

constexpr int kAcceptWalkStepMs = 60000;
// How long an Escape may take to close the vendor's windows.
constexpr int kVendorEscapeMs = 5000;
// Where a click lands inside the OK button of the accept boxes (its place, plus half its size).
constexpr int kAcceptOkX = 189 + 21;
constexpr int kAcceptOkY = 96 + 10;
// The pointer rests on the character this long before the picture of its name card.
constexpr int kNameCardMs = 700;
// Two presses closer than this make a double click.
constexpr int kDoubleClickGapMs = 80;
constexpr int kDoubleClickTries = 3;
constexpr int kLookIntoMs = 3000;
// The returned vendor's sign is placed over him within a few frames.
constexpr int kSignSettleMs = 300;
// Where a click lands inside the Cancel button of the accept boxes.
constexpr int kAcceptCancelX = 234 + 21;
// Inside the party list's close button, from the list's top right.
constexpr int kPartyListCloseLeftOfRight = 14 - 5, kPartyListCloseY = 3 + 5;

// The last rectangle a trace line of that key gives after from; false without one.
bool AcceptTracedRect(const std::string& log, const std::string& key, size_t from, int& a, int& b, int& c, int& d) {
  bool found = false;
  for (size_t at = log.find(key, from); at != std::string::npos; at = log.find(key, at + 1)) {
    found = std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &a, &b, &c, &d) == 4;
  }
  return found;
}

}  // namespace

std::string LoginWalk::JoinWanderersParty(const demoserver::ActorData& leader) {
  if (leader.partyId == 0) return "the world file gives " + leader.name + " no party";
  const int window = UIJoinPartyAcceptWnd::kWindowId;
  if (!WaitForWorldTrace("game: window " + std::to_string(window) + " opened", kAcceptWalkStepMs))
    return "the party invitation opened no box" + Context();
  // The picture first: the box is placed apart from the open windows as it opens, and its last
  // traced place is the one it stands at.
  KeepPictureAfter("party-invitation", 300);
  int x = 0, y = 0, w = 0, h = 0;
  const std::string place = "kestrune: game: window " + std::to_string(window) + " at ";
  if (!AcceptTracedRect(m_child.Stderr(), place, m_worldFrom, x, y, w, h)) return "no place of the party box";
  // The walk's other checks keep their own place in the trace: the party is looked for from here.
  const size_t from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kAcceptOkX, y + kAcceptOkY)) return "OK could not be clicked";
  const std::string answer = "answers party " + std::to_string(leader.partyId) + ": 1";
  if (!WaitForDemoServer(answer)) return "the server did not get \"" + answer + "\"" + Context();
  const std::string party = "game: party " + leader.partyName + ", 2 members, leader " + leader.name;
  if (!WaitForTraceAfter(party, from, kAcceptWalkStepMs)) return "no trace \"" + party + "\"" + Context();
  // The joined party opens its list over the middle of the field: its close button closes it, so
  // that the clicks on the field later on reach the field.
  const std::string listOpened = "game: window " + std::to_string(kWindowIdMessenger) + " opened";
  if (!WaitForTraceAfter(listOpened, from, kAcceptWalkStepMs)) return "the joined party showed no list" + Context();
  KeepPictureAfter("party-list", 300);
  int lx = 0, ly = 0, lw = 0, lh = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdMessenger, lx, ly, lw, lh)) return "no place of the party list";
  const size_t closing = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), lx + lw - kPartyListCloseLeftOfRight, ly + kPartyListCloseY))
    return "the party list's close button could not be clicked";
  const std::string listClosed = "game: window " + std::to_string(kWindowIdMessenger) + " closed";
  if (!WaitForTraceAfter(listClosed, closing, kAcceptWalkStepMs)) return "the party list stayed open" + Context();
  return {};
}

std::string LoginWalk::LookIntoWanderersShop(const demoserver::ActorData& vendor) {
  if (vendor.shopTitle.empty() || vendor.wares.empty()) return "the world file gives " + vendor.name + " no shop";
  const std::string& display = m_xvfb.Name();
  // He stands on his cell again once his sign came back with him after he left the view: a leave
  // from here on, so that his stand is not half over when he is clicked. He stands a few beats,
  // then walks; a click aimed at a sign that has moved on lands on the ground and walks the player,
  // so a try that would come after his walk began waits for his next stand.
  const std::string id = std::to_string(vendor.id);
  const std::string gone = "game: actor " + id + " leaves the view";
  const std::string back = "game: shop sign of " + id + ": " + vendor.shopTitle;
  const std::string walks = "kestrune: game: actor " + id + " walks from ";
  size_t backAt = std::string::npos;
  auto waitForStand = [&]() -> std::string {
    const size_t lookFrom = m_child.Stderr().size();
    if (std::string wrong = AskTheWorld("step " + vendor.name + " leave"); !wrong.empty()) return wrong;
    if (!WaitForTraceAfter(gone, lookFrom, kAcceptWalkStepMs))
      return vendor.name + " did not leave the view" + Context();
    const size_t leftAt = m_child.Stderr().find("kestrune: " + gone, lookFrom);
    if (std::string wrong = AskTheWorld("step " + vendor.name + " return"); !wrong.empty()) return wrong;
    if (leftAt == std::string::npos || !WaitForTraceAfter(back, leftAt, kAcceptWalkStepMs))
      return "the sign did not come back with " + vendor.name + Context();
    backAt = m_child.Stderr().find("kestrune: " + back, leftAt);
    std::this_thread::sleep_for(std::chrono::milliseconds(kSignSettleMs));
    return {};
  };
  auto walkedSinceBack = [&] { return m_child.Stderr().find(walks, backAt) != std::string::npos; };
  if (std::string wrong = waitForStand(); !wrong.empty()) return wrong;
  // The pointer on him shows his name card with the party's name.
  int left = 0, top = 0, right = 0, bottom = 0;
  const std::string drawn = "kestrune: game: actor " + id + " drawn at ";
  if (!AcceptTracedRect(m_child.Stderr(), drawn, m_worldFrom, left, top, right, bottom))
    return vendor.name + " was not drawn" + Context();
  if (!plat::WarpPointerOnDisplay(display, (left + right) / 2, (top + bottom) / 2))
    return "the pointer could not be moved onto " + vendor.name;
  KeepPictureAfter("party-name-card", kNameCardMs);
  // The sign where it was last placed, double-clicked: a busy machine may take a double click
  // as two clicks, so it is tried a few times.
  const size_t from = m_child.Stderr().size();
  const std::string sign = "kestrune: game: shop sign of " + id + " at ";
  const std::string looked = "shop of " + id + " looked into";
  bool lookedInto = false;
  for (int attempt = 0; attempt < kDoubleClickTries && !lookedInto; ++attempt) {
    if (walkedSinceBack()) {
      if (std::string wrong = waitForStand(); !wrong.empty()) return wrong;
    }
    // The sign comes back off the screen and is placed over him on a frame after.
    int x = -1, y = -1, w = 0, h = 0;
    if (!WaitUntil(kAcceptWalkStepMs,
                   [&] { return AcceptTracedRect(m_child.Stderr(), sign, backAt, x, y, w, h) && x >= 0 && y >= 0; }))
      return "no place of the shop sign" + Context();
    if (!plat::ClickOnDisplay(display, x + w / 2, y + h / 2)) return "the sign could not be clicked";
    std::this_thread::sleep_for(std::chrono::milliseconds(kDoubleClickGapMs));
    if (!plat::ClickOnDisplay(display, x + w / 2, y + h / 2)) return "the sign could not be clicked again";
    lookedInto = m_demoServer && m_demoServer->WaitForOutput(looked, kLookIntoMs, m_demoFrom);
  }
  if (!lookedInto) return "the double click sent no look into the shop" + Context();
  const std::string stock =
      "game: vendor " + std::to_string(vendor.id) + ", " + std::to_string(vendor.wares.size()) + " items";
  if (!WaitForTraceAfter(stock, from, kAcceptWalkStepMs)) return "no trace \"" + stock + "\"" + Context();
  // The stock opens the shop's goods and the purchase list beside them.
  for (int window : {kWindowIdMerchantItemShop, kWindowIdMerchantItemPurchase}) {
    const std::string opened = "game: window " + std::to_string(window) + " opened";
    if (!WaitForTraceAfter(opened, from, kAcceptWalkStepMs)) return "no trace \"" + opened + "\"" + Context();
  }
  KeepPictureAfter("shop-looked-into", 300);
  if (std::string wrong = KeepScreen("vendor-shop", kWindowIdMerchantItemShop); !wrong.empty()) return wrong;
  // The pointer leaves the field, so that it names nothing in the pictures after.
  plat::WarpPointerOnDisplay(display, kScreenW / 2, kScreenH - 1);
  // Escape cancels the purchase list, which closes both; it may first take down the chat's input
  // line, or close the goods window alone when that is in front, so it is pressed up to three
  // times. The later steps look at the player these windows stand over.
  const size_t closing = m_child.Stderr().size();
  auto closedSince = [&](int window) {
    return m_child.Stderr().find("game: window " + std::to_string(window) + " closed", closing) != std::string::npos;
  };
  for (int press = 0; press < 3 && !closedSince(kWindowIdMerchantItemPurchase); ++press) {
    plat::PressKeyOnDisplay(display, VK_ESCAPE);
    WaitUntil(kVendorEscapeMs, [&] { return closedSince(kWindowIdMerchantItemPurchase); });
  }
  if (!closedSince(kWindowIdMerchantItemPurchase) || !closedSince(kWindowIdMerchantItemShop))
    return "Escape did not close the vendor's windows" + Context();
  return {};
}

std::string LoginWalk::RefuseOpenPartyInvitation() {
  if (Blind()) return {};
  const int window = UIJoinPartyAcceptWnd::kWindowId;
  const std::string log = m_child.Stderr();
  const std::string named = "kestrune: game: window " + std::to_string(window);
  const size_t opened = log.rfind(named + " opened");
  if (opened == std::string::npos || opened < m_worldFrom) return {};
  // Answered already on this road: the box closed after it last opened. (The server's answer line
  // may lie before the place later steps look from.)
  const size_t closed = log.rfind(named + " closed");
  if (!m_demoServer || (closed != std::string::npos && closed > opened)) return {};
  int x = 0, y = 0, w = 0, h = 0;
  const std::string place = "kestrune: game: window " + std::to_string(window) + " at ";
  if (!AcceptTracedRect(log, place, m_worldFrom, x, y, w, h)) return "no place of the party box";
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kAcceptCancelX, y + kAcceptOkY)) return "Cancel could not be clicked";
  if (!WaitForDemoServer("answers party ")) return "the server did not get the refusal" + Context();
  return {};
}

}  // namespace kestest
