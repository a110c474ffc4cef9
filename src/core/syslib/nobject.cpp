#include "core/syslib/nobject.h"

#include <atomic>

namespace {
// Atomic although objects are made on the main thread: it costs nothing and keeps numbers unique.
std::atomic<uint32_t> g_lastObjectNumber{0};
}  // namespace

NObject::NObject() : m_objectNumber(g_lastObjectNumber.fetch_add(1) + 1) {}
