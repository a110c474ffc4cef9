// 0x09DF: how the last whisper sent fared.
#include <cstdint>

#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"

namespace {

constexpr size_t kWhisperResultAt = 2;
constexpr size_t kWhisperCharacterAt = 3;

void HandleWhisperAnswer(CGameMode& mode, const PacketView& packet) {
  GameModeWhisperResult(mode, packet.U8(kWhisperResultAt), packet.U32(kWhisperCharacterAt));
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketWhisperResult, HandleWhisperAnswer);
