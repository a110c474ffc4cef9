// The player character's body, head, palettes, layer order, costume and job: every appearance
// number becomes the names of its layers' files through the sprite path builder.
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "actors/actorcombat.h"
#include "actors/inrange.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/jobrulesset.h"
#include "context/optionbits.h"
#include "context/uiresourcemgr.h"

namespace {

// Option bits that draw the character in a costume body (and without weapon and shield).
constexpr int kOptionCostumeBits[] = {12, 16, 18, 27, 28};
constexpr int kOptionCostumeOff = 15;  // keeps the other costume bodies off
constexpr int32_t kEmotionOfNegativeValue = 34;

// The costume bodies, in the order they are tried: the option bit and the body's job.
struct CostumeBody {
  int bit;
  int32_t job;
};
constexpr CostumeBody kCostumeBodies[] = {{16, 26}, {18, 27}, {27, 28}, {28, 29}};
constexpr int32_t kCartBodyJob = 22;  // bit 12
constexpr int32_t kSwitchBodyJob = 30;

// Jobs that only one sex may have.
constexpr int32_t kMaleOnlyJobs[] = {19, 4020, 4042, 4068, 4075};
constexpr int32_t kFemaleOnlyJobs[] = {20, 4021, 4043, 4069, 4076};

bool PcListHas(std::initializer_list<int32_t> list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <size_t N>
bool PcJobListed(const int32_t (&list)[N], int32_t value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

int32_t CPc::CostumeBodyJob(uint32_t option) const {
  if (IsStateBitSet(option, 12)) return kCartBodyJob;
  const bool off = IsStateBitSet(option, kOptionCostumeOff);
  for (const CostumeBody& body : kCostumeBodies) {
    if (IsStateBitSet(option, body.bit) && !off) return body.job;
  }
  return 0;
}

bool CPc::IsOptionDrawnForm(uint32_t option) const {
  return std::any_of(std::begin(kOptionCostumeBits), std::end(kOptionCostumeBits),
                     [option](int bit) { return IsStateBitSet(option, bit); });
}

int32_t CPc::ShownBodyJob(uint32_t option, int32_t baseJob) const {
  int32_t job = CostumeBodyJob(option);
  if (job == 0 && m_spriteSwitch == 1 && !IsStateBitSet(m_option, kOptionCostumeOff)) job = kSwitchBodyJob;
  if (job == 0) job = m_isBaby ? JobRules::GetAlternateJobId(baseJob) : baseJob;
  return job;
}

void CPc::KeepLookRecord(const int32_t (&r)[11]) {
  m_baseJob = r[0];
  SetSex(r[1]);
  m_head = r[2];
  m_weapon = r[3];
  m_leftHand = r[4];
  m_accessoryBottom = r[5];
  m_accessoryTop = r[6];
  m_accessoryMid = r[7];
}

void CPc::SetPcAppearance(const int32_t (&r)[11]) {
  KeepLookRecord(r);
  m_shield = r[8];
  m_headPalette = r[9];
  m_bodyPalette = r[10];
  SetJob(r[0]);
  SetJob(ShownBodyJob(m_option, r[0]));
  SetHead(r[2]);
  SetWeapon(r[3], r[4]);
  SetAccessoryBottom(r[5]);
  SetAccessoryTop(r[6]);
  SetAccessoryMid(r[7]);
  SetShield(r[8]);
  UpdateImfName();
  UpdateHeadPaletteName();
  SetBodyPalette(r[10]);
  UpdateBodyPaletteName();
}

void CPc::SetPcAppearance2(const int32_t (&r)[11]) {
  const auto option = static_cast<uint32_t>(r[10]);
  KeepLookRecord(r);
  m_headPalette = r[8];
  const int32_t shield = JobRules::GetWeaponClassNum(r[4]) < 0 ? r[4] : 0;
  m_shield = shield;
  m_bodyPalette = r[9];
  if (m_bodyPalette < 2 && m_costume == 0) m_bodyPalette = InRange(r[0], 4001, 4007) ? 1 : 0;
  SetJob(ShownBodyJob(option, r[0]));
  SetHead(r[2]);
  const bool drawnForm = IsOptionDrawnForm(option) || m_spriteSwitch == 1 || m_isBaby;
  if (!drawnForm) {
    const int32_t sprite = GetSpriteJob();
    if (PcListHas({12, 4013, 4035, 4059, 4065, 4101}, sprite)) {
      SetWeaponItems(r[3], r[4]);
    } else {
      SetWeaponItems(r[3], r[3] < 0 ? -1 : 0);
    }
  }
  SetAccessoryBottom(r[5]);
  SetAccessoryTop(r[6]);
  SetAccessoryMid(r[7]);
  if (!drawnForm) SetShield(shield);
  UpdateImfName();
  UpdateHeadPaletteName();
  UpdateBodyPaletteName();
}

void CPc::LoadBodyLayer(int32_t job) {
  const CUIResourceMgr* paths = InstanceCUIResourceMgr();
  std::string act, spr;
  const uint32_t option = m_option;
  const bool off = IsStateBitSet(option, kOptionCostumeOff);
  const int32_t values[1] = {m_sex};
  auto byRace = [&](int32_t raceJob, int32_t costume) {
    paths->GetBodySpritePathByRace(act, kSpritePathAct, raceJob, m_sex, costume, 0);
    paths->GetBodySpritePathByRace(spr, kSpritePathSpr, raceJob, m_sex, costume, 0);
  };
  if (!paths) {
    // Nothing names files: the body is empty.
  } else if (IsStateBitSet(option, 12) || job == kCartBodyJob) {
    paths->GetBodySpritePath(act, kSpritePathAct, m_baseJob, kCartBodyJob, values, 0);
    paths->GetBodySpritePath(spr, kSpritePathSpr, m_baseJob, kCartBodyJob, values, 0);
  } else if (const int32_t costume = CostumeBodyJob(option & ~(1u << 12)); costume != 0) {
    byRace(costume, 0);
  } else if (m_spriteSwitch == 1 && !off) {
    byRace(kSwitchBodyJob, 0);
  } else if (m_isBaby) {
    byRace(JobRules::GetAlternateJobId(job), m_costume);
  } else {
    byRace(job, m_costume);
  }
  SetLayerPair(kPcLayerBody, act, spr);
}

void CPc::SetJobSprite(int32_t job) {
  if (PcJobListed(kMaleOnlyJobs, job) && m_sex == 0) m_sex = 1;
  if (PcJobListed(kFemaleOnlyJobs, job) && m_sex == 1) m_sex = 0;
  const bool context = HasClientContext();
  if (context) m_shadowFactor = ContextGetNpcLocationRadius(job, m_isBaby ? 1 : 0);
  const int32_t disguise = GetAppearanceJob();
  if (disguise >= 1) {
    SetLayerPair(kPcLayerBody, context ? ContextGetMonsterActName(disguise) : std::string(),
                 context ? ContextGetMonsterSprName(disguise) : std::string());
  } else {
    LoadBodyLayer(job);
  }
  SetActRes(GetLayerActName(kPcLayerBody).c_str());
  SetSprRes(GetLayerSprName(kPcLayerBody).c_str());
}

void CPc::SetHead(int32_t head) {
  m_head = head;
  std::string act, spr;
  if (const CUIResourceMgr* paths = InstanceCUIResourceMgr()) {
    paths->GetHeadSpritePath(act, kSpritePathAct, m_baseJob, m_sex, &m_head);
    paths->GetHeadSpritePath(spr, kSpritePathSpr, m_baseJob, m_sex, &m_head);
  }
  SetLayerPair(kPcLayerHead, act, spr);
}

void CPc::UpdateImfName() {
  m_imfName.clear();
  if (const CUIResourceMgr* paths = InstanceCUIResourceMgr()) paths->GetImfPath(m_imfName, GetSpriteJob(), m_sex, 0);
}

void CPc::UpdateHeadPaletteName() {
  if (m_headPalette == 0) return;
  if (const CUIResourceMgr* paths = InstanceCUIResourceMgr()) {
    paths->GetHeadPalettePath(m_headPaletteName, m_head, m_baseJob, m_sex, m_headPalette);
  }
}

void CPc::SetHeadPalette(int32_t n) {
  m_headPalette = n;
  UpdateHeadPaletteName();
}

void CPc::SetBodyPalette(int32_t n) {
  m_bodyPalette = n;
  if (n < 2 && m_costume == 0) {
    const int32_t sprite = GetSpriteJob();
    if (InRange(sprite, 4001, 4022)) {
      m_bodyPalette = sprite <= 4007 ? 1 : 0;
    } else {
      m_bodyPalette = InRange(JobRules::GetPaletteJobId(m_job), 4001, 4007) ? 1 : 0;
    }
  }
  UpdateBodyPaletteName();
}

void CPc::UpdateBodyPaletteName() {
  if (m_bodyPalette == 0) return;
  int32_t job = GetSpriteJob();
  if (m_isBaby && (m_costume != 0 || JobRules::IsDoramJob(job))) job = JobRules::GetAlternateJobId(job);
  if (const CUIResourceMgr* paths = InstanceCUIResourceMgr()) {
    paths->GetBodyPalettePath(m_paletteName, job, m_sex, m_bodyPalette, m_costume, 0);
  }
}

void CPc::SetCostume(int32_t n, int32_t refresh) {
  m_costume = n;
  if (refresh == 0) return;
  SetJobSprite(GetSpriteJob());
  UpdateBodyPaletteName();
}

void CPc::SetIsBaby(int32_t flag) {
  m_isBaby = flag;
  SetShield(m_shield);
}

void CPc::SetMotionSpeed(int32_t v) {
  constexpr int32_t kBow = 11;
  const int32_t weapon = m_weapon > 105 ? JobRules::GetWeaponClassNum(m_weapon) : m_weapon;
  if (weapon != kBow) v = std::min(v, ActorCombat.attackSpeedCeiling);
  // A time of 0 or less from the server (arrows and clocks would divide by it) plays at normal speed.
  const float factor = v > 0 ? static_cast<float>(v) / kNormalAttackMotion : 1.0f;
  m_speedFactor = m_attackSpeedFactor = factor;
}

void CPc::SetPcValue39(int32_t v) {
  if (v < 0) {
    HandleMessage(this, kActorMsgEmotion, kEmotionOfNegativeValue, 0, 0, 0);
  } else {
    HandleMessage(this, kActorMsgDropEmotion34, 0, 0, 0, 0);
  }
  m_pcValue39 = v;
}

void CPc::SetPcValue40(int32_t v, int32_t w) {
  SetPcValue39(v);
  m_pcValue40 = w;
}
