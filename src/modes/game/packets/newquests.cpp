// A quest the player received, with its time limit and up to three hunts, and the job rankings:
// the ten-place list printed into the chat, the points gained, and the ranking display.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/contextaccess.h"
#include "context/playeroperations.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/questentries.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace newquests {

// ---- 0x0B0C, 0x09F9: a quest received ----

constexpr size_t kNewQuestIdAt = 2;
constexpr size_t kNewQuestActiveAt = 6;
constexpr size_t kNewQuestEndAt = 11;
constexpr size_t kNewQuestHuntCountAt = 15;
constexpr size_t kNewQuestHuntsAt = 17;
constexpr int kMsgNewQuest = 1374;
constexpr uint32_t kNewQuestColour = 0xFFFF;
constexpr intptr_t kNewQuestLineKind = 18;

void AddQuest(const PacketView& packet, const questentries::HuntLayout& layout) {
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return;
  const uint32_t questId = packet.U32(kNewQuestIdAt);
  const uint8_t active = packet.U8(kNewQuestActiveAt);
  if (quests->SetQuestActive(questId, active)) {
    quests->RefreshQuestWindows();
    return;
  }
  QuestInfoRecord record;
  record.active = active;
  questentries::SetQuestEndDate(packet.I32(kNewQuestEndAt), record);
  // The packet has room for three hunts: a count above names entries that are not there.
  const int16_t hunts = std::clamp<int16_t>(packet.I16(kNewQuestHuntCountAt), 0, QuestInfoRecord::kMaxObjectives);
  record.objectiveCount = static_cast<int8_t>(hunts);
  for (int16_t h = 0; h < hunts; ++h) {
    questentries::ReadQuestHunt(packet, kNewQuestHuntsAt + static_cast<size_t>(h) * layout.size, layout,
                                record.objectives[h]);
  }
  quests->QueryOngoingQuestInfo(questId, record);
  quests->RefreshQuestWindows();
  if (UIWindows* windows = InstanceUIWindows()) windows->CreateWindowById(kWindowIdNotifyQuest);
  ChatNoticeLine(GetMsgString(kMsgNewQuest), kNewQuestColour, kNewQuestLineKind);
  plat::LogTrace("game: quest %u added", questId);
}

void HandleQuestAddedEx(CGameMode&, const PacketView& packet) { AddQuest(packet, questentries::kNewQuestHuntEx); }
void HandleQuestAdded(CGameMode&, const PacketView& packet) { AddQuest(packet, questentries::kNewQuestHunt); }

// ---- 0x097D, 0x097E: the job rankings ----

struct RankingKind {
  int16_t kind;
  const char* title;
  uint32_t titleColour;
  uint32_t entryColour;
  int pointsMessage;
};
constexpr const char* kRankingRule = "===========================================";
constexpr RankingKind kRankingKinds[] = {
    {0, "========== BLACKSMITH RANK ============", 0x9B9B9B, 0xCDCDCD, 901},
    {1, "=========== ALCHEMIST RANK =============", 0x9BCD9B, 0xCDFFCD, 902},
    {2, "============ TAEKWON RANK =============", 0xCD9B9B, 0xFFCDCD, 926},
    {3, "=========== KILLER RANK ==============", 0x9B9B9B, 0xCDCDCD, 953},
};
// Any other kind: the plain rule in white, and no points line.
constexpr RankingKind kOtherRanking{-1, kRankingRule, 0, 0, 0};

const RankingKind& RankingKindOf(int16_t kind) {
  for (const RankingKind& k : kRankingKinds) {
    if (k.kind == kind) return k;
  }
  return kOtherRanking;
}

constexpr size_t kRankingKindAt = 2;
constexpr size_t kRankingNamesAt = 4;
constexpr size_t kRankingNameBytes = 24;
constexpr size_t kRankingPointsAt = 244;
constexpr size_t kRankingOwnAt = 284;
constexpr int kRankingPlaces = 10;

void HandleRankingList(CGameMode&, const PacketView& packet) {
  const RankingKind& kind = RankingKindOf(packet.I16(kRankingKindAt));
  ChatNoticeLine(kind.title, kind.titleColour);
  for (int place = 0; place < kRankingPlaces; ++place) {
    const std::string name(
        packet.FixedText(kRankingNamesAt + static_cast<size_t>(place) * kRankingNameBytes, kRankingNameBytes));
    const int32_t points = packet.I32(kRankingPointsAt + static_cast<size_t>(place) * 4);
    ChatNoticeLine(FormatMessageText("[ %2d ] %-18s  :  %4d POINT", {place + 1, name, points}), kind.entryColour);
  }
  ChatNoticeLine(kRankingRule, kind.titleColour);
  ChatNoticeLine(FormatMessageText("MY POINT    :  %4d POINT ", {packet.I32(kRankingOwnAt)}), kind.entryColour);
  ChatNoticeLine(kRankingRule, kind.titleColour);
}

constexpr size_t kPointsKindAt = 2;
constexpr size_t kPointsGainedAt = 4;
constexpr size_t kPointsTotalAt = 8;

void HandleRankingPoints(CGameMode&, const PacketView& packet) {
  const RankingKind& kind = RankingKindOf(packet.I16(kPointsKindAt));
  if (kind.pointsMessage == 0) return;
  ChatNoticeLine(
      FormatMessageText(GetMsgString(kind.pointsMessage), {packet.I32(kPointsGainedAt), packet.I32(kPointsTotalAt)}),
      kind.entryColour);
}

// ---- 0x0AF6: the ranking display ----

void HandleShowRanking(CGameMode&, const PacketView& packet) {
  if (HasClientContext()) {
    ContextShowRankingBoard(1, packet.Bytes(0, packet.Length()));
  }
}

}  // namespace newquests

REGISTER_PACKET_HANDLER(kPacketQuestAddedEx, newquests::HandleQuestAddedEx);
REGISTER_PACKET_HANDLER(kPacketQuestAdded, newquests::HandleQuestAdded);
REGISTER_PACKET_HANDLER(kPacketRankingList, newquests::HandleRankingList);
REGISTER_PACKET_HANDLER(kPacketRankingPoints, newquests::HandleRankingPoints);
REGISTER_PACKET_HANDLER(kPacketShowRanking, newquests::HandleShowRanking);
