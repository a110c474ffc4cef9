// 0x0AFE and 0x09FA: how far the player's hunting quests have come. Each entry that names a known
// quest and one of its objectives updates the objective's counts, says so in the chat, and its
// tracker line joins the centred notices; the quest displays then show the new counts.
#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/screenservices.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr size_t kHuntingHeader = 6;
constexpr int kMsgHuntingProgress = 1610;  // the quest, the monster, the count reached and needed
constexpr uint32_t kHuntingLineColour = 0x00FFFF;
constexpr int kHuntingLineKind = 18;

// One entry as the two packets lay it out; the shorter one has no second key.
struct HuntingLayout {
  size_t size;
  size_t keyB;  // 0: the key's high half is 0
  size_t needed;
  size_t reached;
};
constexpr HuntingLayout kHuntingLong{16, 8, 12, 14};
constexpr HuntingLayout kHuntingShort{12, 0, 8, 10};

struct HuntingEntry {
  uint32_t questId;
  uint32_t keyA;
  uint32_t keyB;
  int16_t needed;
  int16_t reached;
};

int FindHuntedObjective(const QuestInfoRecord& quest, uint32_t keyA, uint32_t keyB) {
  for (int i = 0; i < QuestInfoRecord::kMaxObjectives; ++i) {
    const auto key = static_cast<uint64_t>(quest.objectives[i].key);
    if (static_cast<uint32_t>(key) == keyA && static_cast<uint32_t>(key >> 32) == keyB) return i;
  }
  return -1;
}

// Applies one entry; the objective's tracker line joins lines. Nothing for a quest the manager
// does not hold or a key no objective has.
void ApplyHuntingEntry(CRenewQuestMgr& quests, const HuntingEntry& entry, std::vector<std::string>& lines) {
  QuestInfoRecord quest = quests.FindQuest(entry.questId);
  if (quest.title.empty()) return;
  const int index = FindHuntedObjective(quest, entry.keyA, entry.keyB);
  if (index < 0) return;
  QuestObjective& objective = quest.objectives[index];
  objective.currentCount = static_cast<uint16_t>(entry.reached);
  objective.targetCount = static_cast<uint16_t>(entry.needed);
  lines.push_back(BuildQuestObjectiveText(quest, index));
  const std::string monster =
      objective.name.empty()
          ? CRenewQuestMgr::BuildQuestText(objective.conditionFlags, objective.lowestLevel, objective.highestLevel)
          : objective.name;
  if (UIWindows* windows = InstanceUIWindows()) {
    const std::string line = FormatMessageText(GetMsgString(kMsgHuntingProgress),
                                               {quest.title, monster, int{entry.reached}, int{entry.needed}});
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kHuntingLineColour,
                              kHuntingLineKind, 0);
  }
  quests.QuestFor(entry.questId) = std::move(quest);
}

void HandleHuntingProgressOf(CGameMode& mode, const PacketView& packet, const HuntingLayout& layout) {
  CRenewQuestMgr* quests = InstanceCRenewQuestMgr();
  if (!quests || packet.Length() < kHuntingHeader) return;
  const size_t count = (packet.Length() - kHuntingHeader) / layout.size;
  std::vector<std::string> lines;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kHuntingHeader + i * layout.size;
    const HuntingEntry entry{packet.U32(at), packet.U32(at + 4), layout.keyB ? packet.U32(at + layout.keyB) : 0,
                             packet.I16(at + layout.needed), packet.I16(at + layout.reached)};
    ApplyHuntingEntry(*quests, entry, lines);
  }
  if (!lines.empty()) ShowCentredNotices(mode, lines);
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (UIWindow* tracker = windows->FindWindowById(kWindowIdQuestDisplay)) tracker->Invalidate();
  if (UIWindow* detail = windows->FindWindowById(kWindowIdRenewDetailQuestInfo)) {
    detail->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  }
}

void HandleHuntingProgress(CGameMode& mode, const PacketView& packet) {
  HandleHuntingProgressOf(mode, packet, kHuntingLong);
}

void HandleHuntingProgressShort(CGameMode& mode, const PacketView& packet) {
  HandleHuntingProgressOf(mode, packet, kHuntingShort);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketHuntingProgress, HandleHuntingProgress);
REGISTER_PACKET_HANDLER(kPacketHuntingProgress2, HandleHuntingProgressShort);
