#include "modes/game/packets/questentries.h"

#include <algorithm>

#include "context/appearancequeries.h"
#include "core/schedule/timestamp.h"
#include "data/msgstringtable.h"

namespace questentries {

namespace {

constexpr int kMsgDeathTarget = 3558;
constexpr int kMsgPvpTarget = 3559;
constexpr uint32_t kDeathTarget = 4249;
constexpr uint32_t kPvpTarget = 4250;
constexpr int32_t kReplacedJobNames = 99;

bool IsMonsterTarget(uint32_t id) { return (id >= 1001 && id <= 3998) || (id >= 20021 && id <= 31999); }

std::string CutTargetName(const char* text) {
  std::string name = text ? text : "";
  if (name.size() > kTargetNameBytes) name.resize(kTargetNameBytes);
  return name;
}

}  // namespace

std::string QuestTargetName(uint32_t targetId, const PacketView& packet, size_t nameAt) {
  if (IsMonsterTarget(targetId)) return std::string(packet.FixedText(nameAt, kHuntNameBytes));
  if (targetId == kDeathTarget) return CutTargetName(GetMsgString(kMsgDeathTarget));
  if (targetId == kPvpTarget) return CutTargetName(GetMsgString(kMsgPvpTarget));
  return CutTargetName(ContextGetJobName(static_cast<int32_t>(targetId), kReplacedJobNames));
}

void ReadQuestHunt(const PacketView& packet, size_t at, const HuntLayout& layout, QuestObjective& out) {
  out.key = layout.idBytes == 8 ? static_cast<int64_t>(uint64_t{packet.U32(at)} | uint64_t{packet.U32(at + 4)} << 32)
                                : int64_t{packet.I32(at)};
  out.conditionFlags = packet.U32(at + layout.kindAt);
  out.targetId = packet.U32(at + layout.targetAt);
  out.lowestLevel = packet.I16(at + layout.lowAt);
  out.highestLevel = packet.I16(at + layout.highAt);
  out.currentCount = layout.currentAt ? packet.U16(at + layout.currentAt) : 0;
  out.targetCount = packet.U16(at + layout.goalAt);
  out.name = QuestTargetName(out.targetId, packet, at + layout.nameAt);
}

void SetQuestEndDate(int32_t endTime, QuestInfoRecord& record) {
  CTimeStamp stamp(std::max(endTime, 0));
  TimeStampFields fields;
  stamp.ToLocalTime(fields);
  record.endYear = static_cast<int16_t>(fields.year);
  record.endMonth = static_cast<int16_t>(fields.month);
  record.endDay = static_cast<int16_t>(fields.day);
  record.endHour = endTime > 0 ? static_cast<int16_t>(fields.hour) : 0;
  record.endMinute = endTime > 0 ? static_cast<int16_t>(fields.minute) : 0;
}

}  // namespace questentries
