#pragma once
// The body a 3D model actor leaves: a new instance of the actor's model playing its
// death animation once where the actor fell, fading out over its last 245 updates; the world
// deletes it on its 602nd update (about 9.6 s of 16 ms ticks). It takes no messages and no part
// in picking. The game mode makes it (CGameMode::CreateGrannyCorpse).
//
// A model that cannot load leaves a corpse that ends on its first update.
#include <cstdint>
#include <string>

#include "actors/gameobject.h"
#include "actors/grannymodeldraw.h"

class CGrannyCorpse3d : public CGameObject {
 public:
  static constexpr int32_t kFadeStart = 355;  // counts above it fade
  static constexpr int32_t kLastCount = 600;  // the last count that stays
  static constexpr int kDeathAnimation = 3;

  explicit CGrannyCorpse3d(std::string modelName);
  ~CGrannyCorpse3d() override;

  bool Update() override;
  void Render(const CMatrix& view) override;

  const CGrannyModelHolder& Model() const { return m_model; }

  CVec3 m_pos;
  float m_modelAngle = 0;
  uint8_t m_alpha = 255;
  int32_t m_updateCount = 0;
  std::string m_modelName;
  granny::Control* m_control = nullptr;

 private:
  CGrannyModelHolder m_model;
};
