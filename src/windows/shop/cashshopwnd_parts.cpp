// The cash shop's children: the banner strip with its dots, the nine item cells, the cart with its
// six rows and bar.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/process.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/uicolors.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/item/itemdrag.h"
#include "windows/shop/cashshopwnd.h"

namespace {

constexpr int32_t kPartsHandCursor = 2;
constexpr uint32_t kPartsWhite = 0xFFFFFF;
constexpr uint32_t kPartsCellNameColour = 0xA44F3B;
constexpr uint32_t kPartsStockColour = 0x313131;
constexpr uint32_t kPartsRowNameColour = 0x902418;
constexpr int kPartsSaleEndMsg = 2522, kPartsStockMsg = 1855, kPartsAddCaptionMsg = 1779;
constexpr int kPartsCellNameWidth = 168, kPartsRowNameWidth = 112;
constexpr int kPartsCellBalloonRise = 20, kPartsRowBalloonRise = 10;
constexpr int kPartsCartBarWidth = 7;
constexpr int kPartsRowW = 172, kPartsRowH = 54, kPartsRowX = 3, kPartsRowY = 5, kPartsRowStep = 57;
constexpr uint32_t kPartsMsPerSecond = 1000, kPartsSecondsPerHour = 3600, kPartsSecondsPerMinute = 60;

CBitmapRes* ShopBitmap(const char* name) { return dialogparts::InterfacePicture(std::string("cashshop\\") + name); }

UIBitmapButton* AddShopButton(UIWindow& parent, int32_t id, int x, int y, const char* normal, const char* over,
                              const char* pressed) {
  return wndparts::AddButton(&parent, new UIBitmapButton(), id, x, y, CashShopPicture(normal), CashShopPicture(over),
                             CashShopPicture(pressed));
}

void ShowNameBalloon(UIWindow& window, const std::string& name, int rise) {
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode || name.empty()) return;
  int gx = 0, gy = 0;
  window.GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(name.c_str(), gx, gy - rise, uicolor::kBalloonWhite, 0);
}

void ShowDescription(UIWindow& from, const CItemRecord& record) {
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* description = windows ? windows->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    description->HandleMessage(&from, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
}

UICashShopWnd* ShopOf(UIWindow* window) {
  for (UIWindow* w = window; w; w = w->GetParent()) {
    if (auto* shop = dynamic_cast<UICashShopWnd*>(w)) return shop;
  }
  return nullptr;
}

void DrawPicture(UIWindow& window, const CItemRecord& record, int x, int y, bool half) {
  // The item's collection picture by its resource name, as the item description shows it.
  const char* resource = record.GetResourceName();
  if (!resource || !*resource) return;
  CBitmapRes* picture = dialogparts::InterfacePicture(std::string("collection\\") + resource + ".bmp");
  if (!picture) return;
  if (half) window.DrawBitmapScaled(x, y, picture->GetWidth() / 2, picture->GetHeight() / 2, picture);
  else window.DrawBitmap(x, y, picture, true);
}

}  // namespace

// ---- the banner ----

UICashShopWnd_Banner::UICashShopWnd_Banner() { m_lastSwitch = timeGetTime(); }

void UICashShopWnd_Banner::MakeDots() {
  const int n = static_cast<int>(m_entries.size());
  for (int i = 0; i < n; ++i) {
    auto* dot = new UIBmpRadioBtn();
    dot->SetBitmapName(CashShopPicture("btn_ad_off.bmp").c_str(), 0);
    dot->SetBitmapName(CashShopPicture("btn_ad_off.bmp").c_str(), 1);
    dot->SetBitmapName(CashShopPicture("btn_ad_on.bmp").c_str(), 2);
    dot->Move(m_w + kDotStep * (i - n) - kDotStep, kDotY);
    dot->SetId(kDotId);
    AddChild(dot);
    dot->HandleMessage(this, kWndMsgStateChanged, static_cast<size_t>(i) == m_current ? 1 : 0, 0, 0, 0);
    m_dots.push_back(dot);
  }
  Invalidate();
}

void UICashShopWnd_Banner::Choose(size_t index) {
  if (index >= m_entries.size()) return;
  m_current = index;
  for (size_t i = 0; i < m_dots.size(); ++i) m_dots[i]->HandleMessage(this, kWndMsgStateChanged, i == index, 0, 0, 0);
  m_lastSwitch = timeGetTime();
  Invalidate();
}

void UICashShopWnd_Banner::OnProcess() {
  if (m_entries.empty()) return;
  if (timeGetTime() - m_lastSwitch > kTurnMs) Choose((m_current + 1) % m_entries.size());
}

void UICashShopWnd_Banner::OnDraw() {
  if (m_current >= m_entries.size()) return;
  DrawBitmap(0, 0, dialogparts::InterfacePicture("cashshop\\" + m_entries[m_current].first), false);
}

void UICashShopWnd_Banner::OnSetCursor(int, int) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(kPartsHandCursor);
}

void UICashShopWnd_Banner::OnLButtonUp(int, int) {
  if (m_current >= m_entries.size()) return;
  // The script's address opens in the browser only when it is a web page.
  if (!plat::OpenAddressInBrowser(m_entries[m_current].second)) plat::LogWarning("cash shop: banner address refused");
}

int64_t UICashShopWnd_Banner::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  if (message == kWndMsgCommand && a1 == kDotId) {
    for (size_t i = 0; i < m_dots.size(); ++i) {
      if (m_dots[i] == sender) Choose(i);
    }
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- an item cell ----

void UICashShopWnd_Item::OnCreate(int, int) {
  m_add = new UIBmpTextButton();
  m_add->SetBitmapName(CashShopPicture("btn_add_normal.bmp").c_str(), UIButton::kStateNormal);
  m_add->SetBitmapName(CashShopPicture("btn_add_press.bmp").c_str(), UIButton::kStateHover);
  m_add->SetBitmapName(CashShopPicture("btn_add_press.bmp").c_str(), UIButton::kStatePressed);
  m_add->SetBitmapName(CashShopPicture("btn_add_disable.bmp").c_str(), UIButton::kLookDisabled);
  m_add->Create(m_add->m_bitmapWidth, m_add->m_bitmapHeight);
  m_add->Move(83, 85);
  m_add->SetId(kCmdAdd);
  m_add->m_bmpCaption = GetMsgString(kPartsAddCaptionMsg);
  m_add->AddCaption(0, 12, kPartsWhite, 1, 0, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
  AddChild(m_add);
}

std::string UICashShopWnd_Item::StockText() const {
  const std::string label = GetMsgString(kPartsStockMsg);
  if (m_record.m_count < 0) return label + " : ^b??^/b";
  return label + " : ^b" + std::to_string(m_record.m_count) + "^/b";
}

std::string UICashShopWnd_Item::TimeLeftText(uint32_t now) const {
  // An end already passed shows no time left rather than a wrapped one.
  const int32_t leftMs = static_cast<int32_t>(m_record.m_expireTime - now);
  const uint32_t seconds = leftMs > 0 ? static_cast<uint32_t>(leftMs) / kPartsMsPerSecond : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%u:%02u:%02u", seconds / kPartsSecondsPerHour,
                seconds % kPartsSecondsPerHour / kPartsSecondsPerMinute, seconds % kPartsSecondsPerMinute);
  return text;
}

void UICashShopWnd_Item::OnDraw() {
  DrawBitmap(0, 0, ShopBitmap("img_shop_itemBg.bmp"), false);
  if (m_record.m_index == 0) return;
  const std::string name = FitTextToWidth(m_record.m_name, kPartsCellNameWidth, 0, 12, 1);
  TextOutCentered(0, 6, name.c_str(), m_w, 0, 12, kPartsCellNameColour, 1);
  DrawPicture(*this, m_record, 5, 23, false);
  const std::string price = FormatNumberGrouped(m_record.m_price, true, false);
  TextOutRight(160, 50, price.c_str(), static_cast<int>(price.size()), 0, 12, kPartsWhite, 0);
  if (!m_specialSale) return;
  DrawMarkupRun(160, 30, StockText().c_str(), 0, 2, 0, 12, kPartsStockColour, 0);
  TextOutCentered(83, 96, GetMsgString(kPartsSaleEndMsg), 80, 0, 12, kPartsWhite, 0);
  const std::string left = TimeLeftText(timeGetTime());
  TextOutCentered(83, 110, left.c_str(), 80, 0, 12, kPartsWhite, 0);
}

void UICashShopWnd_Item::OnDrop(int x, int y, const void* item) {
  if (m_parent) m_parent->OnDrop(x + m_x, y + m_y, item);
}

void UICashShopWnd_Item::OnLButtonDown(int, int) {
  if (m_record.m_index != 0) StartItemDrag(UICashShopWnd::kDragCell, m_record, 1);
}

void UICashShopWnd_Item::OnMouseHover(int, int y) {
  if (m_record.m_index != 0 && y <= 23) ShowNameBalloon(*this, m_record.m_name, kPartsCellBalloonRise);
}

void UICashShopWnd_Item::OnRButtonUp(int x, int y) {
  if (m_record.m_index != 0 && x >= 5 && x <= 80 && y >= 23 && y <= 123) ShowDescription(*this, m_record);
}

int64_t UICashShopWnd_Item::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (message == kWndMsgRefreshData && a1) {
    m_record = *reinterpret_cast<const CItemRecord*>(a1);
    SetShow(1);
    m_specialSale = a2 == UICashShopWnd::kSpecialSaleTab;
    if (m_add) m_add->SetActive(!(m_specialSale && m_record.m_count <= 0));
    Invalidate();
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kCmdAdd) {
    if (UICashShopWnd* shop = ShopOf(m_parent); shop && m_record.m_index != 0)
      shop->HandleMessage(this, UICashShopWnd_Cart::kMsgChange, reinterpret_cast<intptr_t>(&m_record), 0, 0, 0);
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- the cart ----

void UICashShopWnd_Cart::OnCreate(int width, int height) {
  auto* bar = new UIScrollBar_Custom();
  bar->Create(width - kPartsCartBarWidth, 0, UIScrollBar::kVertical, height);
  bar->SetArrowBitmaps(CashShopPicture("shop_scroll_up.bmp").c_str(), CashShopPicture("shop_scroll_down.bmp").c_str());
  bar->SetThumbBitmaps(CashShopPicture("shop_bar_up.bmp").c_str(), CashShopPicture("shop_bar_mid.bmp").c_str(),
                       CashShopPicture("shop_bar_down.bmp").c_str());
  AddChild(bar);
  m_bar = bar;
  for (int i = 0; i < kRows; ++i) {
    auto* row = new UICashShopWnd_CartItem();
    row->Create(kPartsRowW, kPartsRowH);
    row->Move(kPartsRowX, kPartsRowY + kPartsRowStep * i);
    AddChild(row);
    row->SetShow(0);
    m_rows[i] = row;
  }
}

int64_t UICashShopWnd_Cart::Total() const {
  int64_t total = 0;
  for (const CItemRecord& record : m_records) total += static_cast<int64_t>(record.m_price) * record.m_count;
  return total;
}

const CItemRecord* UICashShopWnd_Cart::Find(int32_t itemNumber) const {
  for (const CItemRecord& record : m_records) {
    if (record.GetItemNumber() == itemNumber) return &record;
  }
  return nullptr;
}

void UICashShopWnd_Cart::Clear() {
  m_records.clear();
  Scroll(0);
  Invalidate();
}

void UICashShopWnd_Cart::Change(const CItemRecord& record, int32_t delta) {
  const int32_t number = record.GetItemNumber();
  auto it = std::find_if(m_records.begin(), m_records.end(),
                         [number](const CItemRecord& r) { return r.GetItemNumber() == number; });
  if (it == m_records.end()) {
    if (m_records.size() >= kMostKinds) {
      dialogparts::Box(FormatMessageText(GetMsgString(kMsgTooManyKinds), {static_cast<int64_t>(kMostKinds)}),
                       dialogparts::kBoxOk);
      return;
    }
    // A count outside 1 to 100 never enters: a drop of more is cut to the most of one kind.
    m_records.push_back(record);
    m_records.back().m_count = std::clamp(delta, 1, kMostOfOne);
    Scroll(1);
  } else {
    const int64_t sum = static_cast<int64_t>(it->m_count) + delta;
    if (sum > kMostOfOne) {
      dialogparts::Box(FormatMessageText(GetMsgString(kMsgTooManyOfOne), {kMostOfOne}), dialogparts::kBoxOk);
      it->m_count = kMostOfOne;
    } else {
      it->m_count = static_cast<int32_t>(std::max<int64_t>(sum, 1));
    }
    Scroll(0);
  }
  const CItemRecord* held = Find(number);
  plat::LogTrace("game: cash shop cart %d x %d", static_cast<int>(number), held ? static_cast<int>(held->m_count) : 0);
  TellTotal();
}

void UICashShopWnd_Cart::Remove(int32_t itemNumber) {
  std::erase_if(m_records, [itemNumber](const CItemRecord& r) { return r.GetItemNumber() == itemNumber; });
  TellTotal();
  Scroll(0);
}

void UICashShopWnd_Cart::TellTotal() {
  if (m_parent) m_parent->HandleMessage(this, UICashShopWnd::kMsgCartTotal, static_cast<intptr_t>(Total()), 0, 0, 0);
  Invalidate();
}

void UICashShopWnd_Cart::Scroll(int32_t delta) {
  const int32_t count = static_cast<int32_t>(m_records.size());
  const int32_t most = std::max(count - kRows, 0);
  if (most == 0) {
    m_first = 0;
  } else if (m_first + delta >= 0) {
    m_first = std::min(m_first + delta, most);
  }
  if (m_bar) {
    m_bar->SetRange(most, kRows, std::max(count, kRows));
    m_bar->SetPos(m_first);
  }
  Invalidate();
}

void UICashShopWnd_Cart::OnDraw() {
  DrawBitmap(0, 0, ShopBitmap("img_shop_cart_bg.bmp"), false);
  for (int i = 0; i < kRows; ++i) {
    const size_t at = static_cast<size_t>(m_first + i);
    if (!m_rows[i]) continue;
    if (at < m_records.size()) {
      m_rows[i]->HandleMessage(this, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&m_records[at]), 0, 0, 0);
    } else {
      m_rows[i]->SetShow(0);
    }
  }
}

void UICashShopWnd_Cart::OnDrop(int x, int y, const void* item) {
  UIWindows* windows = InstanceUIWindows();
  if (windows && windows->FindWindowById(kWindowIdExchange)) return UIWindow::OnDrop(x, y, item);
  const UIDraggedItem* drag = ActiveDrag();
  if (!drag) return;
  if (drag->Kind() == UICashShopWnd::kDragCell) return dialogparts::AskItemAmount(UICashShopWnd::kAmountToBuy, 0);
  EndItemDrag();
}

void UICashShopWnd_Cart::OnMouseWheel(int delta) {
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? 1 : -1, 0, 0, 0);
}

int64_t UICashShopWnd_Cart::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  switch (message) {
    case kMsgChange:
      if (a1) Change(*reinterpret_cast<const CItemRecord*>(a1), static_cast<int32_t>(a2));
      return 0;
    case kMsgRemove: Remove(static_cast<int32_t>(a1)); return 0;
    case kWndMsgScrollVertical:
    case kWndMsgScrollUp:
    case kWndMsgScrollDown:
      if (!m_records.empty()) Scroll(static_cast<int32_t>(a1));
      return 0;
    default: return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- a cart row ----

void UICashShopWnd_CartItem::OnCreate(int, int) {
  AddShopButton(*this, kCmdRemove, 161, 2, "btn_close.bmp", "btn_close.bmp", "btn_close.bmp");
  AddShopButton(*this, kCmdPlus, 82, 29, "btn_plus_normal.bmp", "btn_plus_over.bmp", "btn_plus_press.bmp");
  AddShopButton(*this, kCmdMinus, 82, 38, "btn_minus_normal.bmp", "btn_minus_over.bmp", "btn_minus_press.bmp");
}

void UICashShopWnd_CartItem::OnDraw() {
  DrawBitmap(0, 0, ShopBitmap("img_shop_itemBg2.bmp"), false);
  if (m_record.m_index == 0) return;
  const std::string name = FitTextToWidth(m_record.m_name, kPartsRowNameWidth, 0, 11, 0);
  TextOut(48, 12, name.c_str(), static_cast<int>(name.size()), 0, 11, kPartsRowNameColour, 0);
  DrawPicture(*this, m_record, 4, 0, true);
  const std::string price = std::to_string(m_record.m_price) + " C";
  TextOutRight(160, 34, price.c_str(), static_cast<int>(price.size()), 0, 12, 0, 0);
  const std::string count = FormatNumberGrouped(m_record.m_count, true, false);
  TextOutCentered(50, 33, count.c_str(), 32, 0, 11, 0, 0);
}

void UICashShopWnd_CartItem::OnDrop(int x, int y, const void* item) {
  if (m_parent) m_parent->OnDrop(x + m_x, y + m_y, item);
}

void UICashShopWnd_CartItem::OnMouseWheel(int delta) {
  if (m_parent) m_parent->OnMouseWheel(delta);
}

void UICashShopWnd_CartItem::OnLButtonDown(int, int) {
  if (m_record.m_index != 0) StartItemDrag(UICashShopWnd::kDragCartRow, m_record, m_record.m_count);
}

void UICashShopWnd_CartItem::OnLButtonDblClk(int, int) { HandleMessage(this, kWndMsgCommand, kCmdRemove, 0, 0, 0); }

void UICashShopWnd_CartItem::OnMouseHover(int x, int y) {
  if (m_record.m_index != 0 && x >= 48 && x <= 160 && y >= 12 && y <= 23)
    ShowNameBalloon(*this, m_record.m_name, kPartsRowBalloonRise);
}

void UICashShopWnd_CartItem::OnRButtonUp(int x, int) {
  if (m_record.m_index != 0 && x >= 4 && x <= 41) ShowDescription(*this, m_record);
}

int64_t UICashShopWnd_CartItem::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  if (message == kWndMsgRefreshData && a1) {
    m_record = *reinterpret_cast<const CItemRecord*>(a1);
    SetShow(1);
    Invalidate();
    return 0;
  }
  if (message == kWndMsgCommand && m_parent && m_record.m_index != 0) {
    const intptr_t record = reinterpret_cast<intptr_t>(&m_record);
    switch (a1) {
      case kCmdRemove:
        m_parent->HandleMessage(this, UICashShopWnd_Cart::kMsgRemove, m_record.GetItemNumber(), 0, 0, 0);
        return 0;
      case kCmdPlus: m_parent->HandleMessage(this, UICashShopWnd_Cart::kMsgChange, record, 1, 0, 0); return 0;
      case kCmdMinus: m_parent->HandleMessage(this, UICashShopWnd_Cart::kMsgChange, record, -1, 0, 0); return 0;
      default: break;
    }
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
