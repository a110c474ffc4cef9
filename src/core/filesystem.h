#pragma once
// The search over pack archives and the data folder.
//
// Minimal form: remembers the archives it is given; the pack reader replaces it.
#include <string>
#include <vector>

class CFileSystem {
 public:
  bool AddPack(const char* path);
  const std::vector<std::string>& Packs() const { return m_packs; }

 private:
  std::vector<std::string> m_packs;  // last added first
};

CFileSystem* InstanceCFileSystem();
