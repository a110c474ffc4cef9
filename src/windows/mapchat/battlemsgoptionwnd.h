#pragma once
// The message-kind options window (window 132): the 22 kinds of one chat tab or one detached chat
// window as rows with an on/off mark, a check box that sets or clears them all, and the record it
// shows chosen by whoever the player works with. Changes go straight into the record, so the next
// line is already filtered by them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "context/chatlayout.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UICheckBox;
class UIScrollBar;

class UIBattleMsgOptionWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdBattleMsgOption;
  static constexpr int kLabelCount = ChatSubWndInfo::kOptionCount;
  // The labels and one empty row below them.
  static constexpr int kRowCount = kLabelCount + 1;
  static constexpr int kRowHeight = 20;
  static constexpr int kRowsTop = 17;
  // Commands (message 6): 176 shows a record (a2 key, a3 list, a4 mode); 196 is the all-on box.
  static constexpr int32_t kCmdShowRecord = 176;
  static constexpr int32_t kCmdAllOn = 196;
  // The lists of message 6/176's a3.
  static constexpr int32_t kListDetached = 0;
  static constexpr int32_t kListTabs = 1;
  // Its modes: an options button, a target that was closed, a target chosen or renamed.
  static constexpr int32_t kModeOpened = 0;
  static constexpr int32_t kModeTargetClosed = 1;
  static constexpr int32_t kModeTargetChosen = 2;

  UIBattleMsgOptionWnd();

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The range of the 23 rows against the visible ones, the top row clamped into it.
  virtual void UpdateScrollRange();
  // The label index under a point, or -1.
  int RowAt(int x, int y) const;

  int32_t HoveredRow() const { return m_hoverRow; }
  int32_t VisibleRows() const { return m_visibleRows; }
  int32_t TopRow() const { return m_topRow; }
  bool Scrollable() const { return m_scrollable != 0; }
  const std::string& Title() const { return m_title; }
  const std::string& Label(int row) const { return m_labels[static_cast<size_t>(row)]; }
  uint8_t Flag(int row) const { return m_flags[static_cast<size_t>(row)]; }
  int32_t ShownKey() const { return m_shownKey; }
  int32_t ShownList() const { return m_shownList; }
  bool AllOn() const { return m_allOn != 0; }
  UIScrollBar* ScrollBar() const { return m_scrollBar; }
  UICheckBox* AllOnBox() const { return m_allOnBox; }

 private:
  // The record of the shown key in the shown list, or null.
  ChatSubWndInfo* ShownRecord() const;
  void ShowRecord(int32_t key, int32_t list, int32_t mode);
  void ToggleRow(int row);
  void SetAll(bool on);
  void RecomputeAllOn();
  int64_t ScrollBy(int32_t rows);
  void SetHoveredRow(int32_t row);
  void DrawEdges();

  UIScrollBar* m_scrollBar = nullptr;
  int32_t m_hoverRow = -1;
  int32_t m_visibleRows = 0;
  int32_t m_scrollable = 0;
  int32_t m_topRow = 0;
  std::vector<std::string> m_labels;
  std::string m_title;
  std::array<uint8_t, kLabelCount> m_flags{};
  int32_t m_shownKey = -1;
  int32_t m_allOn = 0;
  int32_t m_shownList = kListTabs;
  UICheckBox* m_allOnBox = nullptr;
};
