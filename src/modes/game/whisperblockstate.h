#pragma once
// A whisper block asked of the server on one map visit (chatcommands_whisperblock.cpp).
#include <cstdint>
#include <string>

#include "modes/game/gamemodeparts.h"

struct WhisperBlockState {
  // A whisper block asked of the server and not yet answered, and the last name asked for
  // (chatcommands_whisperblock.cpp).
  int32_t m_isWhisperBlockPending = 0;
  std::string m_whisperBlockName;

  void Reset() { *this = WhisperBlockState(); }
};

inline WhisperBlockState& GameModeWhisperBlock(const CGameMode& mode) { return GameModePart<WhisperBlockState>(mode); }
