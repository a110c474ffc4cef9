#pragma once
// The quest entries of the quest packets: the hunts of a quest into the three objective slots of a
// quest record (one reader for every layout), the target-name rule and the expiry date.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/renewquestmgr.h"
#include "network/packetview.h"

namespace questentries {

// Where the fields of one hunt entry lie. The hunt id is 64-bit where idBytes is 8, else a 32-bit
// value widened with its sign; a layout without a current count (currentAt 0) starts it at 0.
struct HuntLayout {
  size_t size;
  size_t idBytes;
  size_t kindAt, targetAt, lowAt, highAt, currentAt, goalAt, nameAt;
};

inline constexpr HuntLayout kQuestListHunt{44, 4, 4, 8, 12, 14, 16, 18, 20};     // 0x09F8
inline constexpr HuntLayout kQuestListHuntEx{48, 8, 8, 12, 16, 18, 20, 22, 24};  // 0x0AFF
inline constexpr HuntLayout kNewQuestHunt{42, 4, 4, 8, 12, 14, 0, 16, 18};       // 0x09F9
inline constexpr HuntLayout kNewQuestHuntEx{46, 8, 8, 12, 16, 18, 0, 20, 22};    // 0x0B0C

inline constexpr size_t kHuntNameBytes = 24;
inline constexpr size_t kTargetNameBytes = 51;

// The target's name: a monster's (1001..3998, 20021..31999) is the entry's 24 bytes; 4249 and 4250
// are the texts of messages 3558 and 3559; any other id is the job name of the id. At most 51 bytes.
std::string QuestTargetName(uint32_t targetId, const PacketView& packet, size_t nameAt);

// The hunt entry at `at` into the objective.
void ReadQuestHunt(const PacketView& packet, size_t at, const HuntLayout& layout, QuestObjective& out);

// The end time (seconds since 1970; negative as 0) as the record's local date; hour and minute
// only when the time is not 0.
void SetQuestEndDate(int32_t endTime, QuestInfoRecord& record);

}  // namespace questentries
