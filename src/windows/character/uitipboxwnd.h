#pragma once
// The tip box (window 315): shows the tip that the tip box manager has selected. Tip links in
// texts and the server open it on a tip through ShowTip; its pages, pictures, markers and search
// are still missing, so it keeps which tip it is on and closes. It draws its box, so that the
// player sees (and can close) the window that takes the pointer over its place.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UITipboxWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdTipbox;
  // The button command that shows the manager's selected tip.
  static constexpr int32_t kCmdShowTip = 526;
  // Whether the box has pages to show. Not yet: the game does not open an empty box at start over
  // the middle of the map, where it would only hide the world and take the player's clicks.
  static constexpr bool kShowsPages = false;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Selects tip n in the tip box manager and shows it.
  void ShowTip(int32_t tip);
  // The tip shown, -1 before any.
  int32_t ShownTip() const { return m_shownTip; }

 private:
  int32_t m_shownTip = -1;
};

// A tip link: opens the tip box (or takes the open one) on the tip; false when it cannot be opened.
bool ShowTipInTipbox(int32_t tip);
