#pragma once
// The missile of a ranged attack: it flies from the attacker toward its target and disappears on
// arrival. The game mode makes it (CGameMode::CreateArrowEffect) and hands it its start: message 14
// (a1 start position, a2 target id, a3 address of the delay in frames or 0, a4 kind) or message 64
// (a1 start position, a2 target position, a3 address of the delay or 0). Its sprites by kind and its
// flight come with the effect classes; until then it keeps its start and ends after its delay.
#include <cstdint>

#include "actors/renderobject.h"

class CArrowEffect : public CRenderObject {
 public:
  static constexpr int kMsgStartAtActor = 14;
  static constexpr int kMsgStartAtPoint = 64;

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  CVec3 m_startPos;
  CVec3 m_targetPos;
  float m_delay = 0;
  int32_t m_targetGid = 0;
  int32_t m_kind = 0;
  int32_t m_frameCounter = 0;
  int32_t m_startMessage = 0;  // 14 or 64 once started
};
