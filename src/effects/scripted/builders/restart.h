#pragma once
// The endless effects: an effect that should never end on its own starts over before its frame
// counter reaches its duration, either with a duration far beyond any frame (RestartAt) or by
// wrapping its frame counter alone (WrapAt).
#include <cstdint>

#include "effects/scripted/keseffect.h"

inline constexpr int32_t kEndlessRestartFrame = 99999998;
inline constexpr int32_t kEndlessDuration = 99999999;
inline constexpr int32_t kShortWrapFrame = 9998;

// Once the frame has reached `frame`: the frame back to 0 and the duration `duration`; true then,
// so that the frame-0 steps run again in the same update.
inline bool RestartAt(CKesEffect& effect, int32_t frame = kEndlessRestartFrame, int32_t duration = kEndlessDuration) {
  if (effect.m_frame < frame) return false;
  effect.m_frame = 0;
  effect.SetDuration(duration);
  return true;
}

// Once the frame has reached `frame`: the frame back to 0, the duration kept.
inline bool WrapAt(CKesEffect& effect, int32_t frame = kShortWrapFrame) {
  if (effect.m_frame < frame) return false;
  effect.m_frame = 0;
  return true;
}
