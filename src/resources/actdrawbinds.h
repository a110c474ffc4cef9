#pragma once
// The count of drawing generations handed out by every action file's drawing index so far
// (CActDrawIndex::Rebind counts each). While it, the sprite serials and the placement epoch stay
// the same, every index is bound as it was, and a record that held its index's generation still
// holds it with the same page cell: a drawer that checked its records then need not check again.
#include <cstdint>

inline uint64_t& ActDrawGenerationCount() {
  static constinit uint64_t count = 0;  // drawing runs on the main thread only
  return count;
}
