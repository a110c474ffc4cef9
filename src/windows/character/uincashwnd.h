#pragma once
// The cash shop window (window 184): ten category tabs of items in pages of eight, a cart of at most
// eight entries, a name search into the last tab, and the purchase with the free cash the player
// chooses to spend. A grid entry dropped on the cart asks how many to buy; a cart entry dropped
// back on the grid leaves the cart at once when it holds one, otherwise the count window asks how
// many to take out. Either way the cart change itself (message 38) reads the game mode's drag
// record. The last tab shown is kept in the registry ("CASH_CATEGORY").
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/draggeditem.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UIEditCtrl2;
class UIScrollBar;
class UIStaticText;
struct UIRectInfo;

class UInCashWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNCash;
  static constexpr int32_t kDragCartEntry = 4;
  static constexpr int32_t kDragGridEntry = 6;
  // Drops left of this x land on the grid, from it on the cart.
  static constexpr int kCartLeft = 445;
  static constexpr int kMsgCartChanged = 38;
  // The item count window's purposes: buy from the grid, take out of the cart.
  static constexpr int32_t kAmountToBuy = 19;
  static constexpr int32_t kAmountToRemove = 20;
  static constexpr int32_t kSpecialSaleTab = 8;
  static constexpr int kEntriesPerPage = 8;
  static constexpr int kCartRows = 4;
  // The cart takes no more entries than this.
  static constexpr int kCartCapacity = 8;
  // Message-table texts of the special sale's stock checks.
  static constexpr int kMsgSoldOut = 2523;
  static constexpr int kMsgStockLeft = 2524;
  // The tabs: button id = kCmdFirstTab + tab; the last holds the search's results.
  static constexpr int kTabCount = 10;
  static constexpr int32_t kSearchTab = 9;
  static constexpr int kButtonCount = 19;
  // Commands (message 6, a1).
  static constexpr int32_t kCmdBuy = 207;
  static constexpr int32_t kCmdPreviousPage = 299;
  static constexpr int32_t kCmdNextPage = 300;
  static constexpr int32_t kCmdFind = 348;
  static constexpr int32_t kCmdEmptyCart = 369;
  static constexpr int32_t kCmdFirstPage = 370;
  static constexpr int32_t kCmdLastPage = 371;
  static constexpr int32_t kCmdFirstTab = 372;
  static constexpr int32_t kCmdRefresh = 398;
  // Messages of its own: scroll the cart by a1, one up, one down; the shop opens (a1 held cash, a2
  // free cash); the pages of the current tab; new amounts (a1, a2), the cart emptied.
  static constexpr int kMsgScrollCart = 7;
  static constexpr int kMsgCartUp = 9;
  static constexpr int kMsgCartDown = 10;
  static constexpr int kMsgOpen = 120;
  static constexpr int kMsgCountPages = 121;
  static constexpr int kMsgAmounts = 122;
  // The purchase is refused with these chat lines.
  static constexpr int kMsgNotEnoughCash = 1254;
  static constexpr int kMsgFreeCashAboveTotal = 1860;
  static constexpr int kMsgConfirmWithFree = 1312;
  static constexpr int kMsgConfirmTotal = 1253;
  static constexpr int kMsgNothingFound = 1069;
  // The registry value of the last tab shown, under the client's key.
  static constexpr const char* kCategoryKey = "\\Glimcash";
  static constexpr const char* kCategoryValue = "CASH_CATEGORY";

  bool WantsDataRefresh() override { return true; }
  void SaveLayout() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseWheel(int delta) override;
  // Message 38: the drag from or to the cart ended; the cart takes the drag record's entry in or
  // gives it back, and the drag ends. The others: see the constants above, 34 (the placement
  // record), 60 (the grid rebuilt from the current tab) and 6 (the buttons).
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // One text of the lists as it is drawn: its left end, or its right end when right-aligned.
  struct ListText {
    std::string text;
    int x;
    int y;
    bool rightAligned;
    bool onGrey;  // the special sale's count, on an opaque grey background
  };
  // The texts of both lists at the clock's time (milliseconds), in drawing order; the names and
  // pictures of the entries are drawn beside them.
  std::vector<ListText> LayoutListTexts(uint32_t now) const;
  void DrawItemLists();

  // The shown price, the remaining stock (-1: not told) and the end of a special sale on the
  // system clock, as an entry carries them.
  static int32_t ShownPrice(const CItemRecord& entry) { return entry.m_price; }
  // The price the cart total counts for each piece: the second of the entry's two prices.
  static int32_t UnitPrice(const CItemRecord& entry) { return entry.m_price2; }
  // The cart entry a drag record stands for: item number, count, both prices, type, identified
  // flag and list index, with the tab the dragged entry came from.
  static CItemRecord CartEntryFromDrag(const UIDraggedItem& drag, int32_t tab);
  static uint32_t SaleEnd(const CItemRecord& entry) { return entry.m_expireTime; }
  // The time left until the end as "hours:minutes:seconds".
  static std::string TimeLeftText(uint32_t end, uint32_t now);

  // What lies under a point: a grid entry (its index in the grid list) or a cart entry (its index
  // in the cart view); false for nothing.
  struct Hit {
    bool cart = false;
    int index = 0;
  };
  bool HitEntry(int x, int y, Hit& hit);
  // The free cash the edit asks to spend: false unless it is digits only (empty is 0).
  static bool ReadFreeCash(const std::string& text, int64_t& amount);
  // The purchase 0x0848: the free cash to spend, then each cart entry's number, count and tab.
  static std::vector<uint8_t> BuyPacket(uint32_t freeCash, const std::vector<CItemRecord>& cart);
  // The special sale's stock asked again for the entries (0x09C3 each); nothing without a player.
  static void AskSaleStock(const std::vector<CItemRecord>& entries);
  // The tab the registry remembers, clamped to the tabs (0 when it holds none).
  static int32_t SavedCategory();
  static void SaveCategory(int32_t tab);
  // The entries of a cash tab that are on sale (the special sale's ended ones left out).
  static std::vector<CItemRecord> TabEntriesOnSale(int32_t tab);
  // The buttons by index (tabs first, then pages, buy, empty, close, find, refresh).
  UIBitmapButton* Button(int index) const { return m_buttons[index]; }
  UIScrollBar* CartBar() const { return m_cartBar; }
  UIEditCtrl2* FreeCashEdit() const { return m_freeCashEdit; }
  UIEditCtrl2* SearchEdit() const { return m_searchEdit; }
  UIStaticText* SearchLabel() const { return m_searchLabel; }
  int32_t LastHit() const { return m_lastHit; }

  std::vector<CItemRecord> m_gridList;  // the current tab's entries
  std::vector<CItemRecord> m_cartView;  // a copy of the context's purchase list
  int32_t m_page = 1;                   // 1-based
  int32_t m_tab = 0;
  int32_t m_cartScroll = 0;  // the first cart entry shown
  // What the cart costs: the sum of count x unit price, in 64 bits so that no sum of 32-bit
  // products wraps.
  int64_t m_cartTotal = 0;
  int32_t m_dragTab = 0;  // the tab of the grid entry being dragged
  int32_t m_rowHeight = 106;
  int32_t m_gridTop = 56;
  int32_t m_verticalOffset = 32;
  int32_t m_pageCount = 1;
  int32_t m_lastHit = 0;  // a grid row 0 to 7, or the complement of a cart index
  int64_t m_heldCash = 0;
  int64_t m_freeCash = 0;

 private:
  struct EntryPlace {
    const CItemRecord* entry;
    int x;
    int y;
    bool cart;
  };
  std::vector<EntryPlace> ShownEntries() const;
  void DrawEntryPicture(const CItemRecord& entry, int x, int y);
  void DrawEntryName(const CItemRecord& entry, int centreX, int y);
  void ChangeCart();
  // False when the entry cannot go in (the cart is full or the sale is sold out).
  bool AddToCart(CItemRecord& entry);
  void RemoveFromCart(const CItemRecord& entry);
  // The special sale holds only so many: the entry's count is cut to what is left of the stock.
  bool FitToSaleStock(CItemRecord& entry) const;
  void RebuildCartView();
  // The cart bar after the cart changed: hidden at three entries or fewer, else four rows of
  // count + 1.
  void UpdateCartBar();

  // uincashwnd_shop.cpp: the controls, the commands and the shop's own messages.
  void AddButtons(int width, int height);
  void HandleCommand(int32_t id);
  void Buy();
  void Find();
  // A tab chosen by its button is remembered; the one the shop opens on is only read.
  void ChooseTab(int32_t tab, bool save);
  void PlaceRefreshButton();
  void RebuildGrid();
  void CountPages();
  void EmptyCart();
  void ScrollCart(int32_t position);
  void TakePlacement(UIRectInfo* rect);
  void CloseShop();

  UIEditCtrl2* m_freeCashEdit = nullptr;
  UIEditCtrl2* m_searchEdit = nullptr;
  UIRectInfo* m_placement = nullptr;
  UIBitmapButton* m_buttons[kButtonCount] = {};
  UIScrollBar* m_cartBar = nullptr;
  UIStaticText* m_searchLabel = nullptr;
};

// The cash icon (window 190): one picture button that asks the server to open the shop, unless a
// shop or barter window is open already.
class UInCash_CallWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdCashCall;
  static constexpr int32_t kCmdCall = 175;

  void OnCreate(int width, int height) override;
  void OnDraw() override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};
