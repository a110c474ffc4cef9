#pragma once
// The check box: a press toggles its state and tells the parent (message 6, then message 2 with
// the group value in a group); owners set it with SetCheck. Nothing happens while it is inactive
// or a replay is played back.
#include <cstdint>
#include <string>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UICheckBox : public UIWindow {
 public:
  static constexpr int32_t kWindowId = kWindowIdCheckBox;
  static constexpr int32_t kDefaultCaptionHeight = 12;
  static constexpr uint32_t kDefaultCaptionColor = 0;
  UICheckBox();

  void OnLButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnSetCursor(int x, int y) override;
  void OnDraw() override;

  // Sizes come from the checked bitmap; a bitmap that cannot be loaded counts as 0 by 0.
  void SetBitmaps(const std::string& checkedName, const std::string& uncheckedName);
  void SetBitmapsAndCaption(const std::string& checkedName, const std::string& uncheckedName, const char* caption);
  void FitToCaption();
  void SetCheck(int32_t checked);
  void SetCheckQuiet(int32_t checked);
  void SetHidden(int32_t hidden);
  void SetToolTip(const char* text);
  int32_t IsChecked() const { return m_state; }

  int32_t m_inactive = 0;
  std::string m_checkedName;
  std::string m_uncheckedName;
  std::string m_caption;
  std::string m_toolTip;
  int32_t m_hidden = 0;
  uint32_t m_captionColor = kDefaultCaptionColor;
  int32_t m_captionHeight = kDefaultCaptionHeight;
  int32_t m_groupValue = -1;
  uint8_t m_grouped = 0;

 private:
  void ApplyCheck(int32_t checked);
  int BitmapWidthOfState();
};
