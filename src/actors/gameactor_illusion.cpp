// An actor's illusion: a standing image of a player character of the given look at a place, made
// through a character of that look that lives only as long as the copying.
#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/hallupc.h"
#include "world/world.h"

CHalluPC* CGameActor::CreateIllusion(int32_t job, int32_t sex, int32_t head, int32_t weapon, int32_t bodyPalette,
                                     int32_t headPalette, int32_t costume, const CVec3& position, int32_t alpha) {
  CWorld* world = ActorHooks.world();
  if (!world) return nullptr;
  CHalluPC* copy = nullptr;
  {
    CPc look;
    const int32_t record[11] = {job, sex, head, weapon, 0, 0, 0, 0, 0, headPalette, bodyPalette};
    look.SetPcAppearance(record);
    look.m_costume = costume;
    copy = new CHalluPC(look);
    // The image outlives the character it was copied from.
    copy->ForgetSource();
  }
  copy->m_pos = position;
  copy->SetArgb(alpha, 255, 255, 255);
  world->m_actorList.push_back(copy);
  world->m_objectList.push_back(copy);
  return copy;
}
