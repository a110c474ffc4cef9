// Public chat (0x00F3) goes back to the speaker as its own line (0x008E) and to every player that
// sees it (0x008D); a line must carry its speaker's own name in front, as the client writes it, so
// no one speaks in another's name. Whispers (0x0096) reach a player on the map by its character's
// name, or one of the demo's actors, which may whisper back what the world file has it say; any
// other name is not online. The line "storage log" also brings the guild storage's log, "found a
// guild" takes the player out of the demo guild, "store search" opens the store search window, and
// "roulette" offers the prize roulette; "memorial dungeon" and "leave memorial" reserve and cancel
// the demo's memorial dungeon; "buying store setup" and "buying store" open the player's buying
// store's set-up and the store; "camera" shows or hides the client's camera values; "collect" starts
// the collecting skill's targeting.
#include <string>

#include "demoserver/buyingstore.h"
#include "demoserver/camerainfo.h"
#include "demoserver/collection.h"
#include "demoserver/guildfounding.h"
#include "demoserver/handlers.h"
#include "demoserver/memorial.h"
#include "demoserver/roulette.h"
#include "demoserver/shopnotices.h"
#include "demoserver/storesearch.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kChatTextAt = 4;
constexpr size_t kWhisperNameAt = 4, kWhisperNameBytes = 24, kWhisperTextAt = 28;
// The longest line the client sends (its name, " : " and the typed line) and whisper.
constexpr size_t kMaxChatBytes = 400;
constexpr size_t kMaxWhisperBytes = 255;
constexpr uint8_t kWhisperDelivered = 0, kWhisperNoSuchName = 1;
// The line that asks for the guild storage's log.
constexpr const char* kStorageLogLine = "storage log";
constexpr const char* kStoreSearchLine = "store search";

// The text from offset to the packet's end or its first NUL.
std::string TextFrom(const PacketView& packet, size_t offset) {
  const std::span<const uint8_t> tail = packet.Tail(offset);
  std::string text(tail.begin(), tail.end());
  return text.substr(0, text.find('\0'));
}

void HandlePublicChat(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || !player->loaded) return;
  const std::string text = TextFrom(packet, kChatTextAt);
  const std::string speaker = player->mover.look.name + " : ";
  if (text.size() > kMaxChatBytes || text.size() <= speaker.size() || text.compare(0, speaker.size(), speaker) != 0) {
    world.LogLine(player->mover.look.name + " sent a chat line not in its own name: not passed on");
    return;
  }
  client.Send(OwnChatPacket(text));
  world.SendToViewers(player->mover, ActorChatPacket(player->mover.id, text), player);
  world.LogLine(player->mover.look.name + " says: " + text.substr(speaker.size()));
  if (text.compare(speaker.size(), std::string::npos, kStorageLogLine) == 0) SendGuildStorageLog(client);
  if (text.compare(speaker.size(), std::string::npos, kFoundGuildLine) == 0) TakeOutOfDemoGuild(world, client);
  if (text.compare(speaker.size(), std::string::npos, kStoreSearchLine) == 0) OpenStoreSearch(world, client);
  OpenRouletteOnLine(world, client, text.substr(speaker.size()));
  SwitchCameraInfoOnLine(world, client, text.substr(speaker.size()));
  if (text.compare(speaker.size(), std::string::npos, kMemorialReserveLine) == 0) ReserveMemorialDungeon(world, client);
  if (text.compare(speaker.size(), std::string::npos, kMemorialLeaveLine) == 0) CancelMemorialDungeon(world, client);
  if (text.compare(speaker.size(), std::string::npos, kBuyingStoreSetupLine) == 0) OpenBuyingStoreSetup(world, client);
  if (text.compare(speaker.size(), std::string::npos, kBuyingStoreLine) == 0) OpenOwnBuyingStore(world, client);
  if (text.compare(speaker.size(), std::string::npos, kCollectLine) == 0) StartCollecting(world, client);
}

void HandleWhisper(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  const std::string target(packet.FixedText(kWhisperNameAt, kWhisperNameBytes));
  const std::string text = TextFrom(packet, kWhisperTextAt);
  if (text.empty() || text.size() > kMaxWhisperBytes) return;
  const std::string& sender = player->mover.look.name;
  world.LogLine(sender + " whispers to " + target + ": " + text);
  if (Player* other = world.FindPlayerNamed(target)) {
    other->connection->Send(CodedWhisperPacket(player->character->info.charId, sender, text));
    client.Send(WhisperResultPacket(kWhisperDelivered, other->character->info.charId));
  } else if (const LiveActor* actor = world.FindActorNamed(target)) {
    client.Send(WhisperResultPacket(kWhisperDelivered, actor->mover.id));
    if (!actor->data->says.empty())
      client.Send(CodedWhisperPacket(actor->mover.id, actor->data->name, actor->data->says));
  } else {
    client.Send(WhisperResultPacket(kWhisperNoSuchName, 0));
  }
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketPublicChatRequest, HandlePublicChat);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketWhisper0096, HandleWhisper);

}  // namespace demoserver
