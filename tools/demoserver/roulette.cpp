// The prize roulette: the chat line "roulette", or the client's open request (0x0A19), answers
// with the open reply (0x0A1A) at stage 0 with no prize held; the client then asks for the board
// (0x0A1B) and gets 42 prizes (0x0A1C). A spin (0x0A1F) always wins slot 6 of the current stage
// (the last slot when the stage has fewer) for one bottom point (0x0A20); taking the prize (0x0A21)
// answers 0x0A22, and the close (0x0A1D) is confirmed (0x0A1E).
#include "demoserver/roulette.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr int kRouletteStages = 7;
constexpr int kRouletteLastCell = 8;
constexpr uint8_t kRouletteNoSlot = 0xFF;
constexpr uint8_t kRouletteOk = 0;
constexpr int kRouletteWonSlot = 6;
constexpr int32_t kRouletteTopPoints = 10, kRouletteMiddlePoints = 0, kRouletteBottomPoints = 3;
// The prizes cycle through the demo's own items; the count grows with the stage.
constexpr int32_t kRoulettePrizeItems[] = {501, 502, 512, 1750, 909};
constexpr const char* kRouletteLine = "roulette";

struct RouletteSeat {
  int stage = 0;
  int32_t bottomPoints = kRouletteBottomPoints;
  int32_t wonItem = 0;
};

// Each character's roulette, from its first opening on.
struct RouletteSeats {
  std::map<uint32_t, RouletteSeat> byCharacter;
};

int32_t RoulettePrizeItem(int stage, int slot) {
  return kRoulettePrizeItems[static_cast<size_t>(stage + slot) % std::size(kRoulettePrizeItems)];
}

void PutRouletteCounters(Bytes& p, const RouletteSeat& seat) {
  Put32(p, static_cast<uint32_t>(kRouletteTopPoints));
  Put32(p, static_cast<uint32_t>(kRouletteMiddlePoints));
  Put32(p, static_cast<uint32_t>(seat.bottomPoints));
}

RouletteSeat* RouletteSeatOf(DemoWorld& world, Connection& client, Player*& player) {
  player = world.PlayerOf(client);
  if (!player || !player->character) return nullptr;
  return &world.FeatureState<RouletteSeats>().byCharacter[player->character->info.charId];
}

void SendRouletteOpen(DemoWorld& world, Connection& client) {
  Player* player = nullptr;
  RouletteSeat* seat = RouletteSeatOf(world, client, player);
  if (!seat) return;
  Bytes p;
  Put16(p, kPacketRouletteOpen);
  Put8(p, kRouletteOk);
  Put32(p, 0);
  Put8(p, static_cast<uint32_t>(seat->stage));
  Put8(p, kRouletteNoSlot);
  Put32(p, static_cast<uint32_t>(seat->wonItem));
  PutRouletteCounters(p, *seat);
  client.Send(p);
  world.LogLine(player->character->info.name + " opens the roulette at stage " + std::to_string(seat->stage));
}

void HandleDemoRouletteOpenRequest(DemoWorld& world, Connection& client, const PacketView&) {
  SendRouletteOpen(world, client);
}

void HandleDemoRoulettePrizeList(DemoWorld& world, Connection& client, const PacketView&) {
  Player* player = nullptr;
  if (!RouletteSeatOf(world, client, player)) return;
  Bytes p;
  Put16(p, kPacketRoulettePrizeTable);
  Put16(p, 0);
  Put32(p, 0);
  for (int stage = 0; stage < kRouletteStages; ++stage) {
    for (int slot = 0; slot <= kRouletteLastCell - stage; ++slot) {
      Put16(p, static_cast<uint32_t>(stage));
      Put16(p, static_cast<uint32_t>(slot));
      Put32(p, static_cast<uint32_t>(RoulettePrizeItem(stage, slot)));
      Put16(p, static_cast<uint32_t>(1 + stage));
      Put16(p, 0);
    }
  }
  client.Send(SetLength(p));
  world.LogLine(player->character->info.name + " is sent the roulette's 42 prizes");
}

void HandleDemoRouletteSpinRequest(DemoWorld& world, Connection& client, const PacketView&) {
  Player* player = nullptr;
  RouletteSeat* seat = RouletteSeatOf(world, client, player);
  if (!seat) return;
  const int slot = std::min(kRouletteWonSlot, kRouletteLastCell - seat->stage);
  seat->wonItem = RoulettePrizeItem(seat->stage, slot);
  seat->bottomPoints = std::max(seat->bottomPoints - 1, 0);
  Bytes p;
  Put16(p, kPacketRouletteSpin);
  Put8(p, kRouletteOk);
  Put16(p, static_cast<uint32_t>(seat->stage));
  Put16(p, static_cast<uint32_t>(slot));
  Put32(p, static_cast<uint32_t>(seat->wonItem));
  PutRouletteCounters(p, *seat);
  client.Send(p);
  world.LogLine(player->character->info.name + " spins the roulette at stage " + std::to_string(seat->stage) +
                " and wins item " + std::to_string(seat->wonItem) + " in slot " + std::to_string(slot));
}

void HandleDemoRouletteReceive(DemoWorld& world, Connection& client, const PacketView&) {
  Player* player = nullptr;
  RouletteSeat* seat = RouletteSeatOf(world, client, player);
  if (!seat) return;
  Bytes p;
  Put16(p, kPacketRoulettePrizeClaim);
  Put8(p, kRouletteOk);
  Put32(p, static_cast<uint32_t>(seat->wonItem));
  client.Send(p);
  world.LogLine(player->character->info.name + " takes the roulette's item " + std::to_string(seat->wonItem));
  seat->stage = 0;
}

void HandleDemoRouletteClose(DemoWorld& world, Connection& client, const PacketView&) {
  Player* player = nullptr;
  if (!RouletteSeatOf(world, client, player)) return;
  Bytes p;
  Put16(p, kPacketRouletteClose);
  Put8(p, kRouletteOk);
  client.Send(p);
  world.LogLine(player->character->info.name + " closes the roulette");
}

}  // namespace

bool OpenRouletteOnLine(DemoWorld& world, Connection& client, const std::string& line) {
  if (line != kRouletteLine) return false;
  SendRouletteOpen(world, client);
  return true;
}

REGISTER_DEMO_HANDLER(Role::kMap, kPacketRouletteOpenRequest, HandleDemoRouletteOpenRequest);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketRoulettePrizeListRequest, HandleDemoRoulettePrizeList);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketRouletteSpinRequest, HandleDemoRouletteSpinRequest);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketRouletteReceiveRequest, HandleDemoRouletteReceive);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketRouletteCloseRequest, HandleDemoRouletteClose);

}  // namespace demoserver
