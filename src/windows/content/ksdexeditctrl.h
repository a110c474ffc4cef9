#pragma once
// The mail body's multi-line field, in the compose window and the letter: the house's multi-line
// edit with the mail system's own thin bar, five pixels wide at its right edge.
#include "ui/controls/editctrl3.h"
#include "ui/controls/scrollbar.h"

// A white strip with the mail folder's two arrows and a light grey thumb between them.
class UIKsdexScrollBar : public UIScrollBar {
 public:
  static constexpr int kSize = 5;
  static constexpr uint32_t kStripColour = 0xFFFFFF;
  static constexpr uint32_t kThumbColour = 0xE9E9E9;
  UIKsdexScrollBar() { m_arrowLength = kSize; }
  void OnDraw() override;
};

class UIKsdexEditCtrl3 : public UIEditCtrl3 {
 public:
  void OnCreate(int width, int height) override;
};

// The body field as both letter windows place it: 267 x 192 at (15, 81), dark text on the letter's
// light blue, at most maxBytes; added to the window.
UIKsdexEditCtrl3* AddLetterBody(UIWindow& window, int32_t id, int maxBytes);
