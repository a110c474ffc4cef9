#pragma once
// Player characters drawn from what a fuzz target read: every layer of one character shows the
// given sprite and action pair, in a few facings, weapon rows and late rows, with and without a
// layer-order file, on the fuzz targets' recording renderer.
#include <cstdint>
#include <vector>

#include "actors/funcrenderbodylayer.h"
#include "actors/pc.h"
#include "fuzz/fuzz_frame.h"
#include "resources/actres.h"
#include "resources/imfres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"

// A sprite of one 4 x 4 palette image.
inline CSprRes& FuzzPcSprite() {
  static CSprRes spr;
  if (spr.m_sprites[kSprPalette].empty()) {
    std::vector<uint8_t> pixels(16, 1);
    SprImg img;
    img.width = img.height = 4;
    img.data = EncodeSpriteRle(pixels.data(), pixels.size());
    spr.m_sprites[kSprPalette].push_back(std::move(img));
  }
  return spr;
}

// Actions 0..103 of one frame each: clips naming images 0 to 2 of both kinds, with an attach point.
inline CActRes& FuzzPcAction() {
  static CActRes act;
  if (act.GetActionCount() == 0) {
    CActFrame frame;
    for (int i = 0; i < 3; ++i) {
      CSpriteLayer clip;
      clip.m_sprIndex = i;
      clip.m_sprType = i % 2;
      clip.m_xScale = static_cast<float>(i);
      frame.m_layers.push_back(clip);
    }
    frame.m_attachPoints.push_back({1, -2, 0});
    act.SetActions(std::vector<std::vector<CActFrame>>(104, std::vector<CActFrame>{frame}));
  }
  return act;
}

inline void FuzzDrawPc(CPc& pc, const CImfRes* imf) {
  CFrameRenderer* renderer = FuzzFrameRenderer();
  pc.m_pos = {0, 0, 100};
  static const int kRows[] = {0, 5, 32, 80, 83, 88, 95, 100};
  for (int row : kRows) {
    pc.m_baseAction = row & ~7;
    pc.m_curAction = row;
    for (int motion : {0, 1, 4}) {
      pc.m_curMotion = motion;
      pc.RenderLayered(CMatrix(), motion % 2, motion % 3);
      for (int slot = -1; slot <= 9; ++slot) {
        const int id = FuncRenderBodyLayer::GetLayerIndexByDirection(imf, slot, pc.m_baseAction, row, motion);
        // An .imf may list more layers than a character has: the drawer skips those, but an id
        // below "none" (-1) never comes out.
        if (id < -1 || (!imf && id > kPcLayerNone)) __builtin_trap();
      }
    }
  }
  renderer->ResetLists();
}

inline void FuzzDrawPcLayers(CSprRes* spr, CActRes* act, const CImfRes* imf) {
  CPc pc;
  for (int layer = 0; layer < kPcLayerCount; ++layer) pc.UseLayer(layer, spr, act);
  pc.m_accessoryBottom = 1;
  pc.m_accessoryTop = 2;
  pc.m_accessoryMid = 185;
  pc.m_isHelmRobe = 1;
  FuzzDrawPc(pc, imf);
}
