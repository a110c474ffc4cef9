// The cash shop's controls and commands: the nineteen picture buttons, the two edits and the cart
// bar; the tabs (remembered in the registry), the pages, the purchase with its checks, the name
// search into the last tab, the special sale's refresh and the close; the shop's own messages
// and the mouse on the grid and the cart. The cash icon (190) that asks for the shop lives here too.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/registry.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"
#include "windows/character/dialogparts.h"
#include "windows/character/uincashwnd.h"
#include "windows/item/itemdrag.h"

REGISTER_WINDOW(UInCash_CallWnd::kWindowId, UInCash_CallWnd);

namespace {

constexpr uint32_t kCashChatRed = 0x0000FF;
constexpr int kCashSearchLabelMsg = 2071;
constexpr int kCashSearchLabelX = 20;
constexpr int kCashSearchLabelY = 26;
constexpr int kCashEditY = 22;
constexpr int kCashEditWidth = 64;
constexpr int kCashSearchEditHeight = 18;
constexpr int kCashSearchChars = 20;
constexpr int kCashFreeEditHeight = 14;
constexpr int kCashFreeEditX = 358;
constexpr int kCashFreeEditBottom = 38;
constexpr int kCashFreeChars = 64;
constexpr int kCashFindGap = 10;
constexpr int kCashBarRight = 15;
constexpr int kCashBarTop = 17;
constexpr int kCashBarLength = 431;
constexpr int kCashRefreshRight = 10;
constexpr int kCashOffScreen = -100;
constexpr size_t kCashBuyLimit = 2048;
constexpr int32_t kCashPlacement[4] = {0, 30, 640, 508};
constexpr int kCashGridLeft = 64;
constexpr int kCashGridSplit = 251;
constexpr int kCashCartSplit = 443;
constexpr int kCashHitRight = 620;
constexpr int kCashHitTop = 50;
constexpr int kCashHitBottom = 440;
constexpr int kCashDragBand = 16;
// The windows beside which the icon asks for no shop: the NPC shop, this shop, the barter markets.
constexpr int kCashBarterWindows[] = {kWindowIdItemShop, kWindowIdNCash, kWindowIdBartermarket,
                                      kWindowIdBarterItemPurchase};

// One picture button of the shop: its id, the three state pictures (basic_interface for the tabs
// and pages) and its place (from the window's right or bottom side where marked).
struct CashButtonRow {
  int32_t id;
  const char* pictures[3];
  bool basicFolder;
  int x;
  int y;
  bool fromRight;
  bool fromBottom;
  int tip;  // a message-table text, or 0 for the literal tip
  const char* literalTip;
};

// The tabs' pictures and tips; their y is the vertical offset + 42 + 45 x index.
constexpr CashButtonRow kCashButtons[UInCashWnd::kButtonCount] = {
    {372, {"\xBD\xC5\xB1\xD4\x62", "\xBD\xC5\xB1\xD4\x61", "\xBD\xC5\xB1\xD4\x61"}, true, 4, 0, false, false, 1846, ""},
    {373, {"\xC0\xCE\xB1\xE2\x62", "\xC0\xCE\xB1\xE2\x61", "\xC0\xCE\xB1\xE2\x61"}, true, 4, 0, false, false, 1847, ""},
    {374, {"\xC7\xD1\xC1\xA4\x62", "\xC7\xD1\xC1\xA4\x61", "\xC7\xD1\xC1\xA4\x61"}, true, 4, 0, false, false, 1848, ""},
    {375,
     {"\xC0\xD3\xB4\xEB\xC0\xE5\xBA\xF1\x62", "\xC0\xD3\xB4\xEB\xC0\xE5\xBA\xF1\x61",
      "\xC0\xD3\xB4\xEB\xC0\xE5\xBA\xF1\x61"},
     true,
     4,
     0,
     false,
     false,
     1849,
     ""},
    {376,
     {"\xBF\xB5\xB1\xB8\xC0\xE5\xBA\xF1\x62", "\xBF\xB5\xB1\xB8\xC0\xE5\xBA\xF1\x61",
      "\xBF\xB5\xB1\xB8\xC0\xE5\xBA\xF1\x61"},
     true,
     4,
     0,
     false,
     false,
     1850,
     ""},
    {377, {"\xB9\xF6\xC7\xC1\x62", "\xB9\xF6\xC7\xC1\x61", "\xB9\xF6\xC7\xC1\x61"}, true, 4, 0, false, false, 1851, ""},
    {378, {"\xC8\xB8\xBA\xB9\x62", "\xC8\xB8\xBA\xB9\x61", "\xC8\xB8\xBA\xB9\x61"}, true, 4, 0, false, false, 1852, ""},
    {379, {"\xB1\xE2\xC5\xB8\x62", "\xB1\xE2\xC5\xB8\x61", "\xB1\xE2\xC5\xB8\x61"}, true, 4, 0, false, false, 1853, ""},
    {380, {"\xC6\xAF\xB0\xA1\x62", "\xC6\xAF\xB0\xA1\x61", "\xC6\xAF\xB0\xA1\x61"}, true, 4, 0, false, false, 2520, ""},
    {381, {"\xB0\xCB\xBB\xF6\x62", "\xB0\xCB\xBB\xF6\x61", "\xB0\xCB\xBB\xF6\x61"}, true, 4, 0, false, false, 1095, ""},
    {370, {"GC_FirstPage", "GC_FirstPage", "GC_FirstPage"}, true, 203, 55, false, true, 1844, ""},
    {299, {"GC_PrevPage", "GC_PrevPage", "GC_PrevPage"}, true, 216, 55, false, true, 0, "<="},
    {300, {"GC_NextPage", "GC_NextPage", "GC_NextPage"}, true, 276, 55, false, true, 0, "=>"},
    {371, {"GC_LastPage", "GC_LastPage", "GC_LastPage"}, true, 290, 55, false, true, 1845, ""},
    {207, {"btn_buy", "btn_buy_a", "btn_buy_b"}, false, 150, 40, true, true, 1842, ""},
    {369, {"btn_cancel", "btn_cancel_a", "btn_cancel_b"}, false, 100, 40, true, true, 1843, ""},
    {184, {"btn_close", "btn_close_a", "btn_close_b"}, false, 50, 40, true, true, 1299, ""},
    {348, {"btn_find", "btn_find_a", "btn_find_b"}, false, 0, kCashEditY, false, false, 1095, ""},
    {398,
     {"btn_refresh", "btn_refresh_a", "btn_refresh_b"},
     false,
     kCashOffScreen,
     kCashOffScreen,
     false,
     false,
     2521,
     ""},
};
constexpr int kCashTabFirstY = 42;
constexpr int kCashTabStep = 45;
constexpr int kCashFindIndex = 17;
constexpr int kCashRefreshIndex = 18;

std::string CashPicture(const CashButtonRow& row, int state) {
  return std::string(kUIFolder) + (row.basicFolder ? "basic_interface\\" : "") + row.pictures[state] + ".bmp";
}

void CashChatLine(int message) { dialogparts::ChatLine(GetMsgString(message), kCashChatRed); }

UIEditCtrl2* AddCashEdit(UIWindow& parent, int x, int y, int height, int chars) {
  auto* edit = new UIEditCtrl2();
  edit->Create(kCashEditWidth, height);
  edit->Move(x, y);
  edit->m_maxLength = chars;
  edit->SetBackColor(215, 215, 215);
  parent.AddChild(edit);
  return edit;
}

std::string CashEditText(UIEditCtrl2* edit) {
  const char* text = edit ? edit->GetText() : nullptr;
  return text ? text : "";
}

}  // namespace

bool UInCashWnd::ReadFreeCash(const std::string& text, int64_t& amount) {
  amount = 0;
  // Nineteen digits always fit 64 bits.
  constexpr size_t kMaxDigits = 18;
  if (text.size() > kMaxDigits) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    amount = amount * 10 + (c - '0');
  }
  return true;
}

void UInCashWnd::AskSaleStock(const std::vector<CItemRecord>& entries) {
  const PlayerState* player = ContextPlayer();
  if (!player) return;
  for (const CItemRecord& entry : entries) {
    std::vector<uint8_t> packet;
    LEWriter out(packet);
    out.U16(kPacketCashSaleRefresh);
    out.U32(player->m_accountId);
    out.U32(static_cast<uint32_t>(entry.GetItemNumber()));
    dialogparts::SendPacket(std::move(packet));
  }
}

std::vector<uint8_t> UInCashWnd::BuyPacket(uint32_t freeCash, const std::vector<CItemRecord>& cart) {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  constexpr size_t kFixed = 10, kEntry = 10;
  out.U16(kPacketCashBuyRequest);
  out.U16(static_cast<uint16_t>(kFixed + kEntry * cart.size()));
  out.U16(static_cast<uint16_t>(cart.size()));
  out.U32(freeCash);
  for (const CItemRecord& entry : cart) {
    out.U32(static_cast<uint32_t>(entry.GetItemNumber()));
    out.U32(static_cast<uint32_t>(entry.m_count));
    out.U16(entry.m_listWord);
  }
  return packet;
}

int32_t UInCashWnd::SavedCategory() {
  DWORD value = 0;
  if (!plat::CRegistryStore::Instance().GetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + kCategoryKey,
                                                 kCategoryValue, value)) {
    return 0;
  }
  return static_cast<int32_t>(std::min<DWORD>(value, kTabCount - 1));
}

void UInCashWnd::SaveCategory(int32_t tab) {
  plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + kCategoryKey,
                                            kCategoryValue, static_cast<DWORD>(tab));
}

void UInCashWnd::OnCreate(int width, int height) {
  if (ItemListState* lists = ContextItemLists()) {
    lists->ClearShopLists();
    lists->ClearCashTabList(kSearchTab);
  }
  m_cartView.clear();
  m_pageCount = m_page = 1;
  HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
  AddCloseButton("Alt+X", width);
  m_searchLabel = new UIStaticText();
  const char* label = GetMsgString(kCashSearchLabelMsg);
  const int labelWidth = GetTextWidth12(label, static_cast<int>(std::strlen(label)));
  m_searchLabel->Create(labelWidth, 12);
  m_searchLabel->Move(kCashSearchLabelX, kCashSearchLabelY);
  m_searchLabel->SetText(label, 0);
  AddChild(m_searchLabel);
  m_searchEdit =
      AddCashEdit(*this, kCashSearchLabelX + labelWidth, kCashEditY, kCashSearchEditHeight, kCashSearchChars);
  AddButtons(width, height);
  m_freeCashEdit =
      AddCashEdit(*this, kCashFreeEditX, height - kCashFreeEditBottom, kCashFreeEditHeight, kCashFreeChars);
  m_cartBar = new UIScrollBar();
  m_cartBar->Create(width - kCashBarRight, kCashBarTop, UIScrollBar::kVertical, m_verticalOffset + kCashBarLength);
  m_cartBar->SetRange(0, kCartRows, kCartRows);
  m_cartBar->SetPos(0);
  AddChild(m_cartBar);
  m_cartBar->SetShow(0);
}

void UInCashWnd::AddButtons(int width, int height) {
  for (int i = 0; i < kButtonCount; ++i) {
    const CashButtonRow& row = kCashButtons[i];
    int x = row.fromRight ? width - row.x : row.x;
    int y = row.fromBottom ? height - row.y : row.y;
    if (i < kTabCount) y = m_verticalOffset + kCashTabFirstY + kCashTabStep * i;
    if (i == kCashFindIndex && m_searchEdit) x = m_searchEdit->GetX() + m_searchEdit->GetWidth() + kCashFindGap;
    // The disabled look is the hover picture.
    const std::string looks[] = {CashPicture(row, 0), CashPicture(row, 1), CashPicture(row, 2), CashPicture(row, 1)};
    UIBitmapButton* button = wndparts::AddLookButton(this, new UIBitmapButton(), row.id, x, y, looks);
    button->SetToolTip(row.tip ? GetMsgString(row.tip) : row.literalTip);
    m_buttons[i] = button;
  }
}

void UInCashWnd::TakePlacement(UIRectInfo* rect) {
  m_placement = rect;
  if (!rect) return;
  if (rect->width <= 0 || rect->height <= 0 || !RecordOnScreen(*rect)) {
    PlaceRecord(*rect, kCashPlacement[0], kCashPlacement[1], kCashPlacement[2], kCashPlacement[3]);
  }
  Move(rect->x, rect->y);
}

void UInCashWnd::SaveLayout() { SaveWindowRect(m_placement, *this); }

int64_t UInCashWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  const int32_t cartCount = static_cast<int32_t>(m_cartView.size());
  switch (message) {
    case kWndMsgCommand: HandleCommand(static_cast<int32_t>(a1)); return 0;
    case kMsgScrollCart:
      if (cartCount >= kCartRows) ScrollCart(m_cartScroll + (a1 < 0 ? -1 : a1 > 0 ? 1 : 0));
      return 0;
    case kMsgCartUp: ScrollCart(std::max(m_cartScroll - 1, 0)); return 0;
    case kMsgCartDown: ScrollCart(std::min({m_cartScroll + 1, cartCount - 3, kCartRows})); return 0;
    case kWndMsgSetUp: TakePlacement(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kMsgCartChanged: ChangeCart(); return 0;
    case kWndMsgRefresh: RebuildGrid(); return 0;
    case kMsgOpen:
      ChooseTab(SavedCategory(), false);
      m_heldCash = a1;
      m_freeCash = a2;
      return 0;
    case kMsgCountPages: CountPages(); return 0;
    case kMsgAmounts:
      m_heldCash = a1;
      m_freeCash = a2;
      if (m_freeCashEdit) m_freeCashEdit->SetText("0");
      HandleCommand(kCmdEmptyCart);
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UInCashWnd::ScrollCart(int32_t position) {
  const int32_t last = std::max<int32_t>(static_cast<int32_t>(m_cartView.size()) - 3, 0);
  m_cartScroll = std::clamp(position, 0, last);
  if (m_cartBar) {
    m_cartBar->SetPos(m_cartScroll);
    m_cartBar->Invalidate();
  }
  Invalidate();
}

void UInCashWnd::HandleCommand(int32_t id) {
  switch (id) {
    case kCloseButtonId: CloseShop(); return;
    case kCmdBuy: Buy(); return;
    case kCmdPreviousPage: m_page = std::max(m_page - 1, 1); break;
    case kCmdNextPage: m_page = std::min(m_page + 1, m_pageCount); break;
    case kCmdFirstPage: m_page = 1; break;
    case kCmdLastPage: m_page = m_pageCount; break;
    case kCmdFind: Find(); return;
    case kCmdEmptyCart: EmptyCart(); return;
    case kCmdRefresh: AskSaleStock(m_gridList); return;
    default:
      if (id >= kCmdFirstTab && id < kCmdFirstTab + kTabCount) ChooseTab(id - kCmdFirstTab, true);
      return;
  }
  Invalidate();
}

void UInCashWnd::CloseShop() {
  dialogparts::SendPacket({static_cast<uint8_t>(kPacketCashShopCloseRequest & 0xFF),
                           static_cast<uint8_t>(kPacketCashShopCloseRequest >> 8)});
  wndparts::CloseWindowOf(kWindowId);
}

void UInCashWnd::Buy() {
  if (m_cartTotal <= 0) return;
  int64_t spend = 0;
  // Text that is not a plain number counts as more than the free cash.
  if (!ReadFreeCash(CashEditText(m_freeCashEdit), spend) || spend > m_freeCash || spend + m_heldCash < m_cartTotal) {
    CashChatLine(kMsgNotEnoughCash);
    return;
  }
  if (spend > m_cartTotal) {
    CashChatLine(kMsgFreeCashAboveTotal);
    return;
  }
  const std::string question = spend != 0
                                   ? FormatMessageText(GetMsgString(kMsgConfirmWithFree), {m_cartTotal - spend, spend})
                                   : FormatMessageText(GetMsgString(kMsgConfirmTotal), {m_cartTotal});
  if (dialogparts::Box(question, dialogparts::kBoxYesNo) != kBtnYes) return;
  std::vector<uint8_t> packet = BuyPacket(static_cast<uint32_t>(spend), m_cartView);
  if (packet.size() > kCashBuyLimit || m_cartView.empty()) return;
  dialogparts::SendPacket(std::move(packet));
}

void UInCashWnd::Find() {
  const std::string text = CashEditText(m_searchEdit);
  ItemListState* lists = ContextItemLists();
  if (text.empty() || !lists) return;
  lists->ClearCashTabList(kSearchTab);
  std::vector<int32_t> found;
  for (int tab = 0; tab < kSpecialSaleTab; ++tab) {
    for (int n = 0; n < lists->GetCashTabCount(tab); ++n) {
      CItemRecord entry;
      lists->GetCashTabItemAt(entry, tab, n);
      const int32_t number = entry.GetItemNumber();
      if (entry.m_name.find(text) == std::string::npos) continue;
      if (std::find(found.begin(), found.end(), number) != found.end()) continue;
      found.push_back(number);
      lists->m_cashTabLists[kSearchTab].Append(entry);
    }
  }
  if (found.empty()) dialogparts::Box(GetMsgString(kMsgNothingFound), dialogparts::kBoxOk);
  if (m_searchEdit) m_searchEdit->SetText("");
  HandleCommand(kCmdFirstTab + kSearchTab);
}

void UInCashWnd::ChooseTab(int32_t tab, bool save) {
  if (m_tab >= 0 && m_tab < kTabCount && m_buttons[m_tab]) {
    UIBitmapButton* old = m_buttons[m_tab];
    old->SetBitmapName(CashPicture(kCashButtons[m_tab], 0).c_str(), UIButton::kStateNormal);
    old->SetState(UIButton::kStateNormal);
    old->Invalidate();
  }
  m_tab = std::clamp(tab, 0, kTabCount - 1);
  // The chosen tab keeps its lit picture.
  if (UIBitmapButton* chosen = m_buttons[m_tab]) {
    chosen->SetBitmapName(CashPicture(kCashButtons[m_tab], 1).c_str(), UIButton::kStateNormal);
    chosen->Invalidate();
  }
  PlaceRefreshButton();
  if (save) SaveCategory(m_tab);
  HandleMessage(this, kMsgCountPages, 0, 0, 0, 0);
}

void UInCashWnd::PlaceRefreshButton() {
  UIBitmapButton* refresh = m_buttons[kCashRefreshIndex];
  if (!refresh) return;
  if (m_tab == kSpecialSaleTab) refresh->Move(m_w - refresh->GetWidth() - kCashRefreshRight, kCashEditY);
  else refresh->Move(kCashOffScreen, kCashOffScreen);
}

void UInCashWnd::CountPages() {
  const ItemListState* lists = ContextItemLists();
  const int32_t entries = lists ? lists->GetCashTabCount(m_tab) : 0;
  m_pageCount = std::max((entries + kEntriesPerPage - 1) / kEntriesPerPage, 1);
  m_page = 1;
  HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
}

std::vector<CItemRecord> UInCashWnd::TabEntriesOnSale(int32_t tab) {
  std::vector<CItemRecord> entries;
  if (const ItemListState* lists = ContextItemLists()) {
    constexpr uint16_t kSaleEnded = 0xFFFF;
    for (int n = 0; n < lists->GetCashTabCount(tab); ++n) {
      CItemRecord entry;
      lists->GetCashTabItemAt(entry, tab, n);
      if (entry.m_index == 0) continue;
      if (tab == kSpecialSaleTab && entry.m_equipWordA == kSaleEnded) continue;
      entries.push_back(entry);
    }
  }
  return entries;
}

void UInCashWnd::RebuildGrid() {
  m_gridList = TabEntriesOnSale(m_tab);
  Invalidate();
}

void UInCashWnd::EmptyCart() {
  m_cartTotal = 0;
  if (ItemListState* lists = ContextItemLists()) lists->ClearPurchaseList();
  m_cartView.clear();
  m_cartScroll = 0;
  if (m_cartBar) {
    m_cartBar->SetPos(0);
    m_cartBar->SetShow(0);
  }
  Invalidate();
}

bool UInCashWnd::HitEntry(int x, int y, Hit& hit) {
  if (x < kCashGridLeft || x > kCashHitRight || y < kCashHitTop || y > m_verticalOffset + kCashHitBottom) return false;
  if (y < m_gridTop) return false;
  const int row = (y - m_gridTop) / m_rowHeight;
  if (row >= kCartRows) return false;
  if (x > kCashCartSplit) {
    const int index = m_cartScroll + row;
    if (index >= static_cast<int>(m_cartView.size())) return false;
    hit = {true, index};
    m_lastHit = ~index;
    return true;
  }
  // Counted in the grid list itself (the rows drawn), so that no index leaves it.
  const bool right = x > kCashGridSplit;
  const int index = (m_page * kEntriesPerPage - (right ? kCartRows : kEntriesPerPage)) + row;
  if (index < 0 || index >= static_cast<int>(m_gridList.size())) return false;
  hit = {false, index};
  m_lastHit = row + (right ? kCartRows : 0);
  return true;
}

void UInCashWnd::OnLButtonDown(int x, int y) {
  if (y < kCashDragBand) UIFrameWnd::OnLButtonDown(x, y);
  Hit hit;
  if (!HitEntry(x, y, hit)) return;
  const CItemRecord& entry =
      hit.cart ? m_cartView[static_cast<size_t>(hit.index)] : m_gridList[static_cast<size_t>(hit.index)];
  if (!hit.cart) m_dragTab = m_tab;
  StartItemDrag(hit.cart ? kDragCartEntry : kDragGridEntry, entry, entry.m_count);
}

void UInCashWnd::OnLButtonDblClk(int x, int y) {
  Hit hit;
  if (!HitEntry(x, y, hit) || !hit.cart) return;
  const CItemRecord entry = m_cartView[static_cast<size_t>(hit.index)];
  RemoveFromCart(entry);
  RebuildCartView();
}

void UInCashWnd::OnRButtonDown(int x, int y) {
  Hit hit;
  if (!HitEntry(x, y, hit) || hit.cart) return;
  const CItemRecord entry = m_gridList[static_cast<size_t>(hit.index)];
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* description = windows ? windows->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    description->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&entry), 0, 0, 0);
  }
}

void UInCashWnd::OnMouseWheel(int delta) {
  if (m_cartView.size() <= 3) return;
  HandleMessage(this, delta < 0 ? kMsgCartDown : kMsgCartUp, 0, 0, 0, 0);
}

// ---- the cash icon (190) ----

void UInCash_CallWnd::OnCreate(int, int) {
  const std::string picture = std::string(kUIFolder) + "basic_interface\\GC_CashShop.bmp";
  wndparts::AddButton(this, new UIBitmapButton(), kCmdCall, 0, 0, picture, picture, picture);
}

int64_t UInCash_CallWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 != kCmdCall) return 0;
  UIWindows* windows = InstanceUIWindows();
  for (int id : kCashBarterWindows) {
    if (windows && windows->GetOpenWindow(id)) return 0;
  }
  dialogparts::SendPacket(
      {static_cast<uint8_t>(kPacketCashShopOpenRequest & 0xFF), static_cast<uint8_t>(kPacketCashShopOpenRequest >> 8)});
  return 0;
}

namespace {

// The cash icon shows per the switch "/cashshop" flips, for a new window as for an open one.
void ShowCashIcon(UIWindows&, int, UIWindow& w) {
  const ChatState* chat = ContextChat();
  w.SetShow(!chat || chat->m_chatSwitches.m_isCashShopShown != 0);
}

}  // namespace

WINDOW_SHOW_STEP(kWindowIdCashCall, ShowCashIcon);
