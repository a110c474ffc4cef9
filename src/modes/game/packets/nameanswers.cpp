// The server's answers to a name asked for by character id; an id without a name takes the
// nameless text.
#include <cstdint>
#include <string>

#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"

namespace {

constexpr size_t kNameAnswerNameBytes = 24;
// 0x0194
constexpr size_t kNameAnswerIdAt = 2;
constexpr size_t kNameAnswerNameAt = 6;
// 0x0AF7
constexpr size_t kNameResultAt = 2;
constexpr size_t kNameResultIdAt = 4;
constexpr size_t kNameResultNameAt = 8;
constexpr int16_t kNameResultKnown = 3;
constexpr int16_t kNameResultNameless = 4;
constexpr int kMsgNameless = 581;

void HandleNameAnswer(CGameMode& mode, const PacketView& packet) {
  mode.ApplyCharacterName(packet.U32(kNameAnswerIdAt),
                          std::string(packet.FixedText(kNameAnswerNameAt, kNameAnswerNameBytes)));
}

void HandleNameAnswerResult(CGameMode& mode, const PacketView& packet) {
  const int16_t result = packet.I16(kNameResultAt);
  const uint32_t id = packet.U32(kNameResultIdAt);
  if (result == kNameResultNameless) {
    mode.ApplyCharacterName(id, GetMsgString(kMsgNameless));
  } else if (result == kNameResultKnown) {
    mode.ApplyCharacterName(id, std::string(packet.FixedText(kNameResultNameAt, kNameAnswerNameBytes)));
  }
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketNameAnswer, HandleNameAnswer);
REGISTER_PACKET_HANDLER(kPacketNameAnswerResult, HandleNameAnswerResult);
