#pragma once
// The process's numbered connection flags (entry 5: outgoing packets are held), kept apart from the
// connection so that the game packets and the connection's closing reach them alike.
#include "core/keyedvaluemap.h"

struct ConnectionFlagState {
  static constexpr int32_t kHoldFlag = 5;
  KeyedValueMap m_flags;

  void Reset() { m_flags.Clear(); }
};
extern ConnectionFlagState ConnectionFlags;
