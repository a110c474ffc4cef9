#include "actors/grannycorpse3d.h"

#include <algorithm>
#include <utility>

#include "resources/grannymodelres.h"

namespace {

constexpr int kCorpsePlayOnce = 1;
// The corpse is lit from straight above, as seen from the camera.
const CVec3 kCorpseLight{0.0f, -300.0f, 0.0f};

}  // namespace

CGrannyCorpse3d::CGrannyCorpse3d(std::string modelName) : m_modelName(std::move(modelName)) {
  m_model.Load(m_modelName);
  m_model.RestartClock();
  if (C3dGrannyModelRes* res = m_model.GetRes()) {
    m_control = res->PlayAnimation(kDeathAnimation, m_model.GetInstance(), nullptr, kCorpsePlayOnce);
  }
}

CGrannyCorpse3d::~CGrannyCorpse3d() {
  C3dGrannyModelRes::FreeControl(m_control);
  m_control = nullptr;
  m_model.Free();
}

bool CGrannyCorpse3d::Update() {
  // Without its model there is nothing to show fading.
  if (!m_model.GetRes()) return false;
  if (m_updateCount > kFadeStart) m_alpha = static_cast<uint8_t>(std::max(kLastCount - m_updateCount, 0));
  return m_updateCount++ <= kLastCount;
}

void CGrannyCorpse3d::Render(const CMatrix& view) {
  if (!m_model.GetRes()) return;
  m_model.Sample();
  CGrannyModelHolder::DrawParams params;
  params.model = CGrannyModelHolder::ModelMatrix(m_modelName, m_modelAngle, m_pos);
  params.view = view;
  CMatrix inverse;
  inverse.Invert(view);
  params.light = Normalize(inverse.Transform(kCorpseLight));
  params.shadeBase = 155.0f;
  params.shadeRange = 100.0f;
  params.alpha = m_alpha;
  m_model.Draw(params);
}
