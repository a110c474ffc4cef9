#pragma once
// An actor's target as an action found it a moment before, for the look-ups of the same message:
// the action turns the actor to its attack, and the attack pose looks the same id up again. It
// answers only while the finder's scope lives, only that actor and that id; nothing between the
// finding and those look-ups adds or removes actors.
#include <cstdint>

class CGameActor;

struct KnownActorTarget {
  const CGameActor* finder = nullptr;
  int32_t gid = 0;
  CGameActor* found = nullptr;  // what the world's look-up answered (null: none)
};

class KnownTargetScope {
 public:
  KnownTargetScope(const CGameActor& finder, int32_t gid, CGameActor* found);
  ~KnownTargetScope();
  KnownTargetScope(const KnownTargetScope&) = delete;
  KnownTargetScope& operator=(const KnownTargetScope&) = delete;

 private:
  KnownActorTarget m_outer;
};
