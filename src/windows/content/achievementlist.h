#pragma once
// The middle and right of an achievement window's list page: the page's achievements five rows at a
// time, each row with an invisible button over its icon that pins the achievement to the tracker
// (271) or takes it off, and the detail of the selected one: its description, its conditions with
// their progress, its rewards and the button that asks the server for the reward (0x0A25).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/achievementmgr.h"
#include "ui/controls/textviewer.h"
#include "ui/uiwindow.h"

class CBitmapRes;
class UIAchScrollBar;
class UIBitmapButton;
class UIButton;
class UICustomGageBar;

class UIAchListWnd : public UIWindow {
 public:
  static constexpr int kBarWidth = 11;
  static constexpr int kTrackButtonSize = 30;
  // What the list tells its parent when its selection changes: a1 the id, -1 for none.
  static constexpr int kMsgSelected = 135;

  // Rows of height / rows pixels, the bar and one track button per row.
  void Create(int width, int height, int rows);
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;
  // 6 (a1 the row's track button) pins or unpins; 7, 9 and 10 scroll and answer the change.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The page's ids in the filter's order (0 all, 1 not completed; any other lists nothing).
  void SetList(const std::map<int32_t, AchievementInfo>* records, int filter);
  void SelectById(int32_t id);
  void Select(int index);
  void UpdateScroll();

  // The order of a page's ids under a filter, by the client context's states.
  static std::vector<int32_t> OrderedIds(const std::map<int32_t, AchievementInfo>& records, int filter);

  const std::vector<int32_t>& Ids() const { return m_ids; }
  int Selected() const { return m_selected; }
  int Offset() const { return m_offset; }
  bool Scrollable() const { return m_scrollable; }
  int RowHeight() const { return m_rowHeight; }
  UIButton* TrackButton(int row) const { return m_trackButtons[static_cast<size_t>(row)]; }
  UIAchScrollBar* ScrollBar() const { return m_bar; }

 private:
  int32_t IdAt(int index) const;
  void DrawRow(int row, int32_t id, const AchievementInfo& info);
  int ScrollBy(int amount);

  UIAchScrollBar* m_bar = nullptr;
  std::vector<UIButton*> m_trackButtons;
  int m_rowHeight = 0;
  int m_rows = 0;
  int m_offset = 0;
  int m_selected = 0;
  bool m_scrollable = false;
  std::vector<int32_t> m_ids;
  const std::map<int32_t, AchievementInfo>* m_records = nullptr;
};

// A text viewer of the detail pane: its own colours, a strike-through for conditions met, and the
// achievement a click on it leads to.
class UIAchTV : public UITextViewer {
 public:
  static constexpr int32_t kNoJump = -1;
  // What a click tells the detail pane: a1 the achievement to jump to.
  static constexpr int kMsgJump = 145;

  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  // Empties the rows and drops the strike-through.
  void Clear();

  uint32_t m_rowColour = 0;
  uint32_t m_rowBackground = 0;  // 0: no outline
  bool m_strike = false;
  int32_t m_jumpId = kNoJump;
};

// A reward's picture with its hover text; an item reward draws the item's icon on it, and a right
// click there describes the item.
class UIToolTipBitmapWnd : public UIWindow {
 public:
  static constexpr int kIconX = 20;
  static constexpr int kIconY = 15;
  static constexpr int kIconSize = 24;

  // A null hover text keeps the old one; the window takes the bitmap's size.
  void SetContent(const std::string& bitmapName, const char* hoverText, int32_t itemId);
  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  void OnRButtonDown(int x, int y) override;

  const std::string& HoverText() const { return m_hoverText; }
  int32_t ItemId() const { return m_itemId; }

 private:
  std::string m_hoverText;
  CBitmapRes* m_bitmap = nullptr;
  int32_t m_itemId = 0;
};

class UIAchViewWnd : public UIWindow {
 public:
  static constexpr int32_t kCmdReceive = 457;
  static constexpr int kMaxConditions = 10;
  static constexpr int kRewardTitle = 0, kRewardBuff = 1, kRewardItem = 2;
  // Condition colours: not begun, in progress, met.
  static constexpr uint32_t kConditionOpen = 0x995736;
  static constexpr uint32_t kConditionProgress = 0x4189E6;
  static constexpr uint32_t kConditionMet = 0xC9977D;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 6 with 457 asks for the reward; 145 (a1 an achievement) jumps to it.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The achievement shown (id -1 and no record: none); the record points into the window's page.
  void SetRecord(int32_t id, const AchievementInfo* record);
  void Refresh();

  int32_t ShownId() const { return m_id; }
  const AchievementInfo* ShownRecord() const { return m_record; }
  UIBitmapButton* ReceiveButton() const { return m_receive; }
  UIAchTV* Description() const { return m_description; }
  UIAchTV* Condition(int i) const { return m_conditions[static_cast<size_t>(i)]; }
  UICustomGageBar* ConditionGauge(int i) const { return m_gauges[static_cast<size_t>(i)]; }
  UIToolTipBitmapWnd* Reward(int kind) const { return m_rewards[static_cast<size_t>(kind)]; }

 private:
  void ShowCondition(int i, const AchievementResource& condition, int32_t count, int32_t kind);
  void ShowRewards(const AchievementInfo& info);
  void PlaceRewards();
  void SendRewardRequest() const;

  UIBitmapButton* m_receive = nullptr;
  UIAchTV* m_description = nullptr;
  std::array<UIAchTV*, kMaxConditions> m_conditions{};
  std::array<UICustomGageBar*, kMaxConditions> m_gauges{};
  std::array<UIToolTipBitmapWnd*, 3> m_rewards{};
  int32_t m_id = -1;
  const AchievementInfo* m_record = nullptr;
};
