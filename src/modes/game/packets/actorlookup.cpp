#include "modes/game/packets/actorlookup.h"

#include "actors/gameactor.h"
#include "context/playerstate.h"
#include "modes/game/gamemodeapi.h"
#include "world/world.h"

namespace packetactors {

bool IsOwnId(uint32_t id) {
  const PlayerState* context = ContextPlayer();
  return context && id == context->m_accountId;
}

CGameActor* FindActorOf(CGameMode& mode, uint32_t id) {
  const CWorld* world = GameModeWorld(mode);
  return world ? world->FindActorOrPlayer(static_cast<int32_t>(id)) : nullptr;
}

void Send(CGameObject* object, int message, intptr_t a1, intptr_t a2) {
  if (object) object->HandleMessage(nullptr, message, a1, a2, 0, 0);
}

}  // namespace packetactors
