#pragma once
// The framed window that almost every window derives from.
//
// The frame answer, the capture while pressed, the touch of its id in the activation order, Enter
// and Esc as its commands, the rectangle record on moves and dragging (a window of a snapping group
// snaps and moves its group along) exist; the title bar and the saved layout are missing.
#include <cstdint>
#include <utility>

#include "ui/uiwindow.h"

class CActFrame;
class CActRes;
class CSprRes;

class UIFrameWnd : public UIWindow {
 public:
  explicit UIFrameWnd(uint8_t renderMode = kSurfaceMode) : UIWindow(renderMode) {}

  bool IsFrameWindow() override { return true; }
  void Move(int x, int y) override;
  void Resize(int width, int height) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void SaveDragOrigin() override;
  void MoveByDragOffset(int dx, int dy) override;
  // Enter (0) and Esc (1) become message 6 with the window's Enter and Esc command ids.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int32_t GetWindowKind() override { return 1; }

  // The colours of an amount by its magnitude: {text colour, second colour or -1 for none}.
  static std::pair<int32_t, int32_t> GetNumberColor(int64_t amount);
  // The offsets and scale that fit a frame's image layers, centred, into a box of that size; false
  // when an argument is missing or no layer shows an image (uiframewnd_sprite.cpp).
  static bool FitSpriteFrame(const CActFrame* frame, const CSprRes* sprite, int boxWidth, int boxHeight, int& offsetX,
                             int& offsetY, float& scale);
  // The frame of action 0 shown now: with a period above 0 the frame count spread over it.
  static int SpriteFrameAt(uint32_t now, int period, int frameCount);
  // The current frame of action 0 fitted into the box at x, y (scaled only with the scale flag),
  // over a background bitmap centred on the fitted origin when one is given.
  void DrawSpriteFrame(const CSprRes* sprite, const CActRes* action, int x, int y, int boxWidth, int boxHeight,
                       int period, bool scaleFlag, CBitmapRes* background = nullptr);

  int32_t m_enterCommandId = 0;
  int32_t m_escCommandId = 0;

 protected:
  bool m_dragging = false;
  int32_t m_dragOriginX = 0;  // where the window was when the drag began
  int32_t m_dragOriginY = 0;
  int32_t m_pressX = 0;  // the pointer's screen position at the press
  int32_t m_pressY = 0;
};
