#include "ui/controls/tablebox.h"

void TableBox::OnDraw() {
  ClearDC(kColorKey);
  FillRect(1, 1, m_w - 2, m_h - 2, 0xFF000000u | m_color);
}
