#pragma once
// The push buttons of every window: a visual state that follows the mouse (0 normal, 1 hover, 2
// pressed, kept in the window's state field), an optional tooltip, and one command that goes out
// when the left button is released over the button while it holds the capture: message 6 (id, user
// value) to the parent, or mode message 0 for a button without one. The window id is the command.
// The subclasses change the look (state bitmaps, skinned pieces, caption layers) only.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiwindow.h"

class CBitmapRes;

class UIButton : public UIWindow {
 public:
  // Visual states.
  static constexpr int32_t kStateNormal = 0;
  static constexpr int32_t kStateHover = 1;
  static constexpr int32_t kStatePressed = 2;
  static constexpr int32_t kLookDisabled = 3;  // the caption-layer key of the disabled look

  UIButton() = default;

  // The controls' first added operation: an inactive button ignores the mouse and is hidden.
  virtual void SetActive(bool active);

  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseTrack(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnSetCursor(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnDraw() override;

  void SetState(int32_t state);
  void SetCaption(const char* text);
  // A null text is ignored.
  void SetToolTip(const char* text);
  bool IsInside(int x, int y) const { return x >= 0 && x < m_w && y >= 0 && y < m_h; }

  std::string m_caption;
  std::string m_toolTip;
  uint8_t m_disabled = 0;
  uint8_t m_drawDefaultLook = 0;
  int32_t m_userValue = 0;

 protected:
  // Sends the command of a release inside (the parent's message 6, or the mode's message 0).
  void SendCommand();
  // The release of a press of this button (it holds the capture and is enabled): the state follows
  // the pointer and the capture goes; true when the pointer is still over the button. The caller
  // acts last: the receiver of what it sends may delete the button.
  bool EndPress(int x, int y);
  // The tooltip at the button's point (0, -20) on the screen, through the mode's balloon.
  void ShowToolTipBalloon(const std::string& text, int offsetX, int offsetY);
};

// A bitmap per state; the common button of all windows.
class UIBitmapButton : public UIButton {
 public:
  static constexpr int kBitmapStates = 4;  // normal, hover, pressed, disabled

  // Loads the bitmap of a state (through the skin when the service type is not 0); false and no
  // change when it is missing. A state above 3 stores nothing and answers true.
  bool SetBitmapName(const char* name, int state);
  void OnDraw() override;

  int32_t m_bitmapWidth = 0;   // the largest width given
  int32_t m_bitmapHeight = 0;  // the largest height given
  std::string m_bitmapNames[kBitmapStates];
  uint8_t m_redrawParent = 0;

 protected:
  // The bitmap of a state name (through GetUIPath when the service type is not 0); null when
  // missing.
  static CBitmapRes* LoadButtonBitmap(const std::string& name);
  void DrawStateBitmap(bool disabledAlways);
};

// State bitmaps with a caption drawn in layers per look.
class UIBmpTextButton : public UIBitmapButton {
 public:
  static constexpr int32_t kCentred = -1000;
  struct CaptionLayer {
    int32_t key = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t fontHeight = 12;
    uint8_t bold = 0;
    uint32_t colour = 0;
    uint8_t shadow = 0;
  };

  // Appends a layer; x or y of -1000 is replaced by the centred position; a key already present
  // leaves the list as it is.
  void AddCaption(int32_t key, int32_t fontHeight, uint32_t colour, uint8_t bold, uint8_t shadow, int32_t x, int32_t y);
  const CaptionLayer* FindCaptionLayer(int32_t key) const;
  void OnDraw() override;

  std::string m_bmpCaption;
  std::vector<CaptionLayer> m_layers;
};

// Three skinned pieces stretched to the width, a centred caption.
class UIBasicButton : public UIButton {
 public:
  static constexpr int32_t kHeight = 20;
  static constexpr int kPieceWidth = 6;

  UIBasicButton() { m_h = kHeight; }
  // Resizes to (width, current height) and stores the text; false for a null text or a text wider
  // than width.
  bool SetText(int width, const char* text);
  void OnDraw() override;
  // Where the pieces go for a width: the left piece, the middle pieces, the right piece.
  static std::vector<int> PiecePositions(int width);

  std::string m_text;
  uint8_t m_redrawParent = 0;
};

// An invisible click area.
class UINoneVisibleButton : public UIButton {
 public:
  void OnDraw() override;
};

// The two-colour pairs of a centred caption by look (the basic button's, and the caption layers'
// fallback).
void DrawCaptionPair(UIWindow& window, const std::string& text, int look, int fontHeight);
