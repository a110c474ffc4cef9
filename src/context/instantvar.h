#pragma once
// Small values that windows and the game mode park in the client context by key: a pair of
// numbers per key.
#include <cstdint>
#include <map>
#include <utility>

class CInstantVar {
 public:
  // The first value under the key; 0 when the key was never set.
  int32_t Get(uint32_t key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? 0 : it->second.first;
  }
  // The pair under the key, 0 and 0 when it was never set.
  std::pair<int32_t, int32_t> GetPair(uint32_t key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? std::pair<int32_t, int32_t>{0, 0} : it->second;
  }
  void Set(uint32_t key, int32_t first, int32_t second) { m_values[key] = {first, second}; }
  // One 64-bit value under the key, kept as its low and high halves; 0 when never set.
  int64_t GetValue(uint32_t key) const {
    const auto [low, high] = GetPair(key);
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) |
                                static_cast<uint32_t>(low));
  }
  void SetValue(uint32_t key, int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    Set(key, static_cast<int32_t>(static_cast<uint32_t>(bits)),
        static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
  }
  void Clear() { m_values.clear(); }

 private:
  std::map<uint32_t, std::pair<int32_t, int32_t>> m_values;
};

// The context's m_instantVar, null before the context is made (contextaccess.cpp).
CInstantVar* ContextInstantVar();
