#pragma once
// The social-network windows: the post window (282), which takes a picture of the game screen,
// a short text and sends them to the post service, and the capture overlay (283), a screen-sized
// dimmed window on which the player drags the part of the screen to take. A check box links the
// player's account: ticking it opens the service's authorisation page in the user's browser.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/editctrl3.h"
#include "ui/controls/scrollbar.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;

struct SnsRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const SnsRect&) const = default;
};

// The first free name "<folder>/ForSnsscreenNNN.jpg" counting from the process-wide counter (each
// name tried takes the next number); none once the numbers passed 999, so nothing is overwritten.
std::optional<std::string> NextSnsScreenshotPath(const std::string& folder);
// Sets the number the counter gives next (tests).
void SetSnsScreenshotCounter(int next);

class UIConnectSnsWnd : public UIFrameWnd {
 public:
  static constexpr int kMaxWidth = 582;
  static constexpr int kMaxHeight = 436;
  static constexpr int kMinWidth = 300;
  static constexpr int kMinHeight = 226;

  virtual void Send() {}
  // Larger than 582 wide: scaled to 582 keeping the shape; then higher than 436: scaled to 436.
  static void FitToMaxSize(int& width, int& height);
  static void ClampToMinSize(int& width, int& height);

  SnsRect m_captureRect;
  std::string m_imagePath;  // the JPEG to post (disk path); empty: no picture
};

// The text box's narrow bar: a plain band of the box's colour with the thumb's picture on it.
class UITwitterScrollBar : public UIScrollBar {
 public:
  static constexpr int kThickness = 5;
  static constexpr int kLeastThumbY = 5;
  static constexpr uint32_t kDefaultBackground = 0xFFF7CFBD;
  void OnDraw() override;
  uint32_t m_background = kDefaultBackground;
};

// The post's text box: the multi-line field with the bytes still free in its bottom-right corner.
class UITwitterEditCtrl3 : public UIEditCtrl3 {
 public:
  static constexpr uint32_t kCounterColour = 0xD6673A;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // The bar only once the box has scrolled away from its first line.
  void UpdateScrollRange() override;
  // The bar takes the box's own background colour.
  void MatchBarToBackground();
  // What is left of the post's 140 bytes.
  int RemainingBytes() const;
};

class CBitmapRes;

class UIConnectTwitterWnd : public UIConnectSnsWnd {
 public:
  static constexpr int kWindowId = kWindowIdConnectTwitter;
  static constexpr int kCaptureWholeId = 172;
  static constexpr int kCapturePartId = 173;
  static constexpr int kSendId = 328;
  static constexpr int kLinkBoxId = 196;
  static constexpr int kMaxTextBytes = 140;

  UIConnectTwitterWnd();
  ~UIConnectTwitterWnd() override;
  void OnCreate(int width, int height) override;
  // Lays the window out around a picture area of that size (fitted and clamped first).
  void Resize(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // Checks the account, the picture and the address in that order (a chat line for the first that
  // fails), then posts and closes.
  void Send() override;
  // Writes the capture rectangle of the back buffer as the next JPEG and shows the window again.
  void CaptureToImage();
  // The box ticked: the authorisation page in the user's browser; unticked: the account unlinked.
  void OnLinkBox(bool ticked);
  // The caution under the text box, wrapped for a window of that width, and its height (13 pixels
  // a line).
  static std::vector<std::string> CautionLines(int windowWidth);
  static int GetCautionHeight(int windowWidth);

  UIEditCtrl3* GetTextBox() const { return m_text; }
  UICheckBox* GetLinkBox() const { return m_link; }
  const CBitmapRes* GetPicture() const { return m_picture.get(); }

 private:
  void StartCapture(int mode);

  void DrawCaution(int textTop, int buttonBarHeight);

  UITwitterEditCtrl3* m_text = nullptr;
  UIBitmapButton* m_close = nullptr;
  UIBitmapButton* m_captureWhole = nullptr;
  UIBitmapButton* m_capturePart = nullptr;
  UIBitmapButton* m_send = nullptr;
  UICheckBox* m_link = nullptr;
  bool m_firstDraw = true;
  // The saved picture, decoded once it is written; null when it could not be read back.
  std::unique_ptr<CBitmapRes> m_picture;
};

class UIControlRectWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdControlRect;
  static constexpr int kModePart = 1;
  static constexpr int kModeWhole = 2;
  static constexpr int kWidthStep = 12;
  static constexpr uint32_t kDim = 0x80000000;
  static constexpr uint32_t kHole = 0xFFFF00FF;

  void OnCreate(int, int) override {}
  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnSetCursor(int x, int y) override;
  void SetMode(int mode) { m_mode = mode; }
  int GetMode() const { return m_mode; }
  void StartCapture();
  void UpdateOverlay(int x, int y);

  // The end x of a drag from sx to cx that keeps the width a multiple of 12 (toward the start).
  static int SnappedEndX(int sx, int cx);
  // The rectangle of a drag from (sx, sy) to (cx, cy), its width snapped.
  static SnsRect DragRect(int sx, int sy, int cx, int cy);

 private:
  // Hands the rectangle to the post window, closing this one.
  void Finish(const SnsRect& rect);

  bool m_dragging = false;
  int m_startX = 0;
  int m_startY = 0;
  int m_mode = kModePart;
};
