#pragma once
// Interface skins. Skin folders are not read yet: only the built-in skin exists.

class CSkinMgr {
 public:
  void ScanSkins() {}
};

CSkinMgr* InstanceCSkinMgr();
