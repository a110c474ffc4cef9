#pragma once
// The whispers of one map visit: the text that message 11 whispers to the name it carries, how
// many whispers went out in one burst (the whisper answers count it down), and the last whisper
// sent, which the server's answer (0x0098) reports on (requests/chatrequests.cpp,
// whisperresult.cpp).
#include <cstdint>
#include <string>

#include "modes/game/gamemodeparts.h"

struct WhisperState {
  std::string m_whisperText;
  uint8_t m_whisperBurstCount = 0;
  std::string m_lastWhisperTarget;
  std::string m_lastWhisperText;
  void Reset() { *this = WhisperState(); }
};

inline WhisperState& GameModeWhispers(const CGameMode& mode) { return GameModePart<WhisperState>(mode); }
