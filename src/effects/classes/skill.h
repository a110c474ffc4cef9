#pragma once
// A ground skill unit: one cell of a skill the server placed on the map (a trap, a fire wall, a
// song area). An actor of the world's object and skill lists that draws no sprite: its kind (the
// job) chooses the scripted effects it launches on itself, the class effects it asks for, its trap
// model in the world's model tree, its sounds and whether it can be clicked (groundunits.tsv).
// Message 45 places it; 47 changes its kind, 119 reveals it, 7 shows a text over it and 37 tells
// it that it hit something. Its step never ends it: the world removes it when the server says so,
// and while its hold count is above 0 the removal waits.
//
// skill.cpp: life and messages; skill_update.cpp: the steps by kind and the ground spread;
// skill_render.cpp: the screen place, the pick entry and the trap model.
#include <cstdint>
#include <memory>

#include "actors/effectsceneview.h"
#include "actors/gameactor.h"  // a ground skill is an actor of the world
#include "world/scenemessages.h"

class C3dModelInstance;
class CKesEffect;
class CWorld;

class CSkill : public CGameActor {
 public:
  static constexpr int32_t kFirstKind = 126;
  static constexpr uint32_t kTickCounterStart = 36000;
  // The ground spread's radius is a server value that squares into launchers: at most this.
  static constexpr int32_t kMaxSpreadRange = 30;
  // A hit count of message 37 is a server value that multiplies messages: 1 to this.
  static constexpr int32_t kMaxHitCount = 100;
  static constexpr uint32_t kHitIntervalMs = 200;
  static constexpr int32_t kBalloonLineBytes = 35;
  static constexpr uint32_t kBalloonTextColor = 0x8080FF;  // 0x00BBGGRR of RGB FF8080
  static constexpr int32_t kShownImageAlpha = 180;

  explicit CSkill(uint32_t unitId = 0);
  ~CSkill() override;

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void Render(const CMatrix& view) override;
  void AddToPickTree(const ObjectBounds& bounds, float screenX, float screenY) override;

  // The trap model of the unit's kind, or null.
  const char* GetTrapModelName() const;
  // Builds the model (a revealed unit with a name only) in place of the one it has.
  void CreateTrapModel(const char* name);
  // Takes the model out of the world's tree and frees it, and ends the held and class effects.
  void ReleaseVisuals();
  // The effect over the unit's range: a class effect at once, launchers every period.
  void SpawnGroundEffects(int32_t effectId, int32_t period);
  // A copy of the owner's look standing on the unit.
  void SpawnOwnerImage(EffectActor owner);

  uint32_t m_key = 0;        // the unit id, the key of CWorld::FindSkill
  uint32_t m_creatorId = 0;  // the owner: the actor that placed the unit
  uint32_t m_holdCount = 0;  // while above 0 the world's removal waits
  uint32_t m_tickCounter = kTickCounterStart;
  int32_t m_effectId = -1;  // the trigger effect, or the class effect of a one-time kind
  int32_t m_range = 0;
  uint8_t m_isRevealed = 0;
  bool m_classEffectMade = false;
  CKesEffect* m_heldEffect = nullptr;  // attached, not owned
  std::unique_ptr<C3dModelInstance> m_trapModel;

 private:
  CWorld* m_modelWorld = nullptr;  // whose model tree holds the trap model

 protected:
  void Place(const GroundUnitRecord& record);
  void ChangeKind(int32_t kind);
  void Reveal();
  void ShowText(const char* text);
  void TellHits(const SkillRecord& record);
  // The steps of the kind's pattern (skill_update.cpp).
  void StepHeld(int32_t effectId);
  void Renew(int32_t effectId, int32_t classKind);
  // The class effect of a kind, with the unit as master unless told; one per unit and kind.
  void MakeClassEffect(int32_t kind, int32_t masterId, const CVec3& at, int32_t param) const;
  void PlayAtListener(const char* wave) const;
  // Whether the owner is the local player or one of the party.
  bool IsOwnedByUs() const;
};
