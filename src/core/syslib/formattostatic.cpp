#include "core/syslib/formattostatic.h"

#include <cstdarg>
#include <cstdio>

char* ThreadSafeBuffer::GetBuffer() {
  NSyncObject lock(m_section);
  std::unique_ptr<char[]>& buffer = m_buffers[std::this_thread::get_id()];
  if (!buffer) buffer.reset(new char[kBufferSize]());
  return buffer.get();
}

const char* FormatToStatic(const char* format, ...) {
  static ThreadSafeBuffer buffers;
  char* buffer = buffers.GetBuffer();
  if (!format) {
    buffer[0] = '\0';
    return buffer;
  }
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, ThreadSafeBuffer::kBufferSize, format, args);
  va_end(args);
  return buffer;
}
