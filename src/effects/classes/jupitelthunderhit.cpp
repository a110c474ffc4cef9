#include "effects/classes/jupitelthunderhit.h"

#include "effects/classes/effectkinds.h"
#include "effects/classes/pooledparticles.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particle.h"
#include "effects/particles/particleview.h"

REGISTER_EFFECT_CLASS(CJupitelThunderHit);

namespace {

constexpr int32_t kPlasmaStartAge = -10;
constexpr float kPlasmaScale = 7.5f;
constexpr float kPlasmaLift = -5.0f;
constexpr const char* kPlasmaPictures[] = {"effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp",
                                           "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp",
                                           "effect\\thunder_ball_f.bmp"};

void RenderPlasmaList(const std::vector<CParticle*>& particles) {
  for (CParticle* particle : particles) {
    if (particle->m_age >= 0) particle->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
}

}  // namespace

CJupitelThunderHit::~CJupitelThunderHit() { CJupitelThunderHit::Release(); }

void CJupitelThunderHit::LoadPictures() {
  m_pictures.assign(std::begin(kPlasmaPictures), std::end(kPlasmaPictures));
  m_textures.clear();
  for (const std::string& picture : m_pictures) m_textures.push_back(EffectTexture(picture.c_str()));
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  CParticle* ball = pools ? pools->NewParticle(m_position, kRenderFlags) : nullptr;
  if (!ball) return;
  ball->m_age = kPlasmaStartAge;
  ball->m_scale = kPlasmaScale;
  ball->m_values[kPictureValue].i = 0;
  ball->m_texture = m_textures[0];
  // Without corners the quad would be collapsed and never drawn.
  CParticle::GetUnitQuad(ball->m_corners);
  m_plasma.push_back(ball);
}

void CJupitelThunderHit::Update() {
  const float latitude = CurrentParticleCamera().latitude;
  for (CParticle* ball : m_plasma) {
    if (++ball->m_age < 0) continue;
    int32_t i = ball->m_values[kPictureValue].i + 1;
    if (i >= static_cast<int32_t>(m_pictures.size())) i = 0;
    ball->m_texture = m_textures[static_cast<size_t>(i)];
    ball->m_values[kPictureValue].i = i;
    CMatrix scale, face;
    scale.MakeScale(ball->m_scale, ball->m_scale, 1.0f);
    face.MakeXRotation(DegreesToRadians(latitude));
    ball->m_localMatrix.Multiply(scale, face);
    ball->m_position = m_position + CVec3{0.0f, kPlasmaLift, 0.0f};
  }
}

void CJupitelThunderHit::Render() {
  RenderPlasmaList(m_flashes);
  RenderPlasmaList(m_plasma);
}

void CJupitelThunderHit::Release() {
  for (CParticle* flash : m_flashes) CEffectMemoryMgr::FreeParticle(flash);
  m_flashes.clear();
  for (CParticle* ball : m_plasma) CEffectMemoryMgr::FreeParticle(ball);
  m_plasma.clear();
}
