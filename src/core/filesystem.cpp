#include "core/filesystem.h"

#include <cstring>

#include "platform/files.h"

namespace {
std::string DiskPath(const char* name) {
  std::string path = name ? name : "";
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}
}  // namespace

bool CFileSystem::AddPack(const char* path) {
  m_packs.insert(m_packs.begin(), path);
  return false;
}

uint8_t* CFileSystem::Open(const char* name, uint32_t& size, bool) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(DiskPath(name), bytes) || bytes.empty()) return nullptr;
  auto* buffer = new uint8_t[bytes.size() + 8];
  std::memcpy(buffer, bytes.data(), bytes.size());
  std::memset(buffer + bytes.size(), 0, 8);
  size = static_cast<uint32_t>(bytes.size());
  return buffer;
}

bool CFileSystem::IsExist(const char* name, bool) { return plat::PathExists(DiskPath(name)); }

void CFileSystem::FreeBuffer(uint8_t* buffer) { delete[] buffer; }

CFileSystem* InstanceCFileSystem() {
  static CFileSystem fileSystem;
  return &fileSystem;
}
