#pragma once
// The roulette window (window 269): the board of 42 prizes in seven stages, the three counters,
// the start and receive buttons, the won and the selected prize. The roulette manager holds the
// state; the highlight it steps is drawn over the window by the window manager. With the sprite
// mode at 2 when the window is made, animated sprites lie over the two buttons while the pointer
// is on them, and an animated arrow shows the stage the next spin starts from.
#include <cstdint>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UISpriteButton;
class UIStaticText;

class UIRoulletteWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdRoullette;
  static constexpr int32_t kStartButtonId = 392;
  static constexpr int32_t kReceiveButtonId = 393;
  static constexpr int kStartX = 339, kReceiveX = 203, kButtonY = 398;
  static constexpr int kHiddenAt = -100;
  // The sprite mode that makes the overlays.
  static constexpr int32_t kOverlaySpriteMode = 2;
  static constexpr int kArrowOverlayX = 480;
  // Its own message: the server answered a receive request (taken or refused).
  static constexpr int kMsgClaimAnswered = 123;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnProcess() override;
  // The board stays where the screen centres it.
  void OnLButtonDown(int, int) override {}
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The prize under (x, y) on the board (an empty record off the prizes); notes its stage and slot.
  CItemRecord HitTestPrize(int x, int y);
  // Places the start and receive buttons by the counters and the spin.
  void UpdateButtons();
  // How many stages above the current one the next spin starts.
  static int32_t GetNextRowStep();
  // Drawn after the window's quad in the window manager's frame: the moving highlight.
  void DrawOverlay();

  UIBitmapButton* StartButton() const { return m_startButton; }
  UIBitmapButton* ReceiveButton() const { return m_receiveButton; }
  // Null unless the sprite mode was 2 when the window was made.
  UISpriteButton* StartOverlay() const { return m_startOverlay; }
  UISpriteButton* ReceiveOverlay() const { return m_receiveOverlay; }
  UISpriteButton* ArrowOverlay() const { return m_arrowOverlay; }
  int32_t HoveredSlot() const { return m_hoveredSlot; }
  int32_t HoveredRow() const { return m_hoveredRow; }
  // The arrow's y while the pointer is on the start button, -1 otherwise.
  int32_t HoverArrowY() const { return m_hoverArrowY; }

  int32_t m_marked = 0;
  // A spin may be asked for: cleared while one is asked for or shown, set when it ends or is refused.
  int32_t m_canSpin = 1;
  // A receive request went out and has no answer yet: the button asks no second time.
  bool m_claimPending = false;

 private:
  // The record the pointer names and where its balloon goes; count 0 when none.
  CItemRecord PointedRecord(int x, int y, int& balloonX, int& balloonY);
  // The overlays' steps of a frame (roullettewnd_overlays.cpp): shown over a hovered button, a
  // click on one presses its button, and off the buttons or during a spin they hide.
  void MakeOverlays();
  void StepOverlays();
  // The hover arrow's y without overlays, -1 when none shows.
  int32_t HoverArrowAt() const;
  // A click on an overlay (the sender of a command): it hides, and its button looks pressed.
  void TakeOverlayClick(const UIWindow* sender);

  UIBitmapButton* m_startButton = nullptr;
  UISpriteButton* m_startOverlay = nullptr;
  UIBitmapButton* m_receiveButton = nullptr;
  UISpriteButton* m_receiveOverlay = nullptr;
  UISpriteButton* m_arrowOverlay = nullptr;
  int32_t m_hoveredSlot = 0;
  int32_t m_hoveredRow = 0;
  int32_t m_hoverArrowY = -1;
  UIStaticText* m_counterTexts[3] = {};
};
