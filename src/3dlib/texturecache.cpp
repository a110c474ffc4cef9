#include "3dlib/texturecache.h"

CTextureCache* InstanceCTextureCache() {
  static CTextureCache cache;
  return &cache;
}
