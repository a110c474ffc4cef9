#pragma once
// What a status change shows and does beyond the player's status list, as rows of
// statuschanges.tsv (scripts/gen-status-changes.py writes statuschangedata.cpp): the newer
// packets' change table and the old packet's table, each by direction and id range.
#include <cstdint>
#include <span>

enum class StatusTable : uint8_t { kChange, kOld };

// How the notice's text is filled.
enum class StatusNumbered : uint8_t {
  kPlain,
  kMinutes,  // (minutes, value 1)
  kHours,    // under an hour the first message with (minutes, value 1), else the second with
             // (hours, minutes of the last hour, value 1)
  kRate,     // (value 2, value 1 / 100.0 + 1.0), always shown
};

enum class StatusAction : uint8_t {
  kNone,
  kPoseHold,
  kStateRelease,
  kStateHold,
  kState,
  kStateUnlocked,
  kSound,
  kOrbs,
  kOrbsOff,
  kEffectLaunch,
  kEffectRestart,
  kEffectStop,
  kEffectStopAll,
  kEffectStopKind,
  kActorMessage,
  kFlag260,
  kBossMarker,
  kNoticeValue,
  kDropEntries,
  kOverheat,
  kPoisonBurst,
  kPoisonBurstOff,
  kOwnOnly,
  kOwnFirst,
};

// The value of a kNoticeValue row that takes value 1 of the change.
inline constexpr int32_t kStatusValueOfChange = -1;

struct StatusChangeRow {
  StatusTable table;
  bool on;
  int32_t firstId, lastId;
  int32_t notice, notice2;  // 0 for none; notice2 only for kHours
  uint32_t colour;
  StatusNumbered numbered;
  StatusAction action;
  bool playerOnly;
  int32_t value, value2;  // the action's number, or its range
};

// Every row, by table, direction and first id; the ranges of a table and direction do not meet.
extern const std::span<const StatusChangeRow> kStatusChangeRows;

// The row that names the id for the table and direction; null for an unlisted id.
const StatusChangeRow* FindStatusChangeRow(StatusTable table, bool on, int32_t statusId);
