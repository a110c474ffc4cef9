// The amount window: its rows of modes, the amount read and checked, the destination told, the
// replayed confirmation, and showing and hiding with the drag's amount.
#include "windows/item/itemdropcntwnd.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "context/equippeditems.h"
#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "core/text/textutil.h"
#include "data/bartermarketitemmgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/greyedit.h"
#include "ui/uihooks.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/item/itemdrag.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdItemDropCount, UIItemDropCntWnd);

namespace {

using S = AmountSource;
using T = AmountTold;

constexpr int32_t kPurchaseLimit = 30000;
constexpr int32_t kCashShopLimit = 100;
constexpr int kMsgAmountTooMany = 1704;
constexpr int kMsgBarterTooMany = 807;
constexpr int kMsgBarterEquipped = 3665;
constexpr int kAmountBoxWidth = 280;
constexpr int kAmountBoxHeight = 120;
constexpr int kAmountEditX = 15;
constexpr int kAmountEditY = 22;
constexpr int kAmountEditWidth = 80;
constexpr int kAmountEditHeight = 16;
constexpr int kAmountEditGrey = 232;
constexpr int kNameX = 15;
constexpr int kNameY = 6;
constexpr int kNameWidthLess = 30;
constexpr int kNameHeight = 15;
constexpr int kDropCntOkRightLess = 55;
constexpr int kOkBottomLess = 32;
constexpr int32_t kKindMirror = 11;
constexpr int32_t kKindSetup = 10;
constexpr int32_t kKindVendorPurchase = 13;
constexpr int32_t kKindSecondVendorPurchase = 21;
constexpr int32_t kKindSecondMirror = 22;

// Modes 0, 14, 19, 20 and 24 act by their own steps; their rows name the destination only.
constexpr AmountModeRow kAmountModes[UIItemDropCntWnd::kModeCount] = {
    {0, kWindowIdNone, S::kDragCount, true, false, 0, T::kZero},
    {1, kWindowIdItemPurchase, S::kNone, false, false, kPurchaseLimit, T::kZero},
    {2, kWindowIdItemSell, S::kShopStockByIndex, true, false, 0, T::kZero},
    {3, kWindowIdItemShop, S::kPurchaseByNumber, true, false, 0, T::kZero},
    {4, kWindowIdItemShop, S::kSellByIndex, true, false, 0, T::kOne},
    {5, kWindowIdExchange, S::kHeldInventory, true, false, 0, T::kZero},
    {6, kWindowIdItem, S::kIntoInventory, false, false, 0, T::kZero},
    {7, kWindowIdStore, S::kIntoStorage, true, true, 0, T::kZero},
    {8, kWindowIdMerchantItem, S::kIntoCart, true, true, 0, T::kZero},
    {9, kWindowIdMerchantShopMake, S::kMirrorOfKind11, true, true, 0, T::kZero},
    {10, kWindowIdMerchantMirrorItem, S::kSetupOfKind10, true, true, 0, T::kZero},
    {11, kWindowIdMerchantItemShop, S::kVendorByNumberOf13, true, true, 0, T::kZero},
    {12, kWindowIdMerchantItemPurchase, S::kNone, false, false, 0, T::kZero},
    {13, kWindowIdMailCompose, S::kHeldInventory, true, false, 0, T::kZero},
    {14, kWindowIdNone, S::kNone, false, false, 0, T::kZero},
    {15, kWindowIdItemShop2, S::kSellByIndex, true, false, 0, T::kOne},
    {16, kWindowIdItemSell2, S::kShopStockByIndex, true, false, 0, T::kZero},
    {17, kWindowIdBuyingStoreItemSell, S::kMirrorOfKind22, true, true, 0, T::kZero},
    {18, kWindowIdBuyingStoreMirrorSell, S::kVendorOfKind21, true, true, 0, T::kZero},
    {19, kWindowIdCashShop, S::kNone, false, false, kCashShopLimit, T::kZero},
    {20, kWindowIdCashShop, S::kDragCount, false, false, 0, T::kZero},
    {21, kWindowIdParaItemPurchase, S::kNone, false, false, kPurchaseLimit, T::kTyped},
    {22, kWindowIdParaItemShop, S::kPurchaseByNumber, true, false, 0, T::kZero},
    {23, kWindowIdBartermarket, S::kBarterCart, true, false, 0, T::kZero},
    {24, kWindowIdBarterItemPurchase, S::kBarterMarket, false, false, kPurchaseLimit, T::kTyped},
};

UIWindows* Windows() { return InstanceUIWindows(); }

void RefuseInChat(int msgId, const std::string& text) {
  shoplist::RedChatLine(msgId, text.empty() ? nullptr : text.c_str());
}

std::string LimitText(int32_t limit) { return FormatMessageText(GetMsgString(kMsgAmountTooMany), {limit}); }

// The most the source holds for this drag; -1: stop without telling anyone.
int32_t SourceAmount(AmountSource source, const UIDraggedItem& drag) {
  const ItemListState* lists = ContextItemLists();
  if (!lists) return 0;
  const int32_t index = drag.Index();
  const int32_t kind = drag.Kind();
  const std::string& number = drag.fields.texts[kDragTextName];
  switch (source) {
    case S::kNone: return 0;
    case S::kDragCount: return drag.Count();
    case S::kShopStockByIndex: return lists->GetShopStockAmountByIndex(index);
    case S::kPurchaseByNumber: return lists->FindPurchaseValueByNumber(number);
    case S::kSellByIndex: return lists->GetSellAmount(index);
    case S::kHeldInventory: return lists->m_inventoryList.AmountOf(index);
    case S::kIntoInventory:
      if (kind == kDragFromStorage) return lists->GetStorageCountOf(index);
      if (kind == kDragFromCart) {
        // The cart gives nothing while the vending set-up is open.
        UIWindows* mgr = Windows();
        if (mgr && mgr->FindWindowById(kWindowIdMerchantShopMake)) return -1;
        return lists->GetMerchantItemCountOf(index);
      }
      return kind == kDragFromMail ? drag.Count() : 0;
    case S::kIntoStorage:
      if (kind == kDragFromCart) return lists->GetMerchantItemCountOf(index);
      return kind == kDragFromInventory ? lists->m_inventoryList.AmountOf(index) : 0;
    case S::kIntoCart:
      if (kind == kDragFromInventory) return lists->m_inventoryList.AmountOf(index);
      return kind == kDragFromStorage ? lists->GetStorageCountOf(index) : 0;
    case S::kMirrorOfKind11: return kind == kKindMirror ? lists->GetMirrorItemAmount(index) : 0;
    case S::kSetupOfKind10: return kind == kKindSetup ? lists->GetShopSetupAmount(index) : 0;
    case S::kVendorByNumberOf13: return kind == kKindVendorPurchase ? lists->GetVendorPurchaseAmountByName(number) : 0;
    case S::kMirrorOfKind22: return kind == kKindSecondMirror ? lists->GetMirrorItemAmount(index) : 0;
    case S::kVendorOfKind21: return kind == kKindSecondVendorPurchase ? lists->GetVendorPurchaseAmount(index) : 0;
    case S::kBarterCart: {
      const CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
      return barter ? barter->GetCartCount(number, drag.extended.value1) : 0;
    }
    case S::kBarterMarket: {
      const CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
      if (drag.extended.value4 == 1) return kPurchaseLimit;
      return barter ? barter->GetMarketCount(number, drag.extended.value1) : 0;
    }
  }
  return 0;
}

void TellDestination(int32_t destination, intptr_t a1) {
  if (destination == kWindowIdNone) return;
  UIWindows* mgr = Windows();
  if (UIWindow* window = mgr ? mgr->FindWindowById(destination) : nullptr) {
    window->HandleMessage(nullptr, UIItemDropCntWnd::kMsgAmountDropped, a1, 0, 0, 0);
  }
}

intptr_t ToldValue(const AmountModeRow& row, int32_t v) {
  switch (row.told) {
    case T::kOne: return 1;
    case T::kTyped: return v;
    case T::kZero: break;
  }
  return 0;
}

}  // namespace

const AmountModeRow* UIItemDropCntWnd::FindAmountMode(int32_t mode) {
  if (mode < 0 || mode >= kModeCount) return nullptr;
  return &kAmountModes[mode];
}

int32_t UIItemDropCntWnd::ParseAmount(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  int64_t value = 0;
  constexpr int64_t kCeiling = std::numeric_limits<int32_t>::max();
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = std::min<int64_t>(kCeiling + 1, value * 10 + (text[at] - '0'));
  }
  if (negative) value = -value;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), kCeiling));
}

void UIItemDropCntWnd::OnCreate(int width, int) {
  m_amountEdit = wndparts::AddGreyEdit(this, kAmountEditX, kAmountEditY, kAmountEditWidth, kAmountEditHeight,
                                       kAmountChars, kAmountEditGrey);
  m_nameText = new UIStaticText();
  m_nameText->Create(width - kNameWidthLess, kNameHeight);
  m_nameText->Move(kNameX, kNameY);
  AddChild(m_nameText);
  AddNamedButton("btn_ok", kCmdConfirm, width - kDropCntOkRightLess, GetHeight() - kOkBottomLess);
  m_enterCommandId = kCmdConfirm;
  m_mode = kModeGround;
  ResetFromDrag();
}

void UIItemDropCntWnd::ResetFromDrag() {
  const UIDraggedItem* drag = ActiveDrag();
  m_amountEdit->SetText(std::to_string(drag ? drag->Count() : 0).c_str());
  if (UIWindows* mgr = Windows()) mgr->SetFocus(m_amountEdit);
  m_amountEdit->SelectAll();
  m_name.clear();
  if (drag && !drag->fields.texts[kDragTextName].empty()) {
    CItemRecord record;
    record.m_itemNumber = drag->fields.texts[kDragTextName];
    record.m_isIdentified = drag->fields.flag;
    m_name = record.GetDisplayName();
  }
  // Cut by whole double-byte characters to the name's width.
  m_nameText->SetTextEllipsis(m_name.c_str());
}

void UIItemDropCntWnd::SetShow(int visible) {
  const bool wasShown = GetShow() != 0;
  UIFrameWnd::SetShow(visible);
  UIWindows* mgr = Windows();
  if (visible) {
    if (m_amountEdit) ResetFromDrag();
    Invalidate();
    if (mgr) mgr->RememberWindowRect(this);
    return;
  }
  if (!mgr || !wasShown) return;
  if (m_amountEdit && mgr->GetFocus() == m_amountEdit) {
    if (UIWindow* chat = mgr->FindWindowById(kWindowIdNewChat))
      chat->HandleMessage(nullptr, kMsgTakeChatFocus, 0, 0, 0, 0);
  }
  mgr->ForgetWindowRect(this);
}

void UIItemDropCntWnd::OnDraw() { DrawTiledBackground(0, 0, GetWidth(), GetHeight()); }

int64_t UIItemDropCntWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  switch (message) {
    case kWndMsgStateChanged:
      m_mode = static_cast<int32_t>(a1);
      if (m_mode == kModeCashShopCount && m_amountEdit) {
        m_amountEdit->SetText(FormatNumberGrouped(static_cast<int32_t>(a2), true, false).c_str());
      }
      return 0;
    case kWndMsgSetText:
      if (a2 && m_nameText) {
        m_name = reinterpret_cast<const char*>(a2);
        m_nameText->SetTextEllipsis(m_name.c_str());
        Invalidate();
      }
      return 0;
    case kWndMsgCommand:
      if (a1 != kCmdConfirm) break;
      if (ShellState.ReplayPlaybackActive && a2 == kRecordedAmount) {
        GetUIHooks().releaseReplayDrag();
        Confirm(static_cast<int32_t>(a3), static_cast<int32_t>(a4));
        return 0;
      }
      if (!m_amountEdit) return 0;
      {
        const char* typed = m_amountEdit->GetText();
        if (!typed || !*typed) return 0;
        const int32_t v = ParseAmount(typed);
        RecordEvent(kCmdConfirm, kRecordedAmount, v, m_mode);
        Confirm(v, m_mode);
      }
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIItemDropCntWnd::Confirm(int32_t v, int32_t mode) {
  UIDraggedItem* drag = ActiveDrag();
  const AmountModeRow* row = FindAmountMode(mode);
  if (drag && row) {
    if (mode == kModeCashShopCart || mode == kModeCashShopCount) {
      MoveToCashShop(mode, v, *drag);
    } else if (mode == kModeBarterPurchase) {
      MoveToBarterPurchase(v, *drag);
    } else if (mode == kModeGround) {
      const int32_t m = drag->Count();
      if (v >= 1 && v <= m) wndparts::SendToMode(kReqDropDraggedAmount, v);
    } else if (mode != kModeNothing) {
      MoveByRow(*row, v, *drag);
    }
  }
  EndItemDrag();
  if (UIWindows* mgr = Windows()) mgr->OpenAndRaise(kWindowIdItemDropCount, 0);
}

void UIItemDropCntWnd::MoveByRow(const AmountModeRow& row, int32_t v, UIDraggedItem& drag) {
  if (v < 1) {
    // An amount below 1 moves one piece where the row allows it; elsewhere nothing moves, and the
    // destination is not told of a drag that has ended.
    if (!row.lowAsOne) return;
    v = 1;
  }
  int32_t& count = drag.fields.words[kDragWordCount];
  if (row.source == S::kNone) {
    count = row.limit > 0 ? std::min(v, row.limit) : v;
    if (row.limit > 0 && count == row.limit) RefuseInChat(kMsgAmountTooMany, LimitText(row.limit));
  } else {
    const int32_t m = SourceAmount(row.source, drag);
    if (m < 0) return;
    if (m == 0 && row.missingCancels) return;
    if (m != 0) count = std::min(v, m);
  }
  TellDestination(row.destination, ToldValue(row, v));
}

void UIItemDropCntWnd::MoveToCashShop(int32_t mode, int32_t v, UIDraggedItem& drag) {
  int32_t& count = drag.fields.words[kDragWordCount];
  if (mode == kModeCashShopCart) {
    if (v < 1) return;
    count = std::min(v, kCashShopLimit);
    if (count == kCashShopLimit) {
      const std::string text = FormatMessageText(GetMsgString(kMsgAmountTooMany), {kCashShopLimit});
      if (UIWindows* mgr = Windows()) {
        mgr->MessageBox(text.c_str(), 0, 1, 0, 0, UIMessageBox::kKoreanCaption, kAmountBoxWidth, kAmountBoxHeight, 0);
      }
      return;
    }
  } else {
    const int32_t m = drag.Count();
    if (m > 0) {
      count = std::min(v, m);
    } else if (v < 1) {
      return;
    }
  }
  TellDestination(kWindowIdCashShop, 0);
}

void UIItemDropCntWnd::MoveToBarterPurchase(int32_t v, UIDraggedItem& drag) {
  if (v < 1) return;
  if (v > kPurchaseLimit) {
    RefuseInChat(kMsgBarterTooMany, std::string());
    return;
  }
  const ItemListState* lists = ContextItemLists();
  if (lists && IsEquippedItemNumber(*lists, ContextPlayer(), drag.extended.value1)) {
    RefuseInChat(kMsgBarterEquipped, std::string());
    return;
  }
  const int32_t m = SourceAmount(S::kBarterMarket, drag);
  if (m != 0) drag.fields.words[kDragWordCount] = std::min(v, m);
  UIWindows* mgr = Windows();
  if (UIWindow* window = mgr ? mgr->FindWindowById(kWindowIdBarterItemPurchase) : nullptr) {
    window->HandleMessage(nullptr, kMsgAmountDropped, v, 0, 0, 0);
  } else {
    EndItemDrag();
  }
}
