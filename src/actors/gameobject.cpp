#include "actors/gameobject.h"

#include <atomic>

namespace {

// Ids are never reused while the process runs; 0 means none.
std::atomic<uint64_t> g_nextObjectId{1};

}  // namespace

CGameObject::CGameObject() : m_objectId(g_nextObjectId.fetch_add(1)) {}
