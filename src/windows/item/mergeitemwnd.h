#pragma once
// The item merge window (227): the inventory items the server offers for merging, each in a slot of
// a resizable grid with a check box; OK asks the server to merge the checked ones (two at least),
// Ctrl with a click chooses all items of one item number, Cancel gives the merge up.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;
class UIResizer;
class UIScrollBar;

class CMergeItemWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMergeItem;
  static constexpr int32_t kCmdOk = 167;
  static constexpr int32_t kCmdCancel = 168;
  // A recorded pick (inventory index, Ctrl held): a replay plays the click back with the Ctrl
  // state of its recording, not the viewer's keys.
  static constexpr int32_t kCmdPick = 169;
  static constexpr int kSlot = 35;
  static constexpr int kFewestColumns = 5;
  static constexpr int kMostColumns = 10;
  static constexpr int kFewestRows = 3;
  static constexpr int kMostRows = 6;
  // A request's length field is 16 bits: 4 + 2n bytes at most 65,535.
  static constexpr size_t kMostRequestBytes = 0xFFFF;

  void OnCreate(int width, int height) override;
  void Resize(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The size snapped to whole slots, 5..10 columns by 3..6 rows.
  void FitSize(int width, int height);
  void UpdateScroll();
  // The inventory index of the item whose icon is under the point, or -1.
  int32_t HitSlot(int x, int y) const;
  // With Ctrl held: the clicked item's whole group checked (cleared when it was all checked), every
  // other item unchecked.
  void SelectSameItems(int32_t index, bool ctrl);
  void SendMergeRequest();

  int Columns() const { return m_columns; }
  int VisibleRows() const { return m_visibleRows; }
  int FirstRow() const { return m_firstRow; }
  int ScrollLimit() const { return m_scrollLimit; }
  size_t ItemCount() const { return m_boxes.size(); }
  const std::vector<UICheckBox*>& Boxes() const { return m_boxes; }

 private:
  // The offered items replace any list before them.
  void SetItems(const uint16_t* indexes, size_t count);
  void RefreshStack(int32_t index, int32_t count);
  void GiveUp();
  // A click on the item's slot (or its box, already turned): recorded, then the group rule.
  void Pick(int32_t index, bool toggle, bool ctrl);
  static int32_t ItemNumberAt(int32_t index, bool& held);

  UIBitmapButton* m_ok = nullptr;      // child
  UIBitmapButton* m_cancel = nullptr;  // child
  UIBitmapButton* m_close = nullptr;   // child
  UIResizer* m_grip = nullptr;         // child
  UIScrollBar* m_bar = nullptr;        // child
  std::vector<UICheckBox*> m_boxes;    // children, in the order offered
  int m_columns = kFewestColumns;
  int m_visibleRows = kFewestRows;
  int m_visibleSlots = kFewestColumns * kFewestRows;
  int m_firstRow = 0;
  int m_scrollLimit = 0;
};
