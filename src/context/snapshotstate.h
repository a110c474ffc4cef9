#pragma once
// The player values that only the server's status and unit packets, the windows and the replay
// snapshot chunks touch (CClientContext::m_snap). Values that carry no meaning of their own are kept
// in small arrays indexed by their chunk tag's distance from the group's first tag, so that the
// snapshot tables and the packet handlers name them the same way (PlayerValue(1017) is the value
// that status variable 9 sets).
#include <cstdint>
#include <string>

struct SnapshotValues {
  static constexpr int kPlayerFirstTag = 1010;
  static constexpr int kPlayerValueCount = 91;  // tags 1010 to 1100
  static constexpr int kGuildFirstTag = 2016;
  static constexpr int kGuildValueCount = 22;  // tags 2016 to 2037
  static constexpr int kBlockBytes = 48;
  static constexpr int kBlockCount = 5;
  static constexpr int kHomunFirstTag = 5103;
  static constexpr int kHomunValueCount = 32;  // tags 5103 to 5134
  static constexpr int kMercFirstTag = 5203;
  static constexpr int kMercValueCount = 27;  // tags 5203 to 5229
  static constexpr int kPetFirstTag = 5302;
  static constexpr int kPetValueCount = 9;  // tags 5302 to 5310 (5303 is the name)
  static constexpr int kUnit4FirstTag = 5402;
  static constexpr int kUnit4ValueCount = 4;  // tags 5402 to 5405
  static constexpr int kDungeonFirstTag = 5510;
  static constexpr int kDungeonValueCount = 9;  // tags 5510 to 5518 (5515 is the text)
  static constexpr int kShortcutRecordBytes = 36 * 7;
  static constexpr int kShortcutTailBytes = 14;
  static constexpr int kCharSelectFlagCount = 6;

  // Chunk 3: the status block, the appearance values and the values the player set-up defaults.
  int32_t m_playerValues[kPlayerValueCount] = {};
  int64_t m_snapValue1015 = 0;  // 64-bit status counters
  int64_t m_snapValue1018 = 0;
  int64_t m_snapValue1061 = 0;  // appearance value
  uint8_t m_snapValue1081[24] = {};
  uint8_t m_snapValue1082 = 0;
  uint8_t m_snapValue1085 = 0;
  std::string m_snapValue1097;  // kept across map-server changes
  uint8_t m_snapValue1098 = 0;

  // Chunk 4: guild-side and plain game values, the spell points, five blocks and the server name.
  int32_t m_guildValues[kGuildValueCount] = {};
  uint8_t m_blocks[kBlockCount][kBlockBytes] = {};  // tags 2024 to 2028
  int32_t m_sp = 0;
  int32_t m_maxSp = 0;
  std::string m_serverName;  // kept across map-server changes

  // Chunk 7: the party-side flag, two values and a string.
  uint8_t m_snapValue4010 = 0;
  int32_t m_snapValue4011 = 0;
  int32_t m_snapValue4012 = 0;  // read by the party setting and party list windows
  std::string m_snapValue4013;

  // Chunk 9: the own units' values besides their ids and names.
  int32_t m_homunValues[kHomunValueCount] = {};
  int32_t m_mercValues[kMercValueCount] = {};
  int32_t m_petValues[kPetValueCount] = {};
  int32_t m_unit4Values[kUnit4ValueCount] = {};

  // Chunk 10: the memorial-dungeon state (value 5510 at 1 shows its window) and text.
  int32_t m_dungeonValues[kDungeonValueCount] = {};
  std::string m_snapValue5515;

  // Chunk 13: the 36 seven-byte shortcut records as the shortcut bar keeps them, and the 14-byte
  // block after them (8, 4 and 2 bytes).
  uint8_t m_shortcutRecords[kShortcutRecordBytes] = {};
  uint8_t m_shortcutTail[kShortcutTailBytes] = {};

  // What a replay start sets before chunk 3: the character-selection and server-selection values,
  // the body draw value and the server clock's sync.
  int32_t m_charSelectFlags[kCharSelectFlagCount] = {};
  int32_t m_serverSelectFlag = 0;
  int32_t m_bodyDrawValue = 0;
  int32_t m_serverTimeSync = 0;

  // While not 0 a recording starts with the status icon packet, which carries it.
  int32_t m_noticeValue = 0;

  int32_t& PlayerValue(int tag) { return m_playerValues[tag - kPlayerFirstTag]; }
  int32_t& GuildValue(int tag) { return m_guildValues[tag - kGuildFirstTag]; }
  int32_t& PetValue(int tag) { return m_petValues[tag - kPetFirstTag]; }
  int32_t& DungeonValue(int tag) { return m_dungeonValues[tag - kDungeonFirstTag]; }

  void Reset() { *this = SnapshotValues(); }
};

// The context's m_snap, null before the context is made (contextaccess.cpp).
SnapshotValues* ContextSnapshot();
