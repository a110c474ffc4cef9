// The macro checks an administrator asks for ("/macro_register", "/macro_detector", 0x0A68): the
// demo server lets every player register captchas and report suspects, and opens the window asked
// for with the open-window packet (0x0A38). A reporter's area (0x0A6C) is answered with the player
// characters standing within its range (0x0A6D). A registered answer (0x0A52) is taken under a key of
// its own (0x0A53), the picture's pieces (0x0A54) are counted, and the whole picture confirmed
// (0x0A55).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"

namespace demoserver {

namespace {

constexpr size_t kMacroRequestKindAt = 2;
constexpr uint8_t kMacroRegisterKind = 2;
constexpr uint8_t kMacroReporterKind = 3;
constexpr size_t kCaptchaAnswerSizeAt = 18;
constexpr size_t kCaptchaPieceAt = 8;
constexpr const char* kDemoCaptchaKey = "DEMO";
constexpr uint32_t kCaptchaAnswerTaken = 0;
constexpr size_t kMacroAreaXAt = 2;
constexpr size_t kMacroAreaYAt = 4;
constexpr size_t kMacroAreaRangeAt = 6;

bool MacroAreaHolds(const Mover& mover, int x, int y, int range) {
  return mover.present && std::abs(mover.x - x) <= range && std::abs(mover.y - y) <= range;
}

void HandleMacroRequest(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  world.LogRequestBytes(packet);
  const uint8_t kind = packet.U8(kMacroRequestKindAt);
  if (kind != kMacroRegisterKind && kind != kMacroReporterKind) return;
  serverpackets::Bytes open;
  serverpackets::Put16(open, kPacket0A38);
  serverpackets::Put8(open, kind);
  client.Send(open);
  world.LogLine(player->character->info.name + " opens macro window " + std::to_string(kind));
}

void HandleCaptchaAnswer(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  world.LogRequestBytes(packet);
  player->captchaUploadLeft = packet.U16(kCaptchaAnswerSizeAt);
  serverpackets::Bytes taken;
  serverpackets::Put16(taken, kPacketCaptchaRegisterResult);
  serverpackets::PutText(taken, kDemoCaptchaKey, 4);
  serverpackets::Put32(taken, kCaptchaAnswerTaken);
  client.Send(taken);
}

void HandleCaptchaPiece(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player || player->captchaUploadLeft == 0) return;
  const size_t piece = packet.Length() > kCaptchaPieceAt ? packet.Length() - kCaptchaPieceAt : 0;
  player->captchaUploadLeft -= static_cast<uint32_t>(std::min<size_t>(piece, player->captchaUploadLeft));
  if (player->captchaUploadLeft != 0) return;
  serverpackets::Bytes registered;
  serverpackets::Put16(registered, kPacketCaptchaRegistered);
  client.Send(registered);
  world.LogLine(player->character->info.name + " registers a captcha");
}

// The demo's player actors and the other players within the range of the cell, in that order.
void HandleMacroArea(DemoWorld& world, Connection& client, const PacketView& packet) {
  Player* player = world.PlayerOf(client);
  if (!player) return;
  world.LogRequestBytes(packet);
  const int x = packet.U16(kMacroAreaXAt), y = packet.U16(kMacroAreaYAt), range = packet.U8(kMacroAreaRangeAt);
  std::vector<uint32_t> ids;
  for (const ActorData& data : world.Data().actors) {
    const LiveActor* actor = world.FindActor(data.id);
    if (data.kind == ActorData::Kind::kPlayer && actor && MacroAreaHolds(actor->mover, x, y, range))
      ids.push_back(data.id);
  }
  for (const Player* other : world.Players()) {
    if (other != player && other->loaded && MacroAreaHolds(other->mover, x, y, range)) ids.push_back(other->mover.id);
  }
  serverpackets::Bytes list;
  serverpackets::Put16(list, kPacketMacroReporterList);
  serverpackets::Put16(list, 0);
  for (uint32_t id : ids) serverpackets::Put32(list, id);
  client.Send(serverpackets::SetLength(list));
  world.LogLine(player->character->info.name + " reports around " + std::to_string(x) + " " + std::to_string(y) + ": " +
                std::to_string(ids.size()) + " characters");
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketMacroReporterOpenRequest, HandleMacroRequest);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketMacroReporterAreaRequest, HandleMacroArea);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketCaptchaRegisterRequest, HandleCaptchaAnswer);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketCaptchaUpload, HandleCaptchaPiece);

}  // namespace demoserver
