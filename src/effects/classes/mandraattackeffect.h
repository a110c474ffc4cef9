#pragma once
// The attack some monsters show at their target instead of a missile (roots, bursts): a sprite at
// the target that plays its action once after its delay and is gone. The game mode makes it
// (CGameMode::CreateMandraAttackEffect) and starts it with message 14 (a1 target id, a2 address of the
// delay in frames of 24 ms or 0, a3 kind: the attacker's job, which picks the look).
#include <cstdint>
#include <span>

#include "actors/renderobject.h"  // the attack is a drawn scene object
#include "world/scenemessages.h"

// A look by the attacker's job (mandraattacklooks.tsv, generated into mandraattacklookdata.cpp).
struct MandraAttackLook {
  int32_t firstJob;
  int32_t lastJob;
  const char* stem;  // CP949, without ".spr" or ".act"
};
extern const std::span<const MandraAttackLook> kMandraAttackLooks;
extern const char* const kMandraAttackDefaultLook;

class CMandraAttackEffect : public CRenderObject {
 public:
  static constexpr float kFrameMs = 24.0f;
  // The hydra's attack plays at its own pace.
  static constexpr int32_t kHydraJob = 1068;
  static constexpr float kHydraMotionSpeed = 2.0f;

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The file stem of a kind's sprite and action.
  static const char* LookOf(int32_t kind);
  // The jobs whose attack shows at the target.
  static bool IsAttackJob(int32_t job);

  float m_delay = 0;
  bool m_started = false;
};
