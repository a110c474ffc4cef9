#pragma once
// Map display names. Only the rows of the map-name table are kept yet; the map information
// script is not read.
#include <map>
#include <string>

#include "core/syslib/singleton.h"

class CMapInfoMgr : public CSingleton<CMapInfoMgr> {
 public:
  // Reads the map information script. Does nothing yet: reading it is not built.
  bool Load() { return true; }
  // One row of "mapNameTable.txt": a map file name and the name shown for it.
  void StoreMapNameEntry(const std::string& fileName, const std::string& displayName) {
    m_mapNames[fileName] = displayName;
  }
  const std::map<std::string, std::string>& GetMapNameEntries() const { return m_mapNames; }

 private:
  std::map<std::string, std::string> m_mapNames;
};

inline CMapInfoMgr* InstanceCMapInfoMgr() { return CMapInfoMgr::GetInstance(); }
