#include "resources/actdrawindex.h"

#include <algorithm>

#include "resources/actdrawbinds.h"
#include "resources/actres.h"

namespace {

// The table of actions x stride is used while it has at most this many slots a motion (plus a
// few; each slot costs an entry and, once drawn, a memo): a file of one long action and many
// short ones goes through the per-action ranges.
constexpr size_t kTableSlotsPerMotion = 4;
constexpr size_t kTableSlack = 256;

CActDrawLayer DrawLayer(const CSpriteLayer& l) {
  CActDrawLayer d{};
  d.x = static_cast<float>(l.m_x);
  d.y = static_cast<float>(l.m_y);
  d.xScale = l.m_xScale;
  d.yScale = l.m_yScale;
  d.sprIndex = l.m_sprIndex;
  d.sprType = static_cast<uint8_t>(l.m_sprType == 0 || l.m_sprType == 1 ? l.m_sprType : 2);
  d.mirrored = l.m_flags != 0 ? 1 : 0;
  return d;
}

}  // namespace

void CActDrawIndex::Build(const std::vector<std::vector<CActFrame>>& actions) {
  size_t motions = 0, furtherLayers = 0, stride = 0;
  for (const std::vector<CActFrame>& action : actions) {
    motions += action.size();
    stride = std::max(stride, action.size());
    for (const CActFrame& motion : action) furtherLayers += std::max<size_t>(motion.m_layers.size(), 1) - 1;
  }
  const bool table = stride > 0 && actions.size() * stride <= motions * kTableSlotsPerMotion + kTableSlack;
  const size_t slots = table ? actions.size() * stride : motions;
  m_entries.assign(slots + furtherLayers, CActDrawLayer{});
  m_actionMotions.clear();
  size_t nextMore = slots;  // past the further layers of the motions filled so far
  auto fill = [&](size_t slot, const CActFrame& motion) {
    CActDrawLayer& entry = m_entries[slot];
    if (!motion.m_layers.empty()) entry = DrawLayer(motion.m_layers[0]);
    entry.layerCount = static_cast<uint16_t>(motion.m_layers.size());  // at most CActFrame::kMaxLayers
    entry.moreLayers = static_cast<uint32_t>(nextMore);
    for (size_t i = 1; i < motion.m_layers.size(); ++i) m_entries[nextMore++] = DrawLayer(motion.m_layers[i]);
  };
  size_t next = 0;
  for (const std::vector<CActFrame>& action : actions) {
    if (!table) m_actionMotions.push_back({static_cast<uint32_t>(next), static_cast<uint32_t>(action.size())});
    for (const CActFrame& motion : action) fill(next++, motion);
    if (table) {
      // Motion indices past the action's motions give its first motion, as GetMotion does.
      const size_t rowStart = next - action.size();
      for (; next < rowStart + stride; ++next) m_entries[next] = action.empty() ? CActDrawLayer{} : m_entries[rowStart];
    }
  }
  m_table = m_entries.data();
  m_recordStore.clear();
  m_records = nullptr;
  m_actions = static_cast<uint32_t>(actions.size());
  m_stride = table ? static_cast<uint32_t>(stride) : 0;
  m_buildSerial = ActionBuildCount().fetch_add(1, std::memory_order_relaxed) + 1;
}

void CActDrawIndex::MakeRecords() const {
  m_recordStore.assign(std::max<size_t>(m_entries.size(), 1), CActDrawRecord{});
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const CActDrawLayer& e = m_entries[i];
    CActDrawRecord& r = m_recordStore[i];
    r.xScale = e.xScale;
    r.yScale = e.yScale;
    r.mirrored = e.mirrored;
    r.layerCount = e.layerCount;
    r.moreLayers = e.moreLayers;
  }
  m_records = m_recordStore.data();
}

void CActDrawIndex::Rebind(const CSprRes* spr, uint64_t epoch) const {
  const uint64_t serial = spr ? spr->Serial() : 0;
  if (serial != m_boundSerial || epoch != m_boundEpoch || m_generation == 0) {
    if (m_generation == UINT8_MAX) {
      // Generations are reused: no record may keep an old one.
      for (CActDrawRecord& r : m_recordStore) r.generation = 0;
      m_generation = 0;
    }
    ++m_generation;
    ++ActDrawGenerationCount();
  }
  m_boundSpr = spr;
  m_boundEpoch = epoch;
  m_boundStamp = LastSpriteSerial();
  m_boundSerial = serial;
}
