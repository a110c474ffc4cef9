// A player refuses or accepts one name's whispers (0x00CF): the demo keeps no list of its own (the
// client keeps it, and the web service keeps the client's), so it says what was asked and answers
// that it was done (0x00D1).
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

constexpr size_t kBlockNameAt = 2;
constexpr size_t kBlockNameBytes = 24;
constexpr size_t kBlockModeAt = 26;
constexpr uint8_t kBlockModeRefuse = 0;
constexpr uint8_t kBlockKindBlock = 0;
constexpr uint8_t kBlockKindUnblock = 1;
constexpr uint8_t kBlockResultDone = 0;

void HandleWhisperBlockRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  const std::string name(packet.FixedText(kBlockNameAt, kBlockNameBytes));
  const bool refuse = packet.U8(kBlockModeAt) == kBlockModeRefuse;
  world.LogLine(player->mover.look.name + (refuse ? " refuses whispers of " : " accepts whispers of ") + name);
  client.Send(serverpackets::WhisperBlockResultPacket(refuse ? kBlockKindBlock : kBlockKindUnblock, kBlockResultDone));
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketWhisperBlockRequest, HandleWhisperBlockRequest);

}  // namespace demoserver
