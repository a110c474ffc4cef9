#pragma once
// Readers show boxes for refused files; a fuzz run answers them at once and keeps nothing.
#include "platform/msgbox.h"

class QuietMessageBoxes final : public plat::IMessageBoxService {
 public:
  int Show(HWND, const std::string&, const std::string&, UINT) override { return IDOK; }
};

inline void SilenceMessageBoxes() {
  static QuietMessageBoxes boxes;
  static const bool installed = (plat::SetMessageBoxService(&boxes), true);
  (void)installed;
}
