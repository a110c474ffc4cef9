// Ids the pass reads and lets go (their packets carry nothing the client shows), and the server's
// word that it does not encrypt the packets.
#include "core/shell/errorbox.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/mapnoticemarks.h"
#include "modes/game/packets/codedids.h"
#include "modes/game/packets/dispatcher.h"
#include "platform/log.h"

namespace {

constexpr const char* kIgnoredFamily = "ignored";

void HandleIgnoredPacket(CGameMode&, const PacketView&) {}

// The rows of the ignored family are the one list of these ids.
bool RegisterIgnoredPackets() {
  bool sound = true;
  for (size_t i = 0; i < kCodedPacketIdCount; ++i) {
    const CodedPacketId& row = kCodedPacketIds[i];
    if (std::string_view(row.family) != kIgnoredFamily) continue;
    sound =
        GamePacketTable::Register(row.id, HandleIgnoredPacket, -1, packetlist::SourcePath(__FILE__), __LINE__) && sound;
  }
  return sound;
}

[[maybe_unused]] const bool kIgnoredPacketsRegistered = RegisterIgnoredPackets();

// A blocking box per packet would let a stream of them stall the client: one box per map, the
// later ones only noted.
void HandleNoPacketEncryption(CGameMode& mode, const PacketView&) {
  if (GameModeMapNotices(mode).m_encryptionBoxShown) {
    plat::LogInfo("game packets: the server again says it does not encrypt the packets");
    return;
  }
  GameModeMapNotices(mode).m_encryptionBoxShown = 1;
  ShowErrorBox("No Packet Encryption !!!");
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketNoPacketEncryption, HandleNoPacketEncryption);
