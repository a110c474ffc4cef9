#pragma once
// printf-style formatting into the calling thread's own 2,048-byte buffer: the caller neither owns
// nor frees the result, uses it at once, and loses it at its next call.
#include <cstddef>
#include <map>
#include <memory>
#include <thread>

#include "core/syslib/nsyncobject.h"

class ThreadSafeBuffer {
 public:
  static constexpr size_t kBufferSize = 2048;

  ThreadSafeBuffer() = default;
  virtual ~ThreadSafeBuffer() = default;
  // The calling thread's buffer; zero-filled when the thread first asks. It lives as long as this.
  char* GetBuffer();

 private:
  NCriticalSection m_section;
  std::map<std::thread::id, std::unique_ptr<char[]>> m_buffers;
};

// At most 2,047 characters are written; the text is always terminated.
const char* FormatToStatic(const char* format, ...) __attribute__((format(printf, 1, 2)));
