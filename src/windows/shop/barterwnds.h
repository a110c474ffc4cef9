#pragma once
// The barter market's two lists: the offers (334) and the chosen list (335), side by side over the
// barter market item manager. Offers are dragged into the chosen list and back, stacks through the
// amount window; buying checks the inventory's room, the currency held and the per-item cap, then
// asks the game mode for the exchange. The buy button's balloon lists the currency the chosen list
// costs.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/bartermarketitemmgr.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/windowids.h"
#include "windows/item/shoplistwnd.h"

struct ItemListState;

namespace barter {

inline constexpr int32_t kPurchaseLimit = 30000;
inline constexpr int kBalloonLineLimit = 30;
inline constexpr int kBaseInventorySlots = 100;

// The drag's further values as the barter windows fill them.
UIDragExtendedValues ExtendedOf(const BarterItemEntry& entry);
// The offer a drag carries: its record (index 1, the drag's amount) and its five fields.
BarterItemEntry EntryOfDrag(const UIDraggedItem& drag);
// The item table's name of an item number.
std::string ItemNameOf(int32_t itemNumber);
// The buy button's balloon: "%s %d개" per currency item in key order, "..." after 30 lines.
std::string RequirementText(const std::map<int32_t, int32_t>& totals, int& lines);

// What the inventory holds that the purchase check reads.
struct Holdings {
  const ItemListState* lists = nullptr;
  int32_t wornItems = 0;
  int32_t extraSlots = 0;
};
// The purchase check: 0 when the chosen list may be bought, else the message id of the refusal
// (3568 no room, 3556 not enough currency, 3567 above the cap).
int CheckPurchase(const CBarterMarketItemMgr& barter, const Holdings& held);
// The player's holdings from the client context.
Holdings CurrentHoldings();

}  // namespace barter

// The buy button: while hovered, a balloon of the currency the chosen list costs.
class UIPurchaseButton : public UIBitmapButton {
 public:
  void OnMouseHover(int x, int y) override;
};

// What both lists share: their own copy of a manager list, the row under the pointer, the right
// button's currency record, the hover balloon, the grip and the rows as drawn.
class UIBarterListWnd : public UIShopListWnd {
 public:
  static constexpr int kRowTop = 17;
  static constexpr int kHitRightLess = 20;
  static constexpr int kCurrencyColumnX = 72;

  explicit UIBarterListWnd(const shoplist::ListRect& defaultRect) : UIShopListWnd(defaultRect) {}

  void OnDraw() override;
  // A press below the title marks the row and starts dragging its entry.
  void OnLButtonDown(int x, int y) override;
  // A drag from the other list comes back at once when it is of one piece, else asks how many.
  void OnDrop(int x, int y, const void* item) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;

  // The entry under the point (an empty one outside the rows or past the list).
  BarterItemEntry EntryAt(int x, int y) const;
  int EntryIndexAt(int x, int y) const;
  // The balloon the hover shows over the entry's icon (empty off the icons).
  std::string BalloonTextAt(int x, int y) const;
  const std::vector<BarterItemEntry>& Entries() const { return m_entries; }
  int32_t Marked() const { return m_marked; }

 protected:
  // The market's rows show the stock; the chosen list's the amounts and their cost.
  virtual bool IsChosenList() const = 0;
  // Where a drag from the rows comes from, and how many of the entry it carries.
  virtual int DragSource() const = 0;
  virtual int32_t DragCount(const BarterItemEntry& entry) const = 0;
  // Where the drops it takes come from, whether one is taken without an amount, and the amount
  // window's mode for the others.
  virtual int DropSource() const = 0;
  virtual bool TakesAtOnce(const UIDraggedItem& drag) const = 0;
  virtual int32_t AmountMode() const = 0;
  int RowsFor(int height) const override { return BarLengthFor(height) / kCell; }
  // The drag a drop brings when the window takes it: none while trading, none (the drag ended) from
  // elsewhere than the source.
  const UIDraggedItem* TakenDrop(const void* item, int source);
  void Rebuild() override;
  int32_t ShownPrice(const BarterItemEntry& entry) const;

  std::vector<BarterItemEntry> m_entries;
  int32_t m_marked = -1;
};

class UIBartermarketWnd : public UIBarterListWnd {
 public:
  static constexpr int kWindowId = kWindowIdBartermarket;
  static constexpr int kFooter = 29;

  UIBartermarketWnd() : UIBarterListWnd(shoplist::kGoodsListRect) {}
  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

 protected:
  bool IsChosenList() const override { return false; }
  int DragSource() const override;
  int32_t DragCount(const BarterItemEntry&) const override { return 1; }
  int DropSource() const override;
  bool TakesAtOnce(const UIDraggedItem& drag) const override;
  int32_t AmountMode() const override;
  int BarLengthFor(int height) const override { return height - kFooter - kTitleHeight; }

 private:
  void TakeBack();
};

class UIBarterItemPurchaseWnd : public UIBarterListWnd {
 public:
  static constexpr int kWindowId = kWindowIdBarterItemPurchase;
  static constexpr int32_t kCmdBuy = kCmdConfirm;
  static constexpr int kRowsHeightLess = 38;

  UIBarterItemPurchaseWnd() : UIBarterListWnd(shoplist::kChosenListRect) {}
  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

 protected:
  bool IsChosenList() const override { return true; }
  int DragSource() const override;
  int32_t DragCount(const BarterItemEntry& entry) const override { return entry.record.m_count; }
  int DropSource() const override;
  bool TakesAtOnce(const UIDraggedItem& drag) const override;
  int32_t AmountMode() const override;
  int BarLengthFor(int height) const override { return height - kRowsHeightLess; }
  void PlaceAfterResize() override { PlaceTotalAndButtons(false); }

 private:
  void TakeDrop();
  void Buy();
  void Cancel();
};
