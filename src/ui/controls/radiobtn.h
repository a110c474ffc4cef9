#pragma once
// Radio buttons: a press only tells the parent (message 6 with the button's value); the parent
// answers with message 13, which alone sets the checked look. UIBmpRadioBtn draws four bitmaps.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiwindow.h"

class UIRadioBtn : public UIWindow {
 public:
  static constexpr int32_t kWindowId = 198;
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

class UIBmpRadioBtn : public UIWindow {
 public:
  static constexpr int32_t kWindowId = 198;
  UIBmpRadioBtn();

  void OnLButtonDown(int x, int y) override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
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
