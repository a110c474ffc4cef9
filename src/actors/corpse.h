#pragma once
// The body a dead actor leaves: the last frame of its action, facing as it fell, fading out over
// 255 ticks of 24 ms (6,120 ms), then gone. The game mode makes it (CGameMode::CreateCorpse).
#include "actors/renderobject.h"

class CCorpse : public CRenderObject {
 public:
  CCorpse();
  bool Update() override;
};
