#pragma once
// The key-binding window: the bindable actions of the key-binding script in four groups on four
// tabs, two columns of 18 rows a page. A pressed key (the window manager sends every key here
// while the window exists) becomes a pending change of the selected entry after a check against
// every other binding; OK hands the pending changes to the script, which saves the user key file.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;
class UITabControl;
class UITransBalloonText;

struct HotKeyBinding {
  int32_t key = 0;       // virtual-key code, 0: none
  int32_t modifier = 0;  // 0, or the virtual-key code of Tab, Shift, Ctrl or Alt
  std::string keyText;
  std::string actionText;
};

// A binding with the script's key index in front (-1: no entry there).
struct HotKeyEntry {
  int32_t keyIndex = -1;
  HotKeyBinding binding;
};

class UIHotKeyWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdKeyBinding;
  static constexpr int kGroups = 4;
  static constexpr int kRowsPerColumn = 18;
  static constexpr int kPageEntries = 36;
  static constexpr int kMarginX = 3;
  static constexpr int kMarginY = 3;
  static constexpr int kTabAreaHeight = 20;
  static constexpr int kRowHeight = 20;
  static constexpr int kKeyColumnWidth = 80;
  static constexpr int kActionColumnWidth = 135;
  // The list starts this far under the title bar.
  static constexpr int kListTop = kMarginY + kTabAreaHeight;
  static constexpr int32_t kCmdReset = 346;
  static constexpr int32_t kCmdPagePrevious = 299;
  static constexpr int32_t kCmdPageNext = 300;
  static constexpr int32_t kCmdChatMode = 196;
  // The one entry (group 2, key index 31) that takes only function keys and modified keys.
  static constexpr int32_t kRestrictedGroup = 2;
  static constexpr int32_t kRestrictedIndex = 31;

  UIHotKeyWnd() = default;
  ~UIHotKeyWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The pending binding of the position when one with an action text waits, else the script's.
  HotKeyEntry GetEntry(int32_t group, int32_t position) const;
  // The positions the current page shows, row by row: entries without an action text take no row.
  // The draw, the row hit test, the selection and the key capture all go through this one list.
  std::vector<int32_t> RowPositions() const;
  // The row under (x, y) in window coordinates, -1 for none.
  int HitTestRow(int x, int y) const;
  // The key the window manager classified (code: its key kinds) for the selected entry.
  void CaptureKey(int code, int32_t key, int32_t modifier);
  // 0 when the key is free (or was freed by a yes), 1 when nothing is to be done.
  int CheckConflict(int32_t key, int32_t modifier);
  void SelectGroup(int group);
  void ResetToDefaults();
  void SaveUserKeys();
  void Select(int row);

  int32_t Selection() const { return m_selection; }
  int32_t Group() const { return m_group; }
  int32_t Page() const { return m_page; }
  int32_t PageCount() const { return m_pageCount; }
  bool Paged() const { return m_paged; }
  const std::map<int32_t, HotKeyBinding>& Pending(int group) const {
    return m_pending[group >= 0 && group < kGroups ? group : 0];
  }
  UIBitmapButton* LeftArrow() const { return m_leftArrow; }
  UIBitmapButton* RightArrow() const { return m_rightArrow; }
  UITransBalloonText* Hint() const { return m_hint; }
  // The key cell's text of a row's entry: its key text, or 1700 for a key without one, 1518 unbound.
  static std::string KeyCellText(const HotKeyBinding& binding);

 private:
  // The position and key index of the selected row; false without a selection.
  bool SelectedEntry(int32_t& position, int32_t& keyIndex) const;
  void StoreChange(int code, int32_t key, int32_t modifier);
  void ShowHint(int message, uint32_t colour);
  void UpdateArrows();
  void SetChatMode(bool checked);
  void DrawRows(int titleHeight);
  void DrawFrame(int titleHeight, int bottomHeight);
  int32_t GroupSize(int32_t group) const;

  int32_t m_selection = -1;
  int32_t m_titleHeight = 17;
  int32_t m_bottomHeight = 0;
  std::map<int32_t, HotKeyBinding> m_pending[kGroups];
  UITransBalloonText* m_hint = nullptr;  // a top-level window of the manager, not a child
  UITabControl* m_tabs = nullptr;
  int32_t m_group = 0;
  UICheckBox* m_chatModeCheck = nullptr;
  int32_t m_page = 1;
  int32_t m_pageCount = 0;
  bool m_paged = false;
  UIBitmapButton* m_leftArrow = nullptr;
  UIBitmapButton* m_rightArrow = nullptr;
};
