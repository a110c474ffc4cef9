#pragma once
// The guild storage's log for the process: every entry of the log last received, sorted by its
// time text (the latest first), and the same entries split into items put in (action 1) and items
// taken out. A log arrives in parts; the last part sorts and splits it. The log window (253) shows
// the two split lists.
#include <cstdint>
#include <string>
#include <vector>

struct GuildStorageLogEntry {
  static constexpr int kCardSlots = 4;
  uint32_t firstValue = 0;
  int32_t amount = 0;
  uint8_t action = 0;
  std::string characterName;
  std::string timeText;
  std::string itemName;  // the item's display name
  int32_t itemNumber = 0;
  uint8_t identified = 0;
  int16_t itemType = 0;
  int32_t refine = 0;
  uint32_t cards[kCardSlots] = {};
  uint8_t lastByte = 0;
};

struct GuildStorageLogState {
  static constexpr uint8_t kActionPutIn = 1;

  std::vector<GuildStorageLogEntry> all;
  std::vector<GuildStorageLogEntry> putIn;
  std::vector<GuildStorageLogEntry> takenOut;
  // The last part came: the next part begins another log.
  bool complete = false;

  // A part of the log; the first part after a finished log starts it over.
  void AddPart(std::vector<GuildStorageLogEntry> entries);
  // The last part: the whole log sorted by time text, latest first (equal texts keep their order),
  // and the two action lists made again from it.
  void Finish();
  void Reset() { *this = GuildStorageLogState(); }
};
extern GuildStorageLogState GuildStorageLog;
