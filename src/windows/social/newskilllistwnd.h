#pragma once
// The skill tree (window 37): the skills of the player's job line on tabs, one per job list and one
// for the skills on no list. The player plans raises on working copies of the context's lists (a
// raise also plans what its prerequisites need), applies them after a confirmation (one raise
// request per level), chooses the use level of level-selectable skills, drags a skill out and uses
// it on double click. Two layouts: the tree (560 x 400, a 7-column grid the data scripts place) and
// the list (280 wide, one row per skill, resizable in height).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/skillinforecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

// The job whose skill tabs a job shows.
int32_t SkillTreeTabJob(int32_t job);

class UIBitmapButton;
class UICheckBox;
class UIResizer;
class UIScrollBar;
class UITabControl;
struct UIRectInfo;

class UINewSkillListWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNewSkillList;
  static constexpr int kTreeWidth = 560;
  static constexpr int kTreeHeight = 400;
  static constexpr int kListWidth = 280;
  static constexpr int kColumns = 7;
  static constexpr int kTreeRows = 6;
  static constexpr int kTreeCells = kColumns * kTreeRows;
  static constexpr int kRaiseButtons = 10;
  static constexpr int kJobLists = 3;
  // Commands.
  static constexpr int32_t kCmdShowDescription = 196;
  static constexpr int32_t kCmdNextTab = 199;
  static constexpr int32_t kCmdFirstRaise = 222;
  static constexpr int32_t kCmdApply = 254;
  static constexpr int32_t kCmdReset = 346;
  static constexpr int32_t kCmdFirstLeftArrow = 0;
  static constexpr int32_t kCmdFirstRightArrow = kTreeCells;
  // The window's own messages.
  static constexpr int kMsgUseEntry = 58;  // a1: the working entry of a double click
  static constexpr int kMsgDescribeSkill = 61;

  struct SkillLevel {
    int32_t id = 0;
    int32_t level = 0;
    bool operator==(const SkillLevel&) const = default;
  };

  void OnCreate(int width, int height) override;
  void SaveLayout() override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The strip anew from the context's job lists: one tab per non-empty list, the Etc tab last.
  void SetUpTabs();
  // Working copies from the context; the plan and the planned points go.
  void ResetPlan();
  void UpdateScrollRange();
  bool IsInSkillArea(int x, int y) const;
  // The index under a window point (tree: grid position; list: ordinal), or -1.
  int EntryAt(int x, int y) const;
  void PlaceControls();
  void BuildPrerequisiteHighlight();
  // The entry under the pointer (-1 for none); a new one redraws the highlight unless pinned.
  void HoverEntry(int entry);
  bool PlanRaise(int32_t targetId);
  void ApplyPlan();

  // The player's skill points (status 12).
  static int32_t ContextPoints();
  bool IsListLayout() const;
  bool IsEtcTab() const;
  int TabCount() const;
  int CurrentTab() const { return m_curTab; }
  // The job list a job tab shows; -1 for the Etc tab.
  int ListOfTab(int tab) const;
  // The entries the current tab shows (a working copy, or the context's Etc list) and the context
  // list beside them.
  std::vector<SkillInfoRecord>& TabEntries();
  const std::vector<SkillInfoRecord>& TabContextEntries() const;
  // The shown entry at an index (grid position in the tree layout, ordinal in the list), or null.
  SkillInfoRecord* EntryOfIndex(int index);
  const std::vector<SkillLevel>& Plan() const { return m_plan; }
  const std::vector<SkillLevel>& Highlight() const { return m_highlight; }
  const std::vector<SkillInfoRecord>& Working(int list) const { return m_working[list]; }
  int32_t RemainingPoints() const { return m_remainingPoints; }
  bool PlanPending() const { return m_planPending; }
  bool FullRedraw() const { return m_fullRedraw; }
  int Hovered() const { return m_hovered; }
  bool Pinned() const { return m_pinned; }
  int ScrollPos() const { return m_scrollPos; }
  int Rows() const { return m_rows; }
  int Columns() const { return m_columns; }
  UITabControl* Tabs() const { return m_tabs; }
  UIBitmapButton* RaiseButton(int i) const { return m_raise[i]; }
  UIBitmapButton* LeftArrow(int i) const { return m_left[i]; }
  UIBitmapButton* RightArrow(int i) const { return m_right[i]; }
  UIBitmapButton* ApplyButton() const { return m_apply; }
  UIBitmapButton* ResetButton() const { return m_reset; }

 private:
  // The first entry of the id in the tab order (working copies or the context's lists).
  SkillInfoRecord* FindEntryById(int32_t id, bool context);
  void Relayout();
  void AfterPlan();
  void ScrollBy(int rows);
  void OnResizeMessage(int32_t edge, int width, int height);
  void OnSetUpMessage(UIRectInfo* record);
  void OnTabChosen(int tab);
  void OnUseLevelArrow(int32_t command);
  void OnRaiseButton(int32_t command);
  void ConfirmApply();
  void ResetTabTints();
  void ShowDescription(int x, int y);
  void HideDescription();
  bool PlanRaiseInTree(int32_t targetId);
  void DrawTreeLayout();
  void DrawListLayout();
  void DrawCharacter();
  void DrawPointsLine(int x, int y);
  void DrawTreeCell(const SkillInfoRecord& entry, int cell);
  void DrawListRow(const SkillInfoRecord& entry, int ordinal, int row);

  UITabControl* m_tabs = nullptr;
  UIScrollBar* m_scroll = nullptr;
  UIBitmapButton* m_minimize = nullptr;
  UIBitmapButton* m_close = nullptr;
  std::array<UIBitmapButton*, kRaiseButtons> m_raise{};
  std::array<UIBitmapButton*, kTreeCells> m_left{};
  std::array<UIBitmapButton*, kTreeCells> m_right{};
  UIBitmapButton* m_apply = nullptr;
  UIBitmapButton* m_reset = nullptr;
  UICheckBox* m_describe = nullptr;
  UIResizer* m_resizer = nullptr;
  std::vector<SkillInfoRecord> m_working[kJobLists];
  std::vector<int> m_tabLists;  // the job list of each job tab
  std::vector<SkillLevel> m_highlight;
  std::vector<SkillLevel> m_plan;
  int m_curTab = 0;
  int m_hovered = -1;
  bool m_pinned = false;
  int m_lastPinned = -1;
  int m_scrollPos = 0;
  int m_columns = 1;
  int m_rows = 1;
  int m_topMargin = 20;
  int m_bottomMargin = 32;
  int32_t m_remainingPoints = 0;
  bool m_scrollable = false;
  bool m_fullRedraw = true;
  bool m_planPending = false;
  uint32_t m_animationStart = 0;
  // The character is drawn here first, so that no sprite reaches past the area a frame without
  // full redraw repaints.
  std::unique_ptr<UIWindow> m_characterCanvas;
  UIRectInfo* m_savedRect = nullptr;
};
