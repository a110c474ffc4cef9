#pragma once
// The search over pack archives and the data folder, and whole-file buffers.
//
// Minimal form: archives are only remembered; files come from the folder on disk ('\' taken as
// '/'). The pack reader replaces it.
#include <cstdint>
#include <string>
#include <vector>

class CFileSystem {
 public:
  bool AddPack(const char* path);
  // The whole file, followed by 8 zero bytes; null when missing. Free with FreeBuffer.
  uint8_t* Open(const char* name, uint32_t& size, bool looseOnly);
  bool IsExist(const char* name, bool looseOnly);
  void FreeBuffer(uint8_t* buffer);
  const std::vector<std::string>& Packs() const { return m_packs; }

 private:
  std::vector<std::string> m_packs;  // last added first
};

CFileSystem* InstanceCFileSystem();
