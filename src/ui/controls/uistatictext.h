#pragma once
// The passive children of windows: a line of text, a bitmap, a picture held in the control and a
// backdrop drawn from a texture. They draw themselves and pass the mouse on to their parent (at the
// parent's coordinates), so a window can lay texts and pictures over its own clickable areas; only
// their tooltips are their own.
#include <cstdint>
#include <memory>
#include <string>

#include "resources/bitmapres.h"
#include "ui/uiwindow.h"

// Passes every mouse event but the hover on to the parent, moved by the control's position.
class UIPassiveControl : public UIWindow {
 public:
  using UIWindow::UIWindow;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnSetCursor(int x, int y) override;
  void OnMouseWheel(int delta) override;

 protected:
  // A text through the mode's balloon at the control's point (dx, dy) on the screen, in white.
  void ShowBalloon(const std::string& text, int dx, int dy);
};

class UIStaticText : public UIPassiveControl {
 public:
  static constexpr uint32_t kDefaultOutlineColour = 0x969696;

  void SetText(const char* text, int32_t outline);
  // As SetText; a text wider than the control is cut with "...", else the control shrinks to it.
  void SetTextAutoEllipsis(const char* text, int32_t outline);
  // Cut by whole double-byte characters until the rest and "..." fit the width.
  void SetTextEllipsis(const char* text);
  // The same by UTF-16 characters of the thread's code page, measured at normal weight.
  void SetTextEllipsisWide(const char* text);
  void SetTextFitWidth(const char* text);
  void SetNumber(int32_t value);
  void SetFont(int32_t fontKind, int32_t fontHeight, int32_t weight);
  void SetTextColor(int32_t red, int32_t green, int32_t blue);
  uint32_t GetTextColorRef() const {
    return static_cast<uint32_t>(m_blue) << 16 | static_cast<uint32_t>(m_green) << 8 | static_cast<uint32_t>(m_red);
  }

  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;

  int32_t m_red = 0;
  int32_t m_green = 0;
  int32_t m_blue = 0;
  uint8_t m_shadow = 0;
  int32_t m_outline = 0;
  uint32_t m_backgroundColour = kColorKey;
  uint32_t m_outlineColour = kDefaultOutlineColour;
  int32_t m_fontHeight = 12;
  int32_t m_fontKind = 0;
  int32_t m_weight = 0;
  uint8_t m_truncated = 0;
  std::string m_shownText;
  std::string m_fullText;

 private:
  int MeasureText(const std::string& text, int weight);
};

class UIStaticBitmap : public UIPassiveControl {
 public:
  // Looks by the window's state field.
  static constexpr int32_t kLookBitmap = 0;
  static constexpr int32_t kLookNothing = 1;

  // Stores the name and takes the bitmap's size (0 x 0 for a missing one); owners then create the
  // control at that size.
  void SetBitmap(const char* name);
  void OnDraw() override;
  void OnMouseHover(int x, int y) override;

  std::string m_bitmapName;
  std::string m_toolTip;
  int32_t m_forwardHover = 0;

 private:
  CBitmapRes* LoadBitmap() const;
};

// A picture its owner fills (not from the resource cache).
class UICaptchaImage : public UIWindow {
 public:
  // The picture at the corner, its key colour left out.
  void OnDraw() override;
  // The balloon text, when there is one, through the mode's balloon 20 pixels above the control.
  void OnMouseHover(int x, int y) override;

  CBitmapRes m_bitmap;
  std::string m_toolTip;
};

// A backdrop of a texture laid over itself a number of times (texture mode): a translucent picture
// gains strength with every copy.
class UIRPImageWnd : public UIWindow {
 public:
  UIRPImageWnd(std::string textureName, int32_t repeat)
      : UIWindow(kTextureMode), m_textureName(std::move(textureName)), m_repeat(repeat) {}

  // Queues the texture at the corner once per copy; a count of 0 or less queues nothing.
  void OnDraw() override;

  std::string m_textureName;
  int32_t m_repeat = 1;
};
