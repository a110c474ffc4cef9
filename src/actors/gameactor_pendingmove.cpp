// The pending movement frame scripts ask of an actor: stored, armed, and traced until the movement
// code that carries it out takes it.
#include <algorithm>

#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "platform/log.h"

namespace {

constexpr int32_t kPendingByteTop = 255;

uint8_t PendingByte(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, kPendingByteTop)); }

}  // namespace

void CGameActor::SetPendingMove(int32_t v0, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t flag,
                                int32_t delayMs, int32_t extra) {
  m_pendingMove.values = {PendingByte(v0), PendingByte(v1), PendingByte(v2), PendingByte(v3), PendingByte(v4)};
  m_pendingMove.flag = flag;
  m_pendingMove.delayMs = delayMs;
  m_pendingMove.extra = extra;
  m_pendingMove.armed = flag != 0;
  // A negative delay starts at once.
  if (m_pendingMove.armed) m_pendingMove.startTime = timeGetTime() + static_cast<uint32_t>(std::max(delayMs, 0));
  plat::LogTrace("actor %d: pending move (%d, %d, %d, %d, %d) flag %d after %d ms waits for its mover", m_gid, v0, v1,
                 v2, v3, v4, flag, delayMs);
}
