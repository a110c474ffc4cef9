// The scene objects' part of a frame: every object of the world queues its drawing, then the stores
// of primitive records (primstores.h) and the hits' digits, which were made after their effects and
// owners.
#include "actors/actorframe.h"
#include "actors/gameobject.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/primitives/primstores.h"
#include "world/world.h"

void CWorld::RenderObjects(const CMatrix& view) const {
  const ActorFrameScope frame;  // the frame's values, read once for every object drawn
  for (CGameObject* object : m_objectList) {
    // An object whose drawing is the empty one is passed over without the call.
    if (!object->DrawsNothing()) object->Render(view);
  }
  primstores::Render(view);
  HitMarks.Render(view);
}
