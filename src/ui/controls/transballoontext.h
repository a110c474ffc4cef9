#pragma once
// The translucent balloon text window (the one-line notice of the modes).
//
// It keeps its text and colours; drawing them is missing.
#include <cstdint>
#include <string>

#include "ui/uiwindow.h"

class UITransBalloonText : public UIWindow {
 public:
  void SetText(const std::string& text, char separator);
  void SetBackColor(uint32_t argb) { m_backColor = argb; }
  const std::string& Text() const { return m_text; }

  uint32_t m_textColor = 0;       // 0x00BBGGRR
  uint32_t m_secondColor = 0;
  uint8_t m_style = 0;
  uint32_t m_backColor = 0;

 private:
  std::string m_text;
};
