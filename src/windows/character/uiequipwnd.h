#pragma once
// The equipment window (window 10): so far what the swap set needs of it (the notice to its
// swap-equipment child window), the drop of a dragged item on it and the drawing of its ten slots.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CItemRecord;

class UIEquipWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEquip;
  static constexpr int kMsgSwapChanged = 60;  // the swap set changed: rebuild from the context
  // Drag kinds of the items dropped here.
  static constexpr int32_t kDragInventory = 1;
  static constexpr int32_t kDragSecondSet = 17;
  static constexpr int32_t kDragThirdSet = 18;
  // Message 60 with all values 0 to the swap-equipment child window, when it exists.
  void NotifySwapWindow();
  // The swap-equipment child window while it is open (null when closed); the window keeps no
  // ownership of it.
  void SetSwapWindow(UIWindow* swap) { m_swapWnd = swap; }
  UIWindow* GetSwapWindow() const { return m_swapWnd; }

  // An item dropped here is put on; the drag ends in every case.
  void OnDrop(int x, int y, const void* item) override;
  static bool IsAmmunitionType(int32_t type) { return type == 10 || type == 16 || type == 17 || type == 19; }

  // Where each of the slots 0 to 9 draws its item: icon and name (left end, 5 pixels right of its
  // column) relative to the slot area's top.
  struct SlotPlace {
    int iconX;
    int iconY;
    int nameX;
    int nameY;
  };
  static constexpr int kEquipSlots = 10;
  static SlotPlace SlotPlaceOf(int slot, int top);
  // The item of a slot from the source the window shows (the special page or the regular one, the
  // own equipment or the second source's); false when the slot shows nothing.
  bool SlotItem(int slot, CItemRecord& out) const;
  // The special page's picture, then the icon and name of every slot that holds one item.
  void DrawEquipSlots();

  // Set while the window shows the second source's equipment: drops do nothing then.
  int32_t m_secondSource = 0;
  static constexpr int32_t kSpecialPage = 1;
  int32_t m_page = 0;  // 0 regular equipment, 1 special
  int32_t m_top = 20;  // the slot area's top

 private:
  // The item a drag of the kind names, or false when the kind names none.
  static bool DroppedItem(int32_t kind, int32_t index, int32_t slot, CItemRecord& out);

  UIWindow* m_swapWnd = nullptr;
};
