// Job, map and layer queries: the job the player is drawn as, job and map names, map music and fog,
// and the answers of the data scripts on weapons, garment layers and non-player characters.
#include <algorithm>
#include <cstring>

#include "context/clientcontext.h"
#include "data/mapinfomgr.h"
#include "data/mapname.h"

namespace {

struct DisplayJobRule {
  int32_t job;
  uint32_t bit;
  int32_t drawnAs;
};

// The first rule of the player's job whose bit is set wins.
constexpr DisplayJobRule kDisplayJobRules[] = {
    {7, 0x20, 13},           {14, 0x20, 21},          {4008, 0x20, 4014},      {4015, 0x20, 4022},
    {4030, 0x20, 4036},      {4037, 0x20, 4044},      {4066, 0x20, 4082},      {4073, 0x20, 4083},
    {4102, 0x20, 4110},      {4047, 0x8000, 4048},    {4054, 0x80000, 4080},   {4054, 0x800000, 4088},
    {4054, 0x1000000, 4090}, {4054, 0x2000000, 4092}, {4054, 0x4000000, 4094}, {4060, 0x80000, 4081},
    {4060, 0x800000, 4089},  {4060, 0x1000000, 4091}, {4060, 0x2000000, 4093}, {4060, 0x4000000, 4095},
    {4056, 0x200000, 4084},  {4062, 0x200000, 4085},  {4058, 0x400000, 4086},  {4064, 0x400000, 4087},
    {4096, 0x80000, 4109},   {4098, 0x200000, 4111},  {4100, 0x400000, 4112},  {4226, 0x8000, 4238},
    {4241, 0x8000, 4244},
};

constexpr const char* kDefaultBgm = "bgm\\01.mp3";
constexpr int32_t kSexFemale = 0;
constexpr int32_t kSexForReplacedNames = 99;

bool HasDisplayNames(int32_t job) { return (job >= 0 && job <= 30) || (job >= 4001 && job <= 4265); }

}  // namespace

int32_t PlayerState::GetPlayerDisplayJob() const {
  for (const DisplayJobRule& rule : kDisplayJobRules) {
    if (rule.job == m_job && (m_optionWord & rule.bit) != 0) return rule.drawnAs;
  }
  return m_job;
}

const char* CClientContext::GetJobName(int32_t job, int32_t sex) {
  const int32_t resolvedSex = sex == -1 ? GetSex() : sex;
  if (HasDisplayNames(job)) {
    const std::map<int32_t, const char*>* map = resolvedSex == kSexFemale     ? &m_jobNameMapA
                                                : sex == kSexForReplacedNames ? &m_jobNameMapB
                                                                              : nullptr;
    if (map) {
      if (auto it = map->find(job); it != map->end() && it->second) return it->second;
    }
  }
  if (const char* name = JobNameAt(job)) return name;
  return "";
}

std::string StartupTables::GetMapDisplayName(const std::string& mapName) const {
  CMapInfoMgr* maps = InstanceCMapInfoMgr();
  return maps ? maps->GetDisplayName(mapName) : std::string();
}

const char* StartupTables::ToRswName(const std::string& mapName) const {
  static std::string result;
  result = mapName;
  if (result.size() > 4) result.replace(result.size() - 3, 3, "rsw");
  return result.c_str();
}

const char* StartupTables::GetMapBgmName(const std::string& mapName) const {
  const std::string name = NormalizeInstancedMapName(mapName);
  auto it = std::lower_bound(m_mp3NameTable.begin(), m_mp3NameTable.end(), name,
                             [](const Mp3NameEntry& e, const std::string& n) {
                               return std::strcmp(e.mapName ? e.mapName : "", n.c_str()) < 0;
                             });
  if (it != m_mp3NameTable.end() && it->mapName && name == it->mapName && it->fileName) return it->fileName;
  return kDefaultBgm;
}

const std::vector<std::string>& StartupTables::GetFogParameterEntry(const std::string& mapName, int32_t& found) const {
  return maptables::FindKeyedText(m_fogParameterTable, mapName, maptables::kFogValues, found);
}

int32_t CClientContext::GetRealWeaponId(int32_t weaponId) const {
  int32_t real = weaponId;
  CallLuaFunction(m_luaBridge.get(), "GetRealWeaponId", "d>d", weaponId, &real);
  return real;
}

bool CClientContext::IsDrawOnTop(int32_t a, int32_t b, bool alternate) const {
  bool onTop = true;  // the answer when the scripts cannot say
  if (m_newLayerRules) {
    const int32_t job = alternate ? GetAlternateJobId(m_job) : m_job;
    int32_t unused = 0;
    CallLuaFunction(m_luaBridge.get(), "_New_DrawOnTop", "ddddd>bd", m_robe, m_sexCopy, job, a, b, &onTop, &unused);
  } else {
    CallLuaFunction(m_luaBridge.get(), "DrawOnTop", "ddddd>b", m_robe, m_sexCopy, m_job, a, b, &onTop);
  }
  return onTop;
}

float CClientContext::GetNpcLocationRadius(int32_t job, int32_t alternate) const {
  if (alternate == 1) job = GetAlternateJobId(job);
  int32_t cells = 0;
  if (CallLuaFunction(m_luaBridge.get(), "GetNpcLocationRadius", "d>d", job, &cells) && cells != 0) {
    return static_cast<float>(2 * cells + 1);
  }
  return ShadowFactorOf(job);
}

bool JobRules::CheckActorLayerRule(int32_t job, int32_t, int32_t weapon, int32_t leftHand) {
  constexpr int32_t kKatar = 16;
  constexpr int32_t kLastWeaponType = 105;  // above: an item number
  const bool assassin = job == 12 || job == 4013 || job == 4035 || job == 4059 || job == 4065 || job == 4101;
  if (!assassin) return false;
  const int32_t right = weapon > kLastWeaponType ? GetWeaponClassNum(weapon) : weapon;
  // A left-hand item of a weapon class is a second weapon; shields have none.
  const bool twoWeapons = leftHand > 0 && GetWeaponClassNum(leftHand) > 0;
  return right == kKatar || twoWeapons;
}

float JobRules::GetKindFactor(int32_t job, int32_t a, int32_t b, int32_t mode) {
  if (mode == 0) {
    if (job == 5) return 5.85f;
    if (job == 6) return 5.75f;
  } else if (mode == 1) {
    const bool firstGroup = job == 0 || job == 23 || job == 4045 || job == 4190 || job == 4191;
    if (firstGroup && a == 1) return 5.85f;
    const bool secondGroup = job == 12 || job == 4013 || job == 4035 || job == 4059 || job == 4065 || job == 4101;
    if (secondGroup && (b == 16 || (b >= 25 && b <= 30))) return 3.0f;
  }
  return 6.0f;
}
