#pragma once
// The root of the small system library: every object gets a number of its own, 1 for the first.
#include <cstdint>

class NObject {
 public:
  NObject();
  virtual ~NObject() = default;
  uint32_t GetObjectNumber() const { return m_objectNumber; }

 private:
  uint32_t m_objectNumber;
};

// A receiver of numbered messages {code, first, second}.
class NInter {
 public:
  virtual void PostMessage(uint32_t code, uint32_t first, uint32_t second) = 0;
  virtual ~NInter() = default;
};
