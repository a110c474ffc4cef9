#include "ui/skinmgr.h"

CSkinMgr* InstanceCSkinMgr() {
  static CSkinMgr skins;
  return &skins;
}
