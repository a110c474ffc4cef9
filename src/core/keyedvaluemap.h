#pragma once
// A small ordered store of numbered values: an absent key reads 0. The process keeps one of
// connection flags and every actor one of values that its effects and links share.
#include <cstdint>
#include <map>

class KeyedValueMap {
 public:
  void Set(int32_t key, int64_t value) { m_values[key] = value; }
  int64_t Get(int32_t key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? 0 : it->second;
  }
  bool Has(int32_t key) const { return m_values.count(key) != 0; }
  void Clear() { m_values.clear(); }

 private:
  std::map<int32_t, int64_t> m_values;
};
