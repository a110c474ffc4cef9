// Vertex-animated models: per-frame vertex and texture-vertex tables and face indices must fit.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_quiet.h"
#include "resources/animmodelres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  C3dAnimModelRes model;
  if (!model.Parse(data, size)) return 0;
  volatile float sum = 0;
  const int frames = model.GetFrameCount();
  for (const auto& node : model.GetNodes()) {
    for (int f : {0, frames - 1}) {
      const CVec3* v = node->GetFrameVertices(f);
      const CTexVertex* t = node->GetFrameTexVertices(f);
      for (const CModelFace& face : node->faces) {
        for (int c = 0; c < 3; ++c) {
          if (v) sum = sum + v[face.vertex[c]].y;
          if (t) sum = sum + t[face.texVertex[c]].u;
        }
      }
    }
  }
  return 0;
}
