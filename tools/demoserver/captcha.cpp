// The macro checks an administrator asks for ("/macro_register", "/macro_detector", 0x0A68): the
// demo server lets every player register captchas and report suspects, and opens the window asked
// for with the open-window packet (0x0A38). A registered answer (0x0A52) is taken under a key of
// its own (0x0A53), the picture's pieces (0x0A54) are counted, and the whole picture confirmed
// (0x0A55).
#include <algorithm>
#include <cstdint>
#include <string>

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

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacket0A68, HandleMacroRequest);
REGISTER_DEMO_HANDLER(Role::kMap, kPacket0A52, HandleCaptchaAnswer);
REGISTER_DEMO_HANDLER(Role::kMap, kPacketCaptchaUpload, HandleCaptchaPiece);

}  // namespace demoserver
