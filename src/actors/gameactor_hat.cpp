// Hat effects: the effect a headgear carries, found by the scripts from the item's effect number,
// started and stopped on the actor through the effect manager where it serves the id, else as a
// scripted effect of the actor's own.
#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "core/lua/luabridge.h"
#include "effects/manager/effectmgr.h"
#include "world/world.h"

namespace {

// The hat effect the scripts let a player hide with the headgear it belongs to.
constexpr int32_t kHideableHatEffect = 254;
// The scripts number hat effects from 0; the server's ids start above this.
constexpr int32_t kHatEffectBase = 1600;

}  // namespace

bool CGameActor::UpdateHatHiding(bool on) { return on; }

void CGameActor::StartHatEffect(int32_t effectId) {
  CEffectMgr* manager = InstanceCEffectMgr();
  if (manager && manager->CreateEffect(m_gid, effectId, m_pos, 0, CEffect::kNoParam, false)) return;
  LaunchEffect(effectId, {}, 0);
}

void CGameActor::SetHatEffect(int32_t effectId, bool on) {
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  int32_t r = 0;
  if (!context || !CallLuaFunction(luaBridge, "GetHatEffectID", "d>d", effectId - kHatEffectBase, &r)) {
    r = 0;
  }
  CEffectMgr* manager = InstanceCEffectMgr();
  if (r == -1) {
    // The manager's own hat effect, known by the server's id.
    if (!manager) return;
    if (on) {
      manager->CreateEffect(m_gid, effectId, m_pos, 0, CEffect::kNoParam, false);
    } else {
      manager->DeleteEffect(m_gid, effectId);
    }
    return;
  }
  // No answer (0) names no effect: starting effect 0 for every headgear the scripts do not know
  // would put one effect on all of them.
  if (r <= 0) return;
  if (manager && manager->HasEffect(m_gid, r)) {
    manager->DeleteEffect(m_gid, r);
  } else if (HasEffect(r)) {
    StopEffect(r, false);
  }
  const bool start = r == kHideableHatEffect && (IsPlayer() || IsPlayerJob(GetSpriteJob())) ? UpdateHatHiding(on) : on;
  if (start) StartHatEffect(r);
}

void CGameActor::ApplyHatEffect(int32_t gid, int32_t effectId, bool on) {
  CGameActor* actor = this;
  if (gid != m_gid) {
    CWorld* world = ActorHooks.world();
    actor = world ? world->FindActorOrPlayer(gid) : nullptr;
  }
  if (actor) actor->SetHatEffect(effectId, on);
}
