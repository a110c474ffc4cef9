#include "world/weathermgr.h"

#include <algorithm>

#include "3dlib/mathtables.h"
#include "3dlib/renderoptions.h"
#include "actors/abletomakeeffect.h"
#include "actors/player.h"
#include "effects/scripted/keseffect.h"
#include "world/world.h"

namespace {

struct FogKindRow {
  uint8_t kind;
  int32_t effectId;
};
// Kinds missing here start nothing.
constexpr FogKindRow kFogKinds[] = {{0, 229}, {1, 230}, {2, 233}, {3, 515},   {4, 516},   {5, 592},
                                    {7, 697}, {8, 698}, {9, 945}, {10, 1045}, {11, 1115}, {15, 1145}};
constexpr float kLightDirectionDegrees = 90;
constexpr float kLightDirectionLength = 1000.0f;

}  // namespace

void CWeatherMgr::SetWorld(CWorld* world) {
  m_world = world;
  ForgetWeatherEffect();
}

void CWeatherMgr::SetMapLight(const float ambient[3], const float diffuse[3]) {
  for (int i = 0; i < 3; ++i) {
    m_mapAmbient[i] = ambient[i];
    m_lightFactor[i] = m_lightTarget[i] = diffuse[i];
  }
}

void CWeatherMgr::ApplyMapWeatherList(const std::string& mapName, bool effectsOn, const MapWeatherList& entries) {
  if (!effectsOn) return;
  for (const auto& [map, effect] : entries) {
    if (map != mapName) continue;
    if (effect == "snow") GuardedStart(kEffectSnow);
    if (effect == "sakura") GuardedStart(kEffectSakura);
    if (effect == "pokjuk") StartFireworks();
  }
}

int32_t CWeatherMgr::FogEffectOfKind(uint8_t kind) {
  for (const FogKindRow& row : kFogKinds) {
    if (row.kind == kind) return row.effectId;
  }
  return 0;
}

void CWeatherMgr::SetWeather(uint8_t kind) { GuardedStart(FogEffectOfKind(kind)); }

void CWeatherMgr::StartSnow() { GuardedStart(kEffectSnow); }

void CWeatherMgr::StartFireworks() {
  CAbleToMakeEffect* owner = TakeOwner();
  if (!owner) return;
  owner->LaunchEffect(kEffectFireworksStart, CVec3{}, 0);
  for (int32_t i = 0; i < kFireworkCount; ++i) owner->LaunchEffect(kEffectFirework, CVec3{}, 0);
}

void CWeatherMgr::EndWeatherEffect() {
  if (CKesEffect* effect = LiveWeatherEffect()) effect->SetDuration(effect->m_frame + kEndingFrames);
}

void CWeatherMgr::ForgetWeatherEffect() {
  m_weatherEffect = nullptr;
  // The owner goes with the world that held it; the next launch takes the new player.
  m_effectOwnerId = 0;
}

void CWeatherMgr::Update() {
  if (m_isDarkening) {
    for (int i = 0; i < 2; ++i) {
      if (m_lightFactor[i] > kDarkFloor) m_lightFactor[i] -= kLightStep;
    }
  } else {
    for (int i = 0; i < 3; ++i) {
      if (m_lightFactor[i] < 1.0f && m_lightFactor[i] < m_lightTarget[i]) m_lightFactor[i] += kLightStep;
    }
  }
  if (m_weatherEffect && !LiveWeatherEffect()) m_weatherEffect = nullptr;
  for (int i = 0; i < 3; ++i) m_combinedLight[i] = 1.0f - (1.0f - m_mapAmbient[i]) * (1.0f - m_lightFactor[i]);
  // The ground and the models are drawn in this light: the renderer's scene tint follows it.
  std::copy(m_combinedLight, m_combinedLight + 3, RenderOptions.SceneTint);
}

CVec3 CWeatherMgr::GetLightDirection() {
  const int degrees = static_cast<int>(kLightDirectionDegrees);
  return {kLightDirectionLength * GetCosByDegree(degrees), -kLightDirectionLength * GetSinByDegree(degrees), 0.0f};
}

CAbleToMakeEffect* CWeatherMgr::TakeOwner() {
  CPlayer* player = m_world ? m_world->m_player : nullptr;
  m_effectOwnerId = player ? player->GetObjectId() : 0;
  return player;
}

CAbleToMakeEffect* CWeatherMgr::EffectOwner() const {
  CPlayer* player = m_world ? m_world->m_player : nullptr;
  return player && m_effectOwnerId != 0 && player->GetObjectId() == m_effectOwnerId ? player : nullptr;
}

void CWeatherMgr::GuardedStart(int32_t effectId) {
  if (const CKesEffect* current = LiveWeatherEffect();
      current && current->GetDuration() - current->m_frame <= kEndingFrames) {
    return;
  }
  CAbleToMakeEffect* owner = TakeOwner();
  if (!effectId) return;
  // A weather still far from its end plays on unreferenced; the new one becomes the current.
  m_weatherEffect = owner ? owner->LaunchEffect(effectId, CVec3{}, 0) : nullptr;
}

CKesEffect* CWeatherMgr::LiveWeatherEffect() const {
  CAbleToMakeEffect* owner = EffectOwner();
  if (!m_weatherEffect || !owner || !owner->IsEffectAttached(m_weatherEffect)) return nullptr;
  return m_weatherEffect;
}
