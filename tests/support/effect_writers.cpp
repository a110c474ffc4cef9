#include "support/effect_writers.h"

#include <cstring>

#include "core/lebytes.h"
#include "support/map_writers.h"

namespace kestest {

Bytes MakeStr(const StrFile& file) {
  Bytes out{'S', 'T', 'R', 'M'};
  LEWriter w(out);
  w.I32(file.version);
  w.I32(file.headerA);
  w.I32(file.frameCount);
  w.I32(static_cast<int32_t>(file.layers.size()));
  w.Zeros(16);
  for (const StrLayer& layer : file.layers) {
    w.I32(static_cast<int32_t>(layer.textures.size()));
    for (const std::string& name : layer.textures) PutName(out, name, CEZeffectRes::kTextureNameSize);
    w.I32(static_cast<int32_t>(layer.keyFrames.size()));
    for (const CEZKeyFrame& key : layer.keyFrames) {
      uint32_t words[CEZeffectRes::kKeyFrameSize / 4];
      std::memcpy(words, &key, sizeof(words));
      for (uint32_t v : words) w.U32(v);
    }
  }
  return out;
}

CEZKeyFrame StrKey(int32_t frame, int32_t kind) {
  CEZKeyFrame key{};
  key.frame = frame;
  key.kind = kind;
  return key;
}

ParsedStr::ParsedStr(const StrFile& file) : bytes(MakeStr(file)) { parsed = res.Parse(bytes.data(), bytes.size()); }

}  // namespace kestest
