#include "actors/gameobject.h"

#include <cmath>

#include "actors/actorframe.h"
#include "world/view.h"

namespace {

// Ids are never reused while the process runs; 0 means none. Objects are made on the main thread.
uint64_t g_lastObjectId = 0;

}  // namespace

CGameObject::CGameObject() : m_objectId(++g_lastObjectId) {}

int CGameObject::GetDirection8(float angle) const { return GetDirectionIndex(angle, false); }

int GetDirectionIndex(float angle, bool rounded) {
  const CView* view = ActorView();
  if (!view) return 0;
  float c = -view->m_longitude - angle;
  // Any angle is brought into 0..360 first, so that no input gives a negative index.
  if (c < -720.0f || c >= 1080.0f) c = std::fmod(c, 360.0f);
  while (c < 0) c += 360.0f;
  while (c >= 360.0f) c -= 360.0f;
  if (!rounded) return static_cast<int>(c / 45.0f) & 7;
  if (c < 22.5f || c > 337.5f) return 0;
  return static_cast<int>((c + 22.5f) / 45.0f) & 7;
}
