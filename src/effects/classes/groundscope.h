#pragma once
// The turning target circle laid on the ground cells a player casts a ground skill on, for the cast
// time. Message 22 names the caster, 14 the cell, 115 the end time (ms) and 117 the skill, which
// sizes the square; it turns one step in each frame with a due logic tick.
#include <cstdint>

#include "actors/abletomakeeffect.h"  // it carries scripted effects

class CTexture;

class CGroundScope : public CAbleToMakeEffect {
 public:
  static constexpr int32_t kSkillCometRune = 2213;

  // The cells a side of the circle covers for the skill, before the two cells of margin; -2 draws
  // nothing.
  static int32_t SizeForSkill(int32_t skillId);

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void Render(const CMatrix& view) override;

  int32_t m_casterId = 0;
  int32_t m_cellX = 0;
  int32_t m_cellY = 0;
  uint32_t m_endTime = 0;
  int32_t m_side = 1;
  float m_angle = 0;
  float m_angleStep = 0;
  int32_t m_skillId = -1;

 protected:
  // One cell of the square laid on the world's ground.
  virtual void DrawCell(const CMatrix& view, int32_t x, int32_t y, uint32_t colour, CTexture* texture,
                        const float uv[4][2]);
};
