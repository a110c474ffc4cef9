#pragma once
// A map from ids to small values kept as one sorted array: the minimap walks its mark lists in id
// order every frame, and a walk of contiguous entries costs a fraction of a walk of tree nodes.
// Lookups are binary searches; an insertion or erasure moves the entries after it, which for
// lists of tens of marks changed a few times a second costs less than the walks it saves. Unlike
// a tree's, iterators and pointers to entries hold only until the next insertion or erasure.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class Key, class Value>
class FlatIdMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // The entry of the key, made with a value-initialized value when absent.
  Value& operator[](const Key& key) {
    auto at = LowerBound(key);
    if (at == m_entries.end() || at->first != key) at = m_entries.insert(at, value_type{key, Value{}});
    return at->second;
  }
  iterator find(const Key& key) {
    auto at = LowerBound(key);
    return at != m_entries.end() && at->first == key ? at : m_entries.end();
  }
  const_iterator find(const Key& key) const {
    auto at = std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyLess());
    return at != m_entries.end() && at->first == key ? at : m_entries.end();
  }
  bool contains(const Key& key) const { return find(key) != m_entries.end(); }
  size_t count(const Key& key) const { return contains(key) ? 1 : 0; }
  // The entry after the erased one.
  iterator erase(const_iterator at) { return m_entries.erase(at); }
  size_t erase(const Key& key) {
    const auto at = find(key);
    if (at == m_entries.end()) return 0;
    m_entries.erase(at);
    return 1;
  }
  void clear() { m_entries.clear(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  // The entry of the largest key (the map must not be empty).
  const value_type& back() const { return m_entries.back(); }

 private:
  struct KeyLess {
    bool operator()(const value_type& entry, const Key& key) const { return entry.first < key; }
  };
  iterator LowerBound(const Key& key) { return std::lower_bound(m_entries.begin(), m_entries.end(), key, KeyLess()); }

  std::vector<value_type> m_entries;
};
