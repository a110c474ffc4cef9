#pragma once
// Sprite files (".spr"). Minimal form: any file that exists loads, with no images.
#include "core/file.h"
#include "resources/res.h"

class CSprRes : public CRes {
 public:
  CRes* Clone() const override { return new CSprRes(); }
  bool Load(const char* path) override { return path && CFile::IsExist(path); }
};
