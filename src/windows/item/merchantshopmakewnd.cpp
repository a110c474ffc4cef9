// The shop set-up window: its children, the goods from the context's set-up list, the layout that
// grows a row at a time until the screen is full, drops from the mirror, price entry and OK's checks.
#include "windows/item/merchantshopmakewnd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/shopsalesound.h"
#include "context/textrules.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "platform/window.h"
#include "platform/wintypes.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/greyedit.h"
#include "ui/skinmgr.h"
#include "ui/uihooks.h"
#include "ui/uimessagebox.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uistaterecords.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/item/itembasewnd.h"
#include "windows/item/itemdrag.h"
#include "windows/item/merchantvendorwnds.h"

REGISTER_WINDOW_WITH(kWindowIdMerchantShopMake, ShopMakeVending, UIMerchantShopMakeWnd(0));
REGISTER_WINDOW_WITH(kWindowIdBuyingStoreMake, ShopMakeBuying, UIMerchantShopMakeWnd(1));

namespace {

constexpr int64_t kCommissionFrom = 10000000;
constexpr int32_t kCommissionPercent = 5;
constexpr int32_t kMaxBuyingPrice = 99990000;
constexpr int32_t kMaxBuyingAmount = 9999;
constexpr int64_t kMaxTotal = 2147483647;
constexpr int kFewestShownRows = 4;
constexpr int kFirstRowY = 54;
constexpr int kTitleEditX = 41, kTitleEditY = 22, kTitleEditRightLess = 66, kTitleEditLength = 36;
constexpr int kEditHeight = 16;
constexpr int kPriceEditWidth = 94, kPriceEditRightLess = 119, kPriceEditLength = 14;
constexpr int kCountEditWidth = 42, kCountEditRightLess = 231, kCountEditShownRightLess = 221, kCountEditLength = 5;
constexpr int kCountEditHiddenRightMore = 119;
constexpr int kLimitEditWidth = 74, kLimitEditGap = 10, kLimitEditBottomLess = 17, kLimitEditLength = 11;
constexpr int kScrollBarRightLess = 15, kScrollBarY = 17, kScrollBarHeightLess = 58;
constexpr int kOkRightLess = 92, kCancelRightLess = 46, kButtonBottomLess = 24;
constexpr int kCheckX = 12, kCheckBottomLess = 20, kCheckWidth = 140, kCheckHeight = 12;
constexpr int kInfoRightLess = 23, kInfoY = 20;
constexpr int kIconColumnRight = 34, kHitRightLess = 20, kHitTop = 26, kHitRowTop = 44;
constexpr int kShopMakeFont = 12;
constexpr int kBodyLess = 38;
constexpr int kSavedWidth = 280, kSavedHeight = 220, kSavedDefaultY = 240;
constexpr int kRowLabelY = 72, kSlotAboveLabel = 18, kSlotX = 3;
constexpr int kVendingLabelRightLess = 165, kBuyingLabelRightLess = 155, kCountLabelRightLess = 176;
constexpr int kRowLabelAbove = 15;
constexpr int kVendingNoteAbove = 43, kBuyingNoteAbove = 72;
constexpr int kRaruAfterLimit = 4, kWeightRightLess = 20;
constexpr int64_t kHeavyPercent = 50;
constexpr uint32_t kNoteRed = 0x0000FF;
constexpr int kMsgVendingPriceLabel = 369, kMsgBuyingPriceLabel = 1721, kMsgPieces = 588;
constexpr int kMsgVendingNote = 3223, kMsgBuyingNote = 3224;
constexpr int kTitleTextX = 16, kTitleTextY = 3;
constexpr int kHeadTextX = 2, kHeadTextY = 25;
constexpr int kBottomTextX = 5, kBottomTextAbove = 5, kRaruRight = 155;
constexpr int kGoodIconX = 7, kGoodIconY = 48, kGoodNameX = 39, kGoodNameY = 57, kGoodNameWidth = 100;
constexpr int kChipColumn = 2, kChipRow = 2;
constexpr int kButtonBarStyle = 2;
constexpr uint32_t kShadowWhite = 0xFFFFFF;
constexpr int kMsgCommission = 3222, kMsgGoodsHead = 282, kMsgRaruHead = 1722, kMsgLimitHead = 1723;
constexpr int kBackLight = 232, kBackDisabled = 182;
constexpr const char* kEmptyPrice = "0,000";
constexpr int32_t kDragFromVendingSetup = 10;
constexpr int32_t kDragFromVendingMirror = 11;
constexpr int32_t kDragFromBuyingSetup = 19;
constexpr int32_t kDragFromBuyingMirror = 20;
constexpr int32_t kAmountModeSetup = 9;
constexpr uint16_t kRecordsVending[2] = {21300, 21301};
constexpr uint16_t kRecordsBuying[2] = {21350, 21351};
constexpr int kTitleMsgs[2] = {224, 1720};
constexpr int kMsgPriceCheck = 2479;
constexpr int kMsgNotNumber = 602;
constexpr int kMsgNotIdentified = 603;
constexpr int kMsgZeroPrice = 604;
constexpr int kMsgHighPrice = 2467;
constexpr int kMsgNoGoods = 2494;
constexpr int kMsgNoBuyingGoods = 1724;
constexpr int kMsgBuyingPriceZero = 1725, kMsgBuyingPriceHigh = 1726;
constexpr int kMsgBuyingAmountZero = 1727, kMsgBuyingAmountHigh = 1728;
constexpr int kMsgAlreadyListed = 1729;
constexpr int kMsgLimitZero = 1730, kMsgLimitAboveRaru = 1731;
constexpr int kMsgTotalTooHigh = 1870;
constexpr int kMsgNoTitle = 225;
constexpr int kMsgForbiddenTitle = 14;
constexpr int kMsgBesideChatRoom = 587;
constexpr int kMsgAmountCut = 1705;
constexpr int kMsgPickPlace = 2930;
constexpr int kMsgSpokenHead = 2473, kMsgSpokenBig = 2475, kMsgSpokenSmall = 2477, kMsgSpokenTail = 2478;
constexpr int kMsgSpokenBigUnit = 2474, kMsgSpokenSmallUnit = 2476;
constexpr int kMsgBuyLine = 1732;
constexpr uint32_t kPickPlaceColour = 0x00FFFF;
constexpr uint32_t kAmountCutColour = 0x0000FF;
constexpr uint32_t kListFrameColour = 0x96FFFF;
constexpr uint32_t kListLineColour = 0x5AFFFF;
constexpr uint32_t kListRaruColour = 0x78FFFF;
constexpr int64_t kShownBuyingPriceCap = 99990001;
constexpr int64_t kShownBuyingAmountCap = 10000;

UIEditCtrlWheel* MakeShopEdit(UIWindow* parent, int x, int y, int width, int maxLength, const char* text) {
  auto* edit = new UIEditCtrlWheel();
  edit->Create(width, kEditHeight);
  edit->Move(x, y);
  edit->m_maxLength = maxLength;
  edit->SetBackColor(kBackLight, kBackLight, kBackLight);
  parent->AddChild(edit);
  edit->SetText(text);
  return edit;
}

int64_t PlayerRaru() {
  const PlayerState* player = ContextPlayer();
  return player ? player->m_money : 0;
}

std::string EditText(UIEditCtrl* edit) { return edit ? std::string(edit->GetText()) : std::string(); }

// The unit of a spoken-amount text; a text that gives no positive number leaves the confirmation out
// (said once to the log).
int64_t SpokenUnit(int msg) {
  const int64_t unit = std::atoll(GetMsgString(msg));
  if (unit <= 0) {
    static bool logged = false;
    if (!logged) {
      logged = true;
      plat::LogInfo("shop set-up: spoken-amount unit text %d is not a positive number; no confirmation", msg);
    }
  }
  return unit;
}

}  // namespace

int32_t GetCommissionRate(int64_t price) { return price > kCommissionFrom ? kCommissionPercent : 0; }

int64_t CommissionOn(int64_t price) {
  return static_cast<int64_t>(static_cast<double>(price) * GetCommissionRate(price) * 0.01);
}

UIMerchantShopMakeWnd::UIMerchantShopMakeWnd(int32_t mode) : m_mode(mode) {}

UIMerchantShopMakeWnd::~UIMerchantShopMakeWnd() = default;

int UIMerchantShopMakeWnd::RowsFor(int32_t mode, int32_t slots) {
  return std::clamp(slots, 0, mode == kModeBuyingStore ? kMaxBuyingRows : kMaxVendingRows);
}

bool UIMerchantShopMakeWnd::ParseAmountText(const std::string& text, int64_t& value) {
  std::string copy = text + " ";
  if (!TextRules::IsDigitsOnly(copy.data())) return false;
  value = std::atoll(copy.c_str());
  return true;
}

int UIMerchantShopMakeWnd::WindowId() const {
  return m_mode == kModeBuyingStore ? kWindowIdBuyingStoreMake : kWindowIdMerchantShopMake;
}

int UIMerchantShopMakeWnd::MirrorId() const {
  return m_mode == kModeBuyingStore ? kWindowIdBuyingStoreMirror : kWindowIdMerchantMirrorItem;
}

UIEditCtrlWheel* UIMerchantShopMakeWnd::PriceEdit(int row) const {
  return row >= 0 && row < kMaxVendingRows ? m_priceEdits[static_cast<size_t>(row)] : nullptr;
}

UIEditCtrlWheel* UIMerchantShopMakeWnd::CountEdit(int row) const {
  return row >= 0 && row < kMaxBuyingRows ? m_countEdits[static_cast<size_t>(row)] : nullptr;
}

void UIMerchantShopMakeWnd::OnCreate(int width, int height) {
  m_titleText = GetMsgString(kTitleMsgs[m_mode == kModeBuyingStore ? 1 : 0]);
  m_titleEdit = wndparts::AddGreyEdit(this, kTitleEditX, kTitleEditY, width - kTitleEditRightLess, kEditHeight,
                                      kTitleEditLength, kBackLight);
  m_titleEdit->SetText("");
  UIWindows* mgr = InstanceUIWindows();
  if (mgr) mgr->SetFocus(m_titleEdit);
  m_listScrollBar =
      wndparts::AddVerticalBar(this, width - kScrollBarRightLess, kScrollBarY, height - kScrollBarHeightLess);
  const int32_t slots =
      m_mode == kModeBuyingStore ? RequestValues.m_buyingStoreSlotCount : RequestValues.m_shopSlotCount;
  m_rowCount = RowsFor(m_mode, slots);
  m_listColumns = 1;
  m_minRows = kFewestShownRows;
  for (int i = 0; i < m_rowCount; ++i) {
    const int y = kFirstRowY + kRowHeight * i;
    if (m_mode == kModeBuyingStore) {
      m_countEdits[static_cast<size_t>(i)] =
          MakeShopEdit(this, width - kCountEditRightLess, y, kCountEditWidth, kCountEditLength, "0");
    }
    UIEditCtrlWheel* price =
        MakeShopEdit(this, width - kPriceEditRightLess, y, kPriceEditWidth, kPriceEditLength, kEmptyPrice);
    if (m_mode == kModeVending) {
      price->m_disabled = 1;
      price->SetBackColor(kBackDisabled, kBackDisabled, kBackDisabled);
    }
    m_priceEdits[static_cast<size_t>(i)] = price;
  }
  if (m_mode == kModeBuyingStore) {
    const int w = GetTextWidth(GetMsgString(kMsgLimitHead), 0, 0, kShopMakeFont, 0);
    m_limitEdit = MakeShopEdit(this, w + kLimitEditGap, height - kLimitEditBottomLess, kLimitEditWidth,
                               kLimitEditLength, kEmptyPrice);
    // Where the limit stands depends on the font's width of its label: told for those who click it.
    plat::LogTrace("ui: shop set-up %d limit at %d %d", WindowId(), m_limitEdit->GetX(), m_limitEdit->GetY());
  }
  m_okButton = AddNamedButton("btn_ok", kCmdOk, width - kOkRightLess, height - kButtonBottomLess);
  m_cancelButton = AddNamedButton("btn_cancel", kCmdCancel, width - kCancelRightLess, height - kButtonBottomLess);
  m_enterCommandId = kCmdOk;
  if (!ShellState.ReplayPlaybackActive) {
    if (ItemListState* lists = ContextItemLists()) lists->ClearShopSetupList();
  }
  if (m_mode == kModeVending) {
    m_priceCheckBox = new UICheckBox();
    m_priceCheckBox->Create(kCheckWidth, kCheckHeight);
    m_priceCheckBox->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp",
                                          std::string(kUIFolder) + "checkbox_0.bmp", GetMsgString(kMsgPriceCheck));
    m_priceCheckBox->Move(kCheckX, height - kCheckBottomLess);
    m_priceCheckBox->SetId(kCmdPriceCheck);
    AddChild(m_priceCheckBox);
    m_priceCheckBox->SetCheckQuiet(VendingPriceCheck);
  }
  m_createHeight = height;
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  const std::string info = std::string(kUIFolder) + "basic_interface\\bt_shopinfo.bmp";
  wndparts::AddButton(this, new UIBitmapButton(), kCmdShopInfo, width - kInfoRightLess, kInfoY, info, info, info);
}

const CItemRecord* UIMerchantShopMakeWnd::GoodAtRow(int row) const {
  int n = 0;
  for (const CItemRecord& good : m_goods) {
    if (n++ == row) return &good;
  }
  return nullptr;
}

int64_t UIMerchantShopMakeWnd::PriceOfRow(int row) const {
  int64_t value = 0;
  if (!ParseAmountText(EditText(PriceEdit(row)), value)) return 0;
  return value;
}

void UIMerchantShopMakeWnd::OnDraw() {
  ClearDC(0);
  DrawTitleBar(false, "", m_w);
  FillRect(0, kScrollBarY, m_w, m_h - kBodyLess, ColorChipRef(kChipColumn, kChipRow));
  const int barHeight = DrawButtonBar(kButtonBarStyle, m_w, m_mode == kModeBuyingStore ? 2 : 1);
  for (int i = 0; i < m_rowCount; ++i) {
    const bool shown = i >= m_firstListRow && i < m_firstListRow + m_shownRows;
    const int y = kFirstRowY + kRowHeight * (i - m_firstListRow);
    if (UIEditCtrlWheel* price = PriceEdit(i)) {
      price->SetShow(shown ? 1 : 0);
      if (shown) price->Move(m_w - kPriceEditRightLess, y);
    }
    if (UIEditCtrlWheel* count = CountEdit(i)) {
      count->Move(shown ? m_w - kCountEditShownRightLess : m_w + kCountEditHiddenRightMore, y);
    }
  }
  const int rows =
      m_mode == kModeBuyingStore ? std::max<int>(static_cast<int>(m_goods.size()), m_minRows) : m_shownRows;
  for (int k = 0; k < rows; ++k) {
    const int y = kRowLabelY + kRowHeight * k;
    DrawRowLabels(y - kRowLabelAbove);
    DrawSlotBackground(kSlotX, y - kSlotAboveLabel);
    const int row = m_firstListRow + k;
    const int64_t p = row < static_cast<int>(m_goods.size()) ? PriceOfRow(row) : 0;
    if (p <= 0) continue;
    const int64_t shown = m_mode == kModeBuyingStore ? p + CommissionOn(p) : p - CommissionOn(p);
    const char* label = GetMsgString(kMsgCommission);
    const int x = m_w - (m_mode == kModeBuyingStore ? kBuyingLabelRightLess : kVendingLabelRightLess);
    TextOut(x, y, label, 0, 0, kShopMakeFont, 0, 0);
    const auto [colour, second] = GetNumberColor(shown);
    const std::string number = Int64WithCommas(shown);
    const int after = x + GetTextWidth(label, 0, 0, kShopMakeFont, 0);
    TextOut(after, y, number.c_str(), 0, 0, kShopMakeFont, static_cast<uint32_t>(colour), second >= 0 ? 1 : 0);
  }
  TextOut(kTitleTextX + 1, kTitleTextY + 1, m_titleText.c_str(), 0, 0, kShopMakeFont, kShadowWhite, 0);
  TextOut(kTitleTextX, kTitleTextY, m_titleText.c_str(), 0, 0, kShopMakeFont, 0, 0);
  TextOut(kHeadTextX, kHeadTextY, GetMsgString(kMsgGoodsHead), 0, 0, kShopMakeFont, 0, 0);
  if (m_mode == kModeBuyingStore) {
    DrawBuyingFooter(barHeight);
  } else {
    TextOut(kBottomTextX, m_h - kVendingNoteAbove, GetMsgString(kMsgVendingNote), 0, 0, kShopMakeFont, kNoteRed, 0);
  }
  int j = 0;
  int n = 0;
  for (const CItemRecord& good : m_goods) {
    if (UIItemBaseWnd::IsHiddenRecord(good)) continue;
    if (n++ < m_firstListRow * m_listColumns) continue;
    if (j >= m_shownRows) break;
    DrawItemIcon(kGoodIconX, kGoodIconY + kRowHeight * j, good, false, false);
    DrawItemName(kGoodNameX, kGoodNameY + kRowHeight * j, kGoodNameWidth, good, kShopMakeFont);
    ++j;
  }
}

void UIMerchantShopMakeWnd::DrawRowLabels(int y) {
  if (m_mode == kModeBuyingStore) {
    TextOut(m_w - kBuyingLabelRightLess, y, GetMsgString(kMsgBuyingPriceLabel), 0, 0, kShopMakeFont, 0, 0);
    TextOut(m_w - kCountLabelRightLess, y, GetMsgString(kMsgPieces), 0, 0, kShopMakeFont, 0, 0);
  } else {
    TextOut(m_w - kVendingLabelRightLess, y, GetMsgString(kMsgVendingPriceLabel), 0, 0, kShopMakeFont, 0, 0);
  }
}

// The buying store's Raru, limit and weight lines and its fee note.
void UIMerchantShopMakeWnd::DrawBuyingFooter(int barHeight) {
  const std::string raru = Int64WithCommas(PlayerRaru()) + " Raru";
  const int raruY = m_h - 2 * barHeight + kBottomTextAbove;
  TextOut(kBottomTextX, raruY, GetMsgString(kMsgRaruHead), 0, 0, kShopMakeFont, 0, 0);
  TextOutRight(kRaruRight, raruY, raru.c_str(), 0, 0, kShopMakeFont, 0, 0);
  TextOut(kBottomTextX, m_h - barHeight + kBottomTextAbove, GetMsgString(kMsgLimitHead), 0, 0, kShopMakeFont, 0, 0);
  if (m_limitEdit) {
    TextOut(m_limitEdit->GetX() + m_limitEdit->GetWidth() + kRaruAfterLimit, m_limitEdit->GetY(), "Raru", 0, 0,
            kShopMakeFont, 0, 0);
  }
  const UIPlayerWeight weight = GetUIHooks().playerWeight();
  char line[64];
  if (m_placeMode) std::snprintf(line, sizeof line, "Max Weight : %3d", weight.maxWeight);
  else std::snprintf(line, sizeof line, "Weight : %3d / %3d", weight.weight, weight.maxWeight);
  const bool heavy = static_cast<int64_t>(weight.weight) * 100 / std::max(weight.maxWeight, 1) >= kHeavyPercent;
  TextOutRight(m_w - kWeightRightLess, raruY, line, 0, 0, kShopMakeFont, heavy ? kNoteRed : 0, 0);
  TextOut(kBottomTextX, m_h - kBuyingNoteAbove, GetMsgString(kMsgBuyingNote), 0, 0, kShopMakeFont, kNoteRed, 0);
}

const CItemRecord* UIMerchantShopMakeWnd::GoodAt(int x, int y) const {
  if (x <= 0 || x >= m_w - kHitRightLess || y <= kHitTop || y >= kHitRowTop + kRowHeight * m_shownRows) return nullptr;
  if (x > kIconColumnRight) return nullptr;
  const int row = (y - kHitRowTop) / kRowHeight;
  int shown = 0;
  int n = 0;
  for (const CItemRecord& good : m_goods) {
    if (UIItemBaseWnd::IsHiddenRecord(good)) continue;
    if (n++ < m_firstListRow * m_listColumns) continue;
    if (shown++ == row) return &good;
  }
  return nullptr;
}

void UIMerchantShopMakeWnd::OnLButtonDown(int x, int y) {
  if (y < UIItemBaseWnd::kTitleHeight) return UIFrameWnd::OnLButtonDown(x, y);
  if (ShellState.ReplayPlaybackActive) return;
  const CItemRecord* good = GoodAt(x, y);
  const ItemListState* lists = ContextItemLists();
  if (!good || !lists) return;
  CItemRecord fresh;
  lists->FindShopSetupItem(fresh, good->m_index);
  if (fresh.m_index == 0) return;
  StartItemDrag(m_mode == kModeBuyingStore ? kDragFromBuyingSetup : kDragFromVendingSetup, fresh, fresh.m_count);
}

void UIMerchantShopMakeWnd::OnRButtonDown(int x, int y) {
  const CItemRecord* good = GoodAt(x, y);
  UIWindows* mgr = InstanceUIWindows();
  if (!good || !mgr) return;
  const CItemRecord record = *good;
  if (!plat::Window().IsKeyDown(VK_MENU)) {
    if (UIWindow* info = mgr->CreateWindowById(kWindowIdItemCollection)) {
      info->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    }
    return;
  }
  if (UIWindow* mirror = mgr->FindWindowById(kWindowIdMerchantMirrorItem)) {
    StartItemDrag(kDragFromVendingSetup, record, record.m_count);
    mirror->HandleMessage(this, kMsgFinishDrop, 0, 0, 0, 0);
    mgr->SetFocus(nullptr);
  } else if (UIWindow* buying = mgr->FindWindowById(kWindowIdBuyingStoreMirror)) {
    StartItemDrag(kDragFromBuyingSetup, record, record.m_count);
    buying->HandleMessage(this, kMsgFinishDrop, 0, 0, 0, 0);
  }
}

void UIMerchantShopMakeWnd::OnMouseWheel(int delta) {
  if (!m_listCanScroll) return;
  const int step = m_minRows < kFewestShownRows ? m_minRows - 1 : 3;
  HandleMessage(m_listScrollBar, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}

void UIMerchantShopMakeWnd::OnDrop(int, int, const void* item) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade()) return;
  if (!drag) return EndItemDrag();
  const int32_t kind = drag->Kind();
  if (kind == kDragFromBuyingMirror || (kind == kDragFromVendingMirror && drag->Count() == 1)) {
    HandleMessage(nullptr, kMsgFinishDrop, 0, 0, 0, 0);
    return;
  }
  if (kind != kDragFromVendingMirror) return EndItemDrag();
  dialogparts::AskItemAmount(kAmountModeSetup);
}

void UIMerchantShopMakeWnd::OnProcess() {
  TraceFocus();
  ProcessPriceEntry();
}

// Which of its fields has the keys, told when it changes: "title", "price R", "amount R", "limit"
// or "none".
void UIMerchantShopMakeWnd::TraceFocus() {
  const UIWindows* mgr = InstanceUIWindows();
  const UIWindow* focus = mgr ? mgr->GetFocus() : nullptr;
  std::string field = "none";
  if (focus && focus == m_titleEdit) field = "title";
  if (focus && focus == m_limitEdit) field = "limit";
  for (int i = 0; i < m_rowCount; ++i) {
    if (focus && focus == PriceEdit(i)) field = "price " + std::to_string(i);
    if (focus && focus == CountEdit(i)) field = "amount " + std::to_string(i);
  }
  if (field == m_tracedFocus) return;
  m_tracedFocus = field;
  plat::LogTrace("ui: shop set-up %d keys in %s", WindowId(), field.c_str());
}

void UIMerchantShopMakeWnd::ShowNumberIn(UIEditCtrlWheel* edit, int64_t value) {
  if (!edit) return;
  const auto [colour, second] = GetNumberColor(value);
  edit->SetTextColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                     static_cast<int>((colour >> 16) & 0xFF), second);
  edit->SetText(Int64WithCommas(value).c_str());
}

void UIMerchantShopMakeWnd::ResetPriceEdit(UIEditCtrlWheel* edit) {
  if (!edit) return;
  edit->SetText(kEmptyPrice);
  if (UIWindows* mgr = InstanceUIWindows()) mgr->SetFocus(edit);
  edit->SelectAll();
}

void UIMerchantShopMakeWnd::ProcessPriceEntry() {
  UIWindows* mgr = InstanceUIWindows();
  if (m_mode != kModeVending || !mgr || mgr->GetModalWindow()) return;
  int32_t row = -1;
  for (int i = 0; i < m_rowCount; ++i) {
    if (m_priceEdits[static_cast<size_t>(i)] && mgr->GetFocus() == m_priceEdits[static_cast<size_t>(i)]) row = i;
  }
  if (row != m_activePriceRow) {
    if (row != -1) m_lastPriceText = EditText(PriceEdit(row));
    CommitActivePrice(row);
    InvalidateTree();
    return;
  }
  if (row == -1) return;
  UIEditCtrlWheel* edit = PriceEdit(row);
  const std::string text = EditText(edit);
  if (static_cast<int32_t>(text.size()) == m_lastPriceLength) return;
  m_lastPriceLength = static_cast<int32_t>(text.size());
  if (text.empty()) return;
  int64_t value = 0;
  if (!ParseAmountText(text, value)) {
    wndparts::ShowOkBox(GetMsgString(kMsgNotNumber));
    edit->SetText(m_lastPriceText.c_str());
    mgr->SetFocus(edit);
    return;
  }
  value = std::max<int64_t>(value, 0);
  if (value > kHighPrice) {
    if (!wndparts::AskYesNo(GetMsgString(kMsgHighPrice))) {
      edit->SetText(m_lastPriceText.c_str());
      mgr->SetFocus(edit);
      return;
    }
    value = kHighPrice;
  }
  ShowNumberIn(edit, value);
  m_lastPriceText = EditText(edit);
  m_lastPriceLength = static_cast<int32_t>(m_lastPriceText.size());
  edit->MoveCaretToEnd();
}

bool UIMerchantShopMakeWnd::ConfirmSpokenPrice(const CItemRecord& good, int64_t value) {
  const int64_t small = SpokenUnit(kMsgSpokenSmallUnit);
  const int64_t big = SpokenUnit(kMsgSpokenBigUnit);
  if (small <= 0 || big <= 0 || value < small) return true;
  std::string name;
  good.GetTableName(name);
  std::string text = FormatMessageText(GetMsgString(kMsgSpokenHead), {name});
  if (value / big > 0) text += FormatMessageText(GetMsgString(kMsgSpokenBig), {value / big});
  if ((value % big) / small > 0) text += FormatMessageText(GetMsgString(kMsgSpokenSmall), {(value % big) / small});
  text += GetMsgString(kMsgSpokenTail);
  return wndparts::AskYesNo(text);
}

bool UIMerchantShopMakeWnd::CommitActivePrice(int32_t newRow) {
  UIWindows* mgr = InstanceUIWindows();
  if (m_activePriceRow == -1 || !VendingPriceCheck) {
    m_activePriceRow = newRow;
    return true;
  }
  UIEditCtrlWheel* edit = PriceEdit(m_activePriceRow);
  int64_t value = 0;
  if (!ParseAmountText(EditText(edit), value)) {
    wndparts::ShowOkBox(GetMsgString(kMsgNotNumber));
    ResetPriceEdit(edit);
    return false;
  }
  if (value >= kMaxTotal || value > kHighPrice) {
    if (!wndparts::AskYesNo(GetMsgString(kMsgHighPrice))) {
      ResetPriceEdit(edit);
      return false;
    }
    if (edit) edit->SetText("1000000000");
    Invalidate();
    value = kHighPrice;
  }
  value = std::max<int64_t>(value, 0);
  if (const CItemRecord* good = GoodAtRow(m_activePriceRow); good && !ConfirmSpokenPrice(*good, value)) {
    ResetPriceEdit(edit);
    return false;
  }
  ShowNumberIn(edit, value);
  m_activePriceRow = newRow;
  if (!mgr) return true;
  if (newRow == -1) {
    mgr->SetFocus(nullptr);
  } else if (UIEditCtrlWheel* next = PriceEdit(newRow)) {
    next->SetTextColor(0, 0, 0, -1);
    mgr->SetFocus(next);
    next->SelectAll();
  }
  return true;
}

bool UIMerchantShopMakeWnd::CheckVendingRows() {
  if (m_goods.empty()) {
    wndparts::ShowOkBox(GetMsgString(kMsgNoGoods));
    return false;
  }
  bool zeroPrice = false;
  bool highPrice = false;
  for (int i = 0; i < m_rowCount; ++i) {
    int64_t p = 0;
    if (!ParseAmountText(EditText(PriceEdit(i)), p)) {
      wndparts::ShowOkBox(GetMsgString(kMsgNotNumber));
      return false;
    }
    p = std::clamp<int64_t>(p, 0, kMaxTotal);
    const CItemRecord* good = GoodAtRow(i);
    if (!good) continue;
    if (good->m_index == 0) return false;
    if (!good->m_isIdentified) {
      wndparts::ShowOkBox(GetMsgString(kMsgNotIdentified));
      return false;
    }
    if (p == 0) zeroPrice = true;
    if (!VendingPriceCheck && p > kHighPrice) highPrice = true;
  }
  if (zeroPrice && !wndparts::AskYesNo(GetMsgString(kMsgZeroPrice))) return false;
  if (highPrice && !wndparts::AskYesNo(GetMsgString(kMsgHighPrice))) return false;
  return true;
}

bool UIMerchantShopMakeWnd::CheckBuyingRows() {
  const int goods = static_cast<int>(m_goods.size());
  int64_t prices[kMaxBuyingRows] = {};
  for (int i = 0; i < m_rowCount && i < goods; ++i) {
    int64_t p = 0;
    if (!ParseAmountText(EditText(PriceEdit(i)), p)) {
      wndparts::ShowOkBox(GetMsgString(kMsgNotNumber));
      return false;
    }
    p = std::clamp<int64_t>(p, 0, kMaxTotal);
    const std::string name = GoodAtRow(i)->GetDisplayName();
    if (p == 0 || p > kMaxBuyingPrice) {
      wndparts::ShowOkBox(FormatMessageText(GetMsgString(p == 0 ? kMsgBuyingPriceZero : kMsgBuyingPriceHigh), {name}));
      return false;
    }
    prices[i] = p;
  }
  int64_t total = 0;
  for (int i = 0; i < m_rowCount && i < goods; ++i) {
    const CItemRecord* good = GoodAtRow(i);
    int64_t n = 0;
    if (!ParseAmountText(EditText(CountEdit(i)), n)) {
      wndparts::ShowOkBox(GetMsgString(kMsgNotNumber));
      return false;
    }
    n = std::max<int64_t>(n, 0);
    if (n == 0 || n + good->m_count > kMaxBuyingAmount) {
      const int msg = n == 0 ? kMsgBuyingAmountZero : kMsgBuyingAmountHigh;
      wndparts::ShowOkBox(FormatMessageText(GetMsgString(msg), {good->GetDisplayName()}));
      return false;
    }
    total += prices[i] * n;
  }
  int64_t limit = 0;
  if (!ParseAmountText(EditText(m_limitEdit), limit)) {
    wndparts::ShowOkBox(GetMsgString(kMsgNotNumber));
    return false;
  }
  if (limit <= 0 || limit > PlayerRaru()) {
    wndparts::ShowOkBox(GetMsgString(limit <= 0 ? kMsgLimitZero : kMsgLimitAboveRaru));
    return false;
  }
  // Every product is at most 99,990,000 × 9,999: the sum fits 64 bits without overflow.
  if (total > kMaxTotal) {
    wndparts::ShowOkBox(GetMsgString(kMsgTotalTooHigh));
    return false;
  }
  return true;
}

void UIMerchantShopMakeWnd::Ok() {
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdChatRoom) || windows.IsWindowOpen(kWindowIdChatRoomMake)) {
    wndparts::ShowOkBox(GetMsgString(kMsgBesideChatRoom));
    if (m_placeMode) {
      wndparts::SendToMode(m_mode == kModeBuyingStore ? kReqRequestA94 : kReqRequestA8C);
    } else if (UIWindows* mgr = InstanceUIWindows()) {
      // The window of its own mode closes (a buying store's set-up too).
      mgr->CloseWindowById(WindowId());
    }
    return;
  }
  if (m_mode == kModeVending && !CommitActivePrice(-1)) return;
  if (m_mode == kModeBuyingStore && m_goods.empty()) {
    wndparts::ShowOkBox(GetMsgString(kMsgNoBuyingGoods));
    return;
  }
  if (m_mode == kModeVending ? !CheckVendingRows() : !CheckBuyingRows()) return;
  const std::string title = EditText(m_titleEdit);
  if (title.empty()) {
    wndparts::ShowOkBox(GetMsgString(kMsgNoTitle));
    return;
  }
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && !filter->IsClean(title.c_str())) {
    wndparts::ShowOkBox(GetMsgString(kMsgForbiddenTitle));
    return;
  }
  ItemListState* lists = ContextItemLists();
  if (!lists) return;
  for (int i = 0; i < m_rowCount; ++i) {
    int64_t p = 0;
    ParseAmountText(EditText(PriceEdit(i)), p);
    lists->SetShopSetupPrices(i, static_cast<int32_t>(std::clamp<int64_t>(p, 0, kMaxTotal)));
  }
  if (m_mode == kModeBuyingStore) {
    for (int i = 0; i < m_rowCount; ++i) {
      int64_t n = 0;
      ParseAmountText(EditText(CountEdit(i)), n);
      lists->SetShopSetupAmount(i, static_cast<int32_t>(std::clamp<int64_t>(n, 0, kMaxBuyingAmount)));
    }
  }
  // The goods take the prices and amounts just written: the lists printed on the server's answer
  // show what was asked, after the request has emptied the context's list.
  Rebuild(0);
  if (m_placeMode) {
    SetBusy(true);
  } else if (m_mode == kModeVending) {
    wndparts::SendToMode(kReqOpenVending, wndparts::TextArg(title.c_str()), 1);
  } else {
    int64_t limit = 0;
    ParseAmountText(EditText(m_limitEdit), limit);
    wndparts::SendToMode(kReqOpenBuyingStore, wndparts::TextArg(title.c_str()), 1, static_cast<intptr_t>(limit));
  }
  RecordTextEvent(0, 0, title.c_str());
}

void UIMerchantShopMakeWnd::Cancel() {
  RecordEvent(kCmdCancel, 0, 0, 0);
  const std::string title = EditText(m_titleEdit);
  if (m_placeMode) {
    if (m_busy) return SetBusy(false);
    wndparts::SendToMode(m_mode == kModeBuyingStore ? kReqRequestA94 : kReqRequestA8C);
    return;
  }
  if (m_mode == kModeBuyingStore) wndparts::SendToMode(kReqOpenBuyingStore, 0, 0, 0);
  else wndparts::SendToMode(kReqOpenVending, wndparts::TextArg(title.c_str()), 0);
  wndparts::CloseWindowOf(WindowId());
}

void UIMerchantShopMakeWnd::ChatLine(const std::string& text, uint32_t colour, bool showChat) {
  UIWindows* mgr = InstanceUIWindows();
  if (!mgr) return;
  if (showChat) mgr->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  mgr->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
}

void UIMerchantShopMakeWnd::FinishDrop() {
  ItemListState* lists = ContextItemLists();
  UIWindows* mgr = InstanceUIWindows();
  const UIDraggedItem* drag = ActiveDrag();
  if (drag && lists) {
    CItemRecord record = RecordOfDrag(*drag);
    if (drag->Kind() == kDragFromVendingMirror) {
      const int32_t placed = lists->GetShopSetupAmount(record.m_index);
      if (placed + record.m_count > kMaxPlacedAmount) {
        record.m_count = kMaxPlacedAmount - placed;
        ChatLine(FormatMessageText(GetMsgString(kMsgAmountCut), {kMaxPlacedAmount}), kAmountCutColour, true);
      }
      if (record.m_count > 0) {
        const bool full = m_rowCount <= lists->GetVendingSetupCount();
        const bool inMirror = lists->GetMirrorItemAmount(record.m_index) != 0;
        if ((!full && inMirror) || (full && inMirror && placed != 0)) {
          lists->AddShopSetupItem(record, false);
          lists->RemoveMirrorItem(record, 0);
        }
        const int last = std::max(0, std::min(lists->GetVendingSetupCount() - 1, kMaxVendingRows - 1));
        if (!full) {
          if (UIEditCtrlWheel* edit = PriceEdit(last)) {
            edit->m_disabled = 0;
            edit->SetBackColor(kBackLight, kBackLight, kBackLight);
            ResetPriceEdit(edit);
          }
        }
      }
    } else if (drag->Kind() == kDragFromBuyingMirror) {
      if (m_rowCount > lists->GetVendingSetupCount()) {
        if (!lists->AddShopSetupItem(record, true)) wndparts::ShowOkBox(GetMsgString(kMsgAlreadyListed));
        else lists->RemoveMirrorItem(record, 1);
      }
      const int last = std::max(0, std::min(lists->GetVendingSetupCount() - 1, kMaxBuyingRows - 1));
      UIEditCtrlWheel* price = PriceEdit(last);
      UIEditCtrlWheel* count = CountEdit(last);
      UIEditCtrlWheel* empty = price && EditText(price).empty()   ? price
                               : count && EditText(count).empty() ? count
                                                                  : nullptr;
      if (empty && mgr) {
        empty->SetText("0");
        mgr->SetFocus(empty);
        empty->SelectAll();
      }
    }
  }
  EndItemDrag();
  HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  if (mgr) {
    if (UIWindow* mirror = mgr->FindWindowById(MirrorId())) mirror->HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
  }
}

void UIMerchantShopMakeWnd::Rebuild(int32_t removedRowPlusOne) {
  m_goods.clear();
  for (const CItemRecord& record :
       ItemListRecords(&ItemListState::GetVendingSetupCount, &ItemListState::GetShopSetupItemAt)) {
    if (record.m_index != 0) m_goods.push_back(record);
  }
  if (m_mode == kModeVending && removedRowPlusOne > 0) ShiftPricesAfterRemoval(removedRowPlusOne - 1);
  UpdateLayout();
  Invalidate();
  TraceGoods();
}

void UIMerchantShopMakeWnd::TraceGoods() const {
  std::string line;
  for (const CItemRecord& good : m_goods) {
    line += " " + std::to_string(good.GetItemNumber()) + "x" + std::to_string(good.m_count);
  }
  plat::LogTrace("ui: shop set-up %d goods%s", WindowId(), line.c_str());
}

void UIMerchantShopMakeWnd::ShiftPricesAfterRemoval(int32_t row) {
  UIWindows* mgr = InstanceUIWindows();
  const int goods = static_cast<int>(m_goods.size());
  if (m_activePriceRow >= row) --m_activePriceRow;
  // The focus leaves every price edit while their texts move, so that none keeps a shared input.
  if (mgr) mgr->SetFocus(nullptr);
  if (row == goods) {
    ShowNumberIn(PriceEdit(row), 0);
    if (UIEditCtrlWheel* edit = PriceEdit(row)) edit->SetText(kEmptyPrice);
  }
  for (int i = row + 1; i < m_rowCount; ++i) {
    UIEditCtrlWheel* lower = PriceEdit(i);
    UIEditCtrlWheel* upper = PriceEdit(i - 1);
    if (!lower || !upper) continue;
    int64_t value = 0;
    ParseAmountText(EditText(lower), value);
    ShowNumberIn(upper, value);
    upper->SetText(EditText(lower).c_str());
    lower->SetText(kEmptyPrice);
  }
  if (UIEditCtrlWheel* past = PriceEdit(goods)) {
    past->m_disabled = 1;
    past->SetBackColor(kBackDisabled, kBackDisabled, kBackDisabled);
  }
  if (mgr) {
    UIWindow* focus = row < goods ? PriceEdit(row)
                      : row == 0  ? static_cast<UIWindow*>(m_titleEdit)
                                  : PriceEdit(row - 1);
    mgr->SetFocus(focus);
  }
  InvalidateTree();
}

void UIMerchantShopMakeWnd::ApplyScrollRange() {
  const int goods = static_cast<int>(m_goods.size());
  const int most = std::max(0, goods - m_fitRows);
  if (most > 0) {
    m_listCanScroll = 1;
    if (m_listScrollBar) m_listScrollBar->SetRange(most, m_fitRows, goods);
    m_firstListRow = std::clamp(m_firstListRow, 0, most);
  } else {
    m_listCanScroll = 0;
    m_firstListRow = 0;
  }
  if (m_listScrollBar) m_listScrollBar->SetPos(m_firstListRow);
}

void UIMerchantShopMakeWnd::UpdateLayout() {
  const int base = m_createHeight - kFewestShownRows * kRowHeight;
  const UIWindows* mgr = InstanceUIWindows();
  const int screen = mgr ? mgr->ScreenHeight() : m_createHeight;
  m_fitRows = std::max(0, std::min(m_rowCount, (screen - base) / kRowHeight));
  const int goods = static_cast<int>(m_goods.size());
  if (goods >= m_minRows) {
    int shown = goods;
    if (m_fitRows < goods) {
      ApplyScrollRange();
      shown = m_fitRows;
    } else {
      m_listCanScroll = 0;
      m_firstListRow = 0;
      if (m_listScrollBar) m_listScrollBar->SetRange(0, m_fitRows, goods);
    }
    Resize(m_w, base + kRowHeight * shown);
    if (m_priceCheckBox) m_priceCheckBox->Move(kCheckX, m_h - kCheckBottomLess);
    if (m_okButton) m_okButton->Move(m_w - kOkRightLess, m_h - kButtonBottomLess);
    if (m_cancelButton) m_cancelButton->Move(m_w - kCancelRightLess, m_h - kButtonBottomLess);
    if (m_listScrollBar) m_listScrollBar->Resize(m_listScrollBar->GetWidth(), m_h - kScrollBarHeightLess);
  }
  m_shownRows = std::max(m_minRows, (m_h - base) / kRowHeight);
  if (m_listScrollBar) m_listScrollBar->Invalidate();
}

int64_t UIMerchantShopMakeWnd::ScrollBy(int32_t rows) {
  const int before = m_firstListRow;
  m_firstListRow += rows;
  ApplyScrollRange();
  Invalidate();
  return m_firstListRow - before;
}

void UIMerchantShopMakeWnd::SetBusy(bool busy) {
  UIWindows* mgr = InstanceUIWindows();
  UIWindow* mirror = mgr ? mgr->FindWindowById(MirrorId()) : nullptr;
  if (!mirror) return;
  m_busy = busy ? 1 : 0;
  SetShow(busy ? 0 : 1);
  mirror->SetShow(busy ? 0 : 1);
  if (busy) {
    ChatLine(GetMsgString(kMsgPickPlace), kPickPlaceColour);
  } else {
    m_placeX = -1;
    m_placeY = -1;
  }
}

void UIMerchantShopMakeWnd::PreparePlacedShop(int32_t count, const int16_t* indexes) {
  m_placeMode = 1;
  ItemListState* lists = ContextItemLists();
  if (m_mode == kModeVending && lists) lists->BuildMirrorListFromIndices(count, indexes);
  if (UIWindows* mgr = InstanceUIWindows()) {
    if (UIWindow* mirror = mgr->FindWindowById(MirrorId())) mirror->HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
  }
}

void UIMerchantShopMakeWnd::SetPlaceCell(int16_t x, int16_t y) {
  m_placeX = x;
  m_placeY = y;
}

bool UIMerchantShopMakeWnd::PlaceCell(int16_t& x, int16_t& y) const {
  if (m_placeX < 0 || m_placeY < 0) return false;
  x = m_placeX;
  y = m_placeY;
  return true;
}

void UIMerchantShopMakeWnd::SubmitPlacedShop() {
  const std::string title = EditText(m_titleEdit);
  if (m_mode == kModeVending) {
    wndparts::SendToMode(kReqOpenVendingB, wndparts::TextArg(title.c_str()));
    return;
  }
  int64_t limit = 0;
  ParseAmountText(EditText(m_limitEdit), limit);
  wndparts::SendToMode(kReqOpenBuyingStoreB, wndparts::TextArg(title.c_str()), static_cast<intptr_t>(limit));
}

void UIMerchantShopMakeWnd::PrintList(bool buying) {
  ChatLine(buying ? "======================  BUY LIST  ======================"
                  : "======================  SALE LIST  ======================",
           kListFrameColour);
  int row = 0;
  for (const CItemRecord& good : m_goods) {
    const int64_t p = PriceOfRow(row++);
    std::string name;
    good.GetTableName(name);
    if (buying) {
      const int64_t price = good.m_price >= kShownBuyingPriceCap ? kMaxBuyingPrice : good.m_price;
      const std::string amount = good.m_count >= kShownBuyingAmountCap ? "9,999" : Int64WithCommas(good.m_count);
      ChatLine(FormatMessageText(GetMsgString(kMsgBuyLine), {name, Int64WithCommas(price), amount}), kListLineColour);
    } else {
      std::string item;
      if (good.m_refine != 0) item = "+" + std::to_string(good.m_refine) + " ";
      std::string slots;
      good.FormatSlotCount(slots);
      item += name + slots;
      const std::string price = p > kHighPrice ? "1,000,000,000" : Int64WithCommas(p);
      ChatLine("    " + item + "  :  " + price + "  Raru", kListLineColour);
    }
    ChatLine("Commission : 1 EA = " + Int64WithCommas(CommissionOn(buying ? good.m_price : p)) + " Raru",
             kListLineColour);
  }
  ChatLine("                                          Current Raru : " + Int64WithCommas(PlayerRaru()) + " Z",
           kListRaruColour);
  ChatLine("============================ ============================", kListFrameColour);
}

void UIMerchantShopMakeWnd::PrintSaleList() { PrintList(false); }
void UIMerchantShopMakeWnd::PrintBuyList() { PrintList(true); }

void UIMerchantShopMakeWnd::SaveLayout() { SaveWindowRect(m_rectInfo, *this); }

UIStateRecords UIMerchantShopMakeWnd::GetStateRecords() {
  const uint16_t* tags = m_mode == kModeBuyingStore ? kRecordsBuying : kRecordsVending;
  return EmptyStateBlock(tags[0], tags[1]);
}

void UIMerchantShopMakeWnd::Restore(const uint8_t* bytes, size_t length) {
  const uint16_t* tags = m_mode == kModeBuyingStore ? kRecordsBuying : kRecordsVending;
  ReadStateBlock(std::span<const uint8_t>(bytes, length), tags[0], tags[0],
                 [this](uint16_t tag, std::span<const uint8_t>) {
                   if (tag != kRecordsVending[1] && tag != kRecordsBuying[1]) return;
                   UIWindows* mgr = InstanceUIWindows();
                   const int id = tag == kRecordsVending[1] ? kWindowIdMerchantMirrorItem : kWindowIdBuyingStoreMirror;
                   UIWindow* mirror = mgr ? mgr->CreateWindowById(id) : nullptr;
                   if (mirror) mirror->HandleMessage(this, kWndMsgRefreshData, 0, 0, 0, 0);
                 });
}

int64_t UIMerchantShopMakeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kCmdOk: Ok(); return 0;
        case kCmdCancel: Cancel(); return 0;
        case kCmdPriceCheck: VendingPriceCheck = VendingPriceCheck ? 0 : 1; return 0;
        case kCmdShopInfo:
          if (UIWindows* mgr = InstanceUIWindows(); mgr && !mgr->FindWindowById(kWindowIdNote)) {
            mgr->CreateWindowById(kWindowIdNote);
          }
          return 0;
        default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
      }
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int32_t>(a1));
    case kWndMsgScrollUp: return ScrollBy(-(m_minRows - 1));
    case kWndMsgScrollDown: return ScrollBy(m_minRows - 1);
    case kWndMsgRefreshData: Rebuild(static_cast<int32_t>(a1)); return 0;
    case kWndMsgSetUp: {
      m_rectInfo = reinterpret_cast<UIRectInfo*>(a1);
      if (!m_rectInfo) return 0;
      UIRectInfo& r = *m_rectInfo;
      if (r.width != kSavedWidth || r.height != kSavedHeight || !RecordOnScreen(r)) {
        r = UIRectInfo();
        PlaceRecord(r, 0, kSavedDefaultY, kSavedWidth, kSavedHeight);
      }
      Move(r.x, r.y);
      return 0;
    }
    case kMsgFinishDrop: FinishDrop(); return 0;
    case kWndMsgRestoreState:
      if (a1) Restore(reinterpret_cast<const uint8_t*>(a1), static_cast<size_t>(a2));
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

namespace {

// The shop set-up windows (vending and buying store) bring their mirror lists and close them first.
int ShopMakeMirrorOf(int id) {
  return id == kWindowIdMerchantShopMake ? kWindowIdMerchantMirrorItem : kWindowIdBuyingStoreMirror;
}

void OpenShopMakeMirror(UIWindows& mgr, int id, UIWindow&) { mgr.CreateWindowById(ShopMakeMirrorOf(id)); }

bool CloseShopMakeWithMirror(UIWindows& mgr, int id) {
  mgr.CloseWindowById(ShopMakeMirrorOf(id));
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

WINDOW_SHOW_STEP(kWindowIdMerchantShopMake, OpenShopMakeMirror);
WINDOW_CLOSE_STEP(kWindowIdMerchantShopMake, CloseShopMakeWithMirror);
WINDOW_SHOW_STEP(kWindowIdBuyingStoreMake, OpenShopMakeMirror);
WINDOW_CLOSE_STEP(kWindowIdBuyingStoreMake, CloseShopMakeWithMirror);
