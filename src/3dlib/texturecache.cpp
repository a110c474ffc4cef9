#include "3dlib/texturecache.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>

#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "3dlib/texturegeneration.h"
#include "3dlib/videocache.h"
#include "core/hooks/gamehooks.h"
#include "core/syslib/keeptime.h"
#include "core/syslib/singleton.h"
#include "platform/clock.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"

namespace {

// Process-wide, so that a cache made again never repeats a count a holder saw with the old one.
std::atomic<uint32_t> g_textureCacheGeneration{1};
void NextTextureCacheGeneration() { g_textureCacheGeneration.fetch_add(1, std::memory_order_release); }

// The cache is keyed by the texture's own name field, which holds at most 255 characters.
std::string KeyOf(const char* name) { return std::string(name ? name : "").substr(0, 255); }

int Divisor() { return RenderOptions.TextureDetailDivisor > 0 ? RenderOptions.TextureDetailDivisor : 1; }

CBitmapRes* GetImage(const char* name) { return dynamic_cast<CBitmapRes*>(InstanceCResourceCache()->GetRes(name)); }

// The cache borrows the image while it makes a texture; it frees the image afterwards only when
// nobody else holds it.
void ReturnImage(CBitmapRes* image) {
  image->Release();
  if (image->UseCount() == 0) InstanceCResourceCache()->UnloadRes(image);
}

// The lock of both caches (see texturecache.h); a process without a resource cache has one of its own.
std::unique_lock<std::recursive_mutex> LockCaches() {
  static std::recursive_mutex alone;
  CResourceCache* resources = InstanceCResourceCache();
  return std::unique_lock<std::recursive_mutex>(resources ? resources->GetLock() : alone);
}

}  // namespace

uint32_t TextureCacheGeneration() { return g_textureCacheGeneration.load(std::memory_order_acquire); }

CTextureCache::~CTextureCache() { NextTextureCacheGeneration(); }

size_t CTextureCache::GetCount() const {
  auto guard = LockCaches();
  return m_textures.size();
}

CTexture* CTextureCache::Find(const std::string& name) const {
  auto guard = LockCaches();
  auto it = m_textures.find(KeyOf(name.c_str()));
  return it == m_textures.end() ? nullptr : it->second.get();
}

CTexture* CTextureCache::GetTexture(const char* name, uint8_t colorKey, uint8_t fullResolution) {
  auto guard = LockCaches();
  const std::string key = KeyOf(name);
  auto it = m_textures.find(key);
  if (it != m_textures.end() && it->second) {
    it->second->SetLastUse(timeGetTime());
    return it->second.get();
  }
  CTexture* texture = CreateTextureFromFile(key.c_str(), colorKey, fullResolution);
  if (!texture) return &DefaultTexture;
  texture->SetName(key.c_str());
  texture->SetLastUse(timeGetTime());
  m_textures[key].reset(texture);
  NextTextureCacheGeneration();
  return texture;
}

CTexture* CTextureCache::CreateTextureFromFile(const char* name, uint8_t colorKey, uint8_t fullResolution) {
  if (std::strstr(name, ".bik")) {
    CVideoCache* videos = Hooks().videoCache();
    CVideoEntry* video = videos ? videos->Acquire(name) : nullptr;
    if (video) {
      if (CTexture* t = CreateTexture(video->frameWidth, video->frameHeight, kTextureA8R8G8B8, nullptr)) return t;
    }
  } else if (CBitmapRes* image = GetImage(name)) {
    image->AddRef();
    CTexture* texture = CreateTextureByDetail(image->GetWidth(), image->GetHeight(), image->GetData(),
                                              image->IsAlpha() ? kTextureA4R4G4B4 : kTextureA1R5G5B5, colorKey,
                                              fullResolution);
    ReturnImage(image);
    return texture;
  }
  // A missing image: a transparent black placeholder of one texel (none at a reduced detail).
  const int side = 1 / Divisor();
  auto* placeholder = new (std::nothrow) CTexture(static_cast<uint32_t>(side), static_cast<uint32_t>(side),
                                                  kTextureA1R5G5B5);
  if (!placeholder) return nullptr;
  const uint32_t transparent = 0;
  placeholder->Upload(0, 0, 1, 1, &transparent, colorKey != 0, 0);
  placeholder->SetFullResolution(0);
  return placeholder;
}

void CTextureCache::ReleaseTexture(CTexture* texture) {
  auto guard = LockCaches();
  if (!texture || texture == &DefaultTexture || texture->GetLockCount() != 0) return;
  auto it = m_textures.find(texture->GetName());
  if (it != m_textures.end() && it->second.get() == texture) {
    m_textures.erase(it);
    NextTextureCacheGeneration();
  }
}

void CTextureCache::PurgeUnused() {
  auto guard = LockCaches();
  const uint32_t now = timeGetTime();
  const size_t purged = std::erase_if(m_textures, [now](const auto& entry) {
    const CTexture* t = entry.second.get();
    return !t || (t->GetLockCount() == 0 && IsPastKeepTime(t->GetLastUse(), now));
  });
  if (purged > 0) NextTextureCacheGeneration();
}

void CTextureCache::ReloadAll() {
  auto guard = LockCaches();
  for (auto& [name, texture] : m_textures) {
    CBitmapRes* image = GetImage(name.c_str());
    if (!image || !texture) continue;
    image->AddRef();
    const int w = image->GetWidth(), h = image->GetHeight();
    const bool full = texture->GetFullResolution() == 1;
    texture->CreateSurface(static_cast<uint32_t>(full ? w : w / Divisor()),
                           static_cast<uint32_t>(full ? h : h / Divisor()), texture->GetFormat());
    texture->Upload(0, 0, w, h, image->GetData(), false, 0);
    ReturnImage(image);
  }
  NextTextureCacheGeneration();
}

void CTextureCache::Clear() {
  auto guard = LockCaches();
  m_textures.clear();
  NextTextureCacheGeneration();
}

CTextureCache* InstanceCTextureCache() { return CSingleton<CTextureCache>::GetInstance(); }

CTexture* CreateTexture(int width, int height, int kind, std::unique_ptr<gfx::Surface> surface) {
  const uint32_t w = width > 0 ? static_cast<uint32_t>(width) : 0, h = height > 0 ? static_cast<uint32_t>(height) : 0;
  if (surface) return new (std::nothrow) CTexture(w, h, kind, std::move(surface));
  return new (std::nothrow) CTexture(w, h, kind);
}

CTexture* CreateTextureByDetail(int width, int height, const uint32_t* pixels, int kind, uint8_t colorKey,
                                uint8_t fullResolution) {
  const int w = fullResolution == 1 ? width : width / Divisor();
  const int h = fullResolution == 1 ? height : height / Divisor();
  CTexture* texture = CreateTexture(w, h, kind, nullptr);
  if (!texture) return nullptr;
  texture->Upload(0, 0, width, height, pixels, colorKey != 0, 0);
  texture->SetFullResolution(fullResolution);
  return texture;
}
