// The demo walk's buying store: the line "buying store setup" typed into the open chat row opens
// the store's set-up beside its mirror of the inventory (a picture), which Escape cancels. Opened
// again, the mirror's first good is dragged onto it, its price, amount, the Raru limit and the title
// typed (a picture), and OK sends the request: the demo server lists the store as open with that
// good, and a passer-by sells it some at once. The own-store window (a picture) closes by its Close
// into its purchase log (a picture), which its own Close closes; the chat row is then opened again
// for the steps that type after it.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "modes/game/requests/tradepackets.h"
#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "support/screen_stillness.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kBuyingStoreWalkStepMs = 30000;
// How long a click's or a key's answer is waited for before it is tried again (at most 3 tries).
constexpr int kBuyingStoreWalkTryMs = 10000;
constexpr int kBuyingStoreWalkTries = 3;
constexpr const char* kBuyingStoreWalkSetupLine = "buying store setup";
// The line that shows the chat row takes lines again.
constexpr const char* kBuyingStoreWalkProbe = "thank you";
// A point inside the Close button of the own store and of its log, from their bottom right.
constexpr int kBuyingStoreWalkCloseLeftOfRight = 61 - 12, kBuyingStoreWalkCloseAboveBottom = 24 - 8;
// The mirror's first cell; a point of the set-up's first row, left of its edits.
constexpr int kBuyingStoreWalkCellX = 40 + 16, kBuyingStoreWalkCellY = 17 + 16;
constexpr int kBuyingStoreWalkDropX = 20, kBuyingStoreWalkDropY = 54 + 16;
// Inside the first row's price edit (94 wide at 119 from the right) and amount edit (42 wide at 221
// from the right), 16 high at 54; inside the title edit at 41, 22; inside an edit from its corner.
constexpr int kBuyingStoreWalkPriceLeftOfRight = 119 - 47, kBuyingStoreWalkCountLeftOfRight = 221 - 21;
constexpr int kBuyingStoreWalkRowY = 54 + 8;
constexpr int kBuyingStoreWalkTitleX = 41 + 40, kBuyingStoreWalkTitleY = 22 + 8;
constexpr int kBuyingStoreWalkInEdit = 30, kBuyingStoreWalkInEditY = 8;
// What the walk asks for: four at 20 Raru each, within 100 Raru, under its title.
constexpr int32_t kBuyingStoreWalkPrice = 20;
constexpr int32_t kBuyingStoreWalkCount = 4;
constexpr uint32_t kBuyingStoreWalkLimit = 100;
constexpr const char* kBuyingStoreWalkTitle = "Wanted";

std::string BuyingStoreWalkTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

}  // namespace

// Clicks the window's Close until it is traced closed.
std::string LoginWalk::ClosesByItsCloseButton(int id, const std::string& what) {
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), id, x, y, w, h)) return what + " has no place" + Context();
  return ClosesByItsCloseButtonAt(id, what, x, y, w, h);
}

std::string LoginWalk::ClosesByItsCloseButtonAt(int id, const std::string& what, int x, int y, int w, int h) {
  for (int attempt = 0; attempt < kBuyingStoreWalkTries; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(m_xvfb.Name(), x + w - kBuyingStoreWalkCloseLeftOfRight,
                              y + h - kBuyingStoreWalkCloseAboveBottom)) {
      return what + "'s Close could not be clicked";
    }
    if (WaitForTraceAfter(BuyingStoreWalkTrace(id, "closed"), from, kBuyingStoreWalkTryMs)) return {};
  }
  return what + " stayed after Close" + Context();
}

std::string LoginWalk::KeepsABuyingStore() {
  const std::string& display = m_xvfb.Name();
  // The step before may leave the chat row closed, and the line would then be typed into nothing
  // for a whole wait: the row is opened first.
  if (std::string wrong = ReopensTheChatRow(); !wrong.empty()) return wrong;
  // Escape cancels the set-up; a second set-up then gets its good, and OK opens the store.
  if (std::string wrong = OpensTheBuyingStoreSetUp("buying-store-setup"); !wrong.empty()) return wrong;
  bool cancelled = false;
  for (int attempt = 0; attempt < kBuyingStoreWalkTries && !cancelled; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::PressKeyOnDisplay(display, VK_ESCAPE)) return "Escape could not be pressed";
    cancelled =
        WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdBuyingStoreMake, "closed"), from, kBuyingStoreWalkTryMs) &&
        WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdBuyingStoreMirror, "closed"), from, kBuyingStoreWalkTryMs);
  }
  if (!cancelled) return "Escape left the buying store's set-up open" + Context();
  if (std::string wrong = ReopensTheChatRow(); !wrong.empty()) return wrong;
  if (std::string wrong = OpensTheBuyingStoreSetUp("buying-store-setup-again"); !wrong.empty()) return wrong;
  if (std::string wrong = SetsUpAWantedGood(); !wrong.empty()) return wrong;
  if (std::string wrong = KeepScreen("own-buying-store", kWindowIdBuyingStoreMyShop); !wrong.empty()) return wrong;
  int storeX = 0, storeY = 0, storeW = 0, storeH = 0, logX = 0, logY = 0, logW = 0, logH = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdBuyingStoreMyShop, storeX, storeY, storeW, storeH) ||
      !TracedPlace(m_child.Stderr(), kWindowIdMerchantItemLog2, logX, logY, logW, logH)) {
    return "no place of the own buying store or its log" + Context();
  }
  if (std::string wrong = ClosesByItsCloseButton(kWindowIdBuyingStoreMyShop, "the own buying store"); !wrong.empty())
    return wrong;
  // The store closes into its purchase log, shown at the store's place (its own trace says where
  // it was made): the screen holds still when the log there does, with the pointer off it.
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  ScreenFocus log;
  log.watched = [box = MovingBox{storeX, storeY, storeX + logW, storeY + logH}](const std::string&) {
    return std::optional<MovingBox>(box);
  };
  if (std::string wrong = KeepScreen("purchase-log", kWindowIdMerchantItemLog2, log); !wrong.empty()) return wrong;
  if (std::string wrong =
          ClosesByItsCloseButtonAt(kWindowIdMerchantItemLog2, "the purchase log", storeX, storeY, logW, logH);
      !wrong.empty())
    return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return ReopensTheChatRow();
}

std::string LoginWalk::OpensTheBuyingStoreSetUp(const std::string& picture) {
  const size_t asked = m_child.Stderr().size();
  if (!TypeLineUntilTrace(kBuyingStoreWalkSetupLine, BuyingStoreWalkTrace(kWindowIdBuyingStoreMake, "opened"), asked,
                          kBuyingStoreWalkStepMs) ||
      !WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdBuyingStoreMirror, "opened"), asked, kBuyingStoreWalkStepMs)) {
    return "\"buying store setup\" opened no set-up window with its mirror" + Context();
  }
  return KeepScreen(picture, kWindowIdBuyingStoreMake);
}

// The first row's price and amount, the Raru limit and the title typed into their fields (each
// clicked until the set-up tells it has the keys); the mirror's first good dragged onto the set-up;
// Enter in the title presses OK and sends the store's request, whose answer closes the set-up and
// opens the own store with the good, and a passer-by's sale makes the purchase log.
std::string LoginWalk::SetsUpAWantedGood() {
  const std::string& display = m_xvfb.Name();
  int sx = 0, sy = 0, sw = 0, sh = 0, mx = 0, my = 0, mw = 0, mh = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdBuyingStoreMake, sx, sy, sw, sh) ||
      !TracedPlace(m_child.Stderr(), kWindowIdBuyingStoreMirror, mx, my, mw, mh)) {
    return "no place of the set-up or its mirror" + Context();
  }
  int limitX = 0, limitY = 0;
  const std::string limitAt = "kestrune: ui: shop set-up " + std::to_string(kWindowIdBuyingStoreMake) + " limit at ";
  const std::string log = m_child.Stderr();
  const size_t at = log.rfind(limitAt);
  if (at == std::string::npos || std::sscanf(log.c_str() + at + limitAt.size(), "%d %d", &limitX, &limitY) != 2)
    return "the set-up told no place of its limit" + Context();
  const struct {
    int x, y;
    const char* name;
    std::string text;
  } fields[] = {{sx + sw - kBuyingStoreWalkPriceLeftOfRight, sy + kBuyingStoreWalkRowY, "price 0",
                 std::to_string(kBuyingStoreWalkPrice)},
                {sx + sw - kBuyingStoreWalkCountLeftOfRight, sy + kBuyingStoreWalkRowY, "amount 0",
                 std::to_string(kBuyingStoreWalkCount)},
                {sx + limitX + kBuyingStoreWalkInEdit, sy + limitY + kBuyingStoreWalkInEditY, "limit",
                 std::to_string(kBuyingStoreWalkLimit)},
                {sx + kBuyingStoreWalkTitleX, sy + kBuyingStoreWalkTitleY, "title", kBuyingStoreWalkTitle}};
  const std::string keys = "ui: shop set-up " + std::to_string(kWindowIdBuyingStoreMake) + " keys in ";
  for (const auto& field : fields) {
    // A click lost under load is tried again until the field has the keys.
    bool focused = false;
    for (int attempt = 0; attempt < kBuyingStoreWalkTries && !focused; ++attempt) {
      const size_t from = m_child.Stderr().size();
      if (!plat::ClickOnDisplay(display, field.x, field.y)) return "the set-up's field could not be clicked";
      focused = WaitForTraceAfter(keys + field.name + " (at", from, kBuyingStoreWalkTryMs);
    }
    if (!focused || !plat::TypeTextOnDisplay(display, field.text))
      return "the set-up's " + std::string(field.name) + " did not take \"" + field.text + "\"" + Context();
  }
  const std::string goods = "kestrune: ui: shop set-up " + std::to_string(kWindowIdBuyingStoreMake) + " goods ";
  int32_t number = 0, held = 0;
  for (int attempt = 0; attempt < kBuyingStoreWalkTries && number == 0; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::DragOnDisplay(display, mx + kBuyingStoreWalkCellX, my + kBuyingStoreWalkCellY,
                             sx + kBuyingStoreWalkDropX, sy + kBuyingStoreWalkDropY)) {
      return "the mirror's good could not be dragged";
    }
    WaitUntil(kBuyingStoreWalkTryMs, [&] {
      const std::string log = m_child.Stderr();
      const size_t at = log.find(goods, from);
      return at != std::string::npos && std::sscanf(log.c_str() + at + goods.size(), "%dx%d", &number, &held) == 2 &&
             number > 0;
    });
  }
  if (number == 0) return "the mirror's first good did not reach the set-up" + Context();
  // The drag may have taken the keys from the title: it is clicked again until it has them back.
  const std::string inTitle = "kestrune: " + keys + "title (at";
  for (int attempt = 0; attempt < kBuyingStoreWalkTries; ++attempt) {
    const std::string now = m_child.Stderr();
    if (now.rfind("kestrune: " + keys) == now.rfind(inTitle)) break;
    const size_t from = now.size();
    if (!plat::ClickOnDisplay(display, sx + kBuyingStoreWalkTitleX, sy + kBuyingStoreWalkTitleY))
      return "the set-up's title could not be clicked";
    WaitForTraceAfter(keys + "title (at", from, kBuyingStoreWalkTryMs);
  }
  if (std::string wrong = KeepScreen("buying-store-goods", kWindowIdBuyingStoreMake); !wrong.empty()) return wrong;
  requests::ShopListEntry good;
  good.index = 1;
  good.itemNumber = static_cast<uint32_t>(number);
  good.count = kBuyingStoreWalkCount;
  good.price = kBuyingStoreWalkPrice;
  const std::vector<requests::ShopListEntry> asked{good};
  std::string bytes = "got";
  for (const uint8_t b : requests::BuildBuyingStoreOpen(kBuyingStoreWalkLimit, true, kBuyingStoreWalkTitle, asked)) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", b);
    bytes += hex;
  }
  const size_t opened = m_child.Stderr().size();
  // Enter in the title presses OK; again only while the server has not had the request.
  bool sent = false;
  for (int attempt = 0; attempt < kBuyingStoreWalkTries && !sent && m_demoServer; ++attempt) {
    if (!plat::PressKeyOnDisplay(display, VK_RETURN)) return "Enter could not be pressed";
    sent = m_demoServer->WaitForOutput(bytes, kBuyingStoreWalkTryMs, m_demoFrom);
  }
  if (!sent) return "the server did not get \"" + bytes + "\"" + Context();
  if (!WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdBuyingStoreMake, "closed"), opened, kBuyingStoreWalkStepMs))
    return "the store's answer left the set-up open" + Context();
  if (!WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdBuyingStoreMyShop, "opened"), opened, kBuyingStoreWalkStepMs))
    return "the set-up's OK opened no own buying store" + Context();
  // The passer-by's sale makes the purchase log, hidden until the store closes.
  if (!WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdMerchantItemLog2, "opened"), opened, kBuyingStoreWalkStepMs))
    return "the passer-by's sale made no purchase log" + Context();
  // The store shows the limit the set-up asked for, and the sale's report, which gives no limit
  // left, keeps it.
  const std::string shown = "ui: own store " + std::to_string(kWindowIdBuyingStoreMyShop) + " limit ";
  const std::string wanted = shown + std::to_string(kBuyingStoreWalkLimit) + " Raru";
  if (!WaitForTraceAfter(wanted, opened, kBuyingStoreWalkStepMs))
    return "the own store did not show the limit " + std::to_string(kBuyingStoreWalkLimit) + Context();
  const std::string after = m_child.Stderr();
  if (after.rfind("kestrune: " + shown) != after.rfind("kestrune: " + wanted))
    return "the sale changed the own store's shown limit" + Context();
  return {};
}

// The set-up's title edit took the keys and went with the window, and the chat row may have got
// them back or not: Enter with the row's edit focused closes the row (traced with the edit's id),
// Enter without a focus opens it (traced with -1). Enter is pressed until it opened the row, then a
// line typed into it comes back as the player's own.
std::string LoginWalk::ReopensTheChatRow() {
  const std::string& display = m_xvfb.Name();
  // The own line's trace: "game: own chat: NAME : LINE (at …".
  const std::string own = std::string(" : ") + kBuyingStoreWalkProbe + " (at ";
  const std::string key = "kestrune: game: chat input key, focus ";
  for (int attempt = 0; attempt < 2 * kBuyingStoreWalkTries; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::PressKeyOnDisplay(display, VK_RETURN)) return "Enter could not be pressed";
    int focus = 0;
    const bool keyed = WaitUntil(kBuyingStoreWalkTryMs, [&] {
      const std::string log = m_child.Stderr();
      const size_t at = log.find(key, from);
      return at != std::string::npos && std::sscanf(log.c_str() + at + key.size(), "%d", &focus) == 1;
    });
    if (!keyed || focus != -1) continue;
    const size_t typed = m_child.Stderr().size();
    if (!plat::TypeTextOnDisplay(display, kBuyingStoreWalkProbe) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
      return "the chat line could not be typed";
    }
    if (WaitUntil(kBuyingStoreWalkTryMs, [&] { return m_child.Stderr().find(own, typed) != std::string::npos; }))
      return {};
  }
  return "the chat row did not take a line again" + Context();
}

}  // namespace kestest
