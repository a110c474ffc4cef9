#pragma once
// The cash shop window (window 184): so far its two item lists (the current tab's entries in pages
// of eight, and the cart), what a drop on it does and how the cart changes when a drag ends. A grid
// entry dropped on the cart asks how many to buy; a cart entry dropped back on the grid leaves the
// cart at once when it holds one, otherwise the count window asks how many to take out. Either
// way the cart change itself (message 38) reads the game mode's drag record.
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/draggeditem.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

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

  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  // Message 38: the drag from or to the cart ended; the cart takes the drag record's entry in or
  // gives it back, and the drag ends.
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
};
