#pragma once
// A list box whose rows may carry colour codes: a code colours the rest of the text, across row
// ends, and the colour last met is kept between draws. It takes a whole text with message 29 and
// cuts it into rows of at most 35 bytes.
#include <cstdint>

#include "ui/controls/listbox.h"

class UIColoringTextViewer : public UIListBox {
 public:
  static constexpr int kRowBytes = 35;
  static constexpr int kTextX = 3;
  static constexpr int kTextTop = 4;

  void OnDraw() override;
  // 29: a1 the text, a3 not 0 to split at carriage returns; answers 0. Others are the list box's.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The first row not drawn: the line limit when set, else as many rows as the height holds.
  int DrawEndRow() const;

  uint32_t m_curColor = 0;   // 0x00BBGGRR
  int32_t m_lineLimit = 0;   // 0: as many rows as fit
  uint32_t m_backColor = 0;  // fills the viewer unless it is transparent
};
