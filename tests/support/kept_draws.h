#pragma once
// Draws as the recording device received them, kept past the next flush (which reuses its trace),
// and compared byte for byte: the tests of a fast path against the general drawing it stands for.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "support/gfx_fixture.h"

namespace kestest {

struct KeptDraw {
  const gfx::Surface* texture = nullptr;
  std::vector<uint32_t> states;  // render states, then both stages' states
  std::vector<gfx::ScreenVertex2> vertices;
};

inline std::vector<KeptDraw> Keep(const std::vector<DrawState>& draws) {
  std::vector<KeptDraw> kept;
  for (const DrawState& d : draws) {
    KeptDraw k;
    k.texture = d.texture0;
    k.states.assign(std::begin(d.rs), std::end(d.rs));
    for (const auto& stage : d.tss) k.states.insert(k.states.end(), std::begin(stage), std::end(stage));
    k.vertices.assign(d.vertices.begin(), d.vertices.end());
    kept.push_back(std::move(k));
  }
  return kept;
}

// Both sides' draws equal: textures, states and every vertex byte.
inline void ExpectSameDraws(const std::vector<KeptDraw>& fast, const std::vector<KeptDraw>& general, const char* name,
                            float x, float z) {
  ASSERT_EQ(fast.size(), general.size()) << name << " at " << x << ", " << z;
  for (size_t i = 0; i < fast.size(); ++i) {
    const KeptDraw& a = fast[i];
    const KeptDraw& b = general[i];
    EXPECT_EQ(a.texture, b.texture) << name << " draw " << i;
    EXPECT_EQ(a.states, b.states) << name << " draw " << i;
    ASSERT_EQ(a.vertices.size(), b.vertices.size()) << name << " draw " << i;
    EXPECT_EQ(std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(gfx::ScreenVertex2)), 0)
        << name << " draw " << i << " at " << x << ", " << z;
  }
}

inline size_t VertexCount(const std::vector<KeptDraw>& draws) {
  size_t n = 0;
  for (const KeptDraw& d : draws) n += d.vertices.size();
  return n;
}

}  // namespace kestest
