// A player refuses or accepts one name's whispers (0x00CF): the demo keeps no list of its own (the
// client keeps it, and the web service keeps the client's), so it says what was asked and answers
// that it was done (0x00D1).
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

constexpr size_t kNameAt = 2;
constexpr size_t kNameBytes = 24;
constexpr size_t kModeAt = 26;
constexpr uint8_t kModeRefuse = 0;
constexpr uint8_t kKindBlock = 0;
constexpr uint8_t kKindUnblock = 1;
constexpr uint8_t kResultDone = 0;

void HandleWhisperBlockRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  const std::string name(packet.FixedText(kNameAt, kNameBytes));
  const bool refuse = packet.U8(kModeAt) == kModeRefuse;
  world.LogLine(player->mover.look.name + (refuse ? " refuses whispers of " : " accepts whispers of ") + name);
  client.Send(serverpackets::WhisperBlockResultPacket(refuse ? kKindBlock : kKindUnblock, kResultDone));
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketWhisperBlockRequest, HandleWhisperBlockRequest);

}  // namespace demoserver
