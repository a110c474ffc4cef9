// The scene objects' part of a frame: every object of the world queues its drawing, then the hits'
// ground rings, snow flakes, flares and digits, which were made after their effects and owners.
#include "actors/actorframe.h"
#include "actors/gameobject.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/primitives/groundrings.h"
#include "effects/primitives/screenflares.h"
#include "effects/primitives/snowflakes.h"
#include "world/world.h"

void CWorld::RenderObjects(const CMatrix& view) const {
  const ActorFrameScope frame;  // the frame's values, read once for every object drawn
  for (CGameObject* object : m_objectList) {
    // An object whose drawing is the empty one is passed over without the call.
    if (!object->DrawsNothing()) object->Render(view);
  }
  GroundRings.Render(view);
  SnowFlakes.Render(view);
  ScreenFlares.Render(view);
  HitMarks.Render(view);
}
