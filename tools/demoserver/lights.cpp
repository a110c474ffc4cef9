// The lights an actor's talk shows on it: each pick the next effect of its lights row, in turn,
// to whoever sees it. The tests' control asks for one by its kind.
#include <algorithm>

#include "demoserver/world.h"

namespace demoserver {

namespace {

void SendLight(DemoWorld& world, const LiveActor& actor, int32_t kind) {
  const Mover& mover = actor.mover;
  if (!mover.present) return;
  world.SendToViewers(mover, serverpackets::ActorEffectPacket(mover.id, kind));
  world.LogLine(actor.data->name + " shows light " + std::to_string(kind));
}

}  // namespace

void ShowNextLight(DemoWorld& world, LiveActor& actor) {
  const std::vector<int32_t>& kinds = actor.data->lightKinds;
  if (kinds.empty()) return;
  const size_t index = actor.nextLight % kinds.size();
  actor.nextLight = index + 1;
  SendLight(world, actor, kinds[index]);
}

bool ShowLight(DemoWorld& world, LiveActor& actor, int32_t kind) {
  const std::vector<int32_t>& kinds = actor.data->lightKinds;
  const auto it = std::find(kinds.begin(), kinds.end(), kind);
  if (it == kinds.end()) return false;
  actor.nextLight = static_cast<size_t>(it - kinds.begin()) + 1;
  SendLight(world, actor, kind);
  return true;
}

}  // namespace demoserver
