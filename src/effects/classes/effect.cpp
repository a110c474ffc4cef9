#include "effects/classes/effect.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "actors/effectsceneview.h"
#include "context/interfacestate.h"
#include "context/loginvalues.h"
#include "context/optionbits.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "core/syslib/random.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/particles/particleview.h"
#include "world/world.h"

namespace {

constexpr int kSoundFar = 250;
constexpr int kSoundNear = 40;

bool IsOwnId(int32_t id) {
  const PlayerState* player = ContextPlayer();
  return player && id != 0 && static_cast<uint32_t>(id) == player->m_accountId;
}

bool EffectsShown() {
  const InterfaceState* state = ContextInterface();
  return state && state->m_isEffectOn != 0;
}

}  // namespace

CEffect::CEffect(int32_t kind) : m_kind(kind) {}

void CEffect::SetSource(int32_t id) {
  CGameObject* source = FindMasterActor(id);
  CVec3 at;
  if (!source || !ObjectPosition(source, at)) return;
  m_sourceId = id;
  m_sourcePosition = at;
}

void CEffect::AddCue(int32_t cueKind, const char* waveName, int32_t frame, float value) {
  m_cues.push_back(EffectCue{cueKind, frame, value, waveName ? waveName : ""});
}

CGameObject* CEffect::FindMasterActor(int32_t id) {
  CWorld* world = SceneWorld();
  if (IsOwnId(id)) return EffectActor::LocalPlayer().SceneObject();
  if (!world || id == 0) return nullptr;
  if (const EffectActor actor = EffectActor::Listed(id)) return actor.SceneObject();
  if (CSkill* skill = world->FindSkill(static_cast<uint32_t>(id))) return skill;
  // A dropped item is the master of its own effects too: they follow it and end when it is gone.
  return SceneItem(id);
}

bool CEffect::ObjectPosition(const CGameObject* object, CVec3& out) {
  if (const auto* render = dynamic_cast<const CRenderObject*>(object)) {
    out = render->m_pos;
    return true;
  }
  return false;
}

CVec3 CEffect::GetPlayerPosition() {
  CVec3 at;
  if (LocalPlayerPos(at)) return at;
  // No player object yet: the cell the map server placed the player on, on the ground.
  const LoginContextValues* login = ContextLogin();
  if (!login || !SceneCellToWorld(static_cast<float>(login->playerX), static_cast<float>(login->playerY), at.x, at.z)) {
    return CVec3{};
  }
  if (const CWorld* world = SceneWorld()) world->GetGroundHeight(at.x, at.z, at.y);
  return at;
}

bool CEffect::IsMasterAlive() const { return m_masterId == 0 || FindMasterActor(m_masterId) != nullptr; }

void CEffect::UpdateCulling() {
  const CVec3 d = m_position - GetPlayerPosition();
  m_culled = std::sqrt(Dot(d, d)) >= kCullDistance;
}

void CEffect::Step(int32_t masterId) {
  CVec3 at;
  if (CGameObject* master = FindMasterActor(masterId); master && ObjectPosition(master, at)) m_position = at;
  UpdateCulling();
  if (m_culled) return;
  const CVec3 player = GetPlayerPosition();
  for (const EffectCue& cue : m_cues) {
    if (cue.frame != m_frameCounter) continue;
    if (cue.kind == kCueWave && !cue.wave.empty()) {
      if (CSoundMgr* sound = InstanceCSoundMgr()) {
        sound->PlaySound(cue.wave.c_str(), m_position.x - player.x, cue.value, m_position.z - player.z, kSoundFar,
                         kSoundNear, 1.0f);
      }
    } else if (cue.kind == kCueShake) {
      AskGameMode(kReqCameraShake);
    }
  }
  Update();
  ++m_frameCounter;
}

bool CEffect::CheckAlive() {
  if (IsAlive()) return false;
  // Inside the tick the manager takes the effect off its list itself; anywhere else the effect
  // must leave the list now, or it would be stepped after its deletion.
  if (CEffectMgr* manager = InstanceCEffectMgr()) manager->RequestDelete(this, !manager->IsProcessing());
  return true;
}

void CEffect::RenderIfVisible() {
  if (!EffectsShown() && !m_forceRender) return;
  // A hidden model actor's effects are not drawn; the player's own are.
  if (const EffectActor master = EffectActor::Of(FindMasterActor(m_masterId));
      master && master.DrawnAsModel() && !IsOwnId(m_masterId) && !master.Shown()) {
    return;
  }
  if (m_culled) return;
  Render();
}

int CEffect::ToolSlotForId(int32_t id) {
  constexpr int32_t kFirst = 16, kLast = 42, kSecond = 17;
  if (id == kFirst) return 0;
  if (id == kLast) return 1;
  if (id >= kSecond && id < kLast) return id - kSecond + 2;
  return -1;
}

void CEffect::SetToolFloat(int32_t id, float value) {
  if (const int slot = ToolSlotForId(id); slot >= 0) m_toolValues[slot].f = value;
}

void CEffect::SetToolInt(int32_t id, int32_t value) {
  if (const int slot = ToolSlotForId(id); slot >= 0) m_toolValues[slot].i = value;
}

float CEffect::GetToolFloat(int32_t id) const {
  const int slot = ToolSlotForId(id);
  return slot >= 0 ? m_toolValues[slot].f : 0.0f;
}

int32_t CEffect::GetToolInt(int32_t id) const {
  const int slot = ToolSlotForId(id);
  return slot >= 0 ? m_toolValues[slot].i : 0;
}

int32_t TruncToInt32(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 as a float: every float below it and at or above its negative converts exactly.
  constexpr float kLimit = 2147483648.0f;
  if (value >= kLimit) return std::numeric_limits<int32_t>::max();
  if (value < -kLimit) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

float RandomRange(float a, float b) {
  if (a == b) return a;
  const int64_t lo = TruncToInt32(a * 10.0f);
  const int64_t hi = TruncToInt32(b * 10.0f);
  const int64_t span = std::llabs(hi - lo) + 1;
  return static_cast<float>(lo + static_cast<int64_t>(Rand()) % span) * 0.1f;
}

float VectorAngleDegrees(float x, float y) {
  const float angle = RadiansToDegrees(std::acos(x / std::sqrt(x * x + y * y)));
  return y >= 0.0f ? angle : 360.0f - angle;
}
