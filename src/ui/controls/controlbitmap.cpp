#include "ui/controls/controlbitmap.h"

#include "core/config/clientinfo.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/uipath.h"

CBitmapRes* LoadControlBitmap(const std::string& name) {
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || name.empty()) return nullptr;
  return dynamic_cast<CBitmapRes*>(cache->GetRes(name.c_str()));
}

CBitmapRes* LoadUIBitmap(const std::string& name) {
  if (name.empty()) return nullptr;
  const char* path = GetUIPath(name.c_str());
  return LoadControlBitmap(path ? path : name);
}

CBitmapRes* LoadUIBitmapIfPresent(const std::string& name) {
  CResourceCache* cache = InstanceCResourceCache();
  const char* path = name.empty() ? nullptr : GetUIPath(name.c_str());
  if (!cache || !path || !cache->IsResExist(path)) return nullptr;
  return LoadControlBitmap(path);
}

CBitmapRes* LoadServiceBitmap(const std::string& name) {
  return ClientInfo.ServiceType != 0 ? LoadUIBitmap(name) : LoadControlBitmap(name);
}

namespace ctrlbitmap {
int WidthOf(const CBitmapRes* bitmap) { return bitmap ? bitmap->GetWidth() : 0; }
int HeightOf(const CBitmapRes* bitmap) { return bitmap ? bitmap->GetHeight() : 0; }
}  // namespace ctrlbitmap
