// A click on the ground asks to walk to a cell (0x035F). The server searches the path from where
// the player is now, as the client will: a goal it reaches starts the walk (0x0087 to the player,
// 0x0086 to whoever sees it), and the player's cell then follows the walk at its speed; a wall, a
// cell off the map or one no path reaches gets no answer, as a server ignores it.
#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kWalkCellAt = 2;

void HandleWalkRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  const std::span<const uint8_t> field = packet.Bytes(kWalkCellAt, 3);
  if (!player || !player->loaded || field.size() != 3) return;
  int goalX = 0, goalY = 0;
  ReadPackedCell(field.data(), goalX, goalY);
  Mover& mover = player->mover;
  if (!world.StartWalk(mover, goalX, goalY, player->character->info.speed)) return;
  const CellStep& from = mover.path.m_steps.front();
  const auto x = static_cast<uint32_t>(from.x), y = static_cast<uint32_t>(from.y);
  client.Send(PlayerMovesPacket(world.Now(), x, y, static_cast<uint32_t>(goalX), static_cast<uint32_t>(goalY)));
  world.SendToViewers(mover, OtherActorMovesPacket(mover.id, x, y, static_cast<uint32_t>(goalX),
                                                   static_cast<uint32_t>(goalY), world.Now()));
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketWalkRequest, HandleWalkRequest);

}  // namespace demoserver
