#pragma once
// Every resource by file name, loaded once and cached.
//
// Minimal form: nothing can be loaded yet, so every request answers null (callers accept null).
#include "resources/res.h"

class CResourceCache {
 public:
  CRes* GetRes(const char* name);
  bool LoadAliasTable(const char* fileName);
  void UnloadAll();
};

CResourceCache* InstanceCResourceCache();
