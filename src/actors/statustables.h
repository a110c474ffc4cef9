#pragma once
// The actors' status tables, written by scripts/gen-actor-status-tables.py from the data files of
// src/actors/: the table rows of the status visuals (statusvisuals.tsv, message 110), the rows that
// put them back on the local player (statusrestore.tsv), the mounted sprite jobs that status 613
// turns back into their job (mountjobs.tsv) and the cart objects by cart look (cartlooks.tsv). The
// data files' headers say what each action and flag does.
#include <cstdint>
#include <span>

enum class StatusAction : uint8_t {
  kReplace,     // every attached copy removed, then launched (visuals: when on)
  kReplaceOne,  // one attached copy removed, then launched (visuals: when on)
  kStack,       // off: every attached copy removed; on: launched beside them
  kLaunch,      // launched without looking for one
  kHat,         // the hat effect started or stopped
  kClass,       // the manager's class effect of the actor
  kSound,       // a wave
  kWeather,     // the map's darkening switched on
  kVisual,      // the status's "on" visual (message 110) with a value
};

enum StatusRowFlag : uint8_t {
  kStatusRowAtActor = 1 << 0,        // a class effect made at the actor, not at zero
  kStatusRowDeleteFirst = 1 << 1,    // the class effect deleted first, on or off
  kStatusRowOnWhenNone = 1 << 2,     // made only while the actor has none
  kStatusRowRegistered = 1 << 3,     // made only while a class serves the kind
  kStatusRowPlayerJobs = 1 << 4,     // only on actors drawn with a player job
  kStatusRowPlusValue = 1 << 5,      // the effect id plus the status's first value
  kStatusRowValueOfStatus = 1 << 6,  // a visual with the status's value
  kStatusRowValueOfCart = 1 << 7,    // a visual with the client context's cart value
};

struct StatusVisualRow {
  int32_t status;
  StatusAction action;
  uint8_t flags;
  int32_t effect;     // -1: none
  int32_t preset;     // -1: none; else effect message 44 with 0xFFFF and the preset
  int32_t value;      // a visual's value, unless a value flag names another
  const char* sound;  // a wave (CP949), or null
};

// Ordered by status; the rows of one status keep their file's order.
extern const std::span<const StatusVisualRow> kStatusVisualRows;
extern const std::span<const StatusVisualRow> kStatusRestoreRows;
// The rows of one status of such a table (empty when it has none).
std::span<const StatusVisualRow> StatusRowsOf(std::span<const StatusVisualRow> table, int32_t status);

struct MountJobRow {
  int32_t mounted;  // the mounted sprite job
  int32_t job;
  uint8_t group;  // 1: the job is set, then the sprite, effects and marker; 2: set as a new job
};
// Ordered by mounted job.
extern const std::span<const MountJobRow> kMountJobRows;
// The row of a mounted sprite job; null for any other job.
const MountJobRow* FindMountJob(int32_t spriteJob);

struct CartLookRow {
  int32_t kind;  // the status-object kind
  int32_t babyKind;
};
// By cart look, 0 to 13.
extern const std::span<const CartLookRow> kCartLookRows;
// The row of a cart look; null for a look outside the table.
const CartLookRow* FindCartLook(int32_t look);
