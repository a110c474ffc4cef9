#pragma once
// Thread names and ids of the operating system.
#include <cstdint>

namespace plat {

// Names the calling thread for debuggers, top and ps (at most 15 characters are kept).
void SetCurrentThreadName(const char* name);
// The calling thread's name as the system holds it; empty when it cannot be read.
void GetCurrentThreadName(char* out, int capacity);
// The kernel's id of the calling thread.
uint32_t CurrentThreadId();

}  // namespace plat
