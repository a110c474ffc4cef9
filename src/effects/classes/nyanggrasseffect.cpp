#include "effects/classes/nyanggrasseffect.h"

#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"

REGISTER_EFFECT_CLASS(CNyanggrassEffect);

namespace {

constexpr const char* kNyanggrassStr = "su_nyanggrass\\su_nyanggrass.str";
constexpr int32_t kNyanggrassRenderFlags = 1;
struct NyanggrassSide {
  int32_t firstParameter, lastParameter, side;
};
constexpr NyanggrassSide kNyanggrassSides[] = {{1, 2, 5}, {3, 4, 7}, {5, 5, 9}};

}  // namespace

CNyanggrassEffect::~CNyanggrassEffect() { CNyanggrassEffect::Release(); }

int32_t CNyanggrassEffect::SideForParameter(int32_t parameter) {
  for (const NyanggrassSide& row : kNyanggrassSides) {
    if (parameter >= row.firstParameter && parameter <= row.lastParameter) return row.side;
  }
  return 0;
}

void CNyanggrassEffect::OnCreate() {
  if (const int32_t side = SideForParameter(m_parameter); side != 0) m_side = side;
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  if (!pools) return;
  const int32_t h = m_side / 2;
  for (int32_t i = 0; i < m_side; ++i) {
    for (int32_t j = 0; j < m_side; ++j) {
      auto* grass = static_cast<CEZ2STRParticle*>(pools->NewStrParticle(m_position, kNyanggrassRenderFlags));
      if (!grass) continue;
      grass->m_tags[0] = m_kind;
      grass->m_tags[1] = 1;
      grass->m_loop = true;
      grass->m_position = CVec3{m_position.x + static_cast<float>(j - h) * kSpacing, m_position.y,
                                m_position.z + static_cast<float>(i - h) * kSpacing};
      CParticle::GetUnitQuad(grass->m_corners);
      grass->LoadStr(kNyanggrassStr);
      m_grass.push_back(grass);
    }
  }
}

void CNyanggrassEffect::Update() {
  for (CEZ2STRParticle* grass : m_grass) {
    grass->Update(0.0f, 0.0f, 0.0f);
    ++grass->m_age;
  }
}

void CNyanggrassEffect::Render() {
  const ParticleCamera camera = CurrentParticleCamera();
  if (!camera.view) return;
  for (CEZ2STRParticle* grass : m_grass) grass->RenderLayers(*camera.view);
}

void CNyanggrassEffect::Release() {
  for (CEZ2STRParticle* grass : m_grass) {
    grass->ReleaseAnimation();
    CEffectMemoryMgr::FreeParticle(grass);
  }
  m_grass.clear();
}
