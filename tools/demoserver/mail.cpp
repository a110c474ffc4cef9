// The welcome mail: opening the mailbox (0x0AC0) lists it again with what it still carries
// (0x0AC2), reading it (0x09EA) sends its text, the potion and the raru (0x09EB), and taking the
// raru (0x09F1) or the items (0x09F3) is answered as taken (0x09F2, 0x09F4).
#include <cstdint>
#include <string>
#include <vector>

#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr size_t kMailReadKindAt = 2;
constexpr size_t kMailReadIdAt = 3;
constexpr size_t kMailTakeIdAt = 2;
constexpr size_t kMailTakeKindAt = 10;

int64_t MailIdAt(const PacketView& packet, size_t at) {
  return static_cast<int64_t>(uint64_t{packet.U32(at)} | uint64_t{packet.U32(at + 4)} << 32);
}

uint8_t WelcomeFlags(const Player& player) {
  return static_cast<uint8_t>((player.mailRaruTaken ? 0 : DemoQuest::kMailRaruFlag) |
                              (player.mailItemsTaken ? 0 : DemoQuest::kMailItemsFlag));
}

void HandleMailBoxList(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  world.LogRequestBytes(packet);
  client.Send(MailListPacket(DemoQuest::kMailId, DemoQuest::kGiver, DemoQuest::kMailTitle, DemoQuest::kMailSeconds,
                             WelcomeFlags(*player)));
}

void HandleMailRead(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  world.LogRequestBytes(packet);
  if (packet.U8(kMailReadKindAt) != 0 || MailIdAt(packet, kMailReadIdAt) != DemoQuest::kMailId) return;
  std::vector<MailItem> items;
  if (!player->mailItemsTaken) items.push_back({DemoQuest::kMailItem, 1});
  client.Send(MailContentsPacket(DemoQuest::kMailId, DemoQuest::kMailBody,
                                 player->mailRaruTaken ? 0 : DemoQuest::kMailRaru, items));
  world.LogLine(player->character->info.name + " reads mail " + std::to_string(DemoQuest::kMailId));
}

void AnswerMailTake(DemoWorld& world, Connection& client, const PacketView& packet, bool raru) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  world.LogRequestBytes(packet);
  const int64_t id = MailIdAt(packet, kMailTakeIdAt);
  const uint8_t kind = packet.U8(kMailTakeKindAt);
  bool& taken = raru ? player->mailRaruTaken : player->mailItemsTaken;
  const uint8_t result = id == DemoQuest::kMailId && kind == 0 && !taken ? 0 : 1;
  if (result == 0) taken = true;
  client.Send(MailTakenPacket(raru ? kPacketMailMoneyTaken : kPacketMailItemsTaken, id, kind, result));
  world.LogLine(player->character->info.name + (raru ? " takes the raru" : " takes the items") + " of mail " +
                std::to_string(id) + ": " + std::to_string(result));
}

void HandleMailTakeRaru(DemoWorld& world, Connection& client, const PacketView& packet) {
  AnswerMailTake(world, client, packet, true);
}
void HandleMailTakeItems(DemoWorld& world, Connection& client, const PacketView& packet) {
  AnswerMailTake(world, client, packet, false);
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketMailBoxListRequest, HandleMailBoxList);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketMailReadRequest, HandleMailRead);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketMailTakeRaruRequest, HandleMailTakeRaru);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketMailTakeItemsRequest, HandleMailTakeItems);

}  // namespace demoserver
