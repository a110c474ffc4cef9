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
    // The key's six words in two compares: the first four in lanes, the option word and the
    // switch as one.
    using DirectionKey = int32_t __attribute__((vector_size(16)));
    static_assert(offsetof(DirectionMemo, job) == 3 * sizeof(int32_t), "angle, longitude, action, job");
    static_assert(offsetof(DirectionMemo, spriteSwitch) == offsetof(DirectionMemo, option) + sizeof(uint32_t),
                  "the option word, then the switch");
    const DirectionKey key = {std::bit_cast<int32_t>(angle), std::bit_cast<int32_t>(view->m_longitude), m_baseAction,
                              m_job};
    DirectionKey kept;
    std::memcpy(&kept, &memo, sizeof kept);
    const DirectionKey differs = key ^ kept;
    uint64_t low = 0, high = 0, keptRest = 0;
    std::memcpy(&low, &differs, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char*>(&differs) + sizeof low, sizeof high);
    std::memcpy(&keptRest, &memo.option, sizeof keptRest);
    const uint64_t rest = uint64_t{m_option} | uint64_t{static_cast<uint32_t>(m_spriteSwitch)} << 32;
    if ((low | high | (rest ^ keptRest)) == 0) [[likely]]
      return memo.index;
  }
  return WorkOutDirection8(angle);
}
