// The scene objects' part of a frame: every object of the world queues its drawing, then the hits'
// digits, which were made after their owners.
#include "actors/actorframe.h"
#include "actors/gameobject.h"
#include "effects/classes/hitmarkstore.h"
#include "world/objectprefetch.h"
#include "world/world.h"

void CWorld::RenderObjects(const CMatrix& view) const {
  const ActorFrameScope frame;  // the frame's values, read once for every object drawn
  ObjectWalkNotes notes(m_walkNotes);
  size_t turn = 0;
  for (auto it = m_objectList.begin(); it != m_objectList.end(); ++it, ++turn) {
    notes.AskAhead(turn, true);
    CGameObject* object = *it;
    // An object the step noted as drawing nothing is not touched.
    if (notes.NotedQuiet(turn, object)) {
      notes.KeepNotingQuiet(*it, true);
      continue;
    }
    notes.KeepNotingQuiet(*it, object->DrawsNothing());
    object->Render(view);
  }
  HitMarks.Render(view);
}
