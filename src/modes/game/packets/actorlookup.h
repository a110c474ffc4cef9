#pragma once
// What the handler families that reach actors by id share: whether an id is the player's own
// account, the actor of an id and a message to an object that may be missing.
#include <cstdint>

class CGameActor;
class CGameMode;
class CGameObject;

namespace packetactors {

// The id is the player's own account id (false without a client context).
bool IsOwnId(uint32_t id);
// The player for the player's own id, else the world's actor of the id; null without a world.
CGameActor* FindActorOf(CGameMode& mode, uint32_t id);
// The message to the object; nothing for a missing one.
void Send(CGameObject* object, int message, intptr_t a1 = 0, intptr_t a2 = 0);

}  // namespace packetactors
