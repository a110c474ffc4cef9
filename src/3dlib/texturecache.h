#pragma once
// Textures by name. Minimal form: holds none.

class CTextureCache {
 public:
  void Clear() {}
};

CTextureCache* InstanceCTextureCache();
