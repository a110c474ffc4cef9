// A player's emotion (0x00BF) is shown over it (0x00C0) to the player itself and to every player
// that sees it; a number the client does not know is not passed on.
#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

constexpr size_t kEmotionAt = 2;
// The emotions the client shows: 0 to 92.
constexpr uint8_t kEmotionKinds = 93;

void HandleEmotionRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  const uint8_t emotion = packet.U8(kEmotionAt);
  if (emotion >= kEmotionKinds) {
    world.LogLine(player->mover.look.name + " asked for emotion " + std::to_string(emotion) + ": not passed on");
    return;
  }
  world.LogLine(player->mover.look.name + " shows emotion " + std::to_string(emotion));
  const serverpackets::Bytes shown = serverpackets::EmotionPacket(player->mover.id, emotion);
  client.Send(shown);
  world.SendToViewers(player->mover, shown, player);
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketEmotionRequest, HandleEmotionRequest);

}  // namespace demoserver
