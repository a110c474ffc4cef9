#include "core/file/filesystem.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/config/clientinfo.h"
#include "core/file/diskpath.h"
#include "core/file/memmapfile.h"
#include "core/pack/hpak.h"
#include "core/shell/errorbox.h"
#include "core/syslib/singleton.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/mappedfile.h"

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

void CFileSystem::ForEachPackEntryName(const std::function<void(const char* name)>& visit) const {
  for (const PackNode& node : m_packs) {
    for (const CHPakEntry& entry : node.pak->GetEntries()) visit(entry.m_name);
  }
}

bool OpenPackArchive(const char* path) {
  if (!path) return false;
  if (InstanceCFileSystem()->AddPack(path)) return true;
  const std::string name = DiskPathOf(path);
  if (!plat::PathExists(name)) {
    plat::LogWarning("pack archive %s not found; data is read from the data folder only", path);
  } else {
    // Shown once, here: every file of the archive would otherwise fail on its own.
    std::string text = std::string("The pack archive ") + path +
                       " is damaged and cannot be read. Please reinstall the game data.";
    ShowErrorBox(text.c_str(), MB_OK);
  }
  return false;
}

uint8_t* CFileSystem::Open(const char* name, uint32_t& size, bool looseOnly) {
  if (looseOnly) return ReadLooseFile(name, size);
  if (ClientInfo.ReadFolder) {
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
    uint8_t* buffer = m_buffers.Allocate(real);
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
  if (file.Size() == 0 || file.Size() > UINT32_MAX - 8) return nullptr;
  uint32_t length = static_cast<uint32_t>(file.Size());
  uint8_t* buffer = m_buffers.Allocate(length);
  if (!buffer) return nullptr;
  if (!file.ReadAt(0, buffer, length)) {
    FreeBuffer(buffer);
    return nullptr;
  }
  size = length;
  return buffer;
}

bool CFileSystem::IsEmptyLooseFile(const char* name) const {
  plat::ReadOnlyFile file;
  return name && file.Open(DiskPathOf(name)) && file.Size() == 0;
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

void CFileSystem::FreeBuffer(uint8_t* buffer) { m_buffers.Free(buffer); }

CFileSystem* InstanceCFileSystem() { return CSingleton<CFileSystem>::GetInstance(); }
