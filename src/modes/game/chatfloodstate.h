#pragma once
// The chat flood guard's memory of one map visit: the last line sent and how often it came in a row,
// the public lines of the last moments with their times, and the flood strikes with theirs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "modes/game/gamemodeparts.h"

struct ChatFloodState {
  static constexpr int32_t kChatHistoryFull = 10;
  static constexpr size_t kChatHistorySlots = 11;
  std::string m_lastChatText;
  int32_t m_chatRepeatCount = 0;
  int32_t m_chatHistoryCount = 0;
  std::array<std::string, kChatHistorySlots> m_chatHistory;
  std::array<uint32_t, kChatHistorySlots> m_chatHistoryTime{};
  int32_t m_floodStrikeCount = 0;
  std::array<uint32_t, 3> m_floodStrikeTime{};

  void Reset() { *this = ChatFloodState(); }
};

inline ChatFloodState& GameModeChatFlood(const CGameMode& mode) { return GameModePart<ChatFloodState>(mode); }
