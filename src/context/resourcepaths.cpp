// Resource paths and hit sounds: the sprite path builder's forwarders with the player's own
// values, the item icon and sprite files, and the sound of a hit by target job or weapon.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "context/clientcontext.h"
#include "context/uiresourcemgr.h"
#include "core/syslib/random.h"
#include "data/itemtexttables.h"
#include "resources/resourcecache.h"

namespace {

// "유저인터페이스\item\%s.bmp"
constexpr const char* kItemIconPattern = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\%s.bmp";
constexpr const char* kItemFolder = "\xBE\xC6\xC0\xCC\xC5\xDB\\";  // 아이템\ (item sprites)
constexpr const char* kAppleItem = "\xBB\xE7\xB0\xFA";             // 사과: an item without a sprite
constexpr const char* kFallbackItemAction = "\xBE\xC6\xC0\xCC\xC5\xDB\\am_berserkpitcher";  // 아이템\am_berserkpitcher
constexpr const char* kMonsterRmaPath =
    "\xC4\xB3\xB8\xAF\xC5\xCD\\\xC4\xAE\xC1\xFA\xB8\xF3\xBD\xBA\xC5\xCD.rma";  // 캐릭터\칼질몬스터.rma

constexpr const char* kNormalHits[] = {"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav", "_enemy_hit_normal3.wav",
                                       "_enemy_hit_normal4.wav"};
constexpr const char* kFireHits[] = {"_enemy_hit_fire1.wav", "_enemy_hit_fire2.wav"};
constexpr const char* kWindHits[] = {"_enemy_hit_wind1.wav", "_enemy_hit_wind2.wav"};
constexpr const char* kFistHits[] = {"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav", "_hit_fist4.wav"};

// Jobs whose bare hands sound like the weapon table says.
bool HitsWithTableSound(int32_t displayJob) { return displayJob == 4046 || displayJob == 4225; }

// The target jobs that sound of their own material rather than of the player's weapon.
bool HasMaterialSound(int32_t job) {
  return (job >= 0 && job <= 30) || job == 1000 || (job >= 3999 && job <= 20020) || job == 32000;
}

const char* ResourceOf(const char* itemNumber, bool identified) {
  const ItemTextEntry& entry = GetItemTextEntry(std::atoi(itemNumber ? itemNumber : ""));
  return identified ? entry.identifiedResource : entry.unidentifiedResource;
}

std::string& Forward(std::string& out, const std::function<void(const CUIResourceMgr&)>& build) {
  if (const CUIResourceMgr* paths = InstanceCUIResourceMgr()) {
    build(*paths);
  } else {
    out.clear();
  }
  return out;
}

}  // namespace

std::string& ItemPaths::GetAccessorySprPath(std::string& out, int32_t job, int32_t sex, int32_t head,
                                            int32_t accessory) {
  return Forward(out,
                 [&](const CUIResourceMgr& m) { m.GetAccessoryPath(out, kSpritePathSpr, job, sex, head, accessory); });
}

std::string& ItemPaths::GetAccessoryActPath(std::string& out, int32_t job, int32_t sex, int32_t head,
                                            int32_t accessory) {
  return Forward(out,
                 [&](const CUIResourceMgr& m) { m.GetAccessoryPath(out, kSpritePathAct, job, sex, head, accessory); });
}

std::string& ItemPaths::GetBodySprPath(std::string& out, int32_t job, int32_t sex, int32_t costume, int32_t extra) {
  return Forward(
      out, [&](const CUIResourceMgr& m) { m.GetBodySpritePathByRace(out, kSpritePathSpr, job, sex, costume, extra); });
}

std::string& ItemPaths::GetBodyActPath(std::string& out, int32_t job, int32_t sex, int32_t costume, int32_t extra) {
  return Forward(
      out, [&](const CUIResourceMgr& m) { m.GetBodySpritePathByRace(out, kSpritePathAct, job, sex, costume, extra); });
}

std::string& ItemPaths::GetFamilyPaletteSprPath(std::string& out, int32_t kind, int32_t raceJob, int32_t bodyJob,
                                                const int32_t* values, int32_t costume) {
  return Forward(out,
                 [&](const CUIResourceMgr& m) { m.GetBodySpritePath(out, kind, raceJob, bodyJob, values, costume); });
}

std::string& ItemPaths::GetBodyPalettePath(std::string& out, int32_t job, int32_t sex, int32_t palette, int32_t costume,
                                           int32_t extra) {
  return Forward(out, [&](const CUIResourceMgr& m) { m.GetBodyPalettePath(out, job, sex, palette, costume, extra); });
}

std::string& ItemPaths::GetHeadSprPath(std::string& out, int32_t job, int32_t sex, int32_t* headStyle) {
  return Forward(out, [&](const CUIResourceMgr& m) { m.GetHeadSpritePath(out, kSpritePathSpr, job, sex, headStyle); });
}

std::string& ItemPaths::GetHeadActPath(std::string& out, int32_t job, int32_t sex, int32_t* headStyle) {
  return Forward(out, [&](const CUIResourceMgr& m) { m.GetHeadSpritePath(out, kSpritePathAct, job, sex, headStyle); });
}

std::string& ItemPaths::GetHeadPalettePath(std::string& out, int32_t head, int32_t job, int32_t sex, int32_t palette) {
  return Forward(out, [&](const CUIResourceMgr& m) { m.GetHeadPalettePath(out, head, job, sex, palette); });
}

std::string& ItemPaths::GetImfPath(std::string& out, int32_t job, int32_t sex, int32_t head) {
  return Forward(out, [&](const CUIResourceMgr& m) { m.GetImfPath(out, job, sex, head); });
}

std::string& ItemPaths::GetShieldSpritePath(std::string& out, int32_t job, int32_t sex, int32_t shield) {
  return Forward(out, [&](const CUIResourceMgr& m) { m.GetShieldPath(out, kSpritePathSpr, job, sex, shield); });
}

std::string& ItemPaths::GetShieldActionPath(std::string& out, int32_t job, int32_t sex, int32_t shield) {
  return Forward(out, [&](const CUIResourceMgr& m) { m.GetShieldPath(out, kSpritePathAct, job, sex, shield); });
}

std::string& CClientContext::GetPlayerHeadSprPath(std::string& out) {
  return GetHeadSprPath(out, GetPlayerDisplayJob(), GetSex(), &m_headStyle);
}

std::string& CClientContext::GetPlayerHeadActPath(std::string& out) {
  return GetHeadActPath(out, GetPlayerDisplayJob(), GetSex(), &m_headStyle);
}

std::string& CClientContext::GetPlayerHeadPalettePath(std::string& out) const {
  return GetHeadPalettePath(out, m_headStyle, m_job, m_sexCopy, m_headPalette);
}

std::string& CClientContext::GetPlayerBodyPalettePath(std::string& out) const {
  return GetBodyPalettePath(out, m_job, m_sexCopy, m_bodyPalette, 0, 0);
}

std::string& CClientContext::GetPlayerImfPath(std::string& out) const {
  return GetImfPath(out, m_job, m_sexCopy, m_headStyle);
}

int32_t ItemPaths::GetItemIconPath(const char* itemNumber, std::string& out, bool identified) {
  const char* name = ResourceOf(itemNumber, identified);
  FormatItemIconPath(out, name);
  return static_cast<int32_t>(out.size());
}

std::string& ItemPaths::FormatItemIconPath(std::string& out, const char* name) {
  char path[512];
  const int n = std::snprintf(path, sizeof(path), kItemIconPattern, name ? name : "");
  out.assign(path, n < 0 ? 0 : static_cast<size_t>(n) < sizeof(path) ? static_cast<size_t>(n) : sizeof(path) - 1);
  return out;
}

const char* ItemPaths::GetItemSpritePath(const char* itemNumber, bool identified) {
  static std::string path;
  const char* name = ResourceOf(itemNumber, identified);
  path = kItemFolder;
  path += name && *name ? name : kAppleItem;
  return path.c_str();
}

const char* ItemPaths::GetItemActPath(const char* name) {
  static std::string path;
  path = kItemFolder;
  path += name ? name : "";
  if (!InstanceCResourceCache()->IsResExist((path + ".act").c_str())) path = kFallbackItemAction;
  return path.c_str();
}

const char* ItemPaths::GetItemResourceNameByNumber(const char* itemNumber, bool identified) {
  return ResourceOf(itemNumber, identified);
}

const char* ItemPaths::GetMonsterRmaPath(int32_t) { return kMonsterRmaPath; }

const char* ItemPaths::GetRandomEnemyHitSound(int32_t kind) {
  if (kind == 3) return kFireHits[Rand() % 2];
  if (kind == 4) return kWindHits[Rand() % 2];
  return kNormalHits[Rand() % 4];
}

const char* CClientContext::GetWeaponHitSound(int32_t targetJob) {
  if (HasMaterialSound(targetJob)) {
    const size_t slot = static_cast<size_t>(JobSlot(targetJob));
    return slot < m_materialSounds.size() ? m_materialSounds[slot] : nullptr;
  }
  const int32_t weapon = GetRealWeaponId(-1);
  if (weapon == -1) return kNormalHits[Rand() % 4];
  if (static_cast<uint32_t>(weapon) >= m_weaponHitWaves.size()) return nullptr;
  if (!HitsWithTableSound(GetPlayerDisplayJob()) && weapon == 0) return kFistHits[Rand() % 4];
  return m_weaponHitWaves[static_cast<size_t>(weapon)].c_str();
}

const char* CClientContext::GetWeaponHitSoundB(int32_t weaponId) {
  const int32_t weapon = GetRealWeaponId(weaponId);
  if (weapon == -1) return kNormalHits[Rand() % 4];
  if (static_cast<uint32_t>(weapon) >= m_weaponHitWaves.size()) return nullptr;
  if (HitsWithTableSound(GetPlayerDisplayJob())) return m_weaponHitWaves[static_cast<size_t>(weapon)].c_str();
  if (weapon == 0) return kFistHits[Rand() % 4];
  return m_weaponHitWaves[static_cast<size_t>(weapon)].c_str();
}
