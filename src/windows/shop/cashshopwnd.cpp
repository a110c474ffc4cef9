// The cash shop's frame: its controls, the tabs (the last one chosen kept in the registry), the
// pages, the name search, the purchase with its checks, the special sale's stock requests and the
// drops that end at the shop. The banner, the cells and the cart are in cashshopwnd_parts.cpp.
#include "windows/shop/cashshopwnd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "platform/process.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/character/uincashwnd.h"
#include "windows/item/itemdrag.h"

namespace {

constexpr int kShopBannerX = 3, kShopBannerY = 18, kShopBannerW = 531, kShopBannerH = 51;
constexpr int kShopTabX = 8, kShopTabStep = 58, kShopTabY = 72;
constexpr int kShopFirstTabTip = 3290;
constexpr int kShopCellW = 172, kShopCellH = 126, kShopCellX = 8, kShopCellY = 107;
constexpr int kShopCellStepX = 175, kShopCellStepY = 127;
constexpr int kShopCartX = 537, kShopCartY = 72, kShopCartW = 185, kShopCartH = 350;
constexpr int kShopSearchX = 94, kShopSearchY = 518, kShopSearchW = 291, kShopSearchH = 14;
constexpr int kShopFreeX = 636, kShopFreeY = 448, kShopFreeW = 62, kShopFreeH = 14, kShopFreeChars = 10;
constexpr uint32_t kShopHintGrey = 0xB1B1B1;
constexpr size_t kShopBuyLimit = 2048;
constexpr int kShopTitleMsg = 3288, kShopCartTitleMsg = 3289;
constexpr int kShopFreeLabelMsg = 3303, kShopFreeUseMsg = 3304, kShopCashLabelMsg = 3305;
constexpr uint32_t kShopPageColour = 0x6B2921, kShopWhite = 0xFFFFFF, kShopBlack = 0;
constexpr int kShopLabelX = 550, kShopAmountRight = 708;
constexpr int kShopFreeRowY = 434, kShopFreeUseY = 450, kShopCashRowY = 466;

struct ShopButtonRow {
  int32_t id;
  const char* normal;
  const char* pressed;
  int x;
  int y;
  int caption;  // a message-table caption, 0 for none
};
// The page arrows, the top-up, refresh and buy buttons; their normal picture is also the hover's.
constexpr ShopButtonRow kShopButtons[] = {
    {UICashShopWnd::kCmdPreviousPage, "bt_arrowL_off.bmp", "bt_arrowL_on.bmp", 236, 493, 0},
    {UICashShopWnd::kCmdNextPage, "bt_arrowR_off.bmp", "bt_arrowR_on.bmp", 290, 493, 0},
    {UICashShopWnd::kCmdFirstPage, "bt_arrowL2_off.bmp", "bt_arrowL2_on.bmp", 217, 493, 0},
    {UICashShopWnd::kCmdLastPage, "bt_arrowR2_off.bmp", "bt_arrowR2_on.bmp", 304, 493, 0},
    {UICashShopWnd::kCmdTopUp, "btn_charge_normal.bmp", "btn_charge_press.bmp", 654, 46, 3299},
    {UICashShopWnd::kCmdRefresh, "btn_refresh_normal.bmp", "btn_refresh_press.bmp", 452, 516, 3306},
    {UICashShopWnd::kCmdBuy, "btn_buy_normal.bmp", "btn_buy_press.bmp", 552, 508, 3300},
};
constexpr int kShopSearchButtonX = 392, kShopSearchButtonY = 516;

std::string ShopEditText(UIEditCtrl2* edit) {
  const char* text = edit ? edit->GetText() : nullptr;
  return text ? text : "";
}

int32_t PagesOf(size_t entries) {
  return static_cast<int32_t>((entries + UICashShopWnd::kCellsPerPage - 1) / UICashShopWnd::kCellsPerPage);
}

}  // namespace

std::string CashShopPicture(const std::string& name) { return std::string(kUIFolder) + "cashshop\\" + name; }

void UICashShopWnd::OnCreate(int width, int) {
  AddBaseButton();
  AddCloseButton("Alt+X", width);
  m_banner = new UICashShopWnd_Banner();
  m_banner->Create(kShopBannerW, kShopBannerH);
  m_banner->Move(kShopBannerX, kShopBannerY);
  AddChild(m_banner);
  AddTabButtons();
  AddButtons();
  m_searchEdit = new UIEditCtrl2();
  m_searchEdit->Create(kShopSearchW, kShopSearchH);
  m_searchEdit->Move(kShopSearchX, kShopSearchY);
  m_searchEdit->m_keepTextOnEnter = 1;
  AddChild(m_searchEdit);
  m_searchEdit->SetText(GetMsgString(kMsgSearchHint));
  m_freeCashEdit = new UIEditCtrl_Custom();
  m_freeCashEdit->Create(kShopFreeW, kShopFreeH);
  m_freeCashEdit->Move(kShopFreeX, kShopFreeY);
  m_freeCashEdit->m_alignment = UIEditCtrl_Custom::kAlignRight;
  m_freeCashEdit->m_maxLength = kShopFreeChars;
  m_freeCashEdit->SetBackColor(206, 214, 235);
  AddChild(m_freeCashEdit);
  m_freeCashEdit->SetText("0");
  for (int i = 0; i < kCellsPerPage; ++i) {
    auto* cell = new UICashShopWnd_Item();
    cell->Create(kShopCellW, kShopCellH);
    cell->Move(kShopCellX + kShopCellStepX * (i % kColumns), kShopCellY + kShopCellStepY * (i / kColumns));
    AddChild(cell);
    cell->SetShow(0);
    m_cells[i] = cell;
  }
  m_cart = new UICashShopWnd_Cart();
  m_cart->Create(kShopCartW, kShopCartH);
  m_cart->Move(kShopCartX, kShopCartY);
  AddChild(m_cart);
  if (UIBmpRadioBtn* first = TabButton(0)) first->HandleMessage(this, kWndMsgStateChanged, 1, 0, 0, 0);
  if (m_refresh) m_refresh->SetActive(false);
  RebuildList();
}

void UICashShopWnd::AddTabButtons() {
  for (int32_t i = 0; i < kButtonTabs; ++i) {
    const std::string stem = "img_shop_tap" + std::to_string(i);
    auto* tab = new UIBmpRadioBtn();
    tab->SetBitmapName(CashShopPicture(stem + "_off.bmp").c_str(), 0);
    tab->SetBitmapName(CashShopPicture(stem + "_off.bmp").c_str(), 1);
    tab->SetBitmapName(CashShopPicture(stem + "_on.bmp").c_str(), 2);
    tab->SetBitmapName(CashShopPicture(stem + "_disable.bmp").c_str(), 3);
    tab->Move(kShopTabX + kShopTabStep * i, kShopTabY);
    tab->SetId(kCmdTab);
    tab->m_toolTip = GetMsgString(kShopFirstTabTip + i);
    AddChild(tab);
    m_tabs[i] = tab;
  }
  m_tabs[kSearchTab] = nullptr;
}

void UICashShopWnd::AddButtons() {
  for (const ShopButtonRow& row : kShopButtons) {
    UIBitmapButton* button = row.caption ? new UIBmpTextButton() : new UIBitmapButton();
    wndparts::MakeButton(button, row.id, row.x, row.y, CashShopPicture(row.normal), CashShopPicture(row.normal),
                         CashShopPicture(row.pressed));
    if (row.caption) {
      auto* text = static_cast<UIBmpTextButton*>(button);
      text->m_bmpCaption = GetMsgString(row.caption);
      text->AddCaption(0, 12, kShopWhite, 1, 0, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
    }
    AddChild(button);
    if (row.id == kCmdRefresh) m_refresh = button;
  }
  wndparts::AddButton(this, new UIBitmapButton(), kCmdSearch, kShopSearchButtonX, kShopSearchButtonY,
                      CashShopPicture("btn_searchbar_normal.bmp"), CashShopPicture("btn_searchbar_over.bmp"),
                      CashShopPicture("btn_searchbar_press.bmp"));
}

UIBmpRadioBtn* UICashShopWnd::TabButton(int32_t tab) const {
  const auto it = m_tabs.find(tab);
  return it == m_tabs.end() ? nullptr : it->second;
}

UIBitmapButton* UICashShopWnd::RefreshButton() const { return m_refresh; }

void UICashShopWnd::AddBanner(const std::string& image, const std::string& address) {
  if (m_banner) m_banner->m_entries.emplace_back(image, address);
}

std::string UICashShopWnd::PageText() const {
  if (m_pageCount <= 0) return "0 / 0";
  return "^b" + std::to_string(m_page + 1) + "^/b / " + std::to_string(m_pageCount);
}

int64_t UICashShopWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kWndMsgEnter:
      if (sender && sender == m_searchEdit) Search();
      return 0;
    case kWndMsgCommand: HandleCommand(sender, static_cast<int32_t>(a1)); return 0;
    case kWndMsgRefreshData: RebuildList(); return 0;
    case UICashShopWnd_Cart::kMsgChange:
      if (m_cart && a1) m_cart->HandleMessage(this, UICashShopWnd_Cart::kMsgChange, a1, 1, 0, 0);
      return 0;
    case kWndMsgSetUp:
      if (CallLuaFunction(ContextLuaBridge(), "set_cashshop_banner", "") && m_banner) m_banner->MakeDots();
      Invalidate();
      return 0;
    case kMsgDragDone: FinishDrop(); return 0;
    case kMsgOpen:
    case kMsgBalances:
      SelectTab(UInCashWnd::SavedCategory());
      m_cash = a1;
      m_freeCash = a2;
      if (m_freeCashEdit) m_freeCashEdit->SetText("0");
      EmptyCart();
      return 0;
    case kMsgCartTotal:
      m_cartTotal = static_cast<int64_t>(a1);
      Invalidate();
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UICashShopWnd::HandleCommand(UIWindow* sender, int32_t id) {
  switch (id) {
    case kCloseButtonId: wndparts::CloseWindowOf(kWindowId); return;
    case kCmdTab:
      for (const auto& [tab, button] : m_tabs) {
        if (button && button == sender) SelectTab(tab);
      }
      return;
    case kCmdBuy: Buy(); return;
    case kCmdTopUp:
      // Only a web address opens, in the browser; anything else is noted and nothing starts.
      if (!plat::OpenAddressInBrowser(GetMsgString(kMsgTopUpAddress)))
        plat::LogWarning("cash shop: top-up address refused");
      return;
    case kCmdPreviousPage: m_page = std::max(m_page - 1, 0); break;
    case kCmdNextPage: m_page = m_page + 1 < m_pageCount ? m_page + 1 : m_pageCount - 1; break;
    case kCmdFirstPage: m_page = 0; break;
    case kCmdLastPage: m_page = m_pageCount - 1; break;
    case kCmdSearch: Search(); return;
    case kCmdEmptyCart: EmptyCart(); return;
    case kCmdRefresh: RefreshStock(); return;
    default: return;
  }
  ShowPage();
}

void UICashShopWnd::SelectTab(int32_t tab) {
  // A tab without a button (the search's) leaves the shown one.
  if (TabButton(tab) && tab != m_tab) {
    for (const auto& [key, button] : m_tabs) {
      if (button) button->HandleMessage(this, kWndMsgStateChanged, key == tab ? 1 : 0, 0, 0, 0);
    }
    m_tab = tab;
    RebuildList();
    plat::LogTrace("game: cash shop tab %d", static_cast<int>(m_tab));
  }
  if (m_refresh) m_refresh->SetActive(m_tab == kSpecialSaleTab);
  UInCashWnd::SaveCategory(m_tab);
}

void UICashShopWnd::RebuildList() {
  m_list = UInCashWnd::TabEntriesOnSale(m_tab);
  m_page = 0;
  m_pageCount = PagesOf(m_list.size());
  ShowPage();
}

void UICashShopWnd::ShowPage() {
  for (UICashShopWnd_Item* cell : m_cells) {
    if (cell) cell->SetShow(0);
  }
  const size_t skip = m_page > 0 ? static_cast<size_t>(m_page) * kCellsPerPage : 0;
  for (size_t i = 0; i < static_cast<size_t>(kCellsPerPage) && skip + i < m_list.size(); ++i) {
    if (m_cells[i])
      m_cells[i]->HandleMessage(this, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&m_list[skip + i]), m_tab, 0, 0);
  }
  Invalidate();
}

void UICashShopWnd::Search() {
  const std::string text = ShopEditText(m_searchEdit);
  ItemListState* lists = ContextItemLists();
  if (text.empty() || text == GetMsgString(kMsgSearchHint) || !lists) return;
  lists->ClearCashTabList(kSearchTab);
  for (int tab = 0; tab < kSpecialSaleTab; ++tab) {
    for (int n = 0; n < lists->GetCashTabCount(tab); ++n) {
      CItemRecord entry;
      lists->GetCashTabItemAt(entry, tab, n);
      if (entry.m_name.find(text) == std::string::npos || lists->IsCashTabItem(entry.GetItemNumber())) continue;
      lists->m_cashTabLists[kSearchTab].Append(entry);
    }
  }
  if (lists->GetCashTabCount(kSearchTab) == 0) {
    dialogparts::Box(GetMsgString(kMsgNothingFound), dialogparts::kBoxOk);
    return;
  }
  m_list.clear();
  for (int n = 0; n < lists->GetCashTabCount(kSearchTab); ++n) {
    CItemRecord entry;
    lists->GetCashTabItemAt(entry, kSearchTab, n);
    m_list.push_back(entry);
  }
  m_tab = kSearchTab;
  m_page = 0;
  m_pageCount = PagesOf(m_list.size());
  for (const auto& [key, button] : m_tabs) {
    if (button) button->HandleMessage(this, kWndMsgStateChanged, 0, 0, 0, 0);
  }
  if (m_refresh) m_refresh->SetActive(false);
  ShowPage();
}

void UICashShopWnd::Buy() {
  if (!m_cart || m_cart->m_records.empty()) return;
  int64_t free = 0;
  // A text that is no plain amount, more than the balance or more than the packet may carry is
  // refused as the shortage it would be; nothing is sent.
  if (!UInCashWnd::ReadFreeCash(ShopEditText(m_freeCashEdit), free) || free > m_freeCash || free > kMostFreeCash) {
    dialogparts::Box(GetMsgString(kMsgNotEnoughCash), dialogparts::kBoxOk);
    return;
  }
  const int64_t total = m_cartTotal;
  if (free > total) {
    dialogparts::Box(GetMsgString(kMsgFreeAboveTotal), dialogparts::kBoxOk);
    return;
  }
  const std::string question = free > 0 ? FormatMessageText(GetMsgString(kMsgConfirmWithFree), {total - free, free})
                                        : FormatMessageText(GetMsgString(kMsgConfirmTotal), {total});
  if (total > m_cash + free) {
    dialogparts::Box(GetMsgString(kMsgNotEnoughCash), dialogparts::kBoxOk);
    return;
  }
  plat::LogTrace("game: cash shop asks to buy for %lld", static_cast<long long>(total));
  if (dialogparts::Box(question, dialogparts::kBoxYesNo) != kBtnYes) return;
  std::vector<CItemRecord> cart = m_cart->m_records;
  // The packet names each record's tab.
  for (CItemRecord& record : cart) record.m_listWord = record.m_equipWordA;
  std::vector<uint8_t> packet = UInCashWnd::BuyPacket(static_cast<uint32_t>(free), cart);
  if (packet.size() > kShopBuyLimit) return;
  plat::LogTrace("game: cash shop buys %zu kinds for %lld", cart.size(), static_cast<long long>(total));
  dialogparts::SendPacket(std::move(packet));
}

void UICashShopWnd::RefreshStock() {
  const ItemListState* lists = ContextItemLists();
  if (!ContextPlayer() || !lists) return;
  std::vector<CItemRecord> entries(static_cast<size_t>(std::max(lists->GetCashTabCount(kSpecialSaleTab), 0)));
  for (size_t n = 0; n < entries.size(); ++n) lists->GetCashTabItemAt(entries[n], kSpecialSaleTab, static_cast<int>(n));
  UInCashWnd::AskSaleStock(entries);
}

void UICashShopWnd::EmptyCart() {
  m_cartTotal = 0;
  if (m_cart) m_cart->Clear();
  Invalidate();
}

const CItemRecord* UICashShopWnd::ListEntry(int32_t itemNumber) const {
  for (const CItemRecord& entry : m_list) {
    if (entry.GetItemNumber() == itemNumber) return &entry;
  }
  return nullptr;
}

void UICashShopWnd::OnDrop(int x, int y, const void* item) {
  const UIDraggedItem* drag = ActiveDrag();
  UIWindows* windows = InstanceUIWindows();
  if (windows && windows->FindWindowById(kWindowIdExchange)) return UIFrameWnd::OnDrop(x, y, item);
  if (!drag || drag->Kind() != kDragCartRow) return EndItemDrag();
  if (drag->Count() > 1) return dialogparts::AskItemAmount(kAmountToRemove, drag->Count());
  HandleMessage(this, kMsgDragDone, 0, 0, 0, 0);
}

void UICashShopWnd::FinishDrop() {
  const UIDraggedItem* drag = ActiveDrag();
  if (!drag) return;
  const int32_t number = RecordOfDrag(*drag).GetItemNumber();
  int32_t count = drag->Count();
  if (drag->Kind() == kDragCartRow && m_cart) {
    const CItemRecord* held = m_cart->Find(number);
    if (held && held->m_count > count) {
      m_cart->HandleMessage(this, UICashShopWnd_Cart::kMsgChange, reinterpret_cast<intptr_t>(held), -count, 0, 0);
    } else if (held) {
      m_cart->HandleMessage(this, UICashShopWnd_Cart::kMsgRemove, number, 0, 0, 0);
    }
  } else if (drag->Kind() == kDragCell && m_cart) {
    const CItemRecord* entry = ListEntry(number);
    if (entry && m_tab == kSpecialSaleTab) {
      if (entry->m_count <= 0) {
        dialogparts::Box(GetMsgString(kMsgSoldOut), dialogparts::kBoxOk);
        entry = nullptr;
      } else {
        const CItemRecord* held = m_cart->Find(number);
        const int64_t inCart = held ? held->m_count : 0;
        if (entry->m_count < inCart + count) {
          dialogparts::Box(FormatMessageText(GetMsgString(kMsgStockLeft), {entry->m_count}), dialogparts::kBoxOk);
          count = static_cast<int32_t>(entry->m_count - inCart);
        }
      }
    }
    // What the cart holds may be the whole stock already: then nothing goes in.
    if (entry && count > 0) {
      m_cart->HandleMessage(this, UICashShopWnd_Cart::kMsgChange, reinterpret_cast<intptr_t>(entry), count, 0, 0);
    }
  }
  EndItemDrag();
}

void UICashShopWnd::OnProcess() {
  if (m_searchEdit && !m_searchEdit->HasFocus()) {
    const std::string text = ShopEditText(m_searchEdit);
    if (text.empty()) m_searchEdit->SetText(GetMsgString(kMsgSearchHint));
  }
  if (m_searchEdit) {
    const bool hint = ShopEditText(m_searchEdit) == GetMsgString(kMsgSearchHint);
    const uint32_t colour = hint ? kShopHintGrey : kShopBlack;
    m_searchEdit->SetTextColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 0);
  }
  if (m_freeCashEdit && ShopEditText(m_freeCashEdit).empty()) m_freeCashEdit->SetText("0");
  if (m_banner) m_banner->OnProcess();
  if (m_tab == kSpecialSaleTab) {
    for (UICashShopWnd_Item* cell : m_cells) {
      if (cell && cell->GetShow()) cell->Invalidate();
    }
  }
}

void UICashShopWnd::OnDraw() {
  DrawBitmap(0, 0, dialogparts::InterfacePicture("cashshop\\img_shop_bg.bmp"), false);
  DrawTitleBar(false, GetMsgString(kShopTitleMsg), m_w);
  DrawMarkupRun(247, 494, PageText().c_str(), 43, 0, 0, 12, kShopPageColour, 0);
  const char* cartTitle = GetMsgString(kShopCartTitleMsg);
  TextOutCentered(538, 27, cartTitle, kShopCartW, 0, 14, kShopBlack, 1);
  TextOutCentered(537, 26, cartTitle, kShopCartW, 0, 14, kShopWhite, 1);
  const std::string cash = FormatNumberGrouped(static_cast<int32_t>(m_cash), true, false);
  TextOutRight(627, 51, cash.c_str(), static_cast<int>(cash.size()), 0, 12, kShopWhite, 1);
  TextOut(kShopLabelX, kShopFreeRowY, GetMsgString(kShopFreeLabelMsg), -1, 0, 12, kShopBlack, 0);
  TextOut(kShopLabelX, kShopFreeUseY, GetMsgString(kShopFreeUseMsg), -1, 0, 12, kShopBlack, 0);
  TextOut(kShopLabelX, kShopCashRowY, GetMsgString(kShopCashLabelMsg), -1, 0, 12, kShopBlack, 0);
  const std::string free = std::to_string(m_freeCash) + " C";
  TextOutRight(kShopAmountRight, kShopFreeRowY, free.c_str(), static_cast<int>(free.size()), 0, 12, kShopBlack, 0);
  const std::string held = std::to_string(m_cash) + " C";
  TextOutRight(kShopAmountRight, kShopCashRowY, held.c_str(), static_cast<int>(held.size()), 0, 12, kShopBlack, 0);
  const std::string total = std::to_string(m_cartTotal) + " C";
  TextOutCentered(552, 492, total.c_str(), 154, 0, 14, kShopWhite, 1);
}

namespace {

bool CloseCashShop(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacketCashShopCloseRequest);
  return result;
}

}  // namespace

REGISTER_WINDOW(UICashShopWnd::kWindowId, UICashShopWnd);
WINDOW_CLOSE_STEP(UICashShopWnd::kWindowId, CloseCashShop);
