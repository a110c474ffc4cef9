#include "core/filesystem.h"

#include <cstring>
#include <new>

#include "core/clientinfo.h"
#include "core/diskpath.h"
#include "core/hpak.h"
#include "core/memmapfile.h"
#include "platform/mappedfile.h"
#include "platform/files.h"

namespace {

// Every buffer carries 8 zero bytes after the data, which readers of text and tables rely on.
constexpr uint32_t kTailBytes = 8;

// Whole-file buffers come from the heap allocator, which serves large blocks with fresh pages of
// their own and small ones without a system call per file.
uint8_t* AllocateBuffer(uint32_t size) {
  auto* buffer = new (std::nothrow) uint8_t[static_cast<size_t>(size) + kTailBytes];
  if (buffer) std::memset(buffer + size, 0, kTailBytes);
  return buffer;
}

}  // namespace

CFileSystem::CFileSystem() = default;
CFileSystem::~CFileSystem() = default;

bool CFileSystem::AddPack(const char* path) {
  PackNode node;
  node.file = std::make_unique<CMemMapFile>();
  node.pak = std::make_unique<CHPak>();
  node.file->Open(path);
  bool ok = node.pak->ReadHeader(node.file.get());
  m_packs.insert(m_packs.begin(), std::move(node));
  return ok;
}

void CFileSystem::RemoveAllPacks() { m_packs.clear(); }

uint8_t* CFileSystem::Open(const char* name, uint32_t& size, bool looseOnly) {
  if (looseOnly) return ReadLooseFile(name, size);
  if (ReadFolder) {
    if (uint8_t* buffer = ReadLooseFile(name, size)) return buffer;
    return ReadFromPacks(name, size);
  }
  if (uint8_t* buffer = ReadFromPacks(name, size)) return buffer;
  return ReadLooseFile(name, size);
}

uint8_t* CFileSystem::ReadFromPacks(const char* name, uint32_t& size) {
  if (m_packs.empty()) return nullptr;
  CResName key(name);
  CHPakEntry entry;
  for (PackNode& node : m_packs) {
    if (!node.pak->FindEntry(key, &entry)) continue;
    uint32_t real = static_cast<uint32_t>(entry.m_realSize);
    uint8_t* buffer = AllocateBuffer(real);
    if (!buffer) continue;
    if (node.pak->ReadEntry(entry, buffer)) {
      size = real;
      return buffer;
    }
    FreeBuffer(buffer);
  }
  return nullptr;
}

uint8_t* CFileSystem::ReadLooseFile(const char* name, uint32_t& size) {
  plat::ReadOnlyFile file;
  if (!name || !file.Open(DiskPathOf(name))) return nullptr;
  // Sizes are 32-bit; an empty file is reported as missing, as it always was.
  if (file.Size() == 0 || file.Size() > UINT32_MAX - kTailBytes) return nullptr;
  uint32_t length = static_cast<uint32_t>(file.Size());
  uint8_t* buffer = AllocateBuffer(length);
  if (!buffer) return nullptr;
  if (!file.ReadAt(0, buffer, length)) {
    FreeBuffer(buffer);
    return nullptr;
  }
  size = length;
  return buffer;
}

bool CFileSystem::IsExist(const char* name, bool looseOnly) {
  if (!name) return false;
  if (!looseOnly && !m_packs.empty()) {
    CResName key(name);
    for (const PackNode& node : m_packs) {
      if (node.pak->FindEntry(key, nullptr)) return true;
    }
  }
  return plat::PathExists(DiskPathOf(name));
}

void CFileSystem::FreeBuffer(uint8_t* buffer) { delete[] buffer; }

CFileSystem* InstanceCFileSystem() {
  static CFileSystem fileSystem;
  return &fileSystem;
}
