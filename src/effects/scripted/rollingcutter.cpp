#include "effects/scripted/rollingcutter.h"

#include "actors/actoreffectview.h"
#include "actors/effectsceneview.h"
#include "context/interfacestate.h"
#include "core/sound/soundmgr.h"
#include "effects/manager/effectmgr.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr const char* kRollingCutterSound = "effect\\EF_BeginSpell.wav";
constexpr float kRollingCutterSoundHeight = -100.0f;
constexpr float kRollingCutterSoundFar = 250.0f;
constexpr float kRollingCutterSoundNear = 40.0f;
constexpr int32_t kRollingCutterLight = 1299;
constexpr int32_t kRollingCutterLightMinimal = 1466;

void PlayRollingCutterSound(const CVec3& at) {
  CSoundMgr* sound = InstanceCSoundMgr();
  if (!sound) return;
  CVec3 player;
  LocalPlayerPos(player);
  sound->PlaySound(kRollingCutterSound, at.x - player.x, kRollingCutterSoundHeight, at.z - player.z,
                   kRollingCutterSoundFar, kRollingCutterSoundNear, 1.0f);
}

}  // namespace

bool CRollingCutterKesEffect::Update() {
  auto* master = dynamic_cast<CRenderObject*>(GetMaster());
  if (!master) return false;
  // The reset a game actor does at the start of its own tick: only a frame with a due tick may
  // clear what the effects drew on the master.
  if (WorldState.g_logicTickCount > 0 && master->m_wasRendered == 1) {
    master->m_renderFlags = 0;
    master->m_wasRendered = 0;
  }
  m_position = master->m_pos;
  if (m_spinCounter == 0) PlayRollingCutterSound(m_position);
  master->m_direction += kTurnPerUpdate;
  if (master->m_direction >= 360.0f) master->m_direction -= 360.0f;
  if (++m_spinCounter < m_spinDuration) return true;
  // A plain render object spins but is never turned back.
  if (!EffectActor::Of(master)) return false;
  CInstantVar& keys = master->m_instantVar;
  keys.SetValue(kKeyRunningSpins, keys.GetValue(kKeyRunningSpins) - 1);
  if (keys.Get(kKeyRunningSpins) < 1) {
    master->m_direction = static_cast<float>(static_cast<double>(keys.GetValue(kKeyFacing)) / kFacingScale);
  }
  return false;
}

void StartRollingCutterSpin(ActorEffectView& carrier) {
  const InterfaceState* options = ContextInterface();
  const bool minimal = options && options->m_isMinEffect == 1;
  if (CEffectMgr* effects = InstanceCEffectMgr()) {
    effects->CreateEffect(carrier.ObjectId(), minimal ? kRollingCutterLightMinimal : kRollingCutterLight, CVec3(), 0,
                          -1, false);
  }
  if (!carrier.Launch(CAbleToMakeEffect::kEffectRollingCutter)) return;
  CInstantVar& keys = carrier.Keys();
  using Spin = CRollingCutterKesEffect;
  if (keys.Get(Spin::kKeyRunningSpins) < 1) {
    keys.SetValue(Spin::kKeyRunningSpins, 0);
    keys.SetValue(Spin::kKeyFacing, static_cast<int64_t>(static_cast<double>(carrier.Facing()) * Spin::kFacingScale));
  }
  keys.SetValue(Spin::kKeyRunningSpins, keys.GetValue(Spin::kKeyRunningSpins) + 1);
}
