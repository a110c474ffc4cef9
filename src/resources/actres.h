#pragma once
// Action files (".act"). Minimal form: any file that exists loads, with no motions.
#include "core/file.h"
#include "resources/res.h"

class CActRes : public CRes {
 public:
  CRes* Clone() const override { return new CActRes(); }
  bool Load(const char* path) override { return path && CFile::IsExist(path); }
  int GetMotionCount(int action) const {
    (void)action;
    return 0;
  }
};
