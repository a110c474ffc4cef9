#pragma once
// The tip of the day (window 38): one tip of the tip-of-the-day file, chosen at random when the
// window opens, with back and next buttons that go round the tips, and the check box that says
// whether tips open at start-up ("SHOWTIPSATSTARTUP", shared with the tip box).
#include <cstdint>
#include <vector>

#include "data/tipfiles.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UITextViewer;
class UICheckBox;

class UITipOfTheDayWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdTipOfTheDay;
  static constexpr int32_t kCmdBack = 229;
  static constexpr int32_t kCmdNext = 201;
  static constexpr int32_t kCmdStartupBox = 196;
  // Message-table texts: the title, the heading over every tip, the check box's caption.
  static constexpr int kMsgTitle = 174;
  static constexpr int kMsgHeading = 175;
  static constexpr int kMsgStartupCaption = 176;
  // Every line goes to the viewer cut at this many bytes: what the page beside the slot column
  // holds at 6 pixels a byte.
  static constexpr int kLineBytes = 32;
  static constexpr int kMinimisedHeight = 17;

  // Where the parts of a window of the size go: the page (the text viewer), the column of slots
  // beside it (each a square of kSlotSize) and the bottom bar with the buttons, apart from each
  // other: the column keeps left of the page and stops above the bar.
  static constexpr int kSlotSize = 32;
  struct Layout {
    struct Box {
      int x = 0, y = 0, width = 0, height = 0;
    };
    Box page;
    std::vector<Box> slots;
    Box bar;
  };
  static Layout LayoutFor(int width, int height);

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 6 the buttons and the check box; 29 shows a tip (a1 = its lines, TipLines).
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t ShownIndex() const { return m_index; }
  int32_t StartupValue() const { return m_showAtStartup; }
  UITextViewer* GetViewer() const { return m_viewer; }

 private:
  // Steps to the tip `step` away (round the tips) and shows it; nothing without tips.
  void StepTip(int step);
  void ShowTip(const TipLines& tip);

  UITextViewer* m_viewer = nullptr;  // a child
  int32_t m_index = 0;
  int32_t m_showAtStartup = 0;
};

// The start-up setting the tip windows share: the process-wide value and "SHOWTIPSATSTARTUP" under
// the client's key (a failed write is skipped).
void StoreShowTipsAtStartup(int32_t value);
int32_t ShowTipsAtStartupValue();
