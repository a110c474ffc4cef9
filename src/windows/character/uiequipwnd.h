#pragma once
// The equipment window: the ten slots and the ammunition around a live preview of the character.
// One class serves two ids told apart by the view mode the factory sets before Create: window 10
// shows the player's own equipment (drops equip, a double click takes off, items drag out or link
// into chat, with the equipment-open check box, the release and cart-items buttons and the title
// page); window 139 shows another character's equipment read-only.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CItemRecord;
class UIBasicButton;
class UICheckBox;
class UIListBoxTitle;
class UITabControl;
struct UIRectInfo;

class UIEquipWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdEquip;
  static constexpr int kMsgSwapChanged = 60;  // the swap set changed: rebuild from the context
  // Drag kinds of the items dropped here.
  static constexpr int32_t kDragInventory = 1;
  static constexpr int32_t kDragSecondSet = 17;
  static constexpr int32_t kDragThirdSet = 18;
  // Children's ids.
  static constexpr int32_t kCmdEquipOpenCheck = 196;
  static constexpr int32_t kCmdRelease = 231;
  static constexpr int32_t kCmdCartItems = 232;
  static constexpr int32_t kCmdTitleList = 463;
  static constexpr int32_t kCmdEquipSet = 491;
  // Pages.
  static constexpr int32_t kSpecialPage = 1;
  static constexpr int32_t kTitlePage = 2;
  static constexpr int kWidth = 280;
  static constexpr int kMinimisedHeight = 17;
  static constexpr int kOwnExtraHeight = 20;
  static constexpr int kAmmoSlot = 15;

  // Message 60 with all values 0 to the swap-equipment child window, when it exists.
  void NotifySwapWindow();
  // The swap-equipment child window while it is open (null when closed); the window keeps no
  // ownership of it.
  void SetSwapWindow(UIWindow* swap) { m_swapWnd = swap; }
  UIWindow* GetSwapWindow() const { return m_swapWnd; }

  bool WantsDataRefresh() override { return true; }
  // An item dropped here is put on; the drag ends in every case, in the viewed mode too.
  void OnDrop(int x, int y, const void* item) override;
  void SaveLayout() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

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
  // The record of a slot from the current source (slot 15 the ammunition on the own regular page);
  // empty for -1 and for 15 elsewhere.
  void GetSlotItem(CItemRecord& out, int slot) const;
  // The slot under a point by the icon columns or by the whole rows; -1 for none.
  int SlotAtIcon(int x, int y) const;
  int SlotAtRow(int x, int y) const;
  void HitTestIcon(CItemRecord& out, int x, int y) const { GetSlotItem(out, SlotAtIcon(x, y)); }
  void HitTestRow(CItemRecord& out, int x, int y) const { GetSlotItem(out, SlotAtRow(x, y)); }
  // The special page's picture, then the icon and name of every slot that holds one item.
  void DrawEquipSlots();

  // Release: nothing to release without a cart and without the mount and falcon bits.
  static bool HasNothingToRelease();
  // Mode message 80 with the release kind the choice and the option word give.
  static void RequestRelease(int choice);
  static int ReleaseKind(int choice, bool hasCart, uint32_t optionWord);
  // The second entry of the release menu (empty: none).
  static const char* MountText(uint32_t optionWord, int32_t displayJob);
  void FillTitleList();

  // The appearance the preview draws, refreshed from the current source before each draw.
  struct Appearance {
    int32_t job = 0;
    int32_t sex = 0;
    int32_t head = 0;
    int32_t bottomHeadgear = 0;
    int32_t topHeadgear = 0;
    int32_t middleHeadgear = 0;
    int32_t headPalette = 0;
    int32_t bodyPalette = 0;
    int32_t garment = 0;
    int32_t bodyStyle = 0;
  };
  void CollectAppearance();
  const Appearance& GetAppearance() const { return m_look; }
  const int32_t* GetHighlightSlots() const { return m_highlight; }

  // Set while the window shows the second source's equipment (window 139): read-only.
  int32_t m_secondSource = 0;
  int32_t m_page = 0;  // 0 regular equipment, 1 special, 2 titles
  static constexpr int32_t kSlotTop = 20;
  int32_t m_top = kSlotTop;  // the slot area's top
  int32_t m_restoreHeight = 0;
  int32_t m_extraHeight = 0;
  // The equipment-set panel's room below the slots: shown by button 491. Process-wide, so that a
  // window opened again opens with it.
  static int32_t s_equipSetPanelFlag;
  bool IsEquipSetShown() const { return m_equipSetShown; }
  static constexpr int kRegularHeight = 167;
  // The swap panel (179 high) stands below the slots whole: its change and close buttons are its
  // last rows.
  static constexpr int kSwapPanelHeight = 179;
  static constexpr int kEquipSetHeight = kRegularHeight + kSwapPanelHeight;

 private:
  // The item a drag of the kind names, or false when the kind names none.
  static bool DroppedItem(int32_t kind, int32_t index, int32_t slot, CItemRecord& out);
  void PlaceReleaseButtons();
  void Release();
  void ToggleCartItems();
  void ToggleMinimise();
  void ChangePage(int32_t page);
  void TakeSavedRect(UIRectInfo* record);
  void Refresh();
  void UpdateDragHighlight(int x, int y);
  void DrawPreview();
  void ToggleEquipSet(bool fromButton);

  UIWindow* m_swapWnd = nullptr;
  int32_t m_highlight[3] = {-1, -1, -1};
  UIRectInfo* m_record = nullptr;
  UIBitmapButton* m_releaseButton = nullptr;
  UIBitmapButton* m_cartButton = nullptr;
  uint32_t m_createdAt = 0;
  UICheckBox* m_equipOpenCheck = nullptr;
  UITabControl* m_tabs = nullptr;
  Appearance m_look;
  UIListBoxTitle* m_titleList = nullptr;
  UIBasicButton* m_equipSetButton = nullptr;
  bool m_equipSetShown = false;
};
