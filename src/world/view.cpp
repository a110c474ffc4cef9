// The camera's step: it follows the player with easing, shakes on request and places its eye above
// the ground.
#include "world/view.h"

#include <cmath>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/player.h"
#include "core/saturating.h"
#include "core/syslib/random.h"
#include "platform/clock.h"
#include "resources/attrres.h"
#include "world/world.h"
#include "world/worldmath.h"
#include "world/worldstate.h"

namespace {

using worldmath::Radians;

constexpr float kEase = 10.0f;
constexpr uint32_t kShakeDefaultMs = 650;
constexpr uint32_t kShakeShortMs = 200;

}  // namespace

void CView::Reset() {
  m_pitch = m_targetPitch = -45.0f;
  m_longitude = m_targetLongitude = 0.0f;
  m_distance = m_targetDistance = 300.0f;
  m_lookAt = m_targetLookAt = {0, 0, 0};
  m_up = {0, 1, 0};
}

void CView::Update() {
  // A world whose load failed has no player to follow and no ground to stand on.
  if (!m_world || !m_world->m_player) return;
  m_targetLookAt = m_world->m_player->m_pos;
  Ease();
  ShakeStep();
  CMatrix turn;
  turn.MakeXRotation(Radians(m_pitch));
  turn.RotateY(Radians(m_longitude));
  m_eye = m_lookAt + turn.Transform({0, 0, -m_distance});
  // The eye never goes below the ground (a greater y is lower).
  if (m_world->m_attr) {
    const float ground = m_world->m_attr->GetHeight(m_eye.x, m_eye.z);
    if (ground < m_eye.y) m_eye.y = ground;
  }
  m_viewMatrix.MakeLookAt(m_eye, m_lookAt, m_up);
  m_inverseView.Invert(m_viewMatrix);
}

void CView::Ease() {
  m_targetLongitude = FoldDegrees(m_targetLongitude);
  // The shorter way round: the turn in -180..180.
  float turn = FoldDegrees(m_targetLongitude - m_longitude);
  if (turn >= 180.0f) turn -= 360.0f;
  m_longitude = FoldDegrees(m_longitude + turn / kEase);
  m_pitch += (m_targetPitch - m_pitch) / kEase;
  m_distance += (m_targetDistance - m_distance) / kEase;
  if (WorldState.FixedCamera) {
    m_lookAt = m_targetLookAt;
  } else {
    m_lookAt = m_lookAt + (m_targetLookAt - m_lookAt) * (1.0f / kEase);
  }
  UpdateSpriteFactors();
}

void CView::UpdateSpriteFactors() const {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  const float s = renderer && renderer->GetHeight() > 0 ? static_cast<float>(renderer->GetHeight()) / 480.0f : 1.0f;
  const int degree = static_cast<int>(-m_pitch);
  const float sin = GetSinByDegree(degree), cos = GetCosByDegree(degree);
  // A camera straight above or level has no finite factor: the last ones stay.
  if (sin == 0.0f || cos == 0.0f || m_distance == 0.0f) return;
  RenderOptions.SpriteZoomX = 0.16f * (sin / cos) / s;
  RenderOptions.SpriteZoomY = 0.16f * (cos / sin) / s;
  const float nearness = WorldState.CameraReferenceDistance / m_distance;
  RenderOptions.SpriteFactor3 = nearness * (sin / GetSinByDegree(45)) * 0.000009f;
  RenderOptions.SpriteFactor4 = nearness * 0.000036f;
}

void CView::StartShake(int32_t active, int32_t durationCode, float lookAt, float distance, float latitude) {
  m_shakeActive = active;
  m_shakeStart = timeGetTime();
  m_shakeLookAt = lookAt;
  m_shakeDistance = distance;
  m_shakeLatitude = latitude;
  m_shakeDuration = durationCode == 0   ? kShakeDefaultMs
                    : durationCode == 1 ? kShakeShortMs
                                        : static_cast<uint32_t>(durationCode);
}

void CView::SetShakeAmplitudes(float lookAt, float distance, float latitude) {
  m_shakeLookAt = lookAt;
  m_shakeDistance = distance;
  m_shakeLatitude = latitude;
}

void CView::ShakeStep() {
  if (!m_shakeActive) return;
  // Unsigned differences keep the end right across the wrap of the millisecond timer.
  if (timeGetTime() - m_shakeStart >= m_shakeDuration) {
    m_lookAt = m_targetLookAt;
    m_distance = m_targetDistance;
    m_pitch = m_targetPitch;
    m_shakeActive = 0;
    return;
  }
  // At most one jolt per drawn frame, however many ticks run.
  if (!WorldState.FrameRendered) return;
  WorldState.FrameRendered = false;
  float* sign = WorldState.ShakeSigns;
  const int degree = static_cast<int>(m_longitude);
  const float cos = GetCosByDegree(degree), sin = GetSinByDegree(degree);
  const auto jolt = [](float divisor) { return static_cast<float>(Rand() % 5 - 2) / divisor; };
  m_lookAt.x += cos * (jolt(10.0f) + sign[0] * m_shakeLookAt);
  m_lookAt.z -= sin * (jolt(10.0f) + sign[0] * m_shakeLookAt);
  sign[0] = -sign[0];
  m_distance += jolt(10.0f) + sign[1] * m_shakeDistance;
  sign[1] = -sign[1];
  m_pitch += jolt(15.0f) + sign[2] * m_shakeLatitude;
  sign[2] = -sign[2];
}

CVec3 CView::GetViewDirection() const { return Normalize(m_lookAt - m_eye); }
