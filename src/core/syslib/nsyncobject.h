#pragma once
// A scope lock over a critical section that someone else owns: entered on construction, left on
// destruction. Every lock of the system library is taken this way for the length of one operation.
#include "platform/criticalsection.h"

using NCriticalSection = plat::CriticalSection;

class NSyncObject {
 public:
  explicit NSyncObject(NCriticalSection& section) : m_section(&section) { m_section->lock(); }
  ~NSyncObject() { m_section->unlock(); }
  NSyncObject(const NSyncObject&) = delete;
  NSyncObject& operator=(const NSyncObject&) = delete;

 private:
  NCriticalSection* m_section;
};
