// The demo walk's buying store: the line "buying store" typed into the open chat row makes the demo
// server list the player's buying store as open, and a passer-by sells it Jellopy at once; the
// own-store window (a picture) closes by its Close into its purchase log (a picture), which its own
// Close closes. The line "buying store setup" then opens the store's set-up window (a picture),
// which Escape cancels; the chat row is then opened again for the steps that type after it.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kBuyingStoreWalkStepMs = 30000;
// How long a click's or a key's answer is waited for before it is tried again (at most 3 tries).
constexpr int kBuyingStoreWalkTryMs = 10000;
constexpr int kBuyingStoreWalkTries = 3;
constexpr const char* kBuyingStoreWalkLine = "buying store";
constexpr const char* kBuyingStoreWalkSetupLine = "buying store setup";
// The line that shows the chat row takes lines again.
constexpr const char* kBuyingStoreWalkProbe = "thank you";
// A point inside the Close button of the own store and of its log, from their bottom right.
constexpr int kBuyingStoreWalkCloseLeftOfRight = 61 - 12, kBuyingStoreWalkCloseAboveBottom = 24 - 8;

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
  const size_t typed = m_child.Stderr().size();
  if (!plat::TypeTextOnDisplay(display, kBuyingStoreWalkLine) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "\"buying store\" could not be typed";
  }
  if (!WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdBuyingStoreMyShop, "opened"), typed, kBuyingStoreWalkStepMs)) {
    return "\"buying store\" opened no own buying store" + Context();
  }
  // The passer-by's sale makes the purchase log, hidden until the store closes.
  if (!WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdMerchantItemLog2, "opened"), typed, kBuyingStoreWalkStepMs)) {
    return "the passer-by's sale made no purchase log" + Context();
  }
  if (std::string wrong = KeepScreen("own-buying-store", kWindowIdBuyingStoreMyShop); !wrong.empty()) return wrong;
  int storeX = 0, storeY = 0, storeW = 0, storeH = 0, logX = 0, logY = 0, logW = 0, logH = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdBuyingStoreMyShop, storeX, storeY, storeW, storeH) ||
      !TracedPlace(m_child.Stderr(), kWindowIdMerchantItemLog2, logX, logY, logW, logH)) {
    return "no place of the own buying store or its log" + Context();
  }
  if (std::string wrong = ClosesByItsCloseButton(kWindowIdBuyingStoreMyShop, "the own buying store"); !wrong.empty())
    return wrong;
  // The store closes into its purchase log, shown at the store's place.
  if (std::string wrong = KeepScreen("purchase-log"); !wrong.empty()) return wrong;
  if (std::string wrong =
          ClosesByItsCloseButtonAt(kWindowIdMerchantItemLog2, "the purchase log", storeX, storeY, logW, logH);
      !wrong.empty())
    return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  const size_t asked = m_child.Stderr().size();
  if (!plat::TypeTextOnDisplay(display, kBuyingStoreWalkSetupLine) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "\"buying store setup\" could not be typed";
  }
  if (!WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdBuyingStoreMake, "opened"), asked, kBuyingStoreWalkStepMs)) {
    return "\"buying store setup\" opened no set-up window" + Context();
  }
  if (std::string wrong = KeepScreen("buying-store-setup", kWindowIdBuyingStoreMake); !wrong.empty()) return wrong;
  // Escape cancels a shop's set-up.
  bool cancelled = false;
  for (int attempt = 0; attempt < kBuyingStoreWalkTries && !cancelled; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::PressKeyOnDisplay(display, VK_ESCAPE)) return "Escape could not be pressed";
    cancelled =
        WaitForTraceAfter(BuyingStoreWalkTrace(kWindowIdBuyingStoreMake, "closed"), from, kBuyingStoreWalkTryMs);
  }
  if (!cancelled) return "Escape left the buying store's set-up open" + Context();
  return ReopensTheChatRow();
}

// The set-up's title edit took the keys and went with the window: Enter opens the chat row again
// (or closes it, when it was still open; then the next Enter opens it), until a line typed into it
// comes back as the player's own.
std::string LoginWalk::ReopensTheChatRow() {
  const std::string& display = m_xvfb.Name();
  const std::string own = std::string(" : ") + kBuyingStoreWalkProbe + " (at ";
  for (int attempt = 0; attempt < kBuyingStoreWalkTries; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::PressKeyOnDisplay(display, VK_RETURN)) return "Enter could not be pressed";
    if (!WaitForTraceAfter("game: chat input key, focus", from, kBuyingStoreWalkTryMs)) continue;
    const size_t typed = m_child.Stderr().size();
    if (!plat::TypeTextOnDisplay(display, kBuyingStoreWalkProbe) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
      return "the chat line could not be typed";
    }
    if (WaitForTraceAfter(own, typed, kBuyingStoreWalkTryMs)) return {};
  }
  return "the chat row did not take a line again" + Context();
}

}  // namespace kestest
