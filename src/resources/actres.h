#pragma once
// Action files (".act"). Minimal form: no motions.
#include "resources/res.h"

class CActRes : public CRes {
 public:
  int GetMotionCount(int action) const {
    (void)action;
    return 0;
  }
};
