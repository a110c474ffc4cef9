#pragma once
// The drawing index of an action file: what drawing reads of every motion, built once from the
// parsed motions. Drawing a motion then reads the index's place in the action object and one record
// of 64 bytes per layer, instead of walking action, motion and layer objects and then the sprite's
// frames. Motions of a file whose actions have similar motion counts lie in a table of actions x
// the most motions of an action, so a motion's entry is found by arithmetic alone; other files go
// through one range per action.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "resources/sprres.h"

class CActFrame;
class CTexture;

// The count of action index builds so far (CActDrawIndex::BuildSerial gives each its own): while
// it stays the same, no action file has been read or replaced.
inline std::atomic<uint64_t>& ActionBuildCount() {
  static constinit std::atomic<uint64_t> count{0};
  return count;
}
inline uint64_t LastActionBuild() { return ActionBuildCount().load(std::memory_order_relaxed); }

// One layer as the file gives it, for working out its record. The entry of a motion holds its first layer and where its
// further layers are; the offset is converted to float once (exactly, as drawing converted it).
struct alignas(32) CActDrawLayer {
  float x, y;
  float xScale, yScale;
  int32_t sprIndex;
  uint8_t sprType;     // 0 palette frames, 1 32-bit frames, 2 any other value (no frame)
  uint8_t mirrored;    // the layer's flags were not 0
  uint16_t layerCount;  // in a motion's entry: its layers, this one first
  uint32_t moreLayers;  // in a motion's entry: where its second and further layers start
};
static_assert(sizeof(CActDrawLayer) == 32);
static_assert(offsetof(CActDrawLayer, yScale) == 12, "x, y, xScale, yScale are read as one vector");

// Everything drawing one layer reads, in one cache line: the layer's scales, mirroring and (in a
// motion's record) where its further layers are, copied from its entry, and what the layer came to
// when it was last drawn: the page cell of its frame and its box about the position before
// scaling. That second part holds while the record's generation is the one the index gives for the
// sprite object and placement epoch (CActDrawIndex::DrawGeneration).
struct alignas(64) CActDrawRecord {
  CTexture* texture;
  uint32_t* lastUse;  // the cell's use stamp
  float uv[4];        // u0, v0, u1, v1
  float extent[4];    // left, top, right, bottom
  float xScale, yScale;
  uint32_t moreLayers;  // in a motion's record: where its second and further layers start
  uint16_t layerCount;  // in a motion's record: its layers, this one first
  uint8_t mirrored;
  uint8_t generation;  // 0: holds no frame
};
static_assert(sizeof(CActDrawRecord) == 64);
static_assert(offsetof(CActDrawRecord, extent) == offsetof(CActDrawRecord, uv) + 16);

// The layers of one motion: entries[Index(0)] .. entries[Index(count - 1)], with their records at
// the same indices.
struct CActDrawLayers {
  const CActDrawLayer* entries = nullptr;
  CActDrawRecord* records = nullptr;
  uint32_t first = 0;
  uint32_t more = 0;
  uint32_t count = 0;
  uint32_t Index(uint32_t i) const { return i == 0 ? first : more + i - 1; }
};

// Where a motion's records start, as drawing finds it without reading the entries.
struct CActDrawMotion {
  const CActDrawLayer* entries = nullptr;
  CActDrawRecord* records = nullptr;  // null: no motion
  uint32_t slot = 0;
};

class CActDrawIndex {
 public:
  CActDrawIndex() = default;
  CActDrawIndex(const CActDrawIndex&) = delete;
  CActDrawIndex& operator=(const CActDrawIndex&) = delete;

  void Build(const std::vector<std::vector<CActFrame>>& actions);
  // A number no other build of any index had: what was read of the motions and records before
  // holds while it stays the same.
  uint64_t BuildSerial() const { return m_buildSerial; }
  // The layers of the motion CActRes::GetMotion gives for the same indices. The records are made on
  // the first call: an action file that is never drawn this way has none.
  CActDrawLayers Find(int action, int motion) const {
    const CActDrawMotion m = FindMotion(action, motion);
    if (!m.records) return {};
    const CActDrawLayer& first = m_table[m.slot];
    return {m_table, m_records, m.slot, first.moreLayers, first.layerCount};
  }
  // The same motion as drawing reads it: its layer count and further layers are in its record.
  CActDrawMotion FindMotion(int action, int motion) const {
    const size_t slot = MotionSlot(action, motion);
    if (slot == kNoSlot) return {};
    if (!m_records) MakeRecords();
    return {m_table, m_records, static_cast<uint32_t>(slot)};
  }
  // The record of the motion's first layer when drawing can take it as it stands: the index is
  // bound to this sprite object and placement epoch (DrawGeneration would change nothing) and the
  // record holds. Null otherwise, and then the general way (FindMotion, DrawGeneration) does the
  // work.
  const CActDrawRecord* HeldMotionRecord(int action, int motion, const CSprRes* spr, uint64_t epoch) const {
    if (spr != m_boundSpr || epoch != m_boundEpoch || LastSpriteSerial() != m_boundStamp || !m_records) return nullptr;
    const size_t slot = MotionSlot(action, motion);
    if (slot == kNoSlot) return nullptr;
    const CActDrawRecord* record = &m_records[slot];
    return record->generation == m_generation ? record : nullptr;
  }
  // The generation that records filled now carry, and that only they carry: a new one when the
  // sprite object or the placement epoch differs from the last call's. The object is known by its
  // serial; while no serial has been issued since the last call, the object at the same address
  // is the same object, so a draw of the same pair reads nothing of the sprite object.
  uint8_t DrawGeneration(const CSprRes* spr, uint64_t epoch) const {
    if (spr != m_boundSpr || epoch != m_boundEpoch || LastSpriteSerial() != m_boundStamp) [[unlikely]] {
      Rebind(spr, epoch);
    }
    return m_generation;
  }

 private:
  struct Range {
    uint32_t first;
    uint32_t count;
  };

  static constexpr size_t kNoSlot = SIZE_MAX;
  // The slot of the motion CActRes::GetMotion gives, or kNoSlot when the action has none.
  size_t MotionSlot(int action, int motion) const {
    const uint32_t a = static_cast<uint32_t>(action), m = static_cast<uint32_t>(motion);
    if (a >= m_actions) return kNoSlot;
    if (m_stride) return static_cast<size_t>(a) * m_stride + (m < m_stride ? m : 0);
    const Range& r = m_actionMotions[a];
    if (r.count == 0) return kNoSlot;
    return r.first + (m < r.count ? m : 0);
  }
  void MakeRecords() const;
  void Rebind(const CSprRes* spr, uint64_t epoch) const;

  // All a draw reads of this object, together in one cache line.
  alignas(64) const CActDrawLayer* m_table = nullptr;  // m_entries
  mutable CActDrawRecord* m_records = nullptr;         // m_recordStore, once made
  uint32_t m_actions = 0;
  uint32_t m_stride = 0;  // slots per action in the table; 0: through m_actionMotions
  mutable const CSprRes* m_boundSpr = nullptr;  // of the last DrawGeneration
  mutable uint64_t m_boundEpoch = 0;
  mutable uint64_t m_boundStamp = 0;  // LastSpriteSerial() then
  mutable uint64_t m_boundSerial = 0;
  mutable uint8_t m_generation = 0;  // 1 to 255 once bound
  // The motions' entries (in the table, or one after another), then their further layers. An
  // action of fewer motions than the stride fills the rest of its row with its first motion.
  std::vector<CActDrawLayer> m_entries;
  mutable std::vector<CActDrawRecord> m_recordStore;  // one per entry
  std::vector<Range> m_actionMotions;
  uint64_t m_buildSerial = 0;
};
