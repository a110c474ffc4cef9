#pragma once
// Plain panels behind table-like areas of windows: UITableBox fills itself black, TableBox fills
// all but a one-pixel transparent edge with its colour.
#include <cstdint>

#include "ui/uiwindow.h"

class UITableBox : public UIWindow {
 public:
  void OnDraw() override { ClearDC(0xFF000000); }
  int32_t m_value1 = 0;
  int32_t m_value2 = 0;
  int32_t m_value3 = 0;
};

class TableBox : public UIWindow {
 public:
  void OnDraw() override;
  int32_t m_value = 0;
  uint32_t m_color = 0xFFFFFF;  // 0x00BBGGRR
};
