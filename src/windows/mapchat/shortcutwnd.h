#pragma once
// The shortcut bar: one to four rows of nine skill and item slots over the set in use, which the
// player fills by dragging and uses by a double click or a hot key. The slots live in the client
// context (ShortcutState); the bar shows them, changes them through the context (which reports each
// change to the game mode) and draws the cooldown pies of the skills it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "context/shortcutslots.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/mapchat/shortcutslotrules.h"

class UIBitmapButton;
class UICheckBox;
struct UIDraggedItem;
struct UIRectInfo;

class UIShortCutWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdShortCut;
  static constexpr int kWidth = 290;
  static constexpr int kRowHeight = 33;
  static constexpr int kColumns = 9;
  static constexpr int kMaxRows = 4;
  static constexpr int kSlots = kColumns * kMaxRows;
  static constexpr int kMaxHeight = 136;
  static constexpr int kIconSize = 24;
  static constexpr int kSlotStride = 29;
  static constexpr int kIconLeft = 16;
  static constexpr int kIconTop = 4;
  static constexpr int32_t kCmdPlus = 199;
  static constexpr int32_t kCmdMinus = 200;
  static constexpr int32_t kCmdSet = 532;
  // The state value that holds the set in use (0 or 1).
  static constexpr int32_t kSetInUseKey = 10;
  // While this state value is above 0 no slot can be used.
  static constexpr int32_t kUseLockKey = 5;

  // A skill icon the last draw showed: the pies are laid over these.
  using VisibleSkillIcon = shortcutrules::VisibleSkillIcon;

  UIShortCutWnd() = default;

  // A saved record is used when it is the bar's width, at most four rows high and on the screen;
  // anything else goes back to the default place at two rows' height.
  static bool IsValidLayout(const UIRectInfo& record, int screenWidth, int screenHeight);
  static void ResetLayout(UIRectInfo& record);

  bool WantsDataRefresh() override { return true; }
  void Move(int x, int y) override;
  void SaveLayout() override;
  void SetShow(int visible) override;
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  // A running cooldown's pies are queued at every frame; the bar's own surface is drawn again only
  // when what it shows changed.
  bool Render(bool force) override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The column under (x, y) in window coordinates, or -1. Sets the hover row (-1 over the gap
  // under a row) and the context's current shortcut row (kept over the gap).
  int HitTestSlot(int x, int y);

  int32_t RowCount() const { return m_rowCount; }
  int32_t HoverColumn() const { return m_hoverColumn; }
  int32_t HoverRow() const { return m_hoverRow; }
  const ShortcutSlot* SlotAt(int displaySlot) const {
    return displaySlot >= 0 && displaySlot < kSlots ? m_slots[displaySlot] : nullptr;
  }
  UIBitmapButton* PlusButton() const { return m_plusButton; }
  UIBitmapButton* MinusButton() const { return m_minusButton; }
  UICheckBox* SetCheckBox() const { return m_setCheck; }
  const std::vector<VisibleSkillIcon>& VisibleSkills() const { return m_visibleSkills; }
  // The tooltip of a display slot: the key, then the skill's level and SP or the item's name and
  // count.
  std::string TooltipText(int displaySlot) const;
  // The context's current shortcut row: the row the last hit test found.
  static int CurrentRow();

  // The set in use (state value 10): 1 for any value but 0.
  static int32_t SetInUse();

 private:
  void Relayout();
  void UpdateButtonStates();
  void Refresh();
  void ApplyLayout(UIRectInfo* record);
  void PressPlus();
  void ToggleSet();
  void UseSlot(int displaySlot);
  void DropOnBar(const UIDraggedItem& drag, int x, int y);
  void TurnSet(intptr_t rows, intptr_t set);
  void DrawSlot(int displaySlot, const ShortcutSlot& slot);
  void DrawCount(int x, int y, int32_t count);
  void QueuePies();
  // Whether a skill timer runs now.
  static bool CooldownRuns();

  UICheckBox* m_setCheck = nullptr;         // child
  UIRectInfo* m_layout = nullptr;           // the window manager's record for window 36
  UIBitmapButton* m_minusButton = nullptr;  // child
  UIBitmapButton* m_plusButton = nullptr;   // child
  const ShortcutSlot* m_slots[kSlots] = {};
  int32_t m_hoverColumn = -1;
  int32_t m_hoverRow = -1;
  int32_t m_rowCount = 1;
  std::vector<VisibleSkillIcon> m_visibleSkills;
  bool m_piesDue = false;     // a timer runs: this frame's render queues the pies
  bool m_piesQueued = false;  // this frame's render queued them already (its draw did)
};
