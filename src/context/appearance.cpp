// Appearance queries: the name parts of a character's sprites by index, the weapon words the
// scripts give, the jobs that stand in for an alternate outfit, monster sprite files, and the
// frame of an animated headgear.
#include <algorithm>
#include <cstdio>

#include "context/clientcontext.h"
#include "context/uiresourcemgr.h"
#include "data/itemtexttables.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"

namespace {

constexpr const char* kNovice = "\xC3\xCA\xBA\xB8\xC0\xDA";                     // 초보자
constexpr const char* kChickHat = "_\xBA\xB4\xBE\xC6\xB8\xAE\xB8\xF0\xC0\xDA";  // _병아리모자
// "몬스터\%s.spr" and "몬스터\%s.act"
constexpr const char* kMonsterSprPattern = "\xB8\xF3\xBD\xBA\xC5\xCD\\%s.spr";
constexpr const char* kMonsterActPattern = "\xB8\xF3\xBD\xBA\xC5\xCD\\%s.act";

// A name of a table by an index that may come from a packet: outside the table, its default.
std::string NameAt(const std::vector<const char*>& table, int64_t index, const char* fallback) {
  if (index < 0 || static_cast<uint64_t>(index) >= table.size() || !table[static_cast<size_t>(index)]) return fallback;
  return table[static_cast<size_t>(index)];
}

struct JobPair {
  int16_t job, alternate;
};

// The jobs whose sprites draw a character in its alternate outfit; a job not listed is its own.
constexpr JobPair kAlternateJobs[] = {
    {0, 4124},    {1, 4116},    {2, 4130},    {3, 4122},    {4, 4126},    {5, 4119},    {6, 4141},    {7, 4199},
    {8, 4156},    {9, 4134},    {10, 4138},   {11, 4154},   {12, 4145},   {14, 4203},   {15, 4125},   {16, 4131},
    {17, 4142},   {18, 4137},   {19, 4149},   {20, 4147},   {23, 4128},   {24, 4115},   {25, 4114},   {4001, 4183},
    {4002, 4184}, {4003, 4185}, {4004, 4186}, {4005, 4187}, {4006, 4188}, {4007, 4189}, {4008, 4200}, {4009, 4157},
    {4010, 4136}, {4011, 4118}, {4012, 4150}, {4013, 4146}, {4015, 4204}, {4016, 4139}, {4017, 4135}, {4018, 4144},
    {4019, 4121}, {4020, 4153}, {4021, 4152}, {4023, 4158}, {4024, 4159}, {4025, 4160}, {4026, 4161}, {4027, 4162},
    {4028, 4163}, {4029, 4181}, {4030, 4207}, {4031, 4194}, {4032, 4195}, {4033, 4196}, {4034, 4164}, {4035, 4165},
    {4037, 4210}, {4038, 4166}, {4039, 4167}, {4040, 4168}, {4041, 4169}, {4042, 4170}, {4043, 4171}, {4045, 4172},
    {4046, 4155}, {4047, 4123}, {4048, 4123}, {4049, 4117}, {4054, 4202}, {4055, 4133}, {4056, 4198}, {4057, 4129},
    {4058, 4197}, {4059, 4140}, {4060, 4202}, {4061, 4133}, {4062, 4198}, {4063, 4129}, {4064, 4197}, {4065, 4140},
    {4066, 4201}, {4067, 4132}, {4068, 4148}, {4069, 4151}, {4070, 4127}, {4071, 4120}, {4072, 4143}, {4073, 4201},
    {4074, 4132}, {4075, 4148}, {4076, 4151}, {4077, 4127}, {4078, 4120}, {4079, 4143}, {4096, 4209}, {4097, 4173},
    {4098, 4206}, {4099, 4174}, {4100, 4205}, {4101, 4175}, {4102, 4208}, {4103, 4176}, {4104, 4177}, {4105, 4178},
    {4106, 4179}, {4107, 4180}, {4108, 4182}, {4190, 4192}, {4191, 4193}, {4211, 4213}, {4212, 4214}, {4215, 4216},
    {4218, 4219}, {4220, 4221}, {4222, 4230}, {4223, 4231}, {4224, 4232}, {4225, 4233}, {4226, 4234}, {4227, 4235},
    {4228, 4236}, {4229, 4237}, {4238, 4234}, {4239, 4245}, {4240, 4246}, {4241, 4247}, {4242, 4248}, {4243, 4245},
    {4244, 4247},
};
static_assert(std::size(kAlternateJobs) == 129);

// The monster's file of the pattern when the job has a name and the file exists; else empty.
std::string MonsterFile(const char* pattern, const char* name) {
  if (!name || !*name) return {};
  char path[512];
  std::snprintf(path, sizeof(path), pattern, name);
  return InstanceCResourceCache()->IsResExist(path) ? std::string(path) : std::string();
}

// The resource paths; before they exist a path asked of them is empty.
const CUIResourceMgr* PathsFor(std::string& out) {
  const CUIResourceMgr* paths = InstanceCUIResourceMgr();
  if (!paths) out.clear();
  return paths;
}

CRes* AccessoryRes(int32_t kind, int32_t sex, const char* name) {
  const CUIResourceMgr* paths = InstanceCUIResourceMgr();
  if (!paths) return nullptr;
  std::string path;
  return InstanceCResourceCache()->GetRes(paths->GetAccessorySpritePath(path, kind, sex, name).c_str());
}

}  // namespace

std::string CClientContext::GetWeaponNameByClass(int32_t itemNumber) const {
  const char* name = nullptr;
  const int32_t classNum = GetItemTextEntry(itemNumber).classNum;
  if (!CallLuaFunction(m_luaBridge.get(), "ReqWeaponNameByClassNum", "d>s", classNum, &name) || !name) return {};
  return name;
}

bool TextRules::HasInvalidChar(std::string text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x1F || byte == 0x7F;
  });
}

std::string SpriteNameTables::GetBodySpriteName(int32_t slot) const { return NameAt(m_bodySpriteNames, slot, kNovice); }

std::string SpriteNameTables::GetSexFolderName(int32_t sex) const { return NameAt(m_sexFolderNames, sex, ""); }

std::string CClientContext::GetWeaponSpriteName(int32_t weapon) const {
  return NameAt(m_weaponNames, GetRealWeaponId(weapon), "");
}

std::string SpriteNameTables::GetAccessoryNameById(int32_t accessory) const {
  return NameAt(m_accessoryNames, accessory, kChickHat);
}

std::string SpriteNameTables::GetShieldSuffix(int32_t shieldType) const {
  return NameAt(m_shieldNames, shieldType, "");
}

int32_t JobRules::GetItemClassNum(int32_t itemNumber) { return GetItemTextEntry(itemNumber).classNum; }

int32_t JobRules::GetWeaponClassNum(int32_t itemNumber) {
  // Items of these numbers are worn in the weapon slot without being weapons.
  if ((itemNumber >= 2101 && itemNumber <= 2199) || (itemNumber >= 28901 && itemNumber <= 28998) ||
      (itemNumber >= 460000 && itemNumber <= 469999)) {
    return -1;
  }
  return GetItemClassNum(itemNumber);
}

std::string CClientContext::GetMonsterSprName(int32_t job) const {
  return MonsterFile(kMonsterSprPattern, JobNameAt(job));
}

std::string CClientContext::GetMonsterActName(int32_t job) const {
  return MonsterFile(kMonsterActPattern, JobNameAt(job));
}

std::string& ItemPaths::GetRobeSprPath(std::string& out, int32_t job, int32_t sex, int32_t robe, int32_t alternate) {
  const CUIResourceMgr* paths = PathsFor(out);
  return paths ? paths->GetRobePath(out, kSpritePathSpr, job, sex, robe, alternate) : out;
}

std::string& ItemPaths::GetRobeActPath(std::string& out, int32_t job, int32_t sex, int32_t robe, int32_t alternate) {
  const CUIResourceMgr* paths = PathsFor(out);
  return paths ? paths->GetRobePath(out, kSpritePathAct, job, sex, robe, alternate) : out;
}

std::string& ItemPaths::GetWeaponSprPath(std::string& out, int32_t job, int32_t sex, int32_t weapon, int32_t item,
                                         int32_t light) {
  const CUIResourceMgr* paths = PathsFor(out);
  return paths ? paths->GetWeaponPath(out, kSpritePathSpr, job, sex, weapon, item, light) : out;
}

std::string& ItemPaths::GetWeaponActPath(std::string& out, int32_t job, int32_t sex, int32_t weapon, int32_t item,
                                         int32_t light) {
  const CUIResourceMgr* paths = PathsFor(out);
  return paths ? paths->GetWeaponPath(out, kSpritePathAct, job, sex, weapon, item, light) : out;
}

std::string& ItemPaths::GetWeaponSprPathPlain(std::string& out, int32_t job, int32_t sex, int32_t weapon,
                                              int32_t item) {
  const CUIResourceMgr* paths = PathsFor(out);
  return paths ? paths->GetWeaponPathPlain(out, kSpritePathSpr, job, sex, weapon, item) : out;
}

std::string& ItemPaths::GetWeaponActPathPlain(std::string& out, int32_t job, int32_t sex, int32_t weapon,
                                              int32_t item) {
  const CUIResourceMgr* paths = PathsFor(out);
  return paths ? paths->GetWeaponPathPlain(out, kSpritePathAct, job, sex, weapon, item) : out;
}

CRes* ItemPaths::GetAccessorySprRes(int32_t sex, const char* name) { return AccessoryRes(kSpritePathSpr, sex, name); }

CRes* ItemPaths::GetAccessoryActRes(int32_t sex, const char* name) { return AccessoryRes(kSpritePathAct, sex, name); }

int32_t JobRules::GetAlternateJobId(int32_t job) {
  auto it = std::lower_bound(std::begin(kAlternateJobs), std::end(kAlternateJobs), job,
                             [](const JobPair& pair, int32_t value) { return pair.job < value; });
  return it != std::end(kAlternateJobs) && it->job == job ? it->alternate : job;
}

const CActFrame* ItemPaths::GetAnimatedAccessoryFrame(const CActRes* base, const CActRes* accessory, int32_t action,
                                                      int32_t frameIndex, uint32_t startTime, int32_t* motionOut) {
  if (!base || !accessory) return nullptr;
  const int32_t baseMotions = base->GetMotionCount(action);
  const int32_t accessoryMotions = accessory->GetMotionCount(action);
  if (baseMotions <= 0 || accessoryMotions <= 0 || baseMotions >= accessoryMotions ||
      accessoryMotions % baseMotions != 0) {
    return nullptr;
  }
  const int32_t perBaseMotion = accessoryMotions / baseMotions;
  int32_t delay = static_cast<int32_t>(accessory->GetDelay(action));
  if (delay == 0) delay = 4;
  const uint32_t elapsed = timeGetTime() - startTime;
  const auto step = static_cast<int64_t>(static_cast<double>(elapsed) / 24.0 / delay);
  const auto motion = static_cast<int32_t>(step % perBaseMotion + int64_t{frameIndex} * perBaseMotion);
  if (motionOut) *motionOut = motion;
  return &accessory->GetMotion(action, motion);
}
