// The whisper-block chat commands: ask for the blocked names, refuse or accept every whisper, and
// refuse or accept one name's whispers. The context menu's block rows run the last two.
#include <array>
#include <cstdint>

#include "context/chatstate.h"
#include "context/socialstate.h"
#include "core/lebytes.h"
#include "data/whisperblockmgr.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/socialpackets.h"
#include "modes/game/whisperblockstate.h"
#include "network/packetids.h"

namespace {

constexpr size_t kBlockNameBytes = 24;
constexpr uint8_t kBlockRefuse = 0;
constexpr uint8_t kBlockAccept = 1;

void RunAskBlockList(CGameMode&, const ChatCommandArgs&) {
  std::array<uint8_t, 2> packet{};
  StoreLE16(packet.data(), kPacket00D3);
  requests::SendFixed(packet);
}

void SendBlockAll(CGameMode& mode, uint8_t blockMode) {
  GameModeWhisperBlock(mode).m_isWhisperBlockPending = 1;
  requests::SendBuilt(requests::BuildIdByte(kPacket00D0, blockMode));
}

void RunBlockAll(CGameMode& mode, const ChatCommandArgs&) { SendBlockAll(mode, kBlockRefuse); }

void RunAcceptAll(CGameMode& mode, const ChatCommandArgs&) {
  SendBlockAll(mode, kBlockAccept);
  if (CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr()) blocks->Clear();
  if (SocialState* context = ContextSocial()) context->ClearAuxIdList();
}

// A name too long for the packet's field is remembered but not sent: cut, it would name someone
// else.
void SendBlockName(CGameMode& mode, const ChatCommandArgs& args, uint8_t blockMode) {
  GameModeWhisperBlock(mode).m_isWhisperBlockPending = 1;
  GameModeWhisperBlock(mode).m_whisperBlockName = args.arg1;
  if (args.arg1.size() > kBlockNameBytes) return;
  std::array<uint8_t, 27> packet{};
  StoreLE16(packet.data(), kPacketWhisperBlockRequest);
  for (size_t i = 0; i < args.arg1.size(); ++i) packet[2 + i] = static_cast<uint8_t>(args.arg1[i]);
  packet[26] = blockMode;
  requests::SendFixed(packet);
}

void RunBlockName(CGameMode& mode, const ChatCommandArgs& args) { SendBlockName(mode, args, kBlockRefuse); }
void RunAcceptName(CGameMode& mode, const ChatCommandArgs& args) { SendBlockName(mode, args, kBlockAccept); }

}  // namespace

REGISTER_CHAT_COMMANDS(WhisperBlock, {
                                         {15, &RunAskBlockList},
                                         {16, &RunBlockAll},
                                         {17, &RunAcceptAll},
                                         {18, &RunBlockName},
                                         {19, &RunAcceptName},
                                     });
