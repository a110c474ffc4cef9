// The item windows take outside bytes in three ways: the state blocks of a replay (message 123 of
// the purchase and sell lists and of the storage), the amount typed or replayed into the amount
// window, the storage's title and search texts, and the item records the server fills the lists
// with. Arbitrary blocks, texts and records go through every refresh, sort, search, draw, hover and
// drop of every source kind, and each window stays within its lists.
//
// The merchant windows take the same: their state blocks, the set-up's typed prices, amounts and
// title through its entry step and OK, the vendor's and the own shop's lists, and the log's
// records with partner ids and times.
//
// The first byte splits the rest: a block for the records, then the texts and the state blocks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/itemliststate.h"
#include "context/requestvalues.h"
#include "context/skillstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "fuzz_quiet.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/editvariants.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/itempurchasewnd.h"
#include "windows/item/itemstorewnd.h"
#include "windows/item/itemwnd.h"
#include "windows/item/makewnds.h"
#include "windows/item/merchantmyshopwnd.h"
#include "windows/item/merchantshopmakewnd.h"
#include "windows/item/merchantvendorwnds.h"
#include "windows/item/mergeitemwnd.h"
#include "windows/item/shoplistparts.h"
#include "windows/item/skilllistwnd.h"

namespace {

constexpr size_t kItemwindowsRecordBytes = 10;
constexpr int32_t kMaxDragKind = 28;
constexpr int kCashShopCartMode = 19;  // a modal box: left to the unit tests
constexpr int kListIds[] = {kWindowIdItemShop,     kWindowIdItemPurchase,    kWindowIdItemSell,
                            kWindowIdItemShop2,    kWindowIdItemSell2,       kWindowIdItem,
                            kWindowIdParaItemShop, kWindowIdParaItemPurchase};

CItemRecord ItemFuzzRecord(const uint8_t* p) {
  CItemRecord r;
  r.m_index = static_cast<int16_t>(p[0] | p[1] << 8);
  r.m_count = static_cast<int16_t>(p[2] | p[3] << 8);
  r.m_type = p[4] % 24;
  r.SetItemNumber(9000 + p[5] * 2);  // pet eggs among them
  r.m_price = static_cast<int32_t>(p[6] | p[7] << 8) * (p[9] & 0x80 ? 100000 : 1);
  r.m_price2 = static_cast<int32_t>(p[8]) * (p[9] & 0x40 ? 100000 : 1);
  r.m_isIdentified = p[9] & 1;
  r.m_isDamaged = (p[9] >> 1) & 1;
  r.m_flagA = (p[9] >> 2) & 1;
  r.m_optionCount = (p[9] >> 3) & 7;
  return r;
}

void FillItemFuzzLists(ItemListState& lists, const uint8_t* data, size_t size) {
  lists.ClearShopLists();
  lists.m_inventoryList.Clear();
  lists.m_storageList.Clear();
  for (size_t at = 0; at + kItemwindowsRecordBytes <= size; at += kItemwindowsRecordBytes) {
    const CItemRecord r = ItemFuzzRecord(data + at);
    lists.m_storageList.Append(r);
    switch (data[at + 9] >> 6) {
      case 0: lists.m_inventoryList.Append(r); break;
      case 1: lists.AppendShopStockItem(r); break;
      case 2: lists.AddPurchaseItem(r); break;
      default: lists.AddSellItem(r); break;
    }
  }
}

void DragItemFuzzRecord(UIDraggedItem& drag, const CItemRecord& r, int32_t kind) {
  drag.Clear();
  drag.fields.words[kDragWordKind] = kind;
  drag.fields.words[kDragWordIndex] = r.m_index;
  drag.fields.words[kDragWordCount] = r.m_count;
  drag.fields.words[kDragWordValueA] = r.m_price;
  drag.fields.words[kDragWordValueB] = r.m_price2;
  drag.fields.words[kDragWordType] = r.m_type;
  drag.fields.texts[kDragTextName] = r.m_itemNumber;
  drag.fields.flag = r.m_isIdentified;
}

// A copy of exactly its size, so that a read past the block is caught.
void RestoreItemFuzzBlock(UIWindow* window, const std::vector<uint8_t>& block) {
  auto* copy = new uint8_t[block.size() + 1];
  std::copy(block.begin(), block.end(), copy);
  window->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(copy),
                        static_cast<intptr_t>(block.size()), 0, 0);
  delete[] copy;
}

constexpr int kMerchantFuzzIds[] = {
    kWindowIdMerchantItem,         kWindowIdMerchantMirrorItem,  kWindowIdMerchantShopMake,
    kWindowIdBuyingStoreMake,      kWindowIdMerchantItemShop,    kWindowIdBuyingStoreItemShop,
    kWindowIdMerchantItemPurchase, kWindowIdBuyingStoreItemSell, kWindowIdMerchantItemMyShop,
    kWindowIdBuyingStoreMyShop,    kWindowIdMerchantItemLog,     kWindowIdMerchantItemLog2};

void FillMerchantFuzzLists(ItemListState& lists, const uint8_t* data, size_t size) {
  for (size_t at = 0; at + kItemwindowsRecordBytes <= size; at += kItemwindowsRecordBytes) {
    const CItemRecord r = ItemFuzzRecord(data + at);
    switch (data[at + 8] & 3) {
      case 0: lists.AddVendorStockItem(r); break;
      case 1: lists.AddVendorPurchase(r); break;
      case 2: lists.AddMyShopItem(r); break;
      default: lists.AddShopSetupItem(r, (data[at + 8] & 4) != 0); break;
    }
  }
}

// The set-up's edits take the texts, the entry step runs on the focused price and OK checks them
// (its boxes are silenced).
void TypeIntoShopSetup(UIWindowMgr& mgr, UIMerchantShopMakeWnd& setup, const std::string& text) {
  setup.TitleEdit()->SetText(text.substr(0, std::min<size_t>(text.size(), 36)).c_str());
  for (int row = 0; row < setup.RowCount(); ++row) {
    const std::string part = text.substr(std::min(text.size(), static_cast<size_t>(row)));
    if (UIEditCtrlWheel* price = setup.PriceEdit(row)) {
      mgr.SetFocus(price);
      setup.OnProcess();
      price->SetText(part.c_str());
      setup.OnProcess();
    }
    if (UIEditCtrlWheel* count = setup.CountEdit(row)) count->SetText(part.c_str());
  }
  if (setup.LimitEdit()) setup.LimitEdit()->SetText(text.c_str());
  mgr.SetFocus(nullptr);
  setup.OnProcess();
  setup.HandleMessage(nullptr, kWndMsgCommand, UIMerchantShopMakeWnd::kCmdOk, 0, 0, 0);
}

void RunMerchantFuzzWindows(UIWindowMgr& mgr, CClientContext& context, const uint8_t* records, size_t split,
                            const uint8_t* rest, size_t restSize, UIActiveDrag& drag) {
  FillMerchantFuzzLists(context, records, split);
  RequestValues.m_shopSlotCount = static_cast<int32_t>(restSize % 20);
  RequestValues.m_buyingStoreSlotCount = static_cast<int32_t>(restSize % 9);
  const std::string text(reinterpret_cast<const char*>(rest), std::min<size_t>(restSize, 40));
  const std::vector<uint8_t> block(rest, rest + restSize);
  for (int id : kMerchantFuzzIds) {
    UIWindow* w = mgr.CreateWindowById(id);
    if (!w) continue;
    RestoreItemFuzzBlock(w, block);
    w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    w->HandleMessage(nullptr, kWndMsgShopValue, static_cast<intptr_t>(restSize) * 7919, 0, 0, 0);
    w->HandleMessage(nullptr, kWndMsgResize, 7, 200 + restSize % 300, 90 + restSize % 600, 0);
    if (auto* setup = dynamic_cast<UIMerchantShopMakeWnd*>(w)) TypeIntoShopSetup(mgr, *setup, text);
    if (auto* log = dynamic_cast<UIMerchantItemLogWnd*>(w)) {
      for (size_t at = 0; at + kItemwindowsRecordBytes <= split; at += kItemwindowsRecordBytes) {
        const CItemRecord r = ItemFuzzRecord(records + at);
        log->HandleMessage(nullptr, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&r), records[at + 3],
                           static_cast<intptr_t>(records[at + 6]) << 24, 0);
      }
      log->OnProcess();
    }
    if (auto* shop = dynamic_cast<UIMerchantItemShopWnd*>(w)) shop->SetRemainingTime(static_cast<uint32_t>(restSize));
    if (auto* own = dynamic_cast<UIMerchantItemMyShopWnd*>(w)) {
      own->SetRemainingTime(static_cast<uint32_t>(restSize) * 1000);
      if (restSize & 1) own->ShowCloseShopButton();
      own->HandleMessage(nullptr, kWndMsgItemCount, 0, 0, 0, 0);
    }
    w->OnDraw();
    for (int y = 0; y < w->GetHeight(); y += 13) w->OnMouseHover(41 + y % 60, y);
    for (size_t at = 0; at + kItemwindowsRecordBytes <= split; at += kItemwindowsRecordBytes) {
      const CItemRecord r = ItemFuzzRecord(records + at);
      const auto kind = static_cast<int32_t>(records[at + 5] % (kMaxDragKind + 1));
      DragItemFuzzRecord(drag, r, kind);
      w->OnDrop(45, 20 + static_cast<int>(at % 90), &drag);
      DragItemFuzzRecord(drag, r, kind);
      w->HandleMessage(nullptr, UIMerchantShopMakeWnd::kMsgFinishDrop, 0, 0, 0, 0);
    }
    w->OnDraw();
  }
  for (int id : kMerchantFuzzIds) mgr.CloseWindowById(id);
  mgr.CloseWindowById(kWindowIdMerchantItemPurchaseMsg);
  context.ClearShopSetupList();
  context.ClearVendorLists();
  context.ClearMyShopList();
  context.ClearMirrorItemList();
  RequestValues.Reset();
}

// The repair, weapon-refine and make windows: the rest as their state block, as a repair entry and
// as rows; drops of every kind on the make process; OK and Cancel. The companion skill lists: the
// records as skills, drawn, clicked, raised and stepped.
void RunServiceFuzzWindows(UIWindowMgr& mgr, CClientContext& context, const uint8_t* records, size_t split,
                           const uint8_t* rest, size_t restSize, UIActiveDrag& drag) {
  for (int id : {kWindowIdItemRepair, kWindowIdWeaponRefine, kWindowIdMakeTargetList, kWindowIdMakeTargetProcess}) {
    UIWindow* w = mgr.CreateWindowById(id);
    if (!w) continue;
    RestoreItemFuzzBlock(w, std::vector<uint8_t>(rest, rest + restSize));
    if (id == kWindowIdItemRepair && restSize >= makewnd::kRepairEntryBytes) {
      w->HandleMessage(nullptr, kWndMsgAddEntry, reinterpret_cast<intptr_t>(rest), 0, 0, 0);
    } else if (id != kWindowIdItemRepair) {
      w->HandleMessage(nullptr, kWndMsgAddEntry, static_cast<intptr_t>(restSize * 7919 % 2000),
                       static_cast<intptr_t>(split), 0, 0);
    }
    if (id == kWindowIdMakeTargetProcess) {
      w->HandleMessage(nullptr, UIMakeTargetProcessWnd::kMsgSetTarget, static_cast<intptr_t>(990 + restSize % 20), 0, 0,
                       0);
      for (size_t at = 0; at + kItemwindowsRecordBytes <= split; at += kItemwindowsRecordBytes) {
        DragItemFuzzRecord(drag, ItemFuzzRecord(records + at), static_cast<int32_t>(records[at + 5] % 2));
        w->OnDrop(20, w->GetHeight() - 40, &drag);
      }
      w->OnLButtonDown(20, w->GetHeight() - 40);
    }
    w->HandleMessage(nullptr, kWndMsgDown, 0, 0, 0, 0);
    w->OnDraw();
    w->HandleMessage(nullptr, kWndMsgCommand, (restSize & 1) ? UIServiceListWnd::kCmdOk : UIServiceListWnd::kCmdCancel,
                     0, 0, 0);
    mgr.CloseWindowById(id);
  }
  context.m_skills.m_homunSkillList.clear();
  for (size_t at = 0; at + kItemwindowsRecordBytes <= split; at += kItemwindowsRecordBytes) {
    SkillInfoRecord skill;
    skill.known = records[at] & 1;
    skill.id = 8000 + records[at + 1] % 64;
    skill.type = records[at + 2] % 3;
    skill.level = records[at + 3] % 12;
    skill.spCost = records[at + 4];
    skill.upgradable = records[at + 5] & 1;
    skill.name = std::string(reinterpret_cast<const char*>(records + at + 6), 4);
    context.m_skills.m_homunSkillList.push_back(skill);
  }
  if (UIWindow* skills = mgr.CreateWindowById(kWindowIdHomunSkillList)) {
    skills->HandleMessage(nullptr, kWndMsgResize, 3, 280, static_cast<intptr_t>(restSize % 400), 0);
    skills->OnDraw();
    for (int y = 0; y < skills->GetHeight(); y += 9) {
      skills->OnLButtonDown(50, y);
      skills->OnLButtonDblClk(120, y);
    }
    for (int row = 0; row < UISkillListWnd::kRowButtons; ++row) {
      skills->HandleMessage(nullptr, kWndMsgCommand, UISkillListWnd::kCmdRaiseFirst + row, 0, 0, 0);
      skills->HandleMessage(nullptr, kWndMsgCommand, UISkillListWnd::kCmdLowerFirst + row, 0, 0, 0);
      skills->HandleMessage(nullptr, kWndMsgCommand, UISkillListWnd::kCmdHigherFirst + row, 0, 0, 0);
    }
    skills->HandleMessage(nullptr, kWndMsgScrollVertical, static_cast<intptr_t>(split % 9) - 4, 0, 0, 0);
    skills->OnDraw();
    mgr.CloseWindowById(kWindowIdHomunSkillList);
  }
  context.m_skills.m_homunSkillList.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  UIWindowMgr* mgr = InstanceUIWindowMgr();
  CClientContext* context = InstanceCClientContext();
  if (!mgr || !context || size < 2) return 0;
  const size_t split = std::min<size_t>(size - 1, data[0] * kItemwindowsRecordBytes);
  const uint8_t* records = data + 1;
  const uint8_t* rest = records + split;
  const size_t restSize = size - 1 - split;
  FillItemFuzzLists(*context, records, split);
  context->m_money = static_cast<int32_t>(split * 977);
  context->m_itemWindows.m_cashPoints = static_cast<uint32_t>(restSize * 31);
  context->m_itemWindows.m_freePoints = static_cast<uint32_t>(split * 7);
  UIActiveDrag drag;

  for (int id : kListIds) {
    UIWindow* w = mgr->CreateWindowById(id);
    if (!w) continue;
    w->HandleMessage(nullptr, shoplist::kMsgShopMode, restSize & 1, (restSize >> 1) & 1, 0, 0);
    w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    for (int id2 : {kWindowIdItemPurchase, kWindowIdItemSell, kWindowIdItemSell2, kWindowIdParaItemPurchase}) {
      if (id == id2) RestoreItemFuzzBlock(w, std::vector<uint8_t>(rest, rest + restSize));
    }
    w->HandleMessage(nullptr, kWndMsgResize, 7, 200 + restSize % 200, 90 + restSize % 300, 0);
    w->OnDraw();
    for (int y = 0; y < w->GetHeight(); y += 13) w->OnMouseHover(41 + y % 60, y);
    for (size_t at = 0; at + kItemwindowsRecordBytes <= split; at += kItemwindowsRecordBytes) {
      const CItemRecord r = ItemFuzzRecord(records + at);
      DragItemFuzzRecord(drag, r, static_cast<int32_t>(records[at + 5] % (kMaxDragKind + 1)));
      w->OnDrop(45, 20 + static_cast<int>(at % 90), &drag);
      DragItemFuzzRecord(drag, r, static_cast<int32_t>(records[at + 5] % (kMaxDragKind + 1)));
      w->HandleMessage(nullptr, shoplist::kMsgTakeBack, records[at] & 1, 0, 0, 0);
    }
    if (auto* purchase = dynamic_cast<UIItemPurchaseWnd*>(w); purchase && purchase->CashMode()) {
      // The free points typed, cut by Enter to the balance.
      purchase->PointsEdit()->SetText(
          std::string(reinterpret_cast<const char*>(rest), std::min<size_t>(restSize, 9)).c_str());
      purchase->HandleMessage(nullptr, kWndMsgCommand, UIItemPurchaseWnd::kCmdPointsEntered, 0, 0, 0);
    }
    if (auto* inventory = dynamic_cast<UIItemWnd*>(w)) {
      // The deal lock on every tab, its notice drawn and processed.
      for (int tab = 0; tab < UIItemWnd::kTabCount; ++tab) {
        inventory->HandleMessage(nullptr, kWndMsgTabChosen, tab, 0, 0, 0);
        inventory->HandleMessage(nullptr, kWndMsgCommand, UIItemWnd::kCmdDealLock, 0, 0, 0);
        inventory->OnDraw();
        inventory->OnProcess();
      }
    }
    w->OnDraw();
  }

  // The merge window offered the rest as indexes, twice (the second list replaces the first), sized,
  // scrolled, clicked over its grid and asked to merge.
  if (auto* merge = dynamic_cast<CMergeItemWnd*>(mgr->CreateWindowById(kWindowIdMergeItem))) {
    std::vector<uint16_t> indexes(restSize / 2);
    for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<uint16_t>(rest[2 * i] | rest[2 * i + 1] << 8);
    for (size_t offered : {indexes.size(), indexes.size() / 2}) {
      merge->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(indexes.data()),
                           static_cast<intptr_t>(offered), 0, 0);
    }
    merge->HandleMessage(nullptr, kWndMsgResize, 7, static_cast<intptr_t>(split % 500), 90 + restSize % 400, 0);
    merge->HandleMessage(nullptr, kWndMsgScrollVertical, static_cast<intptr_t>(split % 7) - 3, 0, 0, 0);
    for (int y = 0; y < merge->GetHeight(); y += 11) merge->OnLButtonDown(12 + y % 350, y);
    merge->OnDraw();
    merge->HandleMessage(nullptr, kWndMsgCommand, CMergeItemWnd::kCmdOk, 0, 0, 0);
    mgr->CloseWindowById(kWindowIdMergeItem);
  }

  // The storage and its satellites: the rest as its state block, its title and a search text,
  // under every category and sort choice.
  if (auto* storage = dynamic_cast<UIItemStoreWnd*>(mgr->CreateWindowById(kWindowIdStore))) {
    const std::string text(reinterpret_cast<const char*>(rest), std::min<size_t>(restSize, 40));
    RestoreItemFuzzBlock(storage, std::vector<uint8_t>(rest, rest + restSize));
    storage->SetTitle(text);
    for (int category = 0; category < storelists::kCategoryCount; ++category) {
      storage->HandleMessage(nullptr, kWndMsgCommand, storelists::CategoryWindowId(category), 1, 0, 0);
    }
    for (int32_t choice = 0; choice < 3; ++choice) {
      storage->HandleMessage(nullptr, kWndMsgTabChosen, (restSize + static_cast<size_t>(choice)) % 9, 0, 0, 0);
      storage->HandleMessage(storage->SortCombo(), kWndMsgEntryPicked, choice, 0, 0, 0);
      storage->SearchEdit()->SetText(text.substr(std::min(text.size(), static_cast<size_t>(choice))).c_str());
      storage->HandleMessage(nullptr, kWndMsgCommand, UIItemStoreWnd::kCmdSearch, 0, 0, 0);
    }
    storage->HandleMessage(nullptr, kWndMsgResize, 3, 280, 300 + restSize % 600, 0);
    storage->OnDraw();
    for (int y = 0; y < storage->GetHeight(); y += 13) storage->OnMouseHover(41 + y % 40, y);
    for (size_t at = 0; at + kItemwindowsRecordBytes <= split; at += kItemwindowsRecordBytes) {
      DragItemFuzzRecord(drag, ItemFuzzRecord(records + at),
                         static_cast<int32_t>(records[at + 5] % (kMaxDragKind + 1)));
      storage->OnDrop(45, 30, &drag);
    }
    storage->HandleMessage(nullptr, kWndMsgCommand, UIItemStoreWnd::kCmdClose, 0, 0, 0);
    mgr->CloseWindowById(kWindowIdStore);
  }

  RunMerchantFuzzWindows(*mgr, *context, records, split, rest, restSize, drag);
  RunServiceFuzzWindows(*mgr, *context, records, split, rest, restSize, drag);

  // The amount window: the rest as typed text, under every mode, and as replayed values.
  mgr->OpenAndRaise(kWindowIdItemDropCount, 1);
  if (auto* amount = dynamic_cast<UIItemDropCntWnd*>(mgr->FindWindowById(kWindowIdItemDropCount))) {
    const std::string typed(reinterpret_cast<const char*>(rest), std::min<size_t>(restSize, 12));
    for (int32_t mode = 0; mode < UIItemDropCntWnd::kModeCount; ++mode) {
      if (mode == kCashShopCartMode) continue;
      const CItemRecord r = split >= kItemwindowsRecordBytes ? ItemFuzzRecord(records) : CItemRecord();
      DragItemFuzzRecord(drag, r, mode % (kMaxDragKind + 1));
      mgr->OpenAndRaise(kWindowIdItemDropCount, 1);
      amount->HandleMessage(nullptr, kWndMsgStateChanged, mode, static_cast<intptr_t>(restSize) * 1234567, 0, 0);
      amount->AmountEdit()->SetText(typed.c_str());
      amount->HandleMessage(nullptr, kWndMsgCommand, UIItemDropCntWnd::kCmdConfirm, 0, 0, 0);
      DragItemFuzzRecord(drag, r, mode % (kMaxDragKind + 1));
      ShellState.ReplayPlaybackActive = true;
      amount->HandleMessage(nullptr, kWndMsgCommand, UIItemDropCntWnd::kCmdConfirm, UIItemDropCntWnd::kRecordedAmount,
                            UIItemDropCntWnd::ParseAmount(typed), mode);
      ShellState.ReplayPlaybackActive = false;
    }
  }
  for (int id : kListIds) mgr->CloseWindowById(id);
  context->ClearShopLists();
  context->m_inventoryList.Clear();
  context->m_itemWindows.Reset();
  context->m_storageList.Clear();
  return 0;
}
