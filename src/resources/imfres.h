#pragma once
// Layer order files (".imf"): for each sprite layer, action and motion of a character, a draw
// priority and a point. Character drawing asks which layer goes to each draw position.
#include <cstdint>
#include <vector>

#include "platform/wintypes.h"
#include "resources/res.h"

class CImfRes : public CRes {
 public:
  static constexpr int kMaxLayers = 15;
  static constexpr int kMaxActions = 104;
  static constexpr float kMinVersion = 1.01f;

  CRes* Clone() const override { return new CImfRes(); }
  bool Load(const char* path) override;
  // Reads a whole file's bytes; false for an old version or a table that does not fit the file or
  // the count limits.
  bool Parse(const uint8_t* data, uint32_t size);

  // The first layer whose priority at (action, motion) equals slot, or -1.
  int GetDrawPriority(int slot, int action, int motion) const;
  // The stored point; (0, 0) for an entry the file does not hold.
  POINT GetPoint(int layer, int action, int motion) const;
  int GetLayerCount() const { return static_cast<int>(m_layers.size()); }

 private:
  struct Action {
    std::vector<int32_t> priority;
    std::vector<int32_t> x;
    std::vector<int32_t> y;
  };
  void Clear();
  // Null when the file holds no such entry.
  const Action* FindAction(int layer, int action, int motion) const;

  std::vector<std::vector<Action>> m_layers;
  int32_t m_actionCount[kMaxLayers] = {};
  int32_t m_motionCount[kMaxLayers][kMaxActions] = {};
};
