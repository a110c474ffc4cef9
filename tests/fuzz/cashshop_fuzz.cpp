// The cash shop shows what the server lists in its ten tabs and keeps what the player puts in the
// cart: any tab entries (prices of all 32 bits, any stock, sale ends and ended marks, names of any
// bytes), any held and free cash, any remembered tab in the registry, and any sequence of tab and
// page commands, drags between the grid and the cart (with the amounts the count window allows),
// drops, clicks, wheel turns, scroll messages, searches, free-cash texts, refreshes, closes and
// draws. Whatever they hold, the shop's page stays within its pages and its tab within the ten, the
// cart keeps at most eight entries and a scroll within them, its total is what its entries cost,
// a point finds only an entry drawn, a free-cash text is an amount only when it is digits, and
// every packet it sends has its length.
//
// The input is read as: a byte of entries, each 16 bytes (tab, flags, prices, stock, sale end)
// with a name; the held and free cash and the remembered tab; then one byte per action (some take
// a byte or a text after). The seed puts two entries in the cart, takes one out, tries to buy,
// changes tabs and draws.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "context/itemliststate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "ui/controls/editvariants.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"
#include "windows/character/uincashwnd.h"

namespace {

constexpr int kCashFuzzMostActions = 64;
constexpr uint8_t kCashFuzzMostEntries = 48;
// The count window's most for a purchase.
constexpr int32_t kCashFuzzMostBought = 30000;
constexpr uint16_t kCashFuzzBuy = 0x0848;
constexpr uint16_t kCashFuzzRefresh = 0x09C3;
constexpr size_t kCashFuzzRefreshBytes = 10;

std::string CashFuzzText(LEReader& in) {
  uint8_t length = 0;
  std::string text;
  if (!in.U8(length)) return text;
  for (uint8_t n = 0; n < length % 24; ++n) {
    uint8_t c = 0;
    if (!in.U8(c)) break;
    if (c != 0) text.push_back(static_cast<char>(c));
  }
  return text;
}

// Each entry has an item number of its own: the server prices an item once.
void FillCashFuzzTabs(ItemListState& lists, LEReader& in) {
  uint8_t count = 0;
  if (!in.U8(count)) return;
  for (uint8_t n = 0; n < count % kCashFuzzMostEntries; ++n) {
    uint8_t tab = 0, flags = 0;
    uint16_t stock = 0;
    uint32_t price = 0, unitPrice = 0, saleEnd = 0;
    if (!in.U8(tab) || !in.U8(flags) || !in.U32(price) || !in.U32(unitPrice) || !in.U16(stock) || !in.U32(saleEnd))
      return;
    CItemRecord entry;
    entry.m_index = flags & 1 ? 0 : n + 1;  // an entry marked not valid is not shown
    entry.SetItemNumber(501 + n);
    entry.m_price = static_cast<int32_t>(price);
    entry.m_price2 = static_cast<int32_t>(unitPrice);
    entry.m_count = static_cast<int16_t>(stock);
    entry.m_expireTime = saleEnd;
    entry.m_equipWordA = flags & 2 ? 0xFFFF : 0;  // the sale ended
    entry.SetName(CashFuzzText(in).c_str());
    lists.m_cashTabLists[tab % UInCashWnd::kTabCount].Append(entry);
  }
}

// Every packet the shop sends is framed by its length.
void CheckCashPacket(const std::vector<uint8_t>& packet) {
  if (packet.size() < 2) __builtin_trap();
  const uint16_t id = static_cast<uint16_t>(packet[0] | packet[1] << 8);
  if (id == kCashFuzzRefresh && packet.size() != kCashFuzzRefreshBytes) __builtin_trap();
  if (id == kCashFuzzBuy) {
    if (packet.size() < 10 || (packet[2] | packet[3] << 8) != static_cast<int>(packet.size())) __builtin_trap();
    if (packet.size() != 10 + 10 * static_cast<size_t>(packet[4] | packet[5] << 8)) __builtin_trap();
  }
}

// A drag as the game mode records it from an entry, with the amount given.
void HoldCashEntry(UIActiveDrag& drag, int32_t kind, const CItemRecord& entry, int32_t count) {
  drag.fields.words[kDragWordKind] = kind;
  drag.fields.words[kDragWordIndex] = entry.m_index;
  drag.fields.words[kDragWordValueA] = entry.m_price;
  drag.fields.words[kDragWordValueB] = entry.m_price2;
  drag.fields.words[kDragWordCount] = count;
  drag.fields.words[kDragWordType] = entry.m_type;
  drag.fields.texts[kDragTextName] = entry.m_itemNumber;
}

// A grid entry goes to the cart with an amount the count window gives, a cart entry comes back
// with at most what the cart holds.
void DragCashEntry(UInCashWnd& shop, bool toCart, uint8_t pick, uint16_t amount) {
  const std::vector<CItemRecord>& from = toCart ? shop.m_gridList : shop.m_cartView;
  if (from.empty()) return;
  const CItemRecord entry = from[pick % from.size()];
  const int32_t most = toCart ? kCashFuzzMostBought : std::max(entry.m_count, 1);
  UIActiveDrag drag;
  HoldCashEntry(drag, toCart ? UInCashWnd::kDragGridEntry : UInCashWnd::kDragCartEntry, entry, 1 + amount % most);
  if (toCart) shop.m_dragTab = shop.m_tab;
  shop.HandleMessage(&shop, UInCashWnd::kMsgCartChanged, 0, 0, 0, 0);
}

void CheckCashFreeText(const std::string& text) {
  int64_t amount = -1;
  const bool read = UInCashWnd::ReadFreeCash(text, amount);
  const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (read && (!digits || amount < 0)) __builtin_trap();
  if (read && std::to_string(amount).size() > std::max<size_t>(text.size(), 1)) __builtin_trap();
}

void ActOnCashShop(UInCashWnd& shop, uint8_t action, LEReader& in) {
  uint8_t value = 0;
  uint16_t amount = 0;
  const int x = (action * 37) % 660 - 10;
  const int y = (action * 53) % 560 - 10;
  switch (action % 14) {
    case 0:
      in.U8(value);
      shop.HandleMessage(nullptr, kWndMsgCommand, UInCashWnd::kCmdFirstTab + value % 12, 0, 0, 0);
      break;
    case 1: {
      constexpr int32_t kPages[] = {UInCashWnd::kCmdPreviousPage, UInCashWnd::kCmdNextPage, UInCashWnd::kCmdFirstPage,
                                    UInCashWnd::kCmdLastPage};
      shop.HandleMessage(nullptr, kWndMsgCommand, kPages[(action >> 4) % 4], 0, 0, 0);
      break;
    }
    case 2:
    case 3:
      in.U8(value);
      in.U16(amount);
      DragCashEntry(shop, action % 14 == 2, value, amount);
      break;
    case 4: shop.OnLButtonDblClk(x, y); break;
    case 5: shop.OnRButtonDown(x, y); break;
    case 6: shop.OnMouseWheel(action & 0x10 ? 120 : -120); break;
    case 7: {
      in.U8(value);
      constexpr int kScrolls[] = {UInCashWnd::kMsgScrollCart, UInCashWnd::kMsgCartUp, UInCashWnd::kMsgCartDown};
      shop.HandleMessage(nullptr, kScrolls[(action >> 4) % 3], static_cast<int8_t>(value), 0, 0, 0);
      break;
    }
    case 8:
      if (UIEditCtrl2* edit = shop.SearchEdit()) edit->SetText(CashFuzzText(in).c_str());
      shop.HandleMessage(nullptr, kWndMsgCommand, UInCashWnd::kCmdFind, 0, 0, 0);
      break;
    case 9: {
      const std::string text = CashFuzzText(in);
      CheckCashFreeText(text);
      if (UIEditCtrl2* edit = shop.FreeCashEdit()) edit->SetText(text.c_str());
      // No game runs the box: it is answered no, and nothing is bought.
      shop.HandleMessage(nullptr, kWndMsgCommand, UInCashWnd::kCmdBuy, 0, 0, 0);
      CheckCashPacket(UInCashWnd::BuyPacket(static_cast<uint32_t>(action), shop.m_cartView));
      break;
    }
    case 10: shop.HandleMessage(nullptr, kWndMsgCommand, UInCashWnd::kCmdRefresh, 0, 0, 0); break;
    case 11: {
      uint32_t saved = 0;
      in.U32(saved);
      UInCashWnd::SaveCategory(static_cast<int32_t>(saved));
      shop.HandleMessage(nullptr, UInCashWnd::kMsgOpen, static_cast<int32_t>(saved), 0, 0, 0);
      if (shop.m_tab != static_cast<int32_t>(std::min<uint32_t>(saved, UInCashWnd::kTabCount - 1))) __builtin_trap();
      break;
    }
    case 12: shop.OnLButtonDown(x, y); break;
    default: shop.OnDraw(); break;
  }
}

// What holds after every step while the shop is open.
void CheckCashShop(UInCashWnd& shop, const ItemListState& lists, uint8_t action) {
  if (shop.m_page < 1 || shop.m_page > shop.m_pageCount) __builtin_trap();
  if (shop.m_tab < 0 || shop.m_tab >= UInCashWnd::kTabCount) __builtin_trap();
  if (lists.GetPurchaseCount() > UInCashWnd::kCartCapacity) __builtin_trap();
  const int32_t cart = static_cast<int32_t>(shop.m_cartView.size());
  if (shop.m_cartScroll < 0 || shop.m_cartScroll > std::max(cart - 3, 0)) __builtin_trap();
  int64_t cost = 0;
  for (int i = 0; i < lists.GetPurchaseCount(); ++i) {
    CItemRecord entry;
    lists.GetPurchaseItemAt(entry, i);
    cost += static_cast<int64_t>(entry.m_count) * UInCashWnd::UnitPrice(entry);
  }
  if (cost != shop.m_cartTotal) __builtin_trap();
  UInCashWnd::Hit hit;
  if (shop.HitEntry((action * 41) % 640, (action * 29) % 540, hit)) {
    const size_t listed = hit.cart ? shop.m_cartView.size() : shop.m_gridList.size();
    if (hit.index < 0 || static_cast<size_t>(hit.index) >= listed) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  ItemListState* lists = ContextItemLists();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!lists || !manager) return 0;
  for (CItemList& tab : lists->m_cashTabLists) tab.Clear();
  LEReader in(data, size);
  FillCashFuzzTabs(*lists, in);
  uint32_t held = 0, free = 0, savedTab = 0;
  in.U32(held);
  in.U32(free);
  // The registry is the process's: each input starts from its own remembered tab.
  in.U32(savedTab);
  UInCashWnd::SaveCategory(static_cast<int32_t>(savedTab));
  CharacterDialogs.packetSink = [](const std::vector<uint8_t>& packet) { CheckCashPacket(packet); };
  manager->SetScreenSize(800, 600);
  uint8_t action = 0;
  for (int n = 0; n < kCashFuzzMostActions && in.U8(action); ++n) {
    auto* shop = dynamic_cast<UInCashWnd*>(manager->GetOpenWindow(kWindowIdNCash));
    if (!shop) {
      // Opened as the server's answer opens it; the close button takes it away again.
      shop = dynamic_cast<UInCashWnd*>(manager->CreateWindowById(kWindowIdNCash));
      if (!shop) break;
      shop->HandleMessage(nullptr, UInCashWnd::kMsgOpen, static_cast<int32_t>(held), static_cast<int32_t>(free), 0, 0);
    }
    if ((action & 0xF8) == 0xF8) {
      shop->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0);
      continue;
    }
    ActOnCashShop(*shop, action, in);
    if (manager->GetOpenWindow(kWindowIdNCash) == shop) CheckCashShop(*shop, *lists, action);
  }
  manager->RemoveAllWindows();
  CharacterDialogs.Reset();
  lists->ClearShopLists();
  for (CItemList& tab : lists->m_cashTabLists) tab.Clear();
  return 0;
}
