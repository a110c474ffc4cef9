#pragma once
// A scene object that carries scripted effects: it launches them by effect id as their master,
// keeps them in launch order (the world's lists own them), holds two of them that messages start
// and stop, and answers the attached-effect messages. Class effects of the effect manager are kept
// there under the owner's server id; the messages ask the manager for the ids it knows.
#include <cstdint>
#include <list>

#include "actors/actormessages.h"
#include "actors/renderobject.h"

class CKesEffect;

class CAbleToMakeEffect : public CRenderObject {
 public:
  static constexpr int32_t kMaxEffectId = 60000;
  static constexpr int32_t kEffectRollingCutter = 837;
  static constexpr int32_t kEffectCharacterOnly = 166;

  CAbleToMakeEffect() = default;
  ~CAbleToMakeEffect() override;

  // Launches the effect with this object as master, the offset turned in the ground plane by the
  // whole degrees of angle; null for an id outside 0..60000, effect 166 on a non-character, or when
  // there is no world to hold it.
  CKesEffect* LaunchEffect(int32_t effectId, const CVec3& offset, float angle);
  bool HasEffect(int32_t effectId) const;
  bool IsEffectAttached(const CKesEffect* effect) const;
  // Sends this object the effect query (message 120) for the id, through its own message handler:
  // true when the effect is attached.
  bool QueryOwnEffect(int32_t effectId);
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The effect query (message 120) as HandleMessage answers it: a1 is the address of the id, set
  // to -1 when the effect is attached. Handlers that take the query first (every drawn layer of a
  // character asks it) answer it here without the other messages' dispatch.
  void AnswerEffectQuery(CGameObject* sender, intptr_t a1);

  std::list<CKesEffect*> m_effectList;
  CKesEffect* m_primaryEffect = nullptr;
  CKesEffect* m_secondaryEffect = nullptr;

 private:
  void Forget(CKesEffect* effect);
  void StopHeld(CKesEffect*& held);
  void StopFirstWithId(CGameObject* sender, int32_t effectId);
  bool ListHasId(int32_t effectId);
};
