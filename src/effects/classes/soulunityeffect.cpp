#include "effects/classes/soulunityeffect.h"

#include <algorithm>

#include "3dlib/graphicsdevice.h"
#include "3dlib/texture.h"
#include "actors/effectsceneview.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CSoulUnityEffect);

namespace {

constexpr int32_t kUnityRenderFlags = 0;
constexpr const char* kUnityTexture = "effect\\soul_unity\\soul_unity.bmp";
constexpr float kUnityScale = 2.5f;
constexpr float kUnityDepthBias = 0.035f;

}  // namespace

CSoulUnityEffect::~CSoulUnityEffect() { CSoulUnityEffect::Release(); }

void CSoulUnityEffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  CParticle* soul = pools ? pools->NewParticle(m_position, kUnityRenderFlags) : nullptr;
  if (!soul) return;
  soul->SetTexture(kUnityTexture);
  soul->Tag(m_kind, 1);
  soul->m_scale = kUnityScale;
  soul->m_depthBias = kUnityDepthBias;
  CParticle::GetUnitQuad(soul->m_corners);
  m_particles.push_back(soul);
}

void CSoulUnityEffect::Update() {
  const ParticleCamera camera = CurrentParticleCamera();
  for (CParticle* soul : m_particles) {
    const EffectActor master = EffectActor::Of(FindMasterActor(m_masterId));
    const float k = master && master.BodyStyle() != 0 ? kStyledLift : kLift;
    CMatrix face;
    face.MakeXRotation(DegreesToRadians(camera.latitude));
    face.RotateY(DegreesToRadians(camera.heading));
    const CVec3 o = face.Transform(CVec3{0.0f, k, 0.0f}) - CVec3{face.tx, face.ty, face.tz};
    CMatrix grow, place, scaled;
    grow.MakeScale(soul->m_scale, soul->m_scale, 1.0f);
    scaled.Multiply(grow, face);
    const CVec3 at = m_position + o;
    place.MakeTranslation(at.x, at.y, at.z);
    soul->m_localMatrix.Multiply(scaled, place);
  }
}

void CSoulUnityEffect::Render() {
  const float ox = GraphicsDeviceState.TexelOffsetU, oy = GraphicsDeviceState.TexelOffsetV;
  for (CParticle* soul : m_particles) {
    ParticleRenderParams params;
    params.localIsWorld = true;
    if (const CTexture* texture = soul->m_texture) {
      const auto W = static_cast<float>(std::max<uint32_t>(1, texture->GetWidth()));
      const auto H = static_cast<float>(std::max<uint32_t>(1, texture->GetHeight()));
      // Upside down against the collected souls.
      params.vA = (static_cast<float>(texture->GetUsedHeight()) + oy) / H;
      params.vB = oy / H;
      params.uA = ox / W;
      params.uB = (static_cast<float>(texture->GetUsedWidth()) + ox) / W;
    }
    params.useDepth = true;
    soul->RenderWith(params);
  }
}

void CSoulUnityEffect::Release() {
  for (CParticle* soul : m_particles) CEffectMemoryMgr::FreeParticle(soul);
  m_particles.clear();
}
