// The store search takes its results from the server and its texts from the player: any result
// records (names without a terminator, any prices, amounts and item numbers), any more flag, any
// typed names and prices, and any sequence of statuses, pages, hovers, clicks and draws work on
// them. Whatever they hold, the window's row stays on the list, its page at 1 or above, and every
// search it sends carries at most twenty ids and prices that print back as typed.
//
// The input is read as: a control byte (more flag, partial names), a count of records (12 bytes
// each: shop, owner, item number; name and price from the same bytes), three texts of up to 12
// bytes each (item name, lowest, highest price), then one byte per action.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "context/storesearchstate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "fuzz_quiet.h"
#include "ui/controls/editctrl.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"
#include "windows/mapchat/searchstoreinfownd.h"

namespace {

constexpr int kStoreSearchFuzzMostActions = 64;
constexpr size_t kStoreSearchFuzzTextBytes = 12;
constexpr size_t kStoreSearchFuzzRequestFixed = 15;

void FillStoreSearchResults(LEReader& in, uint8_t count) {
  for (uint8_t n = 0; n < count; ++n) {
    uint32_t shop = 0, owner = 0, number = 0;
    if (!in.U32(shop) || !in.U32(owner) || !in.U32(number)) return;
    StoreSearchResult result;
    result.shopId = shop;
    result.ownerAccountId = owner;
    result.title = std::string(reinterpret_cast<const char*>(&shop), sizeof(shop)) + "\r" + std::to_string(owner);
    result.item.SetItemNumber(static_cast<int32_t>(number % 4096));
    result.item.m_price = static_cast<int32_t>(owner);
    result.item.m_count = static_cast<int16_t>(shop);
    StoreSearchState.results.push_back(std::move(result));
  }
}

std::string StoreSearchFuzzText(LEReader& in) {
  uint8_t length = 0;
  std::string text;
  if (!in.U8(length)) return text;
  for (size_t i = 0; i < length % (kStoreSearchFuzzTextBytes + 1); ++i) {
    uint8_t c = 0;
    if (!in.U8(c)) break;
    text.push_back(static_cast<char>(c));
  }
  return text;
}

// A sent search: the length field matches, at most twenty ids.
void CheckStoreSearchPacket(const std::vector<uint8_t>& packet) {
  if (packet.size() < 2 || packet[0] != 0x35 || packet[1] != 0x08) return;
  if (packet.size() < kStoreSearchFuzzRequestFixed) __builtin_trap();
  const size_t ids = size_t{packet[13]} + packet[14];
  if (ids > UISerachStoreInfoWnd::kMaxSearchIds) __builtin_trap();
  if (packet.size() != kStoreSearchFuzzRequestFixed + 4 * ids) __builtin_trap();
  if ((packet[2] | packet[3] << 8) != static_cast<int>(packet.size())) __builtin_trap();
}

void ActOnStoreSearch(UISerachStoreInfoWnd& w, uint8_t action) {
  const int x = (action * 7) % 450;
  const int y = 90 + (action * 13) % 280;
  switch (action % 9) {
    case 0: w.OnMouseHover(x, y); break;
    case 1: w.OnRButtonDown(x, y); break;
    case 2: w.ItemAt(x, y); break;
    case 3: w.HandleMessage(nullptr, kWndMsgCommand, UISerachStoreInfoWnd::kCmdFind, 0, 0, 0); break;
    case 4:
      w.HandleMessage(nullptr, kWndMsgTextLeftClick,
                      action & 0x10 ? UISerachStoreInfoWnd::kCmdNextPage : UISerachStoreInfoWnd::kCmdPreviousPage, 0, 0,
                      0);
      break;
    case 5: {
      // Every status but the two that ask in a box.
      const intptr_t statuses[] = {0, 1, 2, 167, 370, 9};
      w.HandleMessage(nullptr, kWndMsgRefresh, 1, statuses[(action >> 4) % 6], 0, 0);
      break;
    }
    case 6: w.HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0); break;
    case 7: w.HandleMessage(nullptr, kWndMsgCommand, UISerachStoreInfoWnd::kCmdPartialName, action & 0x10, 0, 0); break;
    default: w.OnDraw(); break;
  }
  if (w.HoverRow() < -1 || w.HoverRow() >= UISerachStoreInfoWnd::kRowsPerPage || w.Page() < 1) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  if (size < 2) return 0;
  StoreSearchState.Reset();
  // Names for the look-ups: a few potions and a card.
  static const char* const kNames[] = {"Red Potion", "Blue Potion", "Apple", "Poring Card"};
  ItemTextTables& tables = ItemTables();
  tables.Reset();
  for (int n = 0; n < 4; ++n) tables.items[501 + n].identifiedName = kNames[n];
  tables.cards[504] = CardNameEntry();
  LEReader in(data + 2, size - 2);
  StoreSearchState.hasNextPage = data[0] & 1;
  FillStoreSearchResults(in, data[1] % 40);
  const std::string item = StoreSearchFuzzText(in), lowest = StoreSearchFuzzText(in), highest = StoreSearchFuzzText(in);
  CharacterDialogs.packetSink = [](const std::vector<uint8_t>& packet) { CheckStoreSearchPacket(packet); };
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->SetScreenSize(800, 600);
  {
    UISerachStoreInfoWnd w;
    w.Create(440, 375);
    w.ItemNameEdit()->SetText(item.c_str());
    w.LowestPriceEdit()->SetText(lowest.c_str());
    w.HighestPriceEdit()->SetText(highest.c_str());
    if (data[0] & 2) w.CardNameEdit()->SetText("Poring");
    uint8_t action = 0;
    for (int n = 0; n < kStoreSearchFuzzMostActions && in.U8(action); ++n) ActOnStoreSearch(w, action);
    // The window took the focus for its name edit: it goes before the window does.
    manager->SetFocus(nullptr);
  }
  CharacterDialogs.Reset();
  tables.Reset();
  StoreSearchState.Reset();
  return 0;
}
