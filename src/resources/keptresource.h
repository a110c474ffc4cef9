#pragma once
// A resource a drawer asks for by the same name every frame (the cursor, the overlay fonts), kept
// from one frame to the next: looking a name up normalises it, builds its path and searches the
// cache, which cost more than drawing it. The handle is looked up again whenever the resource
// cache has added or freed anything since it was found (so it never outlives its resource), and at
// least once a second, which stamps its use: the cache keeps it exactly as long as it would if it
// were asked for every frame.
#include <cstdint>

class CRes;

class KeptResource {
 public:
  explicit KeptResource(const char* name) : m_name(name) {}

  // The resource of the name, or null when the cache has none and cannot load it (looked up again
  // at the next call then).
  CRes* Get(uint32_t now);

 private:
  static constexpr uint32_t kRestampMs = 1000;
  const char* m_name;
  CRes* m_res = nullptr;
  uint32_t m_generation = 0;
  uint32_t m_foundAt = 0;
};
