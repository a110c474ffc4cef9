#pragma once
// Facts about the machine the client runs on.
#include <cstdint>

namespace plat {

// The machine's total physical memory in bytes; 0 when it cannot be told.
uint64_t PhysicalMemoryBytes();

}  // namespace plat
