#include "windows/social/guildemblemreqbundle.h"

#include <algorithm>

#include "platform/clock.h"

void CGuildEmblemReqBundle::AddRequest(int32_t guildId, int32_t version) {
  if (m_pendingSet.emplace(guildId, version).second) m_pending.push_back({guildId, version});
}

bool CGuildEmblemReqBundle::WasSent(const Pair& pair) const {
  return std::any_of(m_sent.begin(), m_sent.end(),
                     [&](const Sent& sent) { return sent.guildId == pair.guildId && sent.version == pair.version; });
}

void CGuildEmblemReqBundle::Process() {
  const uint32_t now = timeGetTime();
  while (!m_sent.empty() && now - m_sent.front().time >= kResendMs) m_sent.pop_front();
  while (!m_pending.empty()) {
    const Pair pair = m_pending.front();
    m_pending.pop_front();
    m_pendingSet.erase({pair.guildId, pair.version});
    if (WasSent(pair)) continue;
    if (pair.guildId == 0) return;
    if (m_download) m_download(pair.guildId, pair.version);
    m_sent.push_back({pair.guildId, pair.version, now});
    return;
  }
}
