// The player character's equipment layers: headgears, weapon and weapon light, shield and the
// garment worn as a headgear. Item and weapon numbers become file names through the sprite path
// builder; two weapons in two hands become one combined weapon kind.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "actors/inrange.h"
#include "actors/pc.h"
#include "context/jobrulesset.h"
#include "context/layerpriority.h"
#include "context/optionbits.h"
#include "context/uiresourcemgr.h"
#include "resources/resourcecache.h"

namespace {

// The upper headgear's effects it stops when it changes.
constexpr int32_t kHeadgearEffects[] = {678, 679, 680};
// An item whose own sprite is the only one it may show.
constexpr int32_t kItemWithoutClassSprite = 1599;
constexpr int32_t kLightOfItemClass = 103;

bool PcIsOneOf(std::initializer_list<int32_t> list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsLightWeaponType(int32_t type) { return InRange(type, 1, 7) || InRange(type, 16, 18) || InRange(type, 25, 30); }

enum class HandClass { kOther, kSword, kDagger, kAxe };

HandClass ClassOfItem(int32_t item) {
  if (InRange(item, 1100, 1149) || InRange(item, 13400, 13499) || InRange(item, 500000, 509999)) {
    return HandClass::kSword;
  }
  if (InRange(item, 1200, 1249) || InRange(item, 13000, 13099) || InRange(item, 28700, 28899) ||
      InRange(item, 510000, 519999)) {
    return HandClass::kDagger;
  }
  if (InRange(item, 1300, 1349) || InRange(item, 520000, 529999)) return HandClass::kAxe;
  return HandClass::kOther;
}

bool IsDualWieldJob(int32_t spriteJob) { return PcIsOneOf({12, 4013, 4035, 4059, 4065, 4101}, spriteJob); }
bool IsBladeLightJob(int32_t spriteJob) { return PcIsOneOf({4084, 4085, 4086, 4087, 4111, 4112}, spriteJob); }
bool IsGlowJob(int32_t spriteJob) {
  return PcIsOneOf({4046, 4047, 4048, 4225, 4226, 4238, 4239, 4241, 4243, 4244}, spriteJob);
}

struct PathPair {
  std::string act, spr;
};

// The act and spr names the path builder gives one part (both empty without the builder).
template <typename Path>
PathPair PathsOf(Path path) {
  PathPair pair;
  if (const CUIResourceMgr* paths = InstanceCUIResourceMgr()) {
    path(*paths, pair.act, kSpritePathAct);
    path(*paths, pair.spr, kSpritePathSpr);
  }
  return pair;
}

PathPair WeaponPlain(int32_t job, int32_t sex, int32_t weapon, int32_t item) {
  return PathsOf([&](const CUIResourceMgr& paths, std::string& name, auto kind) {
    paths.GetWeaponPathPlain(name, kind, job, sex, weapon, item);
  });
}

PathPair WeaponLight(int32_t job, int32_t sex, int32_t weapon, int32_t item, int32_t light) {
  return PathsOf([&](const CUIResourceMgr& paths, std::string& name, auto kind) {
    paths.GetWeaponPath(name, kind, job, sex, weapon, item, light);
  });
}

PathPair Accessory(int32_t job, int32_t sex, int32_t head, int32_t accessory) {
  return PathsOf([&](const CUIResourceMgr& paths, std::string& name, auto kind) {
    paths.GetAccessoryPath(name, kind, job, sex, head, accessory);
  });
}

bool ActionExists(const std::string& name) {
  CResourceCache* cache = InstanceCResourceCache();
  return cache && !name.empty() && cache->IsResExist(name);
}

}  // namespace

void CPc::SetAccessoryLayer(int layer, int32_t accessory) {
  const PathPair pair = Accessory(GetSpriteJob(), m_sex, m_head, accessory);
  SetLayerPair(layer, pair.act, pair.spr);
}

void CPc::SetAccessoryBottom(int32_t n) {
  m_accessoryBottom = n;
  SetAccessoryLayer(kPcLayerAccessoryBottom, n);
}

void CPc::SetAccessoryTop(int32_t n) {
  m_accessoryTop = n;
  SetAccessoryLayer(kPcLayerAccessoryTop, n);
  if (!HasEffect(kHeadgearEffects[0])) return;
  for (int32_t effect : kHeadgearEffects) HandleMessage(this, kEffectMsgStop, effect, 0, 0, 0);
}

void CPc::SetAccessoryMid(int32_t n) {
  m_accessoryMid = n;
  SetAccessoryLayer(kPcLayerAccessoryMid, n);
}

void CPc::SetShield(int32_t n) {
  m_shield = n;
  // Babies carry no shield.
  const PathPair pair = m_isBaby ? PathPair{} : PathsOf([&](const CUIResourceMgr& paths, std::string& name, auto kind) {
    paths.GetShieldPath(name, kind, GetSpriteJob(), m_sex, n);
  });
  SetLayerPair(kPcLayerShield, pair.act, pair.spr);
}

void CPc::SetRobe(int32_t n, bool ignore) {
  if (n == m_robe || ignore) return;
  m_robe = n;
  bool helm = false;
  QueryIsHelmRobe(n, helm);
  m_isHelmRobe = helm ? 1 : 0;
  SetAccessoryLayer(kPcLayerHelmRobe, helm ? n : 0);
}

int64_t CPc::GetWeaponShield() const {
  return static_cast<int64_t>(static_cast<uint32_t>(m_weapon)) | static_cast<int64_t>(m_leftHand) << 32;
}

void CPc::SetWeapon(int32_t type, int32_t left) {
  m_weapon = type;
  m_leftHand = left;
  const int32_t job = GetSpriteJob();
  const uint64_t kind = static_cast<uint64_t>(static_cast<uint32_t>(left)) << 32 | static_cast<uint32_t>(type);
  if (!JobRules::IsJobAllowedForKind(job, kind)) {
    ClearLayer(kPcLayerWeapon);
    ClearLayer(kPcLayerWeaponLight);
    return;
  }
  const PathPair weapon = WeaponPlain(job, m_sex, type, -1);
  SetLayerPair(kPcLayerWeapon, weapon.act, weapon.spr);
  if (left == 0 && IsLightWeaponType(type)) {
    const PathPair light = WeaponLight(job, m_sex, type, -1, 0);
    SetLayerPair(kPcLayerWeaponLight, light.act, light.spr);
  } else {
    ClearLayer(kPcLayerWeaponLight);
  }
}

void CPc::SetWeaponItems(int32_t item, int32_t left) {
  m_weapon = item;
  m_leftHand = left;
  const int32_t sprite = GetSpriteJob();
  const int32_t job = sprite > 3950 ? sprite - 3950 : sprite;
  if (m_isBaby || IsOptionDrawnForm(m_option) || m_spriteSwitch == 1) return;
  ClearLayer(kPcLayerWeapon);
  ClearLayer(kPcLayerWeaponLight);
  if (IsBladeLightJob(sprite) || IsGlowJob(sprite)) {
    const PathPair light = WeaponLight(job, m_sex, 0, -1, IsGlowJob(sprite) ? 1 : 0);
    SetLayerPair(kPcLayerWeaponLight, light.act, light.spr);
    return;
  }
  if (item == 0 && left == 0) return;
  if (JobRules::GetWeaponClassNum(left) > 0) {
    int32_t kind = GetDualWeaponKind(item, left);
    if (IsDualWieldJob(sprite) && (kind == 0 || kind == 7 || kind == 8)) kind = 2;
    const PathPair weapon = WeaponPlain(job, m_sex, kind, -1);
    SetLayerPair(kPcLayerWeapon, weapon.act, weapon.spr);
    if (IsLightWeaponType(kind)) {
      const PathPair light = WeaponLight(job, m_sex, kind, -1, 0);
      SetLayerPair(kPcLayerWeaponLight, light.act, light.spr);
    }
    return;
  }
  const int32_t type = JobRules::GetWeaponClassNum(item);
  int32_t kind = 0;
  if (const PathPair own = WeaponPlain(job, m_sex, type, item); ActionExists(own.act)) {
    SetLayerPair(kPcLayerWeapon, own.act, own.spr);
    kind = AdjustWeaponKind(type);
  } else {
    if (type == -1 || type == 0 || item == kItemWithoutClassSprite) return;
    if (type == 12 && PcIsOneOf({8, 4009, 4031, 4057, 4063, 4099}, sprite)) return;
    kind = AdjustWeaponKind(type);
    if (const PathPair byClass = WeaponPlain(job, m_sex, kind, -1); ActionExists(byClass.act)) {
      SetLayerPair(kPcLayerWeapon, byClass.act, byClass.spr);
    }
  }
  if (!IsLightWeaponType(kind) && kind != kLightOfItemClass) return;
  PathPair light = WeaponLight(job, m_sex, kind, item, 0);
  if (!ActionExists(light.act)) light = WeaponLight(job, m_sex, kind, -1, 0);
  SetLayerPair(kPcLayerWeaponLight, light.act, light.spr);
}

int32_t CPc::GetDualWeaponKind(int32_t right, int32_t left) {
  if (right == 0) {
    if (left == 0) return 0;
    right = left;
    left = 0;
  }
  const HandClass other = ClassOfItem(left);
  switch (ClassOfItem(right)) {
    case HandClass::kSword:
      return other == HandClass::kSword ? 26 : other == HandClass::kDagger ? 28 : other == HandClass::kAxe ? 30 : 2;
    case HandClass::kDagger:
      return other == HandClass::kSword ? 28 : other == HandClass::kDagger ? 25 : other == HandClass::kAxe ? 29 : 1;
    case HandClass::kAxe: return other == HandClass::kAxe ? 27 : 6;
    case HandClass::kOther: break;
  }
  return 0;
}

int32_t CPc::AdjustWeaponKind(int32_t kind) const {
  const int32_t job = GetSpriteJob();
  if (PcIsOneOf({2, 9, 16, 4003, 4010, 4017, 4025, 4032, 4039}, job)) return kind == 5 ? 10 : kind;
  if (PcIsOneOf({6, 4007, 4029}, job)) return kind >= 6 && kind <= 8 ? 2 : kind;
  if (PcIsOneOf({12, 4013, 4035, 4059, 4065, 4072, 4079, 4101, 4108}, job)) return kind == 7 || kind == 8 ? 2 : kind;
  if (PcIsOneOf({17, 4018, 4040}, job)) return kind == 6 ? 1 : kind == 7 || kind == 8 ? 2 : kind;
  return kind;
}
