#pragma once
// The inventory (8): the player's entries in four tabs stacked along the left edge (usable items,
// equipment, the rest, favourites), each filtered by type; items are lifted with the left button,
// taken from the equipment, storage, cart, mail and swap windows, and moved into another tab by a
// drop on the tabs. The count of entries against the limit is drawn under the grid.
#include <cstdint>
#include <string>

#include "ui/windowids.h"
#include "windows/item/itembasewnd.h"

class UICheckBox;
class UINoticeMessageBox_LockSellItem;
class UITabControl;
struct UIRectInfo;

class UIItemWnd : public UIItemBaseWnd {
 public:
  static constexpr int kWindowId = kWindowIdItem;
  static constexpr int kTabCount = 4;
  static constexpr int kFavoritesTab = 3;
  static constexpr int32_t kCmdMinimize = 185;
  static constexpr int32_t kBaseSlots = 100;
  static constexpr int32_t kEquipmentTab = 1;
  static constexpr int32_t kCmdDropLock = 196;
  static constexpr int32_t kCmdSort = 347;
  static constexpr int32_t kCmdCompare = 439;
  static constexpr int32_t kCmdDealLock = 490;
  static constexpr int32_t kCmdIconNumbers = 528;
  // The filters every restore sets.
  static constexpr int32_t kRestoredRadio1 = 3;
  static constexpr int32_t kRestoredRadio2 = 3;
  static constexpr int32_t kRestoredRadio3 = 4;

  UIItemWnd() = default;

  bool WantsDataRefresh() override { return true; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Is the record listed on the tab under the three filters?
  static bool IsListedOnTab(const CItemRecord& record, int tab, int32_t radio1, int32_t radio2, int32_t radio3);
  // The count under the grid: the entries held against the limit.
  static std::string CountText(int32_t held, int32_t limit);

  int32_t CurTab() const { return m_curTab; }
  void SetFilters(int32_t radio1, int32_t radio2, int32_t radio3);
  UITabControl* TabControl() const { return m_tabControl; }
  UINoticeMessageBox_LockSellItem* LockNotice() const { return m_lockNotice; }
  UICheckBox* CompareCheck() const { return m_compareCheck; }
  UIBitmapButton* DealLockButton() const { return m_dealLockButton; }
  UIBitmapButton* SortButton() const { return m_sortButton; }
  void OnProcess() override;

 protected:
  void Refresh();
  void TraceTab() const;
  // Where each tab lies on the screen, so that a walk from outside can pick one.
  void TraceTabPlaces() const;
  // The grip's height with the grid's rows below the four tabs' strip.
  int HeightWithTabs(int requested) const;
  void BuildBottomControls(int height);
  void PlaceBottomControls(int height);
  void ToggleDealLock();
  void CloseLockNotice();
  void TakeDealLockBitmaps(bool locked);
  // The locked view: the favourites tab while the deal lock is on.
  bool LockedView() const;
  void Restore(UIRectInfo* info);
  void ToggleMinimized();
  void FinishDrop();
  void SendTabMove(int32_t index, bool toFavorites);
  // A double click by the record's type: use, arrows, wear.
  void UseOrWear(const CItemRecord& record);
  // Ctrl + right click: the magnifier's line when none is held, and the appraisal request on the
  // equipment tab for an unidentified item.
  void Appraise(const CItemRecord& record);
  // Alt + right click: the whole stack into the open storage, trade or cart, once per answer.
  void QuickMove(const CItemRecord& record);

  UIRectInfo* m_savedInfo = nullptr;
  UIBitmapButton* m_baseButton = nullptr;      // child
  UIBitmapButton* m_minimizeButton = nullptr;  // child
  UIBitmapButton* m_closeButton = nullptr;     // child
  int32_t m_curRadio1 = 0;
  int32_t m_curRadio2 = 0;
  int32_t m_curRadio3 = 0;
  int32_t m_curTab = 0;
  int32_t m_orgHeight = 0;
  UITabControl* m_tabControl = nullptr;   // child
  UICheckBox* m_dropLockCheck = nullptr;  // child
  UICheckBox* m_compareCheck = nullptr;   // child
  UIBitmapButton* m_iconNumButton = nullptr;                // child
  UIBitmapButton* m_dealLockButton = nullptr;               // child
  UINoticeMessageBox_LockSellItem* m_lockNotice = nullptr;  // child while shown
  UIBitmapButton* m_sortButton = nullptr;                   // child
};
