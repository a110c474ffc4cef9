#include "3dlib/videocache.h"

#include "core/file/file.h"

CVideoEntry* CVideoCache::Acquire(const char* name) {
  if (!name || !*name) return nullptr;
  std::lock_guard<std::mutex> guard(m_lock);
  for (auto& entry : m_entries) {
    if (entry->name == name) return entry.get();
  }
  if (!CFile::IsExist((std::string("video\\") + name).c_str())) return nullptr;
  auto entry = std::make_unique<CVideoEntry>();
  entry->name = name;
  m_entries.push_back(std::move(entry));
  return m_entries.back().get();
}

void AddVideoTexturePosition(CVideoEntry* entry, const float position[3]) {
  if (!entry) return;
  for (const CVec3& p : entry->positions) {
    if (p.x == position[0] && p.y == position[1]) return;
  }
  entry->positions.push_back({position[0], position[1], position[2]});
}
