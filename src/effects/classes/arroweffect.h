#pragma once
// The missile of a ranged attack: it flies in a straight line from the attacker toward its target
// in eight frames of 24 ms (nearer targets sooner, at five units a frame) and disappears on
// arrival. The game mode makes it (CGameMode::CreateArrowEffect) and hands it its start: message 14
// (a1 start position, a2 target id, a3 address of the delay in frames or 0, a4 kind: the attacker's
// job, which picks the sprite) or message 64 (a1 start position, a2 target position, a3 address of
// the delay or 0).
#include <cstdint>

#include "actors/renderobject.h"  // the arrow is a drawn scene object
#include "world/scenemessages.h"

class CArrowEffect : public CRenderObject {
 public:
  static constexpr float kFlightFrames = 8.0f;
  static constexpr float kFrameMs = 24.0f;

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The sprite's file name without its extension for a kind ("몬스터\..."): the bullets of the
  // listed monsters, the skeleton archer's arrow for every other.
  static const char* MissileName(int32_t kind);

  CVec3 m_startPos;
  CVec3 m_velocity;   // per frame, set when the flight begins
  CVec3 m_targetPos;  // where it flies when the target id finds nobody
  float m_speedFactor = 1.0f;
  float m_delay = 0;
  int32_t m_targetGid = 0;
  int32_t m_kind = 0;
  int32_t m_frameCounter = 0;
  int32_t m_startMessage = 0;  // 14 or 64 once started

 private:
  void TakeLook(int32_t kind);
  // Aims at the target (or the fallback point) when the delay is over.
  void BeginFlight();
};
