#include "effects/classes/tetraballeffect.h"

#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"

REGISTER_EFFECT_CLASS(CTetraBallEffect);

namespace {

constexpr int32_t kTetraRenderFlags = 5;
constexpr int32_t kTetraOrbitToolId = 18;

void FreeTetraBall(CEZ2STRParticle*& ball) {
  if (!ball) return;
  ball->ReleaseAnimation();
  CEffectMemoryMgr::FreeParticle(ball);
  ball = nullptr;
}

}  // namespace

CTetraBallEffect::CTetraBallEffect() : CEffect(-1) { SetToolFloat(kTetraOrbitToolId, 0.0f); }

CTetraBallEffect::~CTetraBallEffect() { CTetraBallEffect::Release(); }

const char* CTetraBallEffect::AnimationOf(int32_t kind) {
  switch (kind) {
    case kFire: return "tetravortex\\tetra_ball_01_fire\\tetra_01_fire.str";
    case kWater: return "tetravortex\\tetra_ball_04_water\\tetra_04_water.str";
    case kWind: return "tetravortex\\tetra_ball_02_wind\\tetra_02_wind.str";
    case kEarth: return "tetravortex\\tetra_ball_03_earth\\tetra_03_earth.str";
    default: return nullptr;
  }
}

CEZ2STRParticle* CTetraBallEffect::MakeBall(int32_t kind) {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  auto* ball = pools ? static_cast<CEZ2STRParticle*>(pools->NewStrParticle(m_position, kTetraRenderFlags)) : nullptr;
  if (!ball) return nullptr;
  ball->m_loop = true;
  if (const char* animation = AnimationOf(kind)) ball->LoadStr(animation);
  return ball;
}

void CTetraBallEffect::OnCreate() {
  m_singleInstance = true;
  SetBall(m_kind, 0);
}

void CTetraBallEffect::SetBall(int32_t kind, int slot) {
  if (!IsSlot(slot)) return;
  CEZ2STRParticle* ball = MakeBall(kind);
  if (!ball) return;
  FreeTetraBall(m_balls[slot]);
  m_balls[slot] = ball;
  ArrangeBalls();
}

void CTetraBallEffect::FreeBall(int slot) {
  if (!IsSlot(slot) || !m_balls[slot]) return;
  FreeTetraBall(m_balls[slot]);
  ArrangeBalls();
}

int CTetraBallEffect::CountBalls() const {
  int count = 0;
  for (const CEZ2STRParticle* ball : m_balls) count += ball ? 1 : 0;
  return count;
}

void CTetraBallEffect::MoveFirstBall(int slot) {
  if (slot == 0 || !IsSlot(slot)) return;
  FreeTetraBall(m_balls[slot]);
  m_balls[slot] = m_balls[0];
  m_balls[0] = nullptr;
}

void CTetraBallEffect::ArrangeBalls() {
  const int n = CountBalls();
  if (n <= 1) return;
  for (int i = 0; i < kSlots; ++i) {
    if (!m_balls[i]) continue;
    m_balls[i]->Restart();
    m_balls[i]->SkipAhead(static_cast<float>(i) / static_cast<float>(n));
  }
}

void CTetraBallEffect::Update() {
  for (CEZ2STRParticle* ball : m_balls) {
    if (!ball) continue;
    ball->m_position = m_position;
    ball->Update(0.0f, 0.0f, 0.0f);
    ++ball->m_age;
  }
}

void CTetraBallEffect::Render() {
  const ParticleCamera camera = CurrentParticleCamera();
  if (!camera.view) return;
  const CMatrix view = *camera.view;
  for (CEZ2STRParticle* ball : m_balls) {
    if (ball) ball->RenderLayers(view);
  }
}

void CTetraBallEffect::Release() {
  for (CEZ2STRParticle*& ball : m_balls) FreeTetraBall(ball);
}
