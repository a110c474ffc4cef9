// The lists the server sends at entry: the quests in progress (each one the quest manager does not
// hold yet is added with its hunts and expiry date) and the achievements with their summary.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "context/achievementprogress.h"
#include "context/achievementsummary.h"
#include "context/playeroperations.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/renewquestmgr.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/questentries.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/windowids.h"

namespace questlists {

constexpr size_t kQuestCountAt = 4;
constexpr size_t kQuestEntriesAt = 8;
constexpr size_t kQuestHeadBytes = 15;
constexpr size_t kQuestActiveAt = 4;
constexpr size_t kQuestEndAt = 9;
constexpr size_t kQuestHuntCountAt = 13;

// Walks the entries as far as the packet holds them: an entry whose head or hunts would end past
// the bytes that arrived, or that counts its hunts below 0, ends the list (the entries before it
// stay). At most three hunts fill the record; the others are read over.
void ReadQuestList(const PacketView& packet, const questentries::HuntLayout& layout) {
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests) return;
  const int32_t count = packet.I32(kQuestCountAt);
  size_t at = kQuestEntriesAt;
  for (int32_t i = 0; i < count; ++i) {
    if (at + kQuestHeadBytes > packet.Length()) break;
    const int16_t hunts = packet.I16(at + kQuestHuntCountAt);
    const size_t next = at + kQuestHeadBytes + static_cast<size_t>(hunts < 0 ? 0 : hunts) * layout.size;
    if (hunts < 0 || next > packet.Length()) {
      plat::LogInfo("quest list 0x%04X: entry %d counts %d hunts in %zu bytes: the list ends there", packet.Id(), i,
                    hunts, packet.Length());
      break;
    }
    const uint32_t questId = packet.U32(at);
    const uint8_t active = packet.U8(at + kQuestActiveAt);
    if (!quests->SetQuestActive(questId, active)) {
      QuestInfoRecord record;
      record.active = active;
      questentries::SetQuestEndDate(packet.I32(at + kQuestEndAt), record);
      const int16_t kept = std::min<int16_t>(hunts, QuestInfoRecord::kMaxObjectives);
      record.objectiveCount = static_cast<int8_t>(kept);
      for (int16_t h = 0; h < kept; ++h) {
        questentries::ReadQuestHunt(packet, at + kQuestHeadBytes + static_cast<size_t>(h) * layout.size, layout,
                                    record.objectives[h]);
      }
      quests->QueryOngoingQuestInfo(questId, record);
    }
    at = next;
  }
  quests->RefreshQuestWindows();
}

void HandleQuestList(CGameMode&, const PacketView& packet) { ReadQuestList(packet, questentries::kQuestListHunt); }
void HandleQuestListEx(CGameMode&, const PacketView& packet) { ReadQuestList(packet, questentries::kQuestListHuntEx); }

// ---- 0x0A23: the achievements ----

constexpr size_t kAchievementCountAt = 4;
constexpr size_t kAchievementScoreAt = 8;
constexpr size_t kAchievementLevelAt = 12;
constexpr size_t kAchievementGaugeAt = 14;
constexpr size_t kAchievementGaugeMaxAt = 18;
constexpr size_t kAchievementEntriesAt = 22;

void HandleAchievementList(CGameMode&, const PacketView& packet) {
  AchievementProgress* context = ContextAchievements();
  if (!context) return;
  AchievementTotals.m_score = packet.U32(kAchievementScoreAt);
  AchievementTotals.m_level = packet.U16(kAchievementLevelAt);
  AchievementTotals.m_gaugeValue = packet.U32(kAchievementGaugeAt);
  AchievementTotals.m_gaugeMax = packet.U32(kAchievementGaugeMaxAt);
  // The entries that arrived, whatever the count promises.
  const int32_t promised = packet.I32(kAchievementCountAt);
  const size_t arrived = packet.Length() < kAchievementEntriesAt
                             ? 0
                             : (packet.Length() - kAchievementEntriesAt) / AchievementStateEntry::kSize;
  const size_t count = promised <= 0 ? 0 : std::min(static_cast<size_t>(promised), arrived);
  const std::span<const uint8_t> bytes = packet.Bytes(kAchievementEntriesAt, count * AchievementStateEntry::kSize);
  for (size_t i = 0; i < count; ++i) {
    AchievementStateEntry entry;
    if (!entry.Read(bytes.subspan(i * AchievementStateEntry::kSize))) break;
    context->UpdateAchievementState(entry);
    if (entry.rewardTaken == 1) ContextAddTitleFromAchievement(static_cast<int32_t>(entry.id));
  }
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdAchievement)) windows.Tell(kWindowIdAchievement, kWndMsgRefresh, 0);
}

}  // namespace questlists

REGISTER_PACKET_HANDLER(kPacketQuestList, questlists::HandleQuestList);
REGISTER_PACKET_HANDLER(kPacketQuestListEx, questlists::HandleQuestListEx);
REGISTER_PACKET_HANDLER(kPacketAchievementList, questlists::HandleAchievementList);
