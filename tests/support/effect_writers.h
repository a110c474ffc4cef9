#pragma once
// Effect animation files (".str") written field by field.
#include <cstdint>
#include <string>
#include <vector>

#include "resources/ezeffectres.h"
#include "support/image_writers.h"

namespace kestest {

struct StrLayer {
  std::vector<std::string> textures;
  std::vector<CEZKeyFrame> keyFrames;
};

struct StrFile {
  int32_t version = CEZeffectRes::kVersion;
  int32_t headerA = 0;
  int32_t frameCount = 0;
  std::vector<StrLayer> layers;
};
Bytes MakeStr(const StrFile& file);

// A key frame at `frame` of that kind (0 sets the look, others add to it), every other value 0.
CEZKeyFrame StrKey(int32_t frame, int32_t kind = 0);

// A parsed animation over its own bytes.
struct ParsedStr {
  explicit ParsedStr(const StrFile& file);
  Bytes bytes;
  CEZeffectRes res;
  bool parsed = false;
};

}  // namespace kestest
