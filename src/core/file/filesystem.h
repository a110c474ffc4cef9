#pragma once
// The search over the open pack archives and the data folder, and the whole-file buffers it hands
// out.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/file/filebuffers.h"

class CHPak;
class CMemMapFile;

class CFileSystem {
 public:
  CFileSystem();
  ~CFileSystem();
  CFileSystem(const CFileSystem&) = delete;
  CFileSystem& operator=(const CFileSystem&) = delete;

  // Opens an archive and puts it in front of the others (the last added is searched first). The
  // archive stays in the list even when its header fails; the result is the header's.
  bool AddPack(const char* path);
  // The whole file followed by 8 zero bytes, or null. Loose only: the folder alone; with the
  // read-folder switch: the folder, then the archives; otherwise the archives, then the folder.
  uint8_t* Open(const char* name, uint32_t& size, bool looseOnly);
  uint8_t* ReadFromPacks(const char* name, uint32_t& size);
  // An empty loose file counts as missing.
  uint8_t* ReadLooseFile(const char* name, uint32_t& size);
  // A loose file that is there and holds no bytes (which ReadLooseFile reports missing).
  bool IsEmptyLooseFile(const char* name) const;
  // In an archive (unless loose only) or on disk; the read-folder switch plays no part.
  bool IsExist(const char* name, bool looseOnly);
  // Releases a buffer from Open (null is ignored).
  void FreeBuffer(uint8_t* buffer);

  // Calls visit with the name of every readable entry of every archive (lower-cased as the tables
  // keep them).
  void ForEachPackEntryName(const std::function<void(const char* name)>& visit) const;

  // Closes every archive (tools and tests that reuse the process-wide object).
  void RemoveAllPacks();
  size_t GetPackCount() const { return m_packs.size(); }

 private:
  struct PackNode {
    std::unique_ptr<CMemMapFile> file;
    std::unique_ptr<CHPak> pak;
  };
  std::vector<PackNode> m_packs;  // front first: the last added archive
  CFileBuffers m_buffers;
};

CFileSystem* InstanceCFileSystem();

// Adds an archive the client is to read (data.hvf at start-up, event.hvf when etcinfo.txt names
// it) and says so when it cannot: a missing archive in one line on standard error (the data folder
// may hold everything), a damaged one in one error box naming it. The result is AddPack's.
bool OpenPackArchive(const char* path);
