#pragma once
// Radio buttons: a press only tells the parent (message 6 with the button's value); the parent
// answers with message 13, which alone sets the checked look. UIBmpRadioBtn draws four bitmaps.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIRadioBtn : public UIWindow {
 public:
  static constexpr int32_t kWindowId = kWindowIdRadioBtn;
  UIRadioBtn();

  void OnLButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int32_t IsChecked() const { return m_state; }

  std::string m_caption;
  int32_t m_enabled = 1;
  int32_t m_secondLook = 0;
  int32_t m_value = 0;
  std::string m_toolTip;
  std::string m_checkedName;
  std::string m_uncheckedName;
  int32_t m_captionHeight = 12;
  uint32_t m_captionColor = 0;
};

// A caption layer of a bitmap button: where and how its caption is drawn in one look.
struct UICaptionLayer {
  static constexpr int32_t kNormal = 0;
  static constexpr int32_t kHover = 1;
  static constexpr int32_t kChecked = 2;
  static constexpr int32_t kDisabled = 3;
  int32_t key = kNormal;
  int32_t x = 0;
  int32_t y = 0;
  int32_t fontHeight = 12;
  int32_t bold = 0;
  uint32_t color = 0;
  uint32_t shadow = 0;
};

// One choice of a radio group drawn from up to four bitmaps (normal, hover, chosen, disabled), with
// an optional caption in a text style per look.
class UIBmpRadioBtn : public UIWindow {
 public:
  static constexpr int32_t kWindowId = kWindowIdRadioBtn;
  static constexpr int32_t kCentred = -1000;  // an x or y of AddCaptionLayer that centres the caption
  static constexpr int kToolTipRise = 20;
  UIBmpRadioBtn();

  // Loads the bitmap; false when it does not exist. The button grows to the bitmap (never shrinks);
  // states 0 to 3 keep the name, any other state keeps nothing and still answers true.
  bool SetBitmapName(const char* name, int32_t state);
  // The caption's style in one look; a style already kept for the look takes the new values. x or y
  // of kCentred centre the caption in that font.
  void AddCaptionLayer(int32_t state, int32_t fontHeight, uint32_t colour, int32_t weight, uint32_t shadow, int32_t x,
                       int32_t y);

  void OnLButtonDown(int x, int y) override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  void OnMouseHover(int x, int y) override;
  void OnDraw() override;
  // Only 13 (a1: chosen) is taken; every other message answers 0 and goes no further.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The look shown now: disabled, else checked, else hover, else normal (the caption layer keys).
  int32_t CurrentLook() const;
  const std::string& BitmapOfLook() const;
  // The caption layer of the current look, or null.
  const UICaptionLayer* CaptionLayer() const;

  std::string m_normalName;
  std::string m_hoverName;
  std::string m_checkedName;
  std::string m_disabledName;
  uint8_t m_hover = 0;
  std::string m_toolTip;
  int32_t m_disabled = 0;
  int32_t m_value = 0;
  std::vector<UICaptionLayer> m_layers;
  std::string m_caption;
};
