#pragma once
// The tip box (window 315): the current tip of the tip box manager with its title, its pages (the
// arrows step through them), its picture, sprite or none with marks moving and blinking over it,
// and a search over the tips' titles. Tip links in texts and the server open it on a tip through
// ShowTip. Its check box is the start-up setting it shares with the tip of the day.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl4;
class UIListBoxID;
class UIStaticText;
class UITextViewer;

class UITipboxWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdTipbox;
  // Button commands.
  static constexpr int32_t kCmdShowTip = 526;
  static constexpr int32_t kCmdSearch = 348;
  static constexpr int32_t kCmdResultRow = 167;
  static constexpr int32_t kCmdNextPage = 201;
  static constexpr int32_t kCmdPreviousPage = 229;
  static constexpr int32_t kCmdStartupBox = 196;
  // Message-table texts: the title bar's caption and the search hint.
  static constexpr int kMsgCaption = 3238;
  // A title is shown in lines of at most this many bytes, a page added to the viewer in pieces.
  static constexpr size_t kTitleLineBytes = 30;
  static constexpr size_t kPagePieceBytes = 1000;
  static constexpr int kPageRowBytes = 32;
  // Path points: one more shown every this many ms; a path holds at most kMaxPathPoints.
  static constexpr uint32_t kPathStepMs = 300;
  static constexpr int kDefaultPathSteps = 5;
  static constexpr int kMaxPathPoints = 64;
  // A blinking mark shows from 500 ms after its restart and starts again at 1,000 ms.
  static constexpr uint32_t kBlinkShowMs = 500;
  static constexpr uint32_t kBlinkCycleMs = 1000;

  struct TimedMarker {
    uint32_t startTime = 0;
    uint32_t restartTime = 0;
    int32_t kind = 0;
    bool active = false;  // blinks
    float x = 0;
    float y = 0;
    float startX = 0;
    float startY = 0;
    float endX = 0;
    float endY = 0;
    float duration = 0;  // seconds
    bool visible = true;
  };
  struct PathPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool shown = false;
  };

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Selects tip n in the tip box manager and shows it.
  void ShowTip(int32_t tip);

  // A title without what follows its first '#', in lines of at most kTitleLineBytes (a double-byte
  // character is never split).
  static std::vector<std::string> TitleLines(const std::string& title);
  // A text in pieces of at most `bytes` bytes on whole characters.
  static std::vector<std::string> SplitWholeChars(const std::string& text, size_t bytes);

  const std::vector<TimedMarker>& Markers() const { return m_markers; }
  const std::vector<PathPoint>& PathPoints() const { return m_pathPoints; }
  UITextViewer* GetViewer() const { return m_viewer; }
  UIListBoxID* GetResultList() const { return m_resultList; }
  UIEditCtrl4* GetSearchEdit() const { return m_searchEdit; }
  UIStaticText* GetTitleLine(int i) const { return m_titleLines[i]; }
  UIStaticText* GetPageNumberText() const { return m_pageNumber; }
  UIStaticText* GetPageCountText() const { return m_pageCount; }
  UIBitmapButton* GetPreviousArrow() const { return m_previousArrow; }
  UIBitmapButton* GetNextArrow() const { return m_nextArrow; }
  int32_t StartupValue() const { return m_showAtStartup; }

 private:
  void ShowCurrentTip();
  void RebuildMarkers();
  void StepMarkers(uint32_t now);
  void StepPathPoints(uint32_t now);
  void Search();
  void DrawMedia();
  void DrawMarkers();

  UIEditCtrl4* m_searchEdit = nullptr;  // children
  UIListBoxID* m_resultList = nullptr;
  UITextViewer* m_viewer = nullptr;
  UIStaticText* m_titleLines[2] = {nullptr, nullptr};
  UIStaticText* m_pageNumber = nullptr;
  UIStaticText* m_pageCount = nullptr;
  UIBitmapButton* m_previousArrow = nullptr;
  UIBitmapButton* m_nextArrow = nullptr;
  std::vector<TimedMarker> m_markers;
  std::vector<PathPoint> m_pathPoints;
  uint32_t m_pathTimer = 0;
  uint32_t m_lastStep = 0;
  bool m_titleChanged = false;
  int32_t m_showAtStartup = 0;
};

// A tip link: opens the tip box (or takes the open one) on the tip; false when it cannot be opened.
bool ShowTipInTipbox(int32_t tip);
