#pragma once
// The cart (40): the merchant's second store beside the inventory, as a grid with its item and
// weight counters under it. Items come in from the inventory and the storage and go back out by a
// drag or Alt + right click; the window opens only on maps that allow shops.
//
// The mirror (42, 175, 179): a working copy of what may still be placed in a shop being set up (the
// cart for a vending shop, the inventory for a buying store or for selling to another's), from
// which goods move into the set-up or sell list and back.
#include <cstdint>
#include <string>

#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/item/itembasewnd.h"

class UIStaticText;
struct ItemListState;
struct UIRectInfo;

// What the cart and the mirror share: the grid refilled from one list of the context, the grip's
// sizes, the saved place, the description on a right click and the hover balloon.
class UIMerchantGridBase : public UIItemBaseWnd {
 public:
  static constexpr int kDefaultWidth = 280;
  static constexpr int kDefaultHeight = 120;
  // The two shops a merchant window serves.
  static constexpr int32_t kModeVending = 0;
  static constexpr int32_t kModeBuyingStore = 1;

  void SaveLayout() override;

  // The size the grip gives: 248, 280 or 312 wide; 120 to 216 high in steps of a cell.
  static int ResizedWidth(int requested);
  static int ResizedHeight(int requested);

 protected:
  UIMerchantGridBase() { m_altButtonBar = 1; }
  // The entries with an index of the list, in its order.
  void RefillFrom(int32_t (ItemListState::*count)() const, void (ItemListState::*at)(CItemRecord&, int) const);
  // Takes the record, reset to the defaults when it does not lie on the screen at its least size,
  // and applies its size and place.
  void RestoreRect(UIRectInfo* info, int defaultX, int defaultY);
  // Answers whether the size changed; the grid, grip and scroll bar follow it.
  bool ResizeGrid(int requestedWidth, int requestedHeight);
  // The record's description window (right click without Alt).
  static void ShowDescription(const CItemRecord& record);
  // The balloon over the cell: the text of optionsMsg for an identified record with options, else
  // "name count pieces".
  void ShowRecordBalloon(const CItemRecord& record, int x, int y, int optionsMsg);

  UIRectInfo* m_rectInfo = nullptr;
};

class UIMerchantItemWnd : public UIMerchantGridBase {
 public:
  static constexpr int kWindowId = kWindowIdMerchantItem;

  UIMerchantItemWnd() = default;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // "Num: %d/%d Weight: %d/%d" of the four counters.
  static std::string CounterText();

  const std::string& CountText() const;

 private:
  void ResizeTo(int requestedWidth, int requestedHeight);
  void FinishDrop();

  UIBitmapButton* m_closeButton = nullptr;  // child
  UIStaticText* m_countText = nullptr;      // child, hidden: the counters are drawn
};

class UIMerchantMirrorItemWnd : public UIMerchantGridBase {
 public:
  static constexpr int32_t kModeSellToStore = 2;
  static constexpr uint16_t kRecordBegin = 21400;
  static constexpr uint16_t kRecordEnd = 21401;

  explicit UIMerchantMirrorItemWnd(int32_t mode) : m_mirrorMode(mode) {}

  void OnCreate(int width, int height) override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  int32_t MirrorMode() const { return m_mirrorMode; }
  // The drag kind of an entry lifted from the mirror of the mode.
  static int32_t DragKindOf(int32_t mode);

 private:
  void Refresh();
  void FinishDrop();

  int32_t m_mirrorMode;
};
