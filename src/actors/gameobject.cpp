#include "actors/gameobject.h"

#include "actors/actorframe.h"
#include "core/saturating.h"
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
  // Any angle is brought into 0..360 first, so that no input gives a negative index.
  const float c = FoldDegrees(-view->m_longitude - angle);
  if (!rounded) return static_cast<int>(c / 45.0f) & 7;
  if (c < 22.5f || c > 337.5f) return 0;
  return static_cast<int>((c + 22.5f) / 45.0f) & 7;
}
