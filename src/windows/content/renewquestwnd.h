#pragma once
// The quest book (window 321): the quest manager's quests on three tabs (in progress, recommended,
// on hold), nine rows each with an icon, the title and one summary line. A row's boxes put an
// in-progress quest on hold or back (a request to the server) and show it in the tracker (204); on
// the recommended tab the one box moves the quest to the bottom. A click on a row shows it in the
// quest detail (322).
#include <array>
#include <cstdint>
#include <vector>

#include "ui/controls/scrollbar.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UICheckBox;
class UIStaticBitmap;
class UITab;

// The quest skin's thin bar (arrows of 3, 7 thick), which the quest detail uses too.
class UIRenewQuestScrollBar : public UIScrollBar {
 public:
  static constexpr int kArrow = 3;
  static constexpr int kThickness = 7;
  UIRenewQuestScrollBar() {
    m_arrowLength = kArrow;
    m_thickness = kThickness;
  }
  void OnDraw() override;
};

class UIRenewQuestWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdRenewQuest;
  static constexpr int kWidth = 381;
  static constexpr int kHeight = 466;
  static constexpr int kRows = 9;
  static constexpr int kTabs = 3;
  static constexpr int kTabOngoing = 0;
  static constexpr int kTabRecommended = 1;
  static constexpr int kTabOnHold = 2;
  static constexpr int kRowTop = 24;
  static constexpr int kRowHeight = 46;
  static constexpr int kRowLeft = 38;
  static constexpr int kRowRight = 368;
  static constexpr int kRowsBottom = 438;
  // Commands (message 6).
  static constexpr int32_t kCmdTracker = 196;
  static constexpr int32_t kCmdFirstRowBox = 372;
  // Message 23's list kinds.
  static constexpr int kRebuildAll = 0;
  static constexpr int kRebuildOngoing = 1;
  static constexpr int kRebuildRecommended = 2;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Refills the lists from the quest manager and selects the quest (0: none, first row 0).
  void RebuildLists(int kind, uint32_t questId);
  void UpdateScroll();
  void UpdateRowControls();

  int CurrentTab() const { return m_tab; }
  const std::vector<uint32_t>& List(int tab) const { return m_lists[static_cast<size_t>(tab)]; }
  int FirstRow() const { return m_firstRow; }
  int SelectedRow() const { return m_selected; }
  bool ScrollEnabled() const { return m_scrollEnabled; }
  UICheckBox* TrackerBox(int row) const { return m_trackerBoxes[static_cast<size_t>(row)]; }
  UICheckBox* LockBox(int row) const { return m_lockBoxes[static_cast<size_t>(row)]; }
  UIStaticBitmap* Icon(int row) const { return m_icons[static_cast<size_t>(row)]; }
  UICheckBox* ShowTrackerBox() const { return m_showTracker; }

  // Whether the recommended tab has been chosen in this process (its first choice cuts the texts).
  static bool& RecommendedTabSeen();

 private:
  void ChooseTab(int tab);
  int ScrollTo(int firstRow);
  void OnRowBox(UIWindow* sender, int row, int32_t checked);
  // Opens the quest detail on the quest.
  void ShowDetail(uint32_t questId, bool recommended);
  void Trace() const;

  int m_tab = kTabOngoing;
  std::array<std::vector<uint32_t>, kTabs> m_lists;
  int m_firstRow = 0;
  int m_selected = 0;
  bool m_scrollEnabled = false;
  int m_pressed = 0;
  UITab* m_tabStrip = nullptr;
  UIRenewQuestScrollBar* m_scroll = nullptr;
  UICheckBox* m_showTracker = nullptr;
  std::array<UICheckBox*, kRows> m_trackerBoxes{};
  std::array<UICheckBox*, kRows> m_lockBoxes{};
  std::array<UIStaticBitmap*, kRows> m_icons{};
};
