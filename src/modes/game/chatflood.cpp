// The chat flood guard of the game mode: the same line three times in a row is refused; public
// lines are kept in a short history, where lines that are alike within 30 s make a strike, three
// strikes within 90 s or eleven lines within 10 s draw the server's flood penalty.
#include <array>
#include <cstdio>
#include <string>

#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/appearancequeries.h"
#include "context/jobrulesset.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "core/config/clientinfo.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/chatfloodstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestservices.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/uiwindows.h"

namespace {

constexpr int32_t kFloodFreeServerType = 3;
// The penalty the server is asked for: a ban of kind 2 for 10 minutes.
constexpr uint8_t kFloodPenaltyKind = 2;
constexpr uint16_t kFloodPenaltyMinutes = 10;
constexpr int32_t kRepeatFreeServiceType = 10;
constexpr int kRepeatRefusedMsg = 49;
constexpr uint32_t kRepeatRefusedColour = 0xFF;
constexpr size_t kSimilarMinBytes = 7;  // lines of 6 bytes or less are never alike
constexpr size_t kVariantMaxBytes = 246;
constexpr uint32_t kSimilarWindowMs = 30000;
constexpr uint32_t kBurstWindowMs = 10000;
constexpr uint32_t kStrikeWindowMs = 90000;
constexpr int32_t kSimilarForStrike = 3;
constexpr size_t kLongLineBytes = 20;
constexpr const char* kTooFastText = "TOO FAST CHATTING!";
constexpr uint32_t kTooFastColour = 0x6E96FF;
constexpr int kGuardianLevelMsg = 2015;
constexpr uint32_t kGuardianLevelColour = 0xFF;

// The texts of the guardian phrase come raw outside the Korean service.
std::string GuardianText(int id) {
  const char* text = ClientInfo.ServiceType != 0 ? GetMsgStringRaw(id) : GetMsgString(id);
  return text ? text : "";
}

}  // namespace

bool CGameMode::RefuseRepeatedChat(int32_t count) {
  if (count < 2 || ClientInfo.ServerType == kFloodFreeServerType || ClientInfo.ServiceType == kRepeatFreeServiceType) {
    return false;
  }
  UIWindows* manager = InstanceUIWindows();
  manager->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  requests::ChatMessage(kRepeatRefusedMsg, kRepeatRefusedColour);
  manager->SetChatInputText("");
  return true;
}

void CGameMode::SendFloodPenalty() {
  const PlayerState* context = ContextPlayer();
  if (!context || ClientInfo.ServerType == kFloodFreeServerType) return;
  if (IsAdminAccountId(static_cast<int32_t>(context->m_accountId))) return;
  requests::SendBuilt(requests::BuildChatBan(context->m_accountId, kFloodPenaltyKind, kFloodPenaltyMinutes));
}

void CGameMode::RecordFloodStrike(uint32_t now) {
  ChatFloodState& flood = GameModeChatFlood(*this);
  if (flood.m_floodStrikeCount == 3) {
    flood.m_floodStrikeTime[0] = flood.m_floodStrikeTime[1];
    flood.m_floodStrikeTime[1] = flood.m_floodStrikeTime[2];
    flood.m_floodStrikeCount = 2;
  }
  flood.m_floodStrikeTime[static_cast<size_t>(flood.m_floodStrikeCount)] = now;
  if (flood.m_floodStrikeCount >= 2 &&
      flood.m_floodStrikeTime[static_cast<size_t>(flood.m_floodStrikeCount)] - flood.m_floodStrikeTime[0] <
          kStrikeWindowMs) {
    SendFloodPenalty();
    flood.m_floodStrikeCount = 0;
  } else if (flood.m_floodStrikeCount < 3) {
    ++flood.m_floodStrikeCount;
  }
}

void CGameMode::CheckGuardianPhrase() {
  ChatFloodState& flood = GameModeChatFlood(*this);
  const PlayerState* context = ContextPlayer();
  const int32_t job = ContextPlayer()->GetPlayerDisplayJob();
  if (!JobRules::IsSpecialLevelJob(job)) return;
  const std::string name = context->GetCharacterName();
  if (flood.m_chatHistory[7] != GuardianText(790)) return;
  if (flood.m_chatHistory[8] != GuardianText(791) + " " + name + GuardianText(792)) return;
  if (flood.m_chatHistory[9] != GuardianText(793)) return;
  const CGameActor* player = m_world ? m_world->m_player : nullptr;
  if (!player || player->m_state == kActorStateDead) return;
  if (context->m_baseLevel >= ContextGetMaxBaseLevelForJob(job)) {
    requests::ChatMessage(kGuardianLevelMsg, kGuardianLevelColour);
    return;
  }
  std::array<uint8_t, 2> packet{};
  StoreLE16(packet.data(), kPacket01ED);
  requests::SendFixed(packet);
}

// At the full history: eleven lines within 10 s draw the penalty (and end the walk), eleven long
// lines within 30 s say so first; then the guardian phrase.
bool CGameMode::CheckFullChatHistory(uint32_t now) {
  ChatFloodState& flood = GameModeChatFlood(*this);
  const uint32_t oldest = flood.m_chatHistoryTime[0];
  if (oldest != now && now - oldest < kBurstWindowMs) {
    SendFloodPenalty();
    flood.m_floodStrikeCount = 0;
    return false;
  }
  if (now - oldest < kSimilarWindowMs) {
    bool allLong = true;
    for (int32_t i = 0; i < flood.m_chatHistoryCount; ++i)
      allLong = allLong && flood.m_chatHistory[i].size() >= kLongLineBytes;
    if (allLong) {
      requests::ChatLine(kTooFastText, kTooFastColour);
      SendFloodPenalty();
      flood.m_floodStrikeCount = 0;
    }
  }
  CheckGuardianPhrase();
  return true;
}

void CGameMode::CheckChatHistory(const std::string& line) {
  ChatFloodState& flood = GameModeChatFlood(*this);
  const uint32_t now = timeGetTime();
  std::array<std::string, 4> variants;
  const bool long_ = line.size() >= kSimilarMinBytes;
  if (long_) {
    const size_t n = line.size();
    if (n + 2 <= kVariantMaxBytes) variants[0] = line + line.substr(n - 2);
    if (n + 1 <= kVariantMaxBytes) variants[1] = line + line.back();
    variants[2] = line.substr(0, n - 1);
    variants[3] = line.substr(0, n - 2);
  }
  // Eleven slots, oldest first: once all hold a line, each new line pushes the oldest out.
  const int32_t newest = flood.m_chatHistoryCount;
  if (newest == ChatFloodState::kChatHistoryFull &&
      !flood.m_chatHistory[ChatFloodState::kChatHistorySlots - 1].empty()) {
    for (size_t i = 0; i + 1 < ChatFloodState::kChatHistorySlots; ++i) {
      flood.m_chatHistory[i] = std::move(flood.m_chatHistory[i + 1]);
      flood.m_chatHistoryTime[i] = flood.m_chatHistoryTime[i + 1];
    }
  }
  flood.m_chatHistory[static_cast<size_t>(newest)] = line;
  flood.m_chatHistoryTime[static_cast<size_t>(newest)] = now;
  if (flood.m_chatHistoryCount < ChatFloodState::kChatHistoryFull) ++flood.m_chatHistoryCount;
  int32_t similar = 0;
  for (int32_t i = 0; i <= newest; ++i) {
    if (i == ChatFloodState::kChatHistoryFull && !CheckFullChatHistory(now)) return;
    const std::string& entry = flood.m_chatHistory[static_cast<size_t>(i)];
    const bool alike = entry == line || (!entry.empty() && (entry == variants[0] || entry == variants[1] ||
                                                            entry == variants[2] || entry == variants[3]));
    if (!long_ || !alike || now - flood.m_chatHistoryTime[static_cast<size_t>(i)] >= kSimilarWindowMs) continue;
    if (flood.m_chatHistoryTime[0] == now) continue;
    if (++similar >= kSimilarForStrike) {
      RecordFloodStrike(now);
      return;
    }
  }
}
