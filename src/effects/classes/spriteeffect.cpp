#include "effects/classes/spriteeffect.h"

#include <algorithm>
#include <string>

#include "actors/effectsceneview.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/spriteparticle.h"
#include "world/world.h"

REGISTER_EFFECT_CLASS(CSpriteEffect);

namespace {

constexpr float kSpriteCommonDelay = 2.0f;
constexpr int32_t kSpriteTicksPerLife = 60;

// The master's shadow scale and the height, when the master is an actor that is found.
bool ShadowLift(int32_t masterId, float lift, float& out) {
  const EffectActor actor = EffectActor::Of(CEffect::FindMasterActor(masterId));
  if (!actor) return false;
  out = static_cast<float>(TruncToInt32(static_cast<float>(actor.ShadowScale()) + lift));
  return true;
}

}  // namespace

const SpriteEffectRow* FindSpriteEffectRow(int32_t kind) {
  const auto row = std::find_if(kSpriteEffectRows.begin(), kSpriteEffectRows.end(),
                                [kind](const SpriteEffectRow& r) { return r.kind == kind; });
  return row == kSpriteEffectRows.end() ? nullptr : &*row;
}

CSpriteEffect::~CSpriteEffect() { Release(); }

void CSpriteEffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  auto* particle = pools ? static_cast<CSpriteParticle*>(pools->NewSpriteParticle(m_position, kRenderFlags)) : nullptr;
  if (!particle) return;
  particle->Tag(m_kind, 1);
  particle->m_flags |= CParticle::kFlagOwnLayerColour;
  particle->m_frameDelay = kSpriteCommonDelay;
  particle->m_alpha = 255;
  m_duration = kDuration;
  if (const SpriteEffectRow* row = FindSpriteEffectRow(m_kind)) {
    if (row->baseName) {
      const std::string base = row->baseName;
      particle->SetSprName((base + ".spr").c_str());
      particle->SetActName((base + ".act").c_str());
    }
    particle->m_frameDelay = row->frameDelay;
    particle->m_playMode = row->playMode;
    particle->m_depthBias = row->depthBias;
    particle->m_renderFlags = row->renderFlags;
    particle->m_actionIndex = row->actionIndex;
    particle->m_scale = row->scale;
  }
  m_particles.push_back(particle);
}

void CSpriteEffect::Update() {
  const SpriteEffectRow* row = FindSpriteEffectRow(m_kind);
  for (CSpriteParticle* particle : m_particles) {
    ++particle->m_age;
    if (row) Place(*particle, *row);
  }
}

void CSpriteEffect::Place(CSpriteParticle& particle, const SpriteEffectRow& row) const {
  CVec3 at = m_position;
  float lift = row.lift;
  switch (row.placement) {
    case SpritePlacement::kAtEffect: lift = 0.0f; break;
    case SpritePlacement::kLifted: break;
    case SpritePlacement::kOverShadow: ShadowLift(m_masterId, row.lift, lift); break;
    case SpritePlacement::kMasterShadow:
      if (!ShadowLift(m_masterId, row.lift, lift)) return;
      break;
  }
  at.y -= lift;
  particle.m_position = at;
}

void CSpriteEffect::Render() {
  for (CSpriteParticle* particle : m_particles) {
    if (particle->m_age > 0) particle->Render();
  }
}

bool CSpriteEffect::IsAlive() {
  const SpriteEffectRow* row = FindSpriteEffectRow(m_kind);
  switch (row ? row->end : SpriteEnd::kExpiry) {
    case SpriteEnd::kExpiry: return !IsExpired();
    case SpriteEnd::kMaster: return IsMasterAlive();
    case SpriteEnd::kItemGone: {
      const CWorld* world = SceneWorld();
      return m_masterId != 0 && world && world->FindItem(m_masterId) != nullptr;
    }
    case SpriteEnd::kOnePlay:
      return std::any_of(m_particles.begin(), m_particles.end(), [](const CSpriteParticle* p) {
        return p->m_life == 0.0f || p->m_life * static_cast<float>(kSpriteTicksPerLife) > static_cast<float>(p->m_age);
      });
  }
  return false;
}

void CSpriteEffect::Release() {
  for (CSpriteParticle* particle : m_particles) CEffectMemoryMgr::FreeParticle(particle);
  m_particles.clear();
}
