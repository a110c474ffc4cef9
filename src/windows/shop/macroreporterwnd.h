#pragma once
// The macro reporter (window 286): an authorised player gathers characters suspected of automated
// play and reports them, after a confirmation, with one 0x0A56 each. While its selection mode is on
// the window turns half transparent and the world hands it suspects: in character mode the actor
// clicked, in range mode the characters the server lists around a right-clicked cell (0x0A6C,
// answered by 0x0A6D). The suspects are rows of a remove button and a name button, ten shown at a
// time under a scroll bar; a name shows the suspect's name and job in window 287. The list, the
// selection mode and the window's place survive a map change through the saved record.
#include <cstdint>
#include <string>
#include <vector>

#include "context/macroreporterrecord.h"
#include "ui/groundchoicewindows.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIRadioBtn;
class UIScrollBar;
class UITextButton;
struct UIRectInfo;

class UIMacroReporterWnd : public UIFrameWnd, public IMacroReporterWindow {
 public:
  static constexpr int kWindowId = kWindowIdMacroReporter;
  static constexpr int kWidth = 209;
  static constexpr int kHeight = 308;
  static constexpr int32_t kReportButtonId = 328;
  static constexpr int32_t kRemoveButtonId = 194;
  static constexpr int kMsgConfirmReport = 2876;
  static constexpr int kVisibleRows = 10;
  static constexpr int kWheelRows = 3;
  static constexpr int kPageRows = 9;
  static constexpr int32_t kModeCharacters = 0;
  static constexpr int32_t kModeRange = 1;
  static constexpr int32_t kMaxRange = 5;
  static constexpr uint32_t kSelectingAlpha = 128;
  // The strip at the top that still drags the window while suspects are picked.
  static constexpr int kDragStripHeight = 17;

  struct Row {
    UIBitmapButton* remove = nullptr;
    UITextButton* name = nullptr;
  };

  UIMacroReporterWnd();
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnProcess() override;
  void SaveLayout() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // What the world asks while suspects are picked.
  bool IsWaiting() const override { return m_selectionMode; }
  Choice GetChoice() const override { return m_mode == kModeRange ? Choice::kArea : Choice::kCharacter; }
  int32_t GetRadius() const override { return m_range; }
  void TakeActor(int32_t id) override { AddSuspect(static_cast<uint32_t>(id)); }
  void TakeCell(int32_t x, int32_t y) override { SendAreaReport(x, y, m_range); }

  // A suspect by actor id: only a player character the world shows, named by the game's name
  // cards; an actor listed already is not listed again.
  void AddSuspect(uint32_t actorId);
  // The suspect as found by the caller, under the same rule of one entry per actor.
  void AddSuspect(uint32_t actorId, const std::string& name, uint16_t job);
  // Asks for the characters around a cell (0x0A6C).
  void SendAreaReport(int32_t x, int32_t y, int32_t range);
  // Asks, then sends one report per distinct suspect in order and empties the list.
  void Report();
  // The scroll bar's range and the first row shown, from the number of rows.
  void UpdateScroll();

  const std::vector<MacroSuspectRecord>& Suspects() const { return m_suspects; }
  const std::vector<Row>& Rows() const { return m_rows; }
  size_t PendingDeletions() const { return m_deferred.size(); }
  UIScrollBar* ScrollBar() const { return m_scroll; }
  UICheckBox* SelectionBox() const { return m_selectionBox; }
  UIRadioBtn* ModeButton(int32_t mode) const { return m_modeButtons[mode == kModeRange ? 1 : 0]; }
  UIEditCtrl* RangeEdit() const { return m_rangeEdit; }
  UIBitmapButton* ReportButton() const { return m_report; }
  int32_t FirstVisibleRow() const { return m_firstRow; }
  bool IsScrolling() const { return m_scrolling; }
  int32_t SelectedMode() const { return m_mode; }
  int32_t Range() const { return m_range; }
  bool SelectionMode() const { return m_selectionMode; }

 private:
  void AddRow(uint32_t actorId, const std::string& name);
  // The row's controls leave at the next frame: the sender of their message is one of them.
  void DropRowControls(const Row& row);
  void RemoveSuspect(UIWindow* sender, uint32_t actorId);
  void SetSelectionMode(bool on);
  void ChooseMode(UIWindow* sender, int32_t mode);
  void TakeRangeText();
  int64_t Scroll(int32_t first);
  void Restore(UIRectInfo* record);
  void ShowSuspectInfo(UIWindow* sender, uint32_t actorId);
  // Rows from the first visible one on are shown and placed; the others are made inactive.
  void PlaceRows();

  std::vector<Row> m_rows;
  UIScrollBar* m_scroll = nullptr;
  bool m_scrolling = false;
  int32_t m_firstRow = 0;
  UICheckBox* m_selectionBox = nullptr;
  UIBitmapButton* m_report = nullptr;
  UIRadioBtn* m_modeButtons[2] = {nullptr, nullptr};
  int32_t m_mode = kModeCharacters;
  UIEditCtrl* m_rangeEdit = nullptr;
  int32_t m_range = 1;
  bool m_rangeEditFocused = false;
  UIRectInfo* m_record = nullptr;
  std::vector<MacroSuspectRecord> m_suspects;
  bool m_selectionMode = false;
  std::vector<UIWindow*> m_deferred;
};

// The small card of one suspect (window 287): name and job, over the world (clicks go through).
class UIMacroUserInfoWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMacroUserInfo;
  static constexpr uint32_t kBackground = 0xFAFAFA;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  bool IsClickThrough() override { return true; }
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void SetInfo(const std::string& name, const std::string& jobName);
  const std::string& Name() const { return m_name; }
  const std::string& JobName() const { return m_jobName; }

 private:
  std::string m_name;
  std::string m_jobName;
};
