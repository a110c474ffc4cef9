// Short server packets that put a line into the chat window: the user count, the answers to the
// disconnect and whisper-setting requests, the whisper-block list, adoption and special rewards, a
// party-recruitment line, a skill's message and free texts with or without a colour; and the entry
// queue's answers, handed whole to its manager.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "context/appearancequeries.h"
#include "context/chatstate.h"
#include "context/mapservicestate.h"
#include "context/playerstate.h"
#include "context/windownotices.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/whisperblockstate.h"
#include "network/packetids.h"
#include "ui/windowids.h"
#include "windows/social/entryqueuemgr.h"

namespace systemnotices {

void ShowChat() { ContextWindowNotices().ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0); }

// ---- 0x00C2: the user count ----

constexpr size_t kUserCountAt = 2;
constexpr uint32_t kUserCountColour = 0xFFFF;
constexpr int kMsgUserCount = 178;

// Where a crowd word is shown instead of the count: the word of the low 16 bits.
struct CrowdWord {
  uint32_t upTo;
  int message;
};
constexpr CrowdWord kCrowdWords[] = {{1000, 825}, {3000, 826}, {6000, 827}, {10000, 828}, {UINT32_MAX, 829}};

void HandleUserCount(CGameMode&, const PacketView& packet) {
  const uint32_t count = packet.U32(kUserCountAt);
  std::string text;
  const PlayerState* context = ContextPlayer();
  const int32_t account = context ? static_cast<int32_t>(context->m_accountId) : 0;
  if (ClientInfo.ServiceType == kServiceChina && !IsAdminAccountId(account)) {
    const uint32_t low = count & 0xFFFF;
    for (const CrowdWord& word : kCrowdWords) {
      if (low <= word.upTo) {
        text = GetMsgString(word.message);
        break;
      }
    }
  } else {
    text = FormatMessageText(GetMsgString(kMsgUserCount), {static_cast<int>(count)});
  }
  ShowChat();
  ChatNoticeLine(text, kUserCountColour);
}

// ---- 0x00CD, 0x00D2: request answers ----

constexpr size_t kDisconnectResultAt = 2;
constexpr uint32_t kDisconnectColour = 0x32FF;
constexpr int kMsgDisconnectFailed = 152;
constexpr int kMsgDisconnected = 151;

void HandleDisconnectResult(CGameMode&, const PacketView& packet) {
  ShowChat();
  ChatNoticeLine(GetMsgString(packet.U8(kDisconnectResultAt) == 0 ? kMsgDisconnectFailed : kMsgDisconnected),
                 kDisconnectColour);
}

constexpr size_t kWhisperAllKindAt = 2;
constexpr size_t kWhisperAllResultAt = 3;
constexpr uint32_t kWhisperAllColour = 0xFFFF;
constexpr int kWhisperAllMessages[2][2] = {{3427, 3428}, {3429, 3430}};  // [kind][result]

void HandleWhisperAllSettingResult(CGameMode& mode, const PacketView& packet) {
  ShowChat();
  GameModeWhisperBlock(mode).m_isWhisperBlockPending = 0;
  const uint8_t kind = packet.U8(kWhisperAllKindAt);
  const uint8_t result = packet.U8(kWhisperAllResultAt);
  if (kind > 1 || result > 1) return;
  ChatNoticeLine(GetMsgString(kWhisperAllMessages[kind][result]), kWhisperAllColour);
}

// ---- 0x00D4: the whisper-block list ----

constexpr size_t kBlockNamesAt = 4;
constexpr size_t kBlockNameBytes = 24;
constexpr uint32_t kBlockColour = 0xFFFF00;
constexpr int kMsgNoBlockList = 3395;
constexpr int kMsgBlockListHeading = 3396;

void HandleWhisperBlockList(CGameMode&, const PacketView& packet) {
  ShowChat();
  // The names that arrived whole, whatever the length field says.
  const size_t count = packet.Length() < kBlockNamesAt ? 0 : (packet.Length() - kBlockNamesAt) / kBlockNameBytes;
  if (count == 0) {
    ChatNoticeLine(GetMsgString(kMsgNoBlockList), kBlockColour);
    return;
  }
  ChatNoticeLine(GetMsgString(kMsgBlockListHeading), kBlockColour);
  for (size_t i = 0; i < count; ++i) {
    ChatNoticeLine(std::string(packet.FixedText(kBlockNamesAt + i * kBlockNameBytes, kBlockNameBytes)), kBlockColour);
  }
}

// ---- 0x0216, 0x010B, 0x010D: adoption and special rewards ----

constexpr size_t kAdoptionResultAt = 2;
constexpr uint32_t kAdoptionColour = 0x9B9BFF;
constexpr int kAdoptionMessages[] = {899, 900, 916};
constexpr uint32_t kRewardColour = 0xFFFF00;
constexpr uint32_t kTooHeavyColour = 0xFF;
constexpr int kMsgRewardFirst = 145;
constexpr int kMsgRewardSecond = 146;
constexpr int kMsgRewardTooHeavy = 147;

void HandleAdoptionResult(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(kAdoptionResultAt);
  if (result < std::size(kAdoptionMessages)) ChatNoticeLine(GetMsgString(kAdoptionMessages[result]), kAdoptionColour);
}

void HandleSpecialRewardExperience(CGameMode&, const PacketView&) {
  ShowChat();
  ChatNoticeLine(std::string(GetMsgString(kMsgRewardFirst)) + GetMsgString(kMsgRewardSecond), kRewardColour);
}

void HandleSpecialRewardTooHeavy(CGameMode&, const PacketView&) {
  ShowChat();
  ChatNoticeLine(GetMsgString(kMsgRewardTooHeavy), kTooHeavyColour);
}

// ---- 0x07DD: a party looking for members ----

constexpr size_t kRecruitNameAt = 2;
constexpr size_t kRecruitNameBytes = 24;
constexpr size_t kRecruitJobAt = 26;
constexpr size_t kRecruitLevelAt = 30;
constexpr int kMsgRecruitment = 1930;
constexpr uint32_t kRecruitRoomColour = 0x222222;
constexpr uint32_t kRecruitColour = 0xFFFF00;
constexpr intptr_t kRecruitLineKind = 1;
constexpr int32_t kOwnSex = -1;

void HandlePartyRecruitment(CGameMode& mode, const PacketView& packet) {
  const ChatState* context = ContextChat();
  if (!context) return;
  const std::string name(packet.FixedText(kRecruitNameAt, kRecruitNameBytes));
  const char* job = ContextGetJobName(packet.I32(kRecruitJobAt), kOwnSex);
  const std::string text =
      FormatMessageText(GetMsgString(kMsgRecruitment), {name, packet.I32(kRecruitLevelAt), job ? job : ""});
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdChatRoom)) {
    windows.ManagerMessage(kMgrMsgChatRoomLine, reinterpret_cast<intptr_t>(text.c_str()), kRecruitRoomColour, 0);
  } else if (!context->m_chatSwitches.m_isTalkHidden && !context->m_chatSwitches.m_isTalkHidden2) {
    ChatNoticeLine(text, kRecruitColour, kRecruitLineKind);
  }
  const MapServiceState* services = ContextMapServices();
  if (services && services->m_isChatAutoSaveOn) GameModeAppendChatLogLine(mode, text.c_str());
}

// ---- 0x07E6: a skill's message ----

constexpr size_t kSkillMessageSkillAt = 2;
constexpr size_t kSkillMessageNumberAt = 4;
constexpr uint32_t kSkillMessageColour = 0xFFCDCD;
constexpr intptr_t kSkillMessageLineKind = 10;

void HandleSkillMessage(CGameMode&, const PacketView& packet) {
  const std::string detail = GetMsgString(packet.I32(kSkillMessageNumberAt));
  ChatNoticeLine(FormatMessageText("[%s] %s", {GetSkillName(packet.U16(kSkillMessageSkillAt)), detail}),
                 kSkillMessageColour, kSkillMessageLineKind);
}

// ---- 0x0ADB, 0x0B55: free texts ----

constexpr size_t kColouredColourAt = 4;
constexpr size_t kColouredTextAt = 8;
constexpr size_t kPlainTextAt = 4;
constexpr uint32_t kPlainTextColour = 0xFFFF;

// The text of the packet's bytes from `at`, up to its first NUL: the line ends there.
std::string TextFrom(const PacketView& packet, size_t at) {
  return packet.Length() <= at ? std::string() : std::string(packet.FixedText(at, packet.Length() - at));
}

void HandleColouredText(CGameMode&, const PacketView& packet) {
  ChatNoticeLine(TextFrom(packet, kColouredTextAt), packet.U32(kColouredColourAt));
}

void HandleNoticeText(CGameMode&, const PacketView& packet) {
  ShowChat();
  ChatNoticeLine(TextFrom(packet, kPlainTextAt), kPlainTextColour);
}

// ---- 0x08D8 to 0x090E: the entry queue's answers ----

template <void (CEntryQueueMgr::*Operation)(const PacketView&)>
void ForwardToEntryQueue(CGameMode&, const PacketView& packet) {
  if (CEntryQueueMgr* queue = InstanceCEntryQueueMgr()) (queue->*Operation)(packet);
}

void HandleEntryReset(CGameMode&, const PacketView&) {
  if (CEntryQueueMgr* queue = InstanceCEntryQueueMgr()) queue->ResetState();
}

}  // namespace systemnotices

REGISTER_PACKET_HANDLER(kPacketUserCount, systemnotices::HandleUserCount);
REGISTER_PACKET_HANDLER(kPacketDisconnectResult, systemnotices::HandleDisconnectResult);
REGISTER_PACKET_HANDLER(kPacketWhisperAllSettingResult, systemnotices::HandleWhisperAllSettingResult);
REGISTER_PACKET_HANDLER(kPacketWhisperBlockList, systemnotices::HandleWhisperBlockList);
REGISTER_PACKET_HANDLER(kPacketAdoptionResult, systemnotices::HandleAdoptionResult);
REGISTER_PACKET_HANDLER(kPacketSpecialRewardExperience, systemnotices::HandleSpecialRewardExperience);
REGISTER_PACKET_HANDLER(kPacketSpecialRewardTooHeavy, systemnotices::HandleSpecialRewardTooHeavy);
REGISTER_PACKET_HANDLER(kPacketPartyRecruitment, systemnotices::HandlePartyRecruitment);
REGISTER_PACKET_HANDLER(kPacketSkillMessage, systemnotices::HandleSkillMessage);
REGISTER_PACKET_HANDLER(kPacketColouredText, systemnotices::HandleColouredText);
REGISTER_PACKET_HANDLER(kPacketNoticeText, systemnotices::HandleNoticeText);
REGISTER_PACKET_HANDLER(kPacketEntryApplied, systemnotices::ForwardToEntryQueue<&CEntryQueueMgr::OnApplyResult>);
REGISTER_PACKET_HANDLER(kPacketEntryQueueState, systemnotices::ForwardToEntryQueue<&CEntryQueueMgr::OnQueueState>);
REGISTER_PACKET_HANDLER(kPacketEntryCancelled, systemnotices::ForwardToEntryQueue<&CEntryQueueMgr::OnCancelResult>);
REGISTER_PACKET_HANDLER(kPacketEntryUnused, systemnotices::ForwardToEntryQueue<&CEntryQueueMgr::OnUnusedNotice>);
REGISTER_PACKET_HANDLER(kPacketEntryNotice, systemnotices::ForwardToEntryQueue<&CEntryQueueMgr::OnEntryNotice>);
REGISTER_PACKET_HANDLER(kPacketEntryReady, systemnotices::ForwardToEntryQueue<&CEntryQueueMgr::OnReady>);
REGISTER_PACKET_HANDLER(kPacketEntryMoved, systemnotices::ForwardToEntryQueue<&CEntryQueueMgr::OnMoved>);
REGISTER_PACKET_HANDLER(kPacketEntryReset, systemnotices::HandleEntryReset);
