#pragma once
// The base of every cached resource: a use count that holders raise and lower.
//
// Minimal form until the resource cache lands.
#include <cstdint>

class CRes {
 public:
  virtual ~CRes() = default;
  void AddRef() { ++m_useCount; }
  void Release() {
    if (m_useCount > 0) --m_useCount;
  }
  int32_t UseCount() const { return m_useCount; }

 private:
  int32_t m_useCount = 0;
};
