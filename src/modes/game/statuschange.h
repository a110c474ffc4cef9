#pragma once
// The steps that the status changes of the newer packets (ApplyStatusChange) and of
// the old packet 0x0196 share: the player's status list, the notice line, and what a row of the
// status tables does beyond its notice.
#include <cstddef>
#include <cstdint>
#include <string>

#include "modes/game/statusicons.h"

class CGameMode;
struct StatusChangeRow;

// The most entries the player's status list holds: the repeatable statuses grow it by packet.
inline constexpr size_t kStatusListLimit = 4096;
// The end time of an entry without a time limit.
inline constexpr int32_t kStatusUnlimitedEnd = 999999;

// What the status changes keep for the whole run: status 260 is on the player (its sprites are
// swapped); the last body, health and effect states the player's state change applied, against
// which its statuses are switched.
struct StatusChangeStateData {
  uint8_t isStatus260On = 0;
  int32_t lastBodyState = 0;
  int32_t lastHealthState = 0;
  int32_t lastEffectState = 0;
  void Reset() { *this = StatusChangeStateData(); }
};
extern StatusChangeStateData StatusChangeState;

// What a change carries, as the tables' actions read it.
struct StatusChangeValues {
  uint32_t actorId = 0;
  bool on = false;
  int32_t statusId = 0;
  int32_t remaining = 0;
  int32_t value1 = 0;
  int32_t value2 = 0;
};

// Appends the entry unless the list is full (logged); false when it was not appended.
bool AppendStatusEntry(CGameMode& mode, const StatusIconEntry& entry);
// Removes every entry of the status id (with a value, only those holding it); the count removed.
size_t RemoveStatusEntries(CGameMode& mode, int32_t statusId, const int32_t* value);
// The prefix of a party member's notice (empty for the player): message 1275 with the name.
std::string StatusNoticePrefix(bool isPlayer, const std::string& memberName);
// The notice line of a status: the chat window shown, then prefix and notice as a line of the
// member kind (a prefix) or the player's kind. Nothing for a notice of one character or none.
void ShowStatusNotice(const std::string& prefix, const std::string& notice, uint32_t colour);
// What the row does beyond its notice; a player-only row does nothing for another actor.
void RunStatusAction(CGameMode& mode, const StatusChangeRow& row, const StatusChangeValues& change, bool isPlayer);
