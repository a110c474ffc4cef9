#pragma once
// The .str animation the effect benchmarks play: an empty layer 0 and layers that drift, turn and
// fade for far longer than a run, each of two textures.
#include "support/effect_writers.h"

inline kestest::StrFile DriftingStr(int shownLayers) {
  kestest::StrFile f;
  f.frameCount = 100000;
  f.layers.push_back({});
  for (int i = 0; i < shownLayers; ++i) {
    CEZKeyFrame start = kestest::StrKey(0);
    start.pos[0] = 300.0f + static_cast<float>(i) * 4;
    start.pos[1] = 240.0f;
    const float xs[4] = {-8, 8, -8, 8}, ys[4] = {-8, -8, 8, 8};
    for (int c = 0; c < 4; ++c) {
      start.cornerX[c] = xs[c];
      start.cornerY[c] = ys[c];
    }
    start.uv[2] = start.uv[3] = 1;
    start.color[0] = start.color[3] = 255;
    CEZKeyFrame drift = kestest::StrKey(0, 1);
    drift.pos[1] = -0.01f;
    drift.angle = 0.5f;
    drift.color[3] = -0.001f;
    drift.texAnimKind = 3;
    drift.texAnimStep = 0.25f;
    CEZKeyFrame end = start;
    end.frame = f.frameCount - 1;
    f.layers.push_back({{"a", "b"}, {start, drift, end}});
  }
  return f;
}
