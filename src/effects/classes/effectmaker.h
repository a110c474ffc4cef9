#pragma once
// A map effect point whose effect id is a scripted effect (the world makes one per such point at
// map load and gives it the point's record with message 14): while the player is near it starts
// the effect again and again, at the rate the map gives (effect 45 with a random phase and a
// slightly random period), and hands each start the point's four parameters (message 46). It
// draws nothing and lives as long as the map.
#include <cstdint>

#include "actors/abletomakeeffect.h"  // it carries scripted effects
#include "resources/worldres.h"
#include "world/scenemessages.h"

class CEffectMaker : public CAbleToMakeEffect {
 public:
  static constexpr uint32_t kStartCount = 360;
  static constexpr float kNearDistance = 130.0f;
  static constexpr int32_t kRandomPhaseEffect = 45;

  CEffectMaker() { m_drawsNothing = true; }
  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void Render(const CMatrix&) final {}

  uint32_t m_counter = kStartCount;
  uint32_t m_period = kStartCount;
  int32_t m_effectId = -1;
  uint32_t m_params[4] = {};
  RswEffect m_source;

 private:
  void Start(const RswEffect& source);
};
