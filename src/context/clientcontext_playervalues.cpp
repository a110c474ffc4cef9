// The player's place and identity as the map server gives them, and the sprites every map draws,
// kept loaded across maps.
#include <algorithm>
#include <iterator>

#include "3dlib/renderoptions.h"
#include "context/clientcontext.h"
#include "resources/res.h"
#include "resources/resourcecache.h"

namespace {

// The sprite jobs (mounted and dressed forms) whose player keeps the job they are a form of.
struct IdentityJobPair {
  int32_t job;
  int32_t base;
};
constexpr IdentityJobPair kIdentityBaseJobs[] = {
    {13, 7},      {21, 14},     {4014, 4008}, {4022, 4015}, {4036, 4030}, {4044, 4037}, {4048, 4047}, {4080, 4054},
    {4081, 4060}, {4082, 4066}, {4083, 4073}, {4084, 4056}, {4085, 4062}, {4086, 4058}, {4087, 4064}, {4088, 4054},
    {4089, 4060}, {4090, 4054}, {4091, 4060}, {4092, 4054}, {4093, 4060}, {4094, 4054}, {4095, 4060}, {4109, 4096},
    {4110, 4102}, {4111, 4098}, {4112, 4100}, {4238, 4226}, {4244, 4241},
};
static_assert(std::is_sorted(std::begin(kIdentityBaseJobs), std::end(kIdentityBaseJobs),
                             [](const IdentityJobPair& a, const IdentityJobPair& b) { return a.job < b.job; }));

int32_t IdentityBaseJob(int32_t job) {
  const auto it = std::lower_bound(std::begin(kIdentityBaseJobs), std::end(kIdentityBaseJobs), job,
                                   [](const IdentityJobPair& pair, int32_t value) { return pair.job < value; });
  return it != std::end(kIdentityBaseJobs) && it->job == job ? it->base : job;
}

// The shadow first; the rest load at full size.
constexpr int kShadowSpriteCount = 2;
constexpr const char* kCommonSprites[CClientContext::kCommonSpriteCount] = {
    "shadow.act",
    "shadow.spr",
    "cursors.act",
    "cursors.spr",
    "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.act",
    "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.spr",
};

}  // namespace

void CClientContext::SetPlayerPosition(int32_t x, int32_t y, int32_t direction) {
  m_login.playerX = x;
  m_login.playerY = y;
  m_login.playerDir = direction;
}

void PlayerState::SetPlayerIdentity(int32_t job, int32_t sex, std::string_view name, int32_t value) {
  m_job = IdentityBaseJob(job);
  SetSex(sex);
  m_identityValue = value;
  SetCharacterName(name);
}

// One hold per sprite, however often the login mode asks: the holds keep the sprites loaded, and
// a sprite that was missing is looked for again next time.
void CClientContext::ReloadCommonSprites() {
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache) return;
  auto pin = [this, cache](int n) {
    // Data without one of them goes without it, and without a box for it.
    if (m_commonSpritePinned[n] || !cache->IsResExist(kCommonSprites[n])) return;
    if (CRes* res = cache->GetRes(kCommonSprites[n])) {
      res->AddRef();
      m_commonSpritePinned[n] = true;
    }
  };
  for (int n = 0; n < kShadowSpriteCount; ++n) pin(n);
  const int32_t halveWidth = RenderOptions.g_halveSpriteWidth;
  const int32_t halveHeight = RenderOptions.g_halveSpriteHeight;
  RenderOptions.g_halveSpriteWidth = 0;
  RenderOptions.g_halveSpriteHeight = 0;
  for (int n = kShadowSpriteCount; n < kCommonSpriteCount; ++n) pin(n);
  RenderOptions.g_halveSpriteWidth = halveWidth;
  RenderOptions.g_halveSpriteHeight = halveHeight;
}

// Unloading a sprite that an actor (the mouse pointer) still holds would leave it pointing at
// freed memory: only a sprite that nothing but this context holds is unloaded and read anew.
void CClientContext::ReloadCommonSpritesB() {
  if (CResourceCache* cache = InstanceCResourceCache()) {
    for (int n = 0; n < kCommonSpriteCount; ++n) {
      CRes* res = cache->IsResExist(kCommonSprites[n]) ? cache->GetRes(kCommonSprites[n]) : nullptr;
      if (!res) continue;
      if (m_commonSpritePinned[n]) {
        res->Release();
        m_commonSpritePinned[n] = false;
      }
      if (res->UseCount() <= 0) cache->UnloadRes(res);
      else {
        res->AddRef();
        m_commonSpritePinned[n] = true;
      }
    }
  }
  ReloadCommonSprites();
}
