#pragma once
// GetDirection8 through the actor's memo, inline for the callers that ask it every tick (the walk,
// the direction slot itself): the index is a function of the angle, the camera's longitude and the
// fields the rounding follows, so while none of them changed (bit for bit) the kept index is the
// answer.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "actors/gameactor.h"
#include "world/view.h"

inline int CGameActor::MemoDirection8(float angle, const CView* view) const {
  const DirectionMemo& memo = m_directionMemo;
  if (view && memo.index >= 0) [[likely]] {
    // The key's six words as differences, or-ed: the angle and the camera's longitude bit for bit,
    // the option word and the switch (side by side in both) as one.
    static_assert(offsetof(DirectionMemo, spriteSwitch) == offsetof(DirectionMemo, option) + sizeof(uint32_t),
                  "the option word, then the switch");
    uint64_t keptRest = 0;
    std::memcpy(&keptRest, &memo.option, sizeof keptRest);
    const uint64_t rest = uint64_t{m_option} | uint64_t{static_cast<uint32_t>(m_spriteSwitch)} << 32;
    const uint32_t differs = (std::bit_cast<uint32_t>(angle) ^ std::bit_cast<uint32_t>(memo.angle)) |
                             (std::bit_cast<uint32_t>(view->m_longitude) ^ std::bit_cast<uint32_t>(memo.longitude)) |
                             static_cast<uint32_t>(m_baseAction ^ memo.baseAction) |
                             static_cast<uint32_t>(m_job ^ memo.job);
    if ((differs | (rest ^ keptRest)) == 0) [[likely]]
      return memo.index;
  }
  return WorkOutDirection8(angle);
}
