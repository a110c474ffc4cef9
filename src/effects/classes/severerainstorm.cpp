#include "effects/classes/severerainstorm.h"

#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"

REGISTER_EFFECT_CLASS(CSevereRainStorm);

namespace {

constexpr int32_t kDropTakeFlags = 1;
constexpr int32_t kDropRenderFlags = 5;
constexpr float kDropStep = 0.1f;
constexpr float kDropAhead = 10.0f;
constexpr float kDropLayerLift = -80.0f;
constexpr const char* kDropStr = "new_severerainstorm\\new_severerainstorm\\new_severerainstorm.str";
constexpr const char* kDropMinimalStr = "mineffect\\new_severerainstorm\\new_severerainstorm\\new_severerainstorm.str";

// One draw's remainder, a negative one read as 0.
int RainDraw(int n) {
  const int value = Rand() % n;
  return value < 0 ? 0 : value;
}

float RainSpread() {
  const bool plus = RainDraw(10) >= 5;
  const float reach = static_cast<float>(RainDraw(251)) * kDropStep;
  return plus ? reach : -reach;
}

}  // namespace

CSevereRainStorm::~CSevereRainStorm() { CSevereRainStorm::Release(); }

void CSevereRainStorm::SpawnDrop() {
  const float x = m_position.x + RainSpread();
  const float z = m_position.z + kDropAhead + RainSpread();
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  auto* drop =
      pools ? static_cast<CEZ2STRParticle*>(pools->NewStrParticle(CVec3{x, m_position.y, z}, kDropTakeFlags)) : nullptr;
  if (!drop) return;
  const InterfaceState* options = ContextInterface();
  drop->LoadStr(options && options->m_isMinEffect == 1 ? kDropMinimalStr : kDropStr);
  drop->m_renderFlags = kDropRenderFlags;
  m_drops.push_back(drop);
  ++m_dropsMade;
}

void CSevereRainStorm::Update() {
  if (m_stepCounter % kDropEvery == 0) SpawnDrop();
  for (auto it = m_drops.begin(); it != m_drops.end();) {
    CEZ2STRParticle* drop = *it;
    if (drop->m_life >= 0.0f) {
      drop->Update(0.0f, kDropLayerLift, 0.0f);
      ++it;
      continue;
    }
    drop->ReleaseAnimation();
    CEffectMemoryMgr::FreeParticle(drop);
    it = m_drops.erase(it);
  }
  ++m_stepCounter;
}

void CSevereRainStorm::Render() {
  const ParticleCamera camera = CurrentParticleCamera();
  if (!camera.view) return;
  const CMatrix view = *camera.view;
  for (CEZ2STRParticle* drop : m_drops) drop->RenderLayers(view);
}

void CSevereRainStorm::Release() {
  for (CEZ2STRParticle* drop : m_drops) {
    drop->ReleaseAnimation();
    CEffectMemoryMgr::FreeParticle(drop);
  }
  m_drops.clear();
}
