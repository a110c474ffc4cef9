#include "ui/uipath.h"

#include <cstring>
#include <string>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/moderunner.h"
#include "resources/resourcecache.h"
#include "ui/language.h"
#include "ui/skinmgr.h"

const char* GetUIPath(const char* path) {
  if (!path || !*path) return path;
  const size_t length = std::strlen(path);
  const char* rest = path + (length < kUIFolderLength ? length : kUIFolderLength);
  CResourceCache* cache = InstanceCResourceCache();
  CSkinMgr* skins = InstanceCSkinMgr();
  if (skins && skins->GetSkinCount() > 0 && skins->GetCurrent() >= 0 && CModeRunner::CurrentType() == kModeGame &&
      CModeRunner::CurrentMode()) {
    static std::string skinPath;
    std::string candidate = std::string(skins->GetCurrentSkinPath()) + rest;
    skins->UnpackSelected();
    if (cache->IsResExist(candidate.c_str())) {
      skinPath = candidate;
      return skinPath.c_str();
    }
  }
  if (ClientInfo.ServiceType != kServiceKorea) {
    static std::string servicePath;
    const char* localized = CurrentLanguage()->LocalizePath(path);
    if (cache->IsResExist(localized)) {
      servicePath = localized;
      return servicePath.c_str();
    }
    std::string shared = std::string("UI\\") + rest;
    if (cache->IsResExist(shared.c_str())) {
      servicePath = shared;
      return servicePath.c_str();
    }
  }
  return path;
}
