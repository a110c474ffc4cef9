// The demo walk's purchase from Guide Maren and its look into the inventory: "Buy potions" ends
// her talk and opens her shop and the purchase list; the first row is dragged onto the list, Enter
// takes one, Buy (at its traced place) sends the request the server logs byte for byte, and the
// money and the potion's stack come back. Alt+I then shows the inventory's first tab with them.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kShopWalkStepMs = 60000;
constexpr int kShopKeyPauseMs = 500;
constexpr const char* kShopOption = "Buy potions";
// The middle of a list window's first row, from its top left: the rows start below the 17-pixel
// title, their 32-pixel cells behind the 40-pixel left margin.
constexpr int kFirstRowX = 40 + 16, kFirstRowY = 17 + 16;
// The status value of the money.
constexpr uint16_t kShopMoneyValue = 20;

// The carried stack of the item as the client traces it (" index:numberxcount"), from the world
// file's list with the count added; empty when the player carries none of it.
std::string ShopCarriedStack(int32_t itemNumber, int added) {
  for (const serverpackets::ItemEntry& item : DemoWorldData().items) {
    if (item.itemNumber == itemNumber) {
      return " " + std::to_string(item.index) + ":" + std::to_string(itemNumber) + "x" +
             std::to_string(item.count + added);
    }
  }
  return {};
}

}  // namespace

bool TracedBoxAfter(const std::string& log, size_t from, const std::string& key, int& a, int& b, int& c, int& d) {
  bool found = false;
  for (size_t at = log.find(key, from); at != std::string::npos; at = log.find(key, at + 1)) {
    found = std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &a, &b, &c, &d) == 4;
  }
  return found;
}

std::string LoginWalk::BuyFromTheGuide() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide || guide->stock.empty()) return "the world file has Guide Maren sell nothing";
  const std::string& display = m_xvfb.Name();
  std::vector<uint32_t> before;
  int width = 0, height = 0;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kShopKeyPauseMs));
  if (!Blind() && !m_xvfb.Capture(before, width, height)) return "no picture before the shop";
  const size_t from = m_child.Stderr().size();
  if (std::string wrong = ClickTheGuide(guide->id, guide->talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kShopKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string menuOpened = "game: window " + std::to_string(kWindowIdChoose) + " opened";
  if (!WaitForTraceAfter(menuOpened, from, kShopWalkStepMs)) return "Next showed no menu before the shop" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kShopKeyPauseMs));
  if (std::string wrong = PickOption(guide->id, kShopOption); !wrong.empty()) return wrong;
  const std::string shopOpened = "game: window " + std::to_string(kWindowIdItemShop) + " opened";
  const std::string listOpened = "game: window " + std::to_string(kWindowIdItemPurchase) + " opened";
  if (!WaitForTraceAfter(shopOpened, from, kShopWalkStepMs) || !WaitForTraceAfter(listOpened, from, kShopWalkStepMs)) {
    return "\"" + std::string(kShopOption) + "\" opened no shop and purchase list" + Context();
  }
  if (std::string wrong = KeepScreen("npc-shop", kWindowIdItemShop); !wrong.empty()) return wrong;
  if (Blind()) return {};
  // Her page still shows Close, and takes Enter before the other windows: Enter ends the talk.
  plat::PressKeyOnDisplay(display, VK_RETURN);
  std::this_thread::sleep_for(std::chrono::milliseconds(kShopKeyPauseMs));
  int sx = 0, sy = 0, sw = 0, sh = 0, lx = 0, ly = 0, lw = 0, lh = 0;
  const std::string log = m_child.Stderr();
  if (!TracedBoxAfter(log, from, "kestrune: game: window " + std::to_string(kWindowIdItemShop) + " at ", sx, sy, sw,
                      sh) ||
      !TracedBoxAfter(log, from, "kestrune: game: window " + std::to_string(kWindowIdItemPurchase) + " at ", lx, ly, lw,
                      lh)) {
    return "no places of the shop's windows" + Context();
  }
  const demoserver::ActorData::StockItem& first = guide->stock.front();
  const size_t dragged = m_child.Stderr().size();
  if (!plat::DragOnDisplay(display, sx + kFirstRowX, sy + kFirstRowY, lx + lw / 2, ly + lh / 2)) {
    return "the shop's first row could not be dragged";
  }
  // The amount window is kept between uses: it opens once, later it is shown again.
  KeepPictureAfter("npc-amount", kShopKeyPauseMs);
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string total = "ui: purchase total " + std::to_string(first.price);
  if (!WaitForTraceAfter(total, dragged, kShopWalkStepMs)) return "no trace \"" + total + "\"" + Context();
  KeepPictureAfter("npc-purchase", 300);
  int bx = 0, by = 0, bw = 0, bh = 0;
  if (!TracedBoxAfter(m_child.Stderr(), dragged, "kestrune: ui: purchase buy at ", bx, by, bw, bh)) {
    return "no place of Buy" + Context();
  }
  if (!plat::ClickOnDisplay(display, bx + bw / 2, by + bh / 2)) return "Buy could not be clicked";
  char bytes[64];
  std::snprintf(bytes, sizeof bytes, "got C8 00 0A 00 01 00 %02X %02X %02X %02X", first.itemNumber & 0xFF,
                (first.itemNumber >> 8) & 0xFF, (first.itemNumber >> 16) & 0xFF, (first.itemNumber >> 24) & 0xFF);
  if (!WaitForDemoServer(bytes)) return "the server did not get \"" + std::string(bytes) + "\"" + Context();
  int32_t money = 0;
  for (const auto& [kind, value] : DemoWorldData().values) {
    if (kind == kShopMoneyValue) money = value;
  }
  const std::string left = "game: money " + std::to_string(money - first.price);
  if (!WaitForTraceAfter(left, dragged, kShopWalkStepMs)) return "no trace \"" + left + "\"" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  const std::string listClosed = "game: window " + std::to_string(kWindowIdItemPurchase) + " closed";
  const std::string shopClosed = "game: window " + std::to_string(kWindowIdItemShop) + " closed";
  const bool closed = WaitForTraceAfter(listClosed, dragged, kShopWalkStepMs) &&
                      WaitForTraceAfter(shopClosed, dragged, kShopWalkStepMs);
  KeepPictureAfter("npc-bought", kShopKeyPauseMs);
  if (!closed) return "the shop's windows stayed after Buy" + Context();
  const std::string stack = ShopCarriedStack(first.itemNumber, 1);
  if (!stack.empty() && !WaitForCarried({stack}, kShopWalkStepMs)) return "the stack bought into was not" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

std::string LoginWalk::LookIntoTheInventory() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide || guide->stock.empty()) return "the world file has Guide Maren sell nothing";
  const size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, 'I')) return "Alt+I could not be pressed";
  const std::string opened = "game: window " + std::to_string(kWindowIdItem) + " opened";
  if (!WaitForTraceAfter(opened, from, kShopWalkStepMs)) return "Alt+I opened no inventory" + Context();
  // The first tab lists the potions, the one bought among them, less those stored.
  const std::string stack = ShopCarriedStack(guide->stock.front().itemNumber, 1 - kPotionsStored);
  const std::string potions = stack.substr(stack.find(':') + 1);
  const std::string key = "kestrune: ui: inventory tab 0:";
  const bool listed = WaitUntil(kShopWalkStepMs, [&] {
    const std::string log = m_child.Stderr();
    for (size_t at = log.find(key, from); at != std::string::npos; at = log.find(key, at + 1)) {
      if (log.substr(at, log.find('\n', at) - at).find(" " + potions) != std::string::npos) return true;
    }
    return false;
  });
  if (!listed) return "the inventory's first tab does not list " + potions + Context();
  if (std::string wrong = KeepScreen("inventory", kWindowIdItem); !wrong.empty()) return wrong;
  return LookAtTheThirdInventoryTab(from);
}

// The third tab, picked at the place the inventory traced for it, lists the demo's arrows.
std::string LoginWalk::LookAtTheThirdInventoryTab(size_t from) {
  constexpr int kThirdTab = 2;
  int x = 0, y = 0, width = 0, height = 0;
  const std::string place = "kestrune: ui: inventory tab " + std::to_string(kThirdTab) + " at ";
  if (!TracedBoxAfter(m_child.Stderr(), from, place, x, y, width, height))
    return "no place of the third tab" + Context();
  const size_t clicked = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + width / 2, y + height / 2)) return "the third tab could not be clicked";
  const std::string arrows = "ui: inventory tab " + std::to_string(kThirdTab) + ": 1750x10";
  if (!WaitForTraceAfter(arrows, clicked, kShopWalkStepMs)) return "the third tab does not list 1750x10" + Context();
  plat::WarpPointerOnDisplay(m_xvfb.Name(), kScreenW - 8, 8);
  return {};
}

}  // namespace kestest
