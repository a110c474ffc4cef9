#pragma once
// The messages a scripted effect took, in the order taken. Most effects take one or two (a value
// and their master's going) and a fight launches thousands of them: the first few lie in the
// effect itself, and only an effect that takes more has a buffer of its own.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>

template <class T, size_t kKeptInPlace>
class KesMessageList {
 public:
  KesMessageList() = default;
  // Its first entries lie inside it: it stays where its effect made it.
  KesMessageList(const KesMessageList&) = delete;
  KesMessageList& operator=(const KesMessageList&) = delete;

  void push_back(const T& value) {
    if (m_size == m_capacity) Grow();
    m_data[m_size++] = value;
  }
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T& operator[](size_t i) { return m_data[i]; }
  const T& operator[](size_t i) const { return m_data[i]; }
  const T& at(size_t i) const {
    if (i >= m_size) throw std::out_of_range("KesMessageList::at");
    return m_data[i];
  }
  T& back() { return m_data[m_size - 1]; }
  const T& back() const { return m_data[m_size - 1]; }
  T* begin() { return m_data; }
  T* end() { return m_data + m_size; }
  const T* begin() const { return m_data; }
  const T* end() const { return m_data + m_size; }

 private:
  void Grow() {
    const size_t capacity = m_capacity * 2;
    auto room = std::make_unique<T[]>(capacity);
    std::copy(m_data, m_data + m_size, room.get());
    m_spilled = std::move(room);
    m_data = m_spilled.get();
    m_capacity = capacity;
  }

  T m_inPlace[kKeptInPlace]{};
  std::unique_ptr<T[]> m_spilled;
  T* m_data = m_inPlace;
  size_t m_size = 0;
  size_t m_capacity = kKeptInPlace;
};
