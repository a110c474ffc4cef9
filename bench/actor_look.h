#pragma once
// A body, a head and a weapon layer in every frame of all sixteen actions: the look the actor
// benchmarks give their actors, so that each layer is decoded, placed and filed as a real one is.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"

// One solid w x h image of palette index `index`, and a palette of opaque colours: the benchmarks'
// sprites, decoded and filed like real ones.
inline void AddSolidImage(CSprRes& spr, int w, int h, uint8_t index) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), index);
  SprImg img;
  img.width = static_cast<int16_t>(w);
  img.height = static_cast<int16_t>(h);
  img.data = EncodeSpriteRle(pixels.data(), pixels.size());
  spr.m_sprites[kSprPalette].push_back(std::move(img));
}

inline void FillBenchPalette(CSprRes& spr) {
  for (int i = 1; i < 256; ++i) spr.m_pal[i] = 0x8000u | static_cast<uint32_t>(i * 97 % 0x7FFF);
}

struct ActorLook {
  static constexpr int kLayers = 3;
  static constexpr int kFramesPerAction = 8;
  CSprRes spr;
  CActRes act;
  explicit ActorLook(int actionCount = 16, int framesPerAction = kFramesPerAction) {
    for (int i = 0; i < kLayers; ++i) AddSolidImage(spr, 24 + 8 * i, 40 - 8 * i, static_cast<uint8_t>(1 + i));
    FillBenchPalette(spr);
    std::vector<std::vector<CActFrame>> actions(static_cast<size_t>(actionCount));
    for (auto& action : actions) {
      action.resize(static_cast<size_t>(framesPerAction));
      for (CActFrame& frame : action) {
        for (int i = 0; i < kLayers; ++i) {
          CSpriteLayer layer;
          layer.m_sprIndex = i;
          layer.m_x = -12 - 4 * i;
          layer.m_y = -40 + 10 * i;
          frame.m_layers.push_back(layer);
        }
      }
    }
    act.SetActions(actions);
  }
};
