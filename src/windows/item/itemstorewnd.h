#pragma once
// The storage (33) and its satellites: the category windows (146 to 152 and 309), one per
// category of the storage's tab strip, and the search window (153). All three list the storage
// entries one per row, icon and name, filtered by category or by a searched text and sorted as
// the storage's sort box says; items come in from the inventory and the cart and go out by a drag
// or Alt + right click.
#include <array>
#include <cstdint>
#include <string>

#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "windows/item/itembasewnd.h"
#include "windows/item/storelists.h"

class UIBitmapEditCtrl;
class UICheckBox;
class UIItemStoreComboBoxWnd;
class UIStaticText;
class UITab;
struct UIRectInfo;
struct UIDraggedItem;

// What the three windows share: the rows of icon and name, the refresh from the storage list, the
// sort choice, lifting, Alt + right moves, the hover balloon and finishing a drop.
class UIItemStoreListBase : public UIItemBaseWnd {
 public:
  static constexpr int32_t kCmdClose = 184;
  static constexpr int32_t kCmdSearch = 348;
  static constexpr int32_t kMsgUnsort = 229;
  static constexpr int32_t kMsgSortAgain = 347;
  static constexpr int32_t kMsgSearch = 348;
  static constexpr int32_t kSortListOrder = 0;
  static constexpr int32_t kSortAscending = 1;
  static constexpr int32_t kSortDescending = 2;

  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void SaveLayout() override;

  // The record in the row under the point: the icon column from iconX, 32 wide, in the shown rows.
  CItemRecord RecordInRowAt(int x, int y) const;
  // The storage's sort choice (0 list order, 1 ascending, 2 descending).
  static int32_t SortChoice();
  // The entries in list order (index not 0) that the filter keeps, sorted by the choice.
  void FillFromStorage(int category);
  // "ui: NAME:" and the shown records NUMBERxCOUNT.
  void TraceShown(const char* name) const;

 protected:
  // The colour-chip cell that fills the lists' bodies.
  static constexpr int kStoreChipColumn = 2;
  static constexpr int kStoreChipRow = 2;

  explicit UIItemStoreListBase(int iconX) : m_iconX(iconX) {}
  // Kind 1 (inventory) into storage, kind 9 (cart) into storage; then the drag ends.
  static void FinishDrop();
  // The checks every window's drop makes after its own: trade, source kind, the worn ammunition,
  // then one piece at once or the amount window.
  void TakeDrop(const UIDraggedItem* drag);
  void DrawRows(int nameX, int nameWidth);
  void ApplySortChoice();

  UIRectInfo* m_savedInfo = nullptr;
  UIStaticText* m_titleText = nullptr;  // child
  int m_iconX;
};

class UIItemStoreWnd : public UIItemStoreListBase, public IStorageView {
 public:
  static constexpr int kWindowId = kWindowIdStore;
  static constexpr int kDefaultWidth = 280;
  static constexpr int kDefaultHeight = 458;
  static constexpr int kBottomRows = 74;  // the title bar and the two rows of controls below the list
  static constexpr uint16_t kRecordBegin = 20900;
  static constexpr uint16_t kRecordEnd = 20901;

  UIItemStoreWnd() : UIItemStoreListBase(kLeftMargin) {}
  ~UIItemStoreWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  // The height a grip request gives on a screen of that height.
  static int ResizedHeight(int requested, int screenHeight);
  // The title the server named (24 bytes at most, cut on a character boundary).
  void SetTitle(const std::string& text) override;
  // The list has ended: the items replace the notice panel.
  void SetItemsReceived() override;
  // The storage's category check box i was unchecked by its window closing.
  void UncheckCategory(int category);

  int32_t CurCategory() const { return m_curCategory; }
  int32_t Count() const { return m_count; }
  int32_t Capacity() const { return m_capacity; }
  std::string Title() const;
  UICheckBox* CategoryCheck(int category) const;
  UIBitmapEditCtrl* SearchEdit() const { return m_searchEdit; }
  UIItemStoreComboBoxWnd* SortCombo() const { return m_sortCombo; }

 private:
  void Refresh();
  void Restore(UIRectInfo* info);
  void RestoreState(const uint8_t* bytes, size_t length);
  void ResizeHeight(int requested);
  void ToggleCategory(int32_t id, bool checked);
  void CloseAll();
  void Search();
  void ChooseSort(int32_t choice);
  void SetMaskBit(int category, bool on);
  void DrawNoticePanel();
  // The category windows and the search window that are open, found by id each time (the manager
  // closes them by id).
  template <class Fn>
  void ForEachSatellite(Fn&& fn) const;

  UIBitmapEditCtrl* m_searchEdit = nullptr;                                // child
  UIItemStoreComboBoxWnd* m_sortCombo = nullptr;                           // child
  std::array<UICheckBox*, storelists::kCategoryCount> m_categoryChecks{};  // children
  UITab* m_categoryTab = nullptr;                                          // child
  UIBitmapButton* m_closeButton = nullptr;                                 // child
  UIBitmapButton* m_searchButton = nullptr;                                // child
  int32_t m_curCategory = 0;
  int32_t m_count = 0;
  int32_t m_capacity = 0;
};

class UIItemStoreSubWnd : public UIItemStoreListBase {
 public:
  static constexpr int kDefaultWidth = 140;
  static constexpr int kDefaultHeight = 145;

  explicit UIItemStoreSubWnd(int category) : UIItemStoreListBase(kIconColumnX), m_category(category) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDblClk(int, int) override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The size a grip request gives: 140 .. 300 wide, 145 .. 305 high, in steps of a cell.
  static int ResizedWidth(int requested);
  static int ResizedHeight(int requested);

  int Category() const { return m_category; }
  const std::string& CountText() const { return m_countText; }
  bool IsSorted() const { return m_sorted != 0; }

 protected:
  static constexpr int kIconColumnX = 10;
  virtual void Refresh();
  void Restore(UIRectInfo* info);
  void ResizeTo(int requestedWidth, int requestedHeight);
  virtual void PlaceTitleButtons() {}

  int m_category;
  std::string m_countText;
  int32_t m_sorted = 0;
};

class UIItemStoreFindWnd : public UIItemStoreSubWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemStoreFind;
  static constexpr int kMsgFindTitle = 1095;

  UIItemStoreFindWnd() : UIItemStoreSubWnd(-1) {}

  void OnCreate(int width, int height) override;
  void OnDrop(int x, int y, const void* item) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void SetSearchText(const std::string& text) { m_searchText = text; }
  const std::string& SearchText() const { return m_searchText; }

 protected:
  void Refresh() override;
  void PlaceTitleButtons() override;

 private:
  std::string m_searchText;
  UIBitmapButton* m_closeButton = nullptr;  // child
};
