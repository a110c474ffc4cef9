// The barter lists' shared rows, the market's drags and take-backs, the drag's further values and
// the buy button's balloon.
#include "windows/shop/barterwnds.h"

#include <string>

#include "context/contextaccess.h"
#include "context/itemoperations.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/tab.h"
#include "ui/controls/uistatictext.h"
#include "ui/itemnameruns.h"
#include "ui/skinmgr.h"
#include "ui/uihooks.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/item/itemdrag.h"
#include "windows/item/itemdropcntwnd.h"
#include "windows/item/shoplistparts.h"

REGISTER_WINDOW(kWindowIdBartermarket, UIBartermarketWnd);

namespace {

constexpr int kMsgMarketTitle = 186;
constexpr int kMsgPriceBalloon = 3553;
constexpr int kMarketTitleX = 16;
constexpr int kMarketTitleY = 2;
constexpr int kMarketTitleWidth = 70;
constexpr int kMarketTitleHeight = 15;
constexpr int kBarterMarkX = 72;
constexpr int kBarterMarkRowY = 19;
constexpr int kBarterMarkWidth = 191;
constexpr int kBarterMarkHeight = 28;
constexpr int kBarterIconX = 44;
constexpr int kBarterIconRowY = 21;
constexpr int kBarterNameX = 76;
constexpr int kBarterTextRowY = 29;
constexpr int kBarterNameWidth = 100;
constexpr int kBarterFontHeight = 12;
constexpr int kCurrencyIconRightLess = 70;
constexpr int kPriceRightLess = 25;
constexpr int kMarkChipColumn = 6;
constexpr int kMarkChipRow = 2;
constexpr int kBalloonLineHeight = 16;
constexpr int kBalloonPadding = 4;
constexpr uint32_t kBalloonColour = 0xFFFFFFFF;

}  // namespace

namespace barter {

UIDragExtendedValues ExtendedOf(const BarterItemEntry& entry) {
  UIDragExtendedValues v;
  v.value1 = entry.currencyItem;
  v.value2 = entry.price;
  v.value3 = entry.weight;
  v.value4 = entry.unlimited;
  v.value5 = entry.marketValue;
  return v;
}

BarterItemEntry EntryOfDrag(const UIDraggedItem& drag) {
  BarterItemEntry entry;
  entry.record = RecordOfDrag(drag);
  entry.record.m_index = 1;
  entry.record.m_isIdentified = 1;
  entry.currencyItem = drag.extended.value1;
  entry.price = drag.extended.value2;
  entry.weight = drag.extended.value3;
  entry.unlimited = drag.extended.value4;
  entry.marketValue = drag.extended.value5;
  return entry;
}

std::string ItemNameOf(int32_t itemNumber) {
  CItemRecord record;
  record.SetItemNumber(itemNumber);
  record.m_isIdentified = 1;
  ItemNameRuns runs;
  ComposeItemNameRuns(record, runs, false);
  return runs.Text();
}

std::string RequirementText(const std::map<int32_t, int32_t>& totals, int& lines) {
  std::string text;
  lines = 0;
  const char* format = GetMsgString(kMsgPriceBalloon);
  for (const auto& [currency, total] : totals) {
    if (lines == kBalloonLineLimit) {
      text += "\n...";
      ++lines;
      break;
    }
    if (lines > 0) text += '\n';
    text += FormatMessageText(format, {ItemNameOf(currency), total});
    ++lines;
  }
  return text;
}

}  // namespace barter

void UIPurchaseButton::OnMouseHover(int x, int y) {
  UIBitmapButton::OnMouseHover(x, y);
  const CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
  CMode* mode = CModeRunner::CurrentMode();
  if (!barter || !mode || barter->GetTotals().empty()) return;
  int lines = 0;
  const std::string text = barter::RequirementText(barter->GetTotals(), lines);
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(text.c_str(), gx, gy - (kBalloonLineHeight * lines + kBalloonPadding), kBalloonColour, 0);
}

// ---- shared ----

void UIBarterListWnd::Rebuild() {
  const CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
  m_entries =
      barter ? (IsChosenList() ? barter->GetItemList() : barter->GetMarketItems()) : std::vector<BarterItemEntry>();
  m_items.clear();
  for (const BarterItemEntry& entry : m_entries) m_items.push_back(entry.record);
  if (m_marked >= static_cast<int32_t>(m_entries.size())) m_marked = -1;
  Invalidate();
  UpdateScrollBar();
}

int UIBarterListWnd::EntryIndexAt(int x, int y) const {
  if (x < kLeftMargin || x >= m_w - kHitRightLess) return -1;
  if (y < kRowTop || y >= kRowTop + kCell * m_rows) return -1;
  const int64_t n = int64_t{m_firstRow} + (y - kRowTop) / kCell;
  return n < static_cast<int64_t>(m_entries.size()) ? static_cast<int>(n) : -1;
}

BarterItemEntry UIBarterListWnd::EntryAt(int x, int y) const {
  const int n = EntryIndexAt(x, y);
  if (n < 0) return {};
  return m_entries[static_cast<size_t>(n)];
}

int32_t UIBarterListWnd::ShownPrice(const BarterItemEntry& entry) const {
  if (!IsChosenList()) return entry.price;
  return static_cast<int32_t>(static_cast<uint32_t>(entry.price) * static_cast<uint32_t>(entry.record.m_count));
}

void UIBarterListWnd::OnLButtonDown(int x, int y) {
  if (y <= kTitleHeight - 1) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  const int n = EntryIndexAt(x, y);
  if (n != m_marked) {
    m_marked = n;
    Invalidate();
  }
  if (n < 0) return;
  const BarterItemEntry& entry = m_entries[static_cast<size_t>(n)];
  GetUIHooks().startBarterItemDrag(DragSource(), entry.record, barter::ExtendedOf(entry), DragCount(entry),
                                   kDragNoSlot);
}

void UIBarterListWnd::OnDrop(int, int, const void* item) {
  const UIDraggedItem* drag = TakenDrop(item, DropSource());
  if (!drag) return;
  if (TakesAtOnce(*drag)) {
    HandleMessage(nullptr, shoplist::kMsgTakeBack, 0, 0, 0, 0);
    return;
  }
  AskAmount(AmountMode());
}

const UIDraggedItem* UIBarterListWnd::TakenDrop(const void* item, int source) {
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (RefuseDropDuringTrade()) return nullptr;
  if (!drag || drag->Kind() != source) {
    EndItemDrag();
    return nullptr;
  }
  return drag;
}

void UIBarterListWnd::OnRButtonDown(int x, int y) {
  BarterItemEntry entry = EntryAt(x, y);
  if (entry.record.m_index == 0) return;
  if (x >= kCurrencyColumnX) {
    // Right of the icon the currency item is described instead.
    CItemRecord currency;
    currency.SetItemNumber(entry.currencyItem);
    currency.m_index = 1;
    currency.m_isIdentified = 1;
    currency.m_count = 1;
    ShowEntry(currency, 0);
    return;
  }
  ShowEntry(entry.record, 0);
}

std::string UIBarterListWnd::BalloonTextAt(int x, int y) const {
  if (x < kLeftMargin || (x - kLeftMargin) / kCell >= 1) return {};
  const BarterItemEntry entry = EntryAt(x, y);
  if (entry.record.m_index == 0) return {};
  return FormatMessageText(GetMsgString(kMsgPriceBalloon), {barter::ItemNameOf(entry.currencyItem), ShownPrice(entry)});
}

void UIBarterListWnd::OnMouseHover(int x, int y) {
  const std::string text = BalloonTextAt(x, y);
  if (text.empty()) return;
  ShowBalloon(x, y, EntryAt(x, y).record, text);
}

void UIBarterListWnd::OnDraw() {
  if (!DrawListFrame()) return;
  const uint32_t markColour = ColorChipRef(kMarkChipColumn, kMarkChipRow);
  for (int r = 0; r < m_rows; ++r) {
    const size_t n = static_cast<size_t>(m_firstRow) + static_cast<size_t>(r);
    if (n >= m_entries.size()) break;
    const BarterItemEntry& entry = m_entries[n];
    if (static_cast<int32_t>(n) == m_marked) {
      FillRect(kBarterMarkX, kCell * r + kBarterMarkRowY, kBarterMarkWidth, kBarterMarkHeight, markColour);
    }
    CItemRecord shown = entry.record;
    // An unlimited offer shows no stock.
    if (!IsChosenList() && entry.unlimited) shown.m_count = 0;
    DrawItemIcon(kBarterIconX, kCell * r + kBarterIconRowY, shown, false, false);
    DrawItemName(kBarterNameX, kCell * r + kBarterTextRowY, kBarterNameWidth, entry.record, kBarterFontHeight);
    const std::string currency = std::to_string(entry.currencyItem);
    DrawItemIconByName(m_w - kCurrencyIconRightLess, kCell * r + kBarterIconRowY, currency.c_str(), true);
    if (entry.price > 0) {
      const std::string price = std::to_string(ShownPrice(entry));
      TextOutRight(m_w - kPriceRightLess, kCell * r + kBarterTextRowY, price.c_str(), 0, 0, kBarterFontHeight, 0, 0);
    }
  }
}

// ---- 334: the market ----

void UIBartermarketWnd::OnCreate(int width, int height) {
  auto* title = new UIStaticText();
  title->Create(kMarketTitleWidth, kMarketTitleHeight);
  title->Move(kMarketTitleX, kMarketTitleY);
  title->SetTextFitWidth(GetMsgString(kMsgMarketTitle));
  AddChild(title);
  AddGrip(width, height, UIResizer::kEdgeBottomRight);
  AddBar(width, BarLengthFor(height));
  StartRows(height);
}

int UIBartermarketWnd::DragSource() const { return kDragFromBarter; }

int UIBartermarketWnd::DropSource() const { return kDragFromPurchase; }

bool UIBartermarketWnd::TakesAtOnce(const UIDraggedItem& drag) const { return drag.Count() == 1; }

int32_t UIBartermarketWnd::AmountMode() const { return UIItemDropCntWnd::kModeBarterMarket; }

void UIBartermarketWnd::TakeBack() {
  const UIDraggedItem* drag = ActiveDrag();
  CBarterMarketItemMgr* barter = InstanceCBarterMarketItemMgr();
  if (drag && barter && drag->Kind() != 0) {
    const BarterItemEntry entry = barter::EntryOfDrag(*drag);
    barter->RemoveCartItem(entry);
    barter->MergeMarketItem(entry);
    barter->RecalculateTotals();
    shoplist::RefreshWindow(kWindowIdBarterItemPurchase);
    Rebuild();
  }
  EndItemDrag();
}

int64_t UIBartermarketWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case shoplist::kMsgTakeBack: TakeBack(); return 0;
    default: return UIShopListWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
