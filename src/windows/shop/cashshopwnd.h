#pragma once
// The cash shop (window 318): nine item cells a page over the context's ten cash tab lists (eight
// categories, the special sale, the search's results), a cart of at most eight kinds, the purchase
// with part of the price in free cash, and a strip of banners the banner script supplies. The
// checks of the free cash, the purchase packet and the remembered tab are the cash window's (184).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIBmpRadioBtn;
class UIBmpTextButton;
class UIBitmapButton;
class UIEditCtrl2;
class UIEditCtrl_Custom;
class UIScrollBar;

// The banners: one picture at a time, a dot per banner, the next one every five seconds.
class UICashShopWnd_Banner : public UIWindow {
 public:
  static constexpr uint32_t kTurnMs = 5000;
  static constexpr int32_t kDotId = 198;
  static constexpr int kDotStep = 12;
  static constexpr int kDotY = 41;

  UICashShopWnd_Banner();
  void OnProcess() override;
  void OnDraw() override;
  void OnSetCursor(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // One dot per banner, the current one checked.
  void MakeDots();
  void Choose(size_t index);

  std::vector<std::pair<std::string, std::string>> m_entries;  // {image file name, page address}
  std::vector<UIBmpRadioBtn*> m_dots;
  size_t m_current = 0;
  uint32_t m_lastSwitch = 0;
};

// One of the nine cells: the record, its add button, and whether it came from the special sale.
class UICashShopWnd_Item : public UIWindow {
 public:
  static constexpr int32_t kCmdAdd = 207;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The texts a special-sale cell adds at the clock's time: the stock and the time left.
  std::string StockText() const;
  std::string TimeLeftText(uint32_t now) const;

  UIBmpTextButton* m_add = nullptr;
  CItemRecord m_record;
  bool m_specialSale = false;
};

// One of the cart's six rows.
class UICashShopWnd_CartItem : public UIWindow {
 public:
  static constexpr int32_t kCmdRemove = 194;
  static constexpr int32_t kCmdPlus = 262;
  static constexpr int32_t kCmdMinus = 263;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnMouseWheel(int delta) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  CItemRecord m_record;
};

// The cart: the records, six rows of them and the bar beside them.
class UICashShopWnd_Cart : public UIWindow {
 public:
  static constexpr size_t kMostKinds = 8;
  static constexpr int32_t kMostOfOne = 100;
  static constexpr int kRows = 6;
  static constexpr int kMsgTooManyKinds = 3312;
  static constexpr int kMsgTooManyOfOne = 1704;
  // Its messages: the record of a1 changes by a2 pieces; the kind of item number a1 leaves.
  static constexpr int kMsgChange = 31;
  static constexpr int kMsgRemove = 104;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // What the cart costs: price x count summed in 64 bits.
  int64_t Total() const;
  const CItemRecord* Find(int32_t itemNumber) const;
  void Clear();

  std::vector<CItemRecord> m_records;
  UICashShopWnd_CartItem* m_rows[kRows] = {};
  UIScrollBar* m_bar = nullptr;
  int32_t m_first = 0;

 private:
  void Change(const CItemRecord& record, int32_t delta);
  void Remove(int32_t itemNumber);
  void Scroll(int32_t delta);
  void TellTotal();
};

class UICashShopWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdCashShop;
  static constexpr int32_t kTabCount = 10;
  static constexpr int32_t kButtonTabs = 9;
  static constexpr int32_t kSpecialSaleTab = 8;
  static constexpr int32_t kSearchTab = 9;
  static constexpr int kCellsPerPage = 9;
  static constexpr int kColumns = 3;
  static constexpr int32_t kDragCartRow = 4;
  static constexpr int32_t kDragCell = 6;
  // The amount window's purposes: buy from a cell, take out of the cart.
  static constexpr int32_t kAmountToBuy = 19;
  static constexpr int32_t kAmountToRemove = 20;
  // Commands (message 6).
  static constexpr int32_t kCmdTab = 198;
  static constexpr int32_t kCmdBuy = 207;
  static constexpr int32_t kCmdTopUp = 267;
  static constexpr int32_t kCmdPreviousPage = 299;
  static constexpr int32_t kCmdNextPage = 300;
  static constexpr int32_t kCmdSearch = 304;
  static constexpr int32_t kCmdEmptyCart = 369;
  static constexpr int32_t kCmdFirstPage = 370;
  static constexpr int32_t kCmdLastPage = 371;
  static constexpr int32_t kCmdRefresh = 398;
  // Its own messages: the shop opens, new balances (a1 cash, a2 free cash), the cart's total (a1),
  // a drag's end read from the game mode.
  static constexpr int kMsgOpen = 120;
  static constexpr int kMsgBalances = 122;
  static constexpr int kMsgCartTotal = 155;
  static constexpr int kMsgDragDone = 38;
  // Message-table texts.
  static constexpr int kMsgTopUpAddress = 3301;
  static constexpr int kMsgSearchHint = 3302;
  static constexpr int kMsgNothingFound = 1069;
  static constexpr int kMsgSoldOut = 2523;
  static constexpr int kMsgStockLeft = 2524;
  static constexpr int kMsgFreeAboveTotal = 1860;
  static constexpr int kMsgNotEnoughCash = 1254;
  static constexpr int kMsgConfirmWithFree = 1312;
  static constexpr int kMsgConfirmTotal = 1253;
  // The free cash a purchase may name: the packet's field is signed on the server.
  static constexpr int64_t kMostFreeCash = 0x7FFFFFFF;

  bool WantsDataRefresh() override { return true; }
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The banner script's banner (add_cashshop_banner).
  void AddBanner(const std::string& image, const std::string& address);
  // The page text: "^b1^/b / 3", or "0 / 0" without pages.
  std::string PageText() const;

  UICashShopWnd_Banner* Banner() const { return m_banner; }
  UICashShopWnd_Cart* Cart() const { return m_cart; }
  UICashShopWnd_Item* Cell(int i) const { return m_cells[i]; }
  UIEditCtrl_Custom* FreeCashEdit() const { return m_freeCashEdit; }
  UIEditCtrl2* SearchEdit() const { return m_searchEdit; }
  UIBmpRadioBtn* TabButton(int32_t tab) const;
  UIBitmapButton* RefreshButton() const;

  std::vector<CItemRecord> m_list;  // the shown tab's entries
  int32_t m_tab = 0;
  int32_t m_page = 0;
  int32_t m_pageCount = 0;
  int64_t m_cash = 0;
  int64_t m_freeCash = 0;
  int64_t m_cartTotal = 0;

 private:
  void HandleCommand(UIWindow* sender, int32_t id);
  void SelectTab(int32_t tab);
  void RebuildList();
  void ShowPage();
  void Search();
  void Buy();
  void RefreshStock();
  void EmptyCart();
  void FinishDrop();
  const CItemRecord* ListEntry(int32_t itemNumber) const;
  void AddTabButtons();
  void AddButtons();

  UICashShopWnd_Banner* m_banner = nullptr;
  std::map<int32_t, UIBmpRadioBtn*> m_tabs;
  UIEditCtrl2* m_searchEdit = nullptr;
  UIBitmapButton* m_refresh = nullptr;
  UIEditCtrl_Custom* m_freeCashEdit = nullptr;
  UICashShopWnd_Item* m_cells[kCellsPerPage] = {};
  UICashShopWnd_Cart* m_cart = nullptr;
};

// The cash shop's pictures: "유저인터페이스\cashshop\" + name.
std::string CashShopPicture(const std::string& name);
