#include "platform/gfx_journalpasses.h"

#include <algorithm>
#include <cstring>

namespace gfx {

bool JournalPasses::IsAddress(uint32_t slot) {
  return slot >= kStageSlots && slot < kTextureSlots && (slot - kStageSlots) % kStageStateCount == TSS_ADDRESS;
}

void JournalPasses::Begin(size_t passes, const uint64_t* start) {
  m_passCount = std::min(passes, kMostPasses);
  std::memcpy(m_start, start, sizeof m_start);
  for (size_t p = 0; p < m_passCount; ++p) {
    m_passes[p].steps.clear();
    m_passes[p].syncedAt = 0;
  }
  ++m_frame;
  m_changes = 0;
  m_newest = kNone;
}

void JournalPasses::Unlink(uint32_t slot) {
  const uint16_t older = m_older[slot], newer = m_newer[slot];
  if (older != kNone) m_newer[older] = newer;
  if (newer != kNone) m_older[newer] = older;
  else m_newest = older;
}

void JournalPasses::Set(uint32_t slot, uint64_t value) {
  if (slot >= kSlots) return;
  if (m_frameOf[slot] != m_frame) {
    // Its first change this frame: every pass holds the start value until it sets another.
    m_frameOf[slot] = m_frame;
    for (size_t p = 0; p < m_passCount; ++p) m_passes[p].sent[slot] = m_start[slot];
  } else {
    Unlink(slot);
  }
  // Marked changed even when the value is the one it had: a mode set with its directions keeps
  // the three together in the newest changes.
  m_value[slot] = value;
  m_changedAt[slot] = ++m_changes;
  m_older[slot] = m_newest;
  m_newer[slot] = kNone;
  if (m_newest != kNone) m_newer[m_newest] = static_cast<uint16_t>(slot);
  m_newest = static_cast<uint16_t>(slot);
}

template <class Which>
void JournalPasses::Send(const uint64_t* want, uint64_t* sent, std::vector<Step>& steps, Which which) const {
  // The address modes first: setting one sets its directions on the device as well, which the
  // second walk then sets to what they are meant to hold.
  for (uint16_t slot = m_newest; slot != kNone && which(slot); slot = m_older[slot]) {
    if (!IsAddress(slot) || want[slot] == sent[slot]) continue;
    steps.push_back({0, slot, want[slot]});
    sent[slot] = sent[slot + 1] = sent[slot + 2] = want[slot];
  }
  for (uint16_t slot = m_newest; slot != kNone && which(slot); slot = m_older[slot]) {
    if (IsAddress(slot) || want[slot] == sent[slot]) continue;
    steps.push_back({0, slot, want[slot]});
    sent[slot] = want[slot];
  }
}

void JournalPasses::Draw(size_t pass, uint32_t command) {
  if (pass >= m_passCount) return;
  Pass& p = m_passes[pass];
  // What changed since the pass's last draw are the newest changes, down to its last sync.
  const uint64_t since = p.syncedAt;
  Send(m_value, p.sent, p.steps, [this, since](uint16_t slot) { return m_changedAt[slot] > since; });
  p.syncedAt = m_changes;
  p.steps.push_back({command, kNoSlot, 0});
}

void JournalPasses::Run(size_t pass, uint32_t command) {
  if (pass < m_passCount) m_passes[pass].steps.push_back({command, kNoSlot, 0});
}

void JournalPasses::Restore(size_t pass, std::vector<Step>& out) {
  out.clear();
  if (pass < m_passCount) Send(m_start, m_passes[pass].sent, out, [](uint16_t) { return true; });
}

void JournalPasses::Finish(size_t pass, std::vector<Step>& out) {
  out.clear();
  if (pass < m_passCount) Send(m_value, m_passes[pass].sent, out, [](uint16_t) { return true; });
}

}  // namespace gfx
