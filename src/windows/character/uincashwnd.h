#pragma once
// The cash shop window (window 184): so far its two item lists (the current tab's entries in pages
// of eight, and the cart) and what a drop on it does. A grid entry dropped on the cart asks how
// many to buy; a cart entry dropped back on the grid leaves the cart at once when it holds one,
// otherwise the count window asks how many to take out.
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"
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

  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;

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
  static uint32_t SaleEnd(const CItemRecord& entry) { return entry.m_expireTime; }
  // The time left until the end as "hours:minutes:seconds".
  static std::string TimeLeftText(uint32_t end, uint32_t now);

  std::vector<CItemRecord> m_gridList;  // the current tab's entries
  std::vector<CItemRecord> m_cartView;  // a copy of the context's purchase list
  int32_t m_page = 1;                   // 1-based
  int32_t m_tab = 0;
  int32_t m_cartScroll = 0;  // the first cart entry shown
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
};
