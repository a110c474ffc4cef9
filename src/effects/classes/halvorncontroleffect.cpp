#include "effects/classes/halvorncontroleffect.h"

#include <algorithm>

#include "actors/effectsceneview.h"
#include "core/sound/soundmgr.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"
#include "resources/attrres.h"
#include "world/world.h"

REGISTER_EFFECT_CLASS(CHalvornControlEffect);

namespace {

constexpr int32_t kHalvornRenderFlags = 5;
constexpr const char* kHalvornStr = "WL_TELEKINESIS_INTENSE.str";
constexpr const char* kHalvornSetDownWave = "effect\\t_\xB0\xF8\xB0\xDD\xB7\xC2.wav";  // "effect\t_공격력.wav"
constexpr int kHalvornSoundFar = 250;
constexpr int kHalvornSoundNear = 40;

// The master standing on a map whose ground heights are known, or null.
CRenderObject* GroundedMaster(int32_t masterId, const C3dAttr*& ground) {
  const CWorld* world = SceneWorld();
  ground = world ? world->m_attr : nullptr;
  if (!ground) return nullptr;
  return DrawnObjectOf(CEffect::FindMasterActor(masterId));
}

}  // namespace

CHalvornControlEffect::~CHalvornControlEffect() { CHalvornControlEffect::Release(); }

void CHalvornControlEffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  m_animation = pools ? static_cast<CEZ2STRParticle*>(pools->NewStrParticle(m_position, kHalvornRenderFlags)) : nullptr;
  if (!m_animation) return;
  m_animation->m_loop = true;
  m_animation->LoadStr(kHalvornStr);
  m_animation->m_values[kLiftValue].f = 0.0f;
  CParticle::GetUnitQuad(m_animation->m_corners);
}

void CHalvornControlEffect::Update() {
  if (!m_animation) return;
  const C3dAttr* ground = nullptr;
  if (CRenderObject* master = GroundedMaster(m_masterId, ground)) {
    float& lift = m_animation->m_values[kLiftValue].f;
    lift = std::max(kLiftLimit, lift - kLiftStep);
    const CVec3& at = ObjectPos(*master);
    SetObjectHeight(*master, ground->GetHeight(at.x, at.z) + lift);
    m_animation->Update(0.0f, 0.0f, 0.0f);
    m_animation->m_position = m_position;
  }
  ++m_animation->m_age;
}

void CHalvornControlEffect::Render() {
  const ParticleCamera camera = CurrentParticleCamera();
  if (m_animation && camera.view) m_animation->RenderLayers(*camera.view);
}

void CHalvornControlEffect::Release() {
  // The manager releases before it deletes: the actor is set down once.
  if (!m_setDown) {
    m_setDown = true;
    const C3dAttr* ground = nullptr;
    if (CRenderObject* master = GroundedMaster(m_masterId, ground)) {
      const CVec3& at = ObjectPos(*master);
      SetObjectHeight(*master, ground->GetHeight(at.x, at.z));
      if (CSoundMgr* sound = InstanceCSoundMgr()) {
        const CVec3 player = GetPlayerPosition();
        sound->PlaySound(kHalvornSetDownWave, m_position.x - player.x, 0.0f, m_position.z - player.z, kHalvornSoundFar,
                         kHalvornSoundNear, 1.0f);
      }
    }
  }
  if (!m_animation) return;
  m_animation->ReleaseAnimation();
  CEffectMemoryMgr::FreeParticle(m_animation);
  m_animation = nullptr;
}
