#pragma once
// A command message's four values into the replay being recorded (nothing otherwise): what most
// windows' command handlers do first. The replay keeps them as 32-bit values.
#include <cstdint>

#include "ui/uiframewnd.h"

inline bool RecordCommandValues(UIFrameWnd& window, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  return window.RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3),
                            static_cast<int32_t>(a4));
}
