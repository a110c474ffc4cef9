#pragma once
// What the party list asks of the running game mode's world: its marker rule, the members' actors
// and their attached effects. The game mode puts its world into the client context
// (PartyState::SetPartyWorld) while a map runs; without one (no game mode) the party list
// leaves actors alone.
#include <cstdint>

class IPartyWorld {
 public:
  virtual ~IPartyWorld() = default;
  // One of the world's two rule flags that mark party members is set.
  virtual bool IsMarkerRuleSet() = 0;
  virtual bool HasActor(uint32_t accountId) = 0;
  virtual bool ActorHasEffect(uint32_t accountId, int effectId) = 0;
  virtual void LaunchEffect(uint32_t accountId, int effectId) = 0;
  virtual void SendActorMessage(uint32_t accountId, int message, int value) = 0;
};
