// The barter market list comes from the server: only whole 25-byte entries become offers, each
// unlimited exactly when its stock is -1, and the cart operations over them stay within the lists.
// Then the market and chosen list windows take the offers and the same bytes as a sequence of
// presses on their rows, drops between them with any amounts, resizes, any carried weight, the
// purchase check over any held currency, buy and cancel. Whatever they hold, an amount chosen of
// one item stays within 30,000, an equipment or type-18 item is chosen once, a limited offer's
// stock stays at least 0 and an unlimited one's at -1, and the check answers one of its refusals.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/bartermarketitemmgr.h"
#include "fuzz_quiet.h"
#include "ui/draggeditem.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/item/itemdrag.h"
#include "windows/item/shoplistparts.h"
#include "windows/shop/barterwnds.h"

namespace {

constexpr int kBarterFuzzMostActions = 48;

bool IsBarterFuzzOneAtATime(int32_t type) {
  return type == 4 || type == 5 || type == 8 || type == 9 || (type >= 11 && type <= 15) || type == 18;
}

// A limited stock below 0 comes only from the server; the windows' moves never make one.
void CheckBarterFuzzLists(const CBarterMarketItemMgr& market, bool negativeSent) {
  for (const BarterItemEntry& entry : market.GetItemList()) {
    const int32_t chosen = market.GetCartCountByNumber(entry.record.m_itemNumber);
    if (chosen > barter::kPurchaseLimit) __builtin_trap();
    if (IsBarterFuzzOneAtATime(entry.record.m_type) && chosen > 1) __builtin_trap();
  }
  for (const BarterItemEntry& offer : market.GetMarketItems()) {
    if (offer.unlimited != 0 && offer.record.m_count != -1) __builtin_trap();
    if (!negativeSent && offer.unlimited == 0 && offer.record.m_count < 0) __builtin_trap();
  }
}

// Presses, drops and commands on the two windows, with the game mode's drag the test keeps.
void ActOnBarterWindows(UIBartermarketWnd& shop, UIBarterItemPurchaseWnd& chosen, UIActiveDrag& drag,
                        UIPlayerWeight& weight, uint8_t action, LEReader& in) {
  uint16_t amount = 0;
  in.U16(amount);
  const int y = UIBarterListWnd::kRowTop + (action >> 3) * 32 + 5;
  switch (action % 8) {
    case 0: shop.OnLButtonDown(60, y); break;
    case 1: chosen.OnLButtonDown(60, y); break;
    case 2:
      drag.fields.words[kDragWordCount] = amount;
      if (action & 0x80) chosen.OnDrop(60, 30, &drag);
      else chosen.HandleMessage(nullptr, shoplist::kMsgTakeBack, amount, 0, 0, 0);
      break;
    case 3:
      drag.fields.words[kDragWordCount] = amount;
      if (action & 0x80) shop.OnDrop(60, 30, &drag);
      else shop.HandleMessage(nullptr, shoplist::kMsgTakeBack, amount, 0, 0, 0);
      break;
    case 4:
      shop.HandleMessage(nullptr, kWndMsgResize, 7, amount % 500, amount / 100, 0);
      chosen.HandleMessage(nullptr, kWndMsgResize, 3, amount / 100, amount % 500, 0);
      break;
    case 5: weight = {amount % 200, amount / 200}; break;
    case 6:
      shop.OnDraw();
      chosen.OnDraw();
      break;
    default: {
      const int refusal = barter::CheckPurchase(*InstanceCBarterMarketItemMgr(), barter::CurrentHoldings());
      if (refusal != 0 && refusal != 3568 && refusal != 3556 && refusal != 3567) __builtin_trap();
      break;
    }
  }
}

// The windows over the offers; the bytes again as actions, then buy or cancel.
void RunBarterFuzzWindows(const uint8_t* data, size_t size) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  CClientContext* context = InstanceCClientContext();
  CBarterMarketItemMgr* market = InstanceCBarterMarketItemMgr();
  if (!manager || !context || !market) return;
  context->m_inventoryList.Clear();
  for (size_t i = 0; i + 2 < size && i < 48; i += 3) {
    CItemRecord held;
    held.m_index = 2 + static_cast<int32_t>(i);
    held.SetItemNumber(data[i] | data[i + 1] << 8);
    held.m_count = data[i + 2] * 120;
    context->m_inventoryList.Append(held);
  }
  UIActiveDrag drag;
  UIPlayerWeight weight{0, 100000};
  GetUIHooks().playerWeight = [&weight] { return weight; };
  GetUIHooks().startBarterItemDrag = [&drag](int32_t kind, const CItemRecord& record,
                                             const UIDragExtendedValues& extended, int32_t count, int32_t) {
    drag.Clear();
    drag.fields.words[kDragWordKind] = kind;
    drag.fields.words[kDragWordIndex] = record.m_index;
    drag.fields.words[kDragWordCount] = count;
    drag.fields.words[kDragWordType] = record.m_type;
    drag.fields.texts[kDragTextName] = record.m_itemNumber;
    drag.extended = extended;
  };
  manager->SetScreenSize(800, 600);
  auto* shop = dynamic_cast<UIBartermarketWnd*>(manager->CreateWindowById(kWindowIdBartermarket));
  auto* chosen = dynamic_cast<UIBarterItemPurchaseWnd*>(manager->CreateWindowById(kWindowIdBarterItemPurchase));
  const bool negativeSent = std::any_of(market->GetMarketItems().begin(), market->GetMarketItems().end(),
                                        [](const BarterItemEntry& e) { return e.record.m_count < -1; });
  if (shop && chosen) {
    shop->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    chosen->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    LEReader in(data, size);
    uint8_t action = 0;
    for (int n = 0; n < kBarterFuzzMostActions && in.U8(action); ++n) {
      ActOnBarterWindows(*shop, *chosen, drag, weight, action, in);
      CheckBarterFuzzLists(*market, negativeSent);
    }
    const int32_t command = size % 2 ? UIBarterItemPurchaseWnd::kCmdBuy : UIBarterItemPurchaseWnd::kCmdCancel;
    chosen->HandleMessage(nullptr, kWndMsgCommand, command, 0, 0, 0);
  }
  manager->CloseWindowById(kWindowIdBarterItemPurchase);
  manager->CloseWindowById(kWindowIdBartermarket);
  ResetUIHooks();
  context->m_inventoryList.Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  CBarterMarketItemMgr market;
  const size_t read = market.FillFromPacket({data, size});
  if (read != size / CBarterMarketItemMgr::kPacketEntrySize) __builtin_trap();
  if (market.GetMarketItems().size() != read) __builtin_trap();
  for (const BarterItemEntry& entry : market.GetMarketItems()) {
    if ((entry.unlimited != 0) != (entry.record.m_count == -1)) __builtin_trap();
  }
  // Every offer into the cart twice and out once; the totals and weights over what is left.
  const std::vector<BarterItemEntry> offers = market.GetMarketItems();
  for (const BarterItemEntry& entry : offers) {
    market.MergeCartItem(entry);
    market.MergeCartItem(entry);
    market.MergeMarketItem(entry);
    market.RemoveCartItem(entry);
    market.RemoveMarketItem(entry);
  }
  market.RecalculateTotals();
  (void)market.GetCartTotalWeight();
  if (market.GetCartSize() > static_cast<int32_t>(read)) __builtin_trap();
  // The process's manager, as the windows read it, filled as the packet handler fills it.
  if (CBarterMarketItemMgr* shared = InstanceCBarterMarketItemMgr()) {
    shared->Clear();
    shared->FillFromPacket({data, size});
    RunBarterFuzzWindows(data, size);
    shared->Clear();
  }
  return 0;
}
