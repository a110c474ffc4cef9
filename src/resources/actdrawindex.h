#pragma once
// The drawing index of an action file: what drawing reads of every motion, built once from the
// parsed motions. Drawing a motion then reads the index's place in the action object, one entry of
// 32 bytes per layer and the layer's memo, instead of walking action, motion and layer objects and
// then the sprite's frames. Motions of a file
// whose actions have similar motion counts lie in a table of actions x the most motions of an
// action, so a motion's entry is found by arithmetic alone; other files go through one range per
// action.
#include <cstddef>
#include <cstdint>
#include <vector>

class CActFrame;
class CTexture;

// One layer as drawing reads it. The entry of a motion holds its first layer and where its further
// layers are; the offset is converted to float once (exactly, as drawing converted it).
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

// What one layer came to when it was last drawn: the page cell of its frame and its box about the
// position before scaling. Kept by the drawing code; it holds for the sprite object of that serial
// (CSprRes::Serial) while the placement epoch is unchanged (no page cell has changed hands).
struct alignas(64) CActDrawMemo {
  uint64_t epoch;      // 0: none
  uint64_t sprSerial;
  CTexture* texture;
  uint32_t* lastUse;   // the cell's use stamp
  float uv[4];         // u0, v0, u1, v1
  float extent[4];     // left, top, right, bottom
};
static_assert(sizeof(CActDrawMemo) == 64);

// The layers of one motion: entries[Index(0)] .. entries[Index(count - 1)], with their memos at
// the same indices.
struct CActDrawLayers {
  const CActDrawLayer* entries = nullptr;
  CActDrawMemo* memos = nullptr;
  uint32_t first = 0;
  uint32_t more = 0;
  uint32_t count = 0;
  uint32_t Index(uint32_t i) const { return i == 0 ? first : more + i - 1; }
};

class CActDrawIndex {
 public:
  CActDrawIndex() = default;
  CActDrawIndex(const CActDrawIndex&) = delete;
  CActDrawIndex& operator=(const CActDrawIndex&) = delete;

  void Build(const std::vector<std::vector<CActFrame>>& actions);
  // The layers of the motion CActRes::GetMotion gives for the same indices. The memos are made on
  // the first call: an action file that is never drawn this way has none.
  CActDrawLayers Find(int action, int motion) const {
    const uint32_t a = static_cast<uint32_t>(action), m = static_cast<uint32_t>(motion);
    if (a >= m_actions) return {};
    size_t slot;
    if (m_stride) {
      slot = static_cast<size_t>(a) * m_stride + (m < m_stride ? m : 0);
    } else {
      const Range& r = m_actionMotions[a];
      if (r.count == 0) return {};
      slot = r.first + (m < r.count ? m : 0);
    }
    if (!m_memos) MakeMemos();
    const CActDrawLayer& first = m_table[slot];
    return {m_table, m_memos, static_cast<uint32_t>(slot), first.moreLayers, first.layerCount};
  }

 private:
  struct Range {
    uint32_t first;
    uint32_t count;
  };

  void MakeMemos() const;

  // All a lookup reads of this object, together in one cache line.
  alignas(32) const CActDrawLayer* m_table = nullptr;  // m_entries
  mutable CActDrawMemo* m_memos = nullptr;  // m_memoRecords, once made
  uint32_t m_actions = 0;
  uint32_t m_stride = 0;  // slots per action in the table; 0: through m_actionMotions
  // The motions' entries (in the table, or one after another), then their further layers. An
  // action of fewer motions than the stride fills the rest of its row with its first motion.
  std::vector<CActDrawLayer> m_entries;
  mutable std::vector<CActDrawMemo> m_memoRecords;  // one per entry
  std::vector<Range> m_actionMotions;
};
