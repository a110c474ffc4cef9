#include "core/filesystem.h"

bool CFileSystem::AddPack(const char* path) {
  m_packs.insert(m_packs.begin(), path);
  return false;
}

CFileSystem* InstanceCFileSystem() {
  static CFileSystem fileSystem;
  return &fileSystem;
}
