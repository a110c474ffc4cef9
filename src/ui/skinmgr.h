#pragma once
// Interface skins. Minimal form: only the built-in skin.

class CSkinMgr {
 public:
  void ScanSkins() {}
};

CSkinMgr* InstanceCSkinMgr();
