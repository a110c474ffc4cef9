// The job and monster name table: the display names of the player jobs, the sprite names of the
// companions, and the sprite names of monsters and non-player characters that the data scripts
// give; the per-sex display names that replace a few of them; and the sizes of the per-skill value
// tables.
#include <algorithm>

#include "context/clientcontext.h"
#include "context/jobspritenamerows.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"

namespace {

constexpr const char* kUnnamed = "Raroda";
// The undead job of the fiction, in its two forms.
constexpr const char* kJob4050Name = "Revenant";
constexpr const char* kJob4050FemaleName = "Revenant Lady";

constexpr JobNameRow kPlayerJobNameRows[] = {
    {0, "Novice"},
    {1, "Swordman"},
    {2, "Magician"},
    {3, "Archer"},
    {4, "Acolyte"},
    {5, "Merchant"},
    {6, "Thief"},
    {7, "Knight"},
    {8, "Priest"},
    {9, "Wizard"},
    {10, "Blacksmith"},
    {11, "Hunter"},
    {12, "Assassin"},
    {13, "Knight"},
    {14, "Crusader"},
    {15, "Monk"},
    {16, "Sage"},
    {17, "Rogue"},
    {18, "Alchemist"},
    {19, "Bard"},
    {20, "Dancer"},
    {21, "Crusader"},
    {23, "Super Novice"},
    {24, "Gunslinger"},
    {25, "Ninja"},
    {4001, "Novice High"},
    {4002, "Swordman High"},
    {4003, "Magician High"},
    {4004, "Archer High"},
    {4005, "Acolyte High"},
    {4006, "Merchant High"},
    {4007, "Thief High"},
    {4008, "Lord Knight"},
    {4009, "High Priest"},
    {4010, "High Wizard"},
    {4011, "Whitesmith"},
    {4012, "Sniper"},
    {4013, "Assassin Cross"},
    {4014, "Lord Knight"},
    {4015, "Paladin"},
    {4016, "Champion"},
    {4017, "Professor"},
    {4018, "Stalker"},
    {4019, "Creator"},
    {4020, "Clown"},
    {4021, "Gypsy"},
    {4022, "Paladin"},
    {4023, "Baby"},
    {4024, "Baby Swordman"},
    {4025, "Baby Magician"},
    {4026, "Baby Archer"},
    {4027, "Baby Acolyte"},
    {4028, "Baby Merchant"},
    {4029, "Baby Thief"},
    {4030, "Baby Knight"},
    {4031, "Baby Priest"},
    {4032, "Baby Wizard"},
    {4033, "Baby Blacksmith"},
    {4034, "Baby Hunter"},
    {4035, "Baby Assassin"},
    {4036, "Baby Knight"},
    {4037, "Baby Crusader"},
    {4038, "Baby Monk"},
    {4039, "Baby Sage"},
    {4040, "Baby Rogue"},
    {4041, "Baby Alchemist"},
    {4042, "Baby Bard"},
    {4043, "Baby Dancer"},
    {4044, "Baby Crusader"},
    {4045, "Super Baby"},
    {4046, "TaeKwon Boy"},
    {4047, "Star Gladiator"},
    {4048, "Star Gladiator"},
    {4049, "Soul Linker"},
    {4050, kJob4050Name},
    {4051, "Death Knight"},
    {4052, "Dark Collector"},
    {4054, "Rune Knight"},
    {4055, "Warlock"},
    {4056, "Ranger"},
    {4057, "Arch Bishop"},
    {4058, "Mechanic"},
    {4059, "Glt. Cross"},
    {4060, "Rune Knight"},
    {4061, "Warlock"},
    {4062, "Ranger"},
    {4063, "Arch Bishop"},
    {4064, "Mechanic"},
    {4065, "Glt. Cross"},
    {4066, "Royal Guard"},
    {4067, "Sorcerer"},
    {4068, "Minstrel"},
    {4069, "Wanderer"},
    {4070, "Sura"},
    {4071, "Genetic"},
    {4072, "Shadow Chaser"},
    {4073, "Royal Guard"},
    {4074, "Sorcerer"},
    {4075, "Minstrel"},
    {4076, "Wanderer"},
    {4077, "Sura"},
    {4078, "Genetic"},
    {4079, "Shadow Chaser"},
    {4080, "Rune Knight"},
    {4081, "Rune Knight"},
    {4082, "Royal Guard"},
    {4083, "Royal Guard"},
    {4084, "Ranger"},
    {4085, "Ranger"},
    {4086, "Mechanic"},
    {4087, "Mechanic"},
    {4088, "Rune Knight"},
    {4089, "Rune Knight"},
    {4090, "Rune Knight"},
    {4091, "Rune Knight"},
    {4092, "Rune Knight"},
    {4093, "Rune Knight"},
    {4094, "Rune Knight"},
    {4095, "Rune Knight"},
    {4096, "Baby Rune"},
    {4097, "Baby Warlock"},
    {4098, "Baby Ranger"},
    {4099, "Baby Bishop"},
    {4100, "Baby Mechanic"},
    {4101, "Baby Cross"},
    {4102, "Baby Guard"},
    {4103, "Baby Sorcerer"},
    {4104, "Baby Minstrel"},
    {4105, "Baby Wanderer"},
    {4106, "Baby Sura"},
    {4107, "Baby Genetic"},
    {4108, "Baby Chaser"},
    {4109, "Baby Rune"},
    {4110, "Baby Guard"},
    {4111, "Baby Ranger"},
    {4112, "Baby Mechanic"},
    {4190, "Super Novice"},
    {4191, "Super Baby"},
    {4211, "Kagerou"},
    {4212, "Oboro"},
    {4215, "Rebellion"},
    {4218, "Summoner"},
    {4220, "Baby Summoner"},
    {4222, "Baby Ninja"},
    {4223, "Baby Kagerou"},
    {4224, "Baby Oboro"},
    {4225, "Baby TaeKwon"},
    {4226, "Baby Star Gladiator"},
    {4227, "Baby Soul Linker"},
    {4228, "Baby Gunslinger"},
    {4229, "Baby Rebellion"},
    {4238, "Baby Star Gladiator"},
    {4239, "Star Emperor"},
    {4240, "Soul Reaper"},
    {4241, "Baby Star Emperor"},
    {4242, "Baby Soul Reaper"},
};

// Names that the message table words for a few jobs.
constexpr struct {
  int32_t job;
  int msg;
} kMessageJobNames[] = {{23, kMsgJobSuperNovice},     {4046, kMsgJobTaekwon},    {4047, kMsgJobStarGladiator},
                        {4048, kMsgJobStarGladiator}, {4049, kMsgJobSoulLinker}, {4239, kMsgJobStarEmperor},
                        {4243, kMsgJobStarEmperor},   {4240, kMsgJobSoulReaper}};

// The ids whose names the scripts give ("ReqJobName"), bounds included.
constexpr struct {
  int32_t first, last;
} kScriptNamedRanges[] = {{45, 125}, {400, 999}, {1001, 3998}, {10000, 19998}, {20021, 31999}};

constexpr const char* kHomunculusNames[] = {
    "LIF",   "AMISTR",   "FILIR",   "VANILMIRTH",   "LIF2",   "AMISTR2",   "FILIR2",   "VANILMIRTH2",
    "LIF_H", "AMISTR_H", "FILIR_H", "VANILMIRTH_H", "LIF_H2", "AMISTR_H2", "FILIR_H2", "VANILMIRTH_H2"};
constexpr const char* kMercenaryNames[] = {"MER_EIRA", "MER_BAYERI", "MER_SERA", "MER_DIETER", "MER_ELEANOR"};
constexpr const char* kArcherMercenary = "\xBF\xA9\\\xC8\xB0\xBF\xEB\xBA\xB4";  // 여\활용병
constexpr const char* kSpearMercenary = "\xB3\xB2\\\xC3\xA2\xBF\xEB\xBA\xB4";   // 남\창용병
constexpr const char* kSwordMercenary = "\xB3\xB2\\\xB0\xCB\xBF\xEB\xBA\xB4";   // 남\검용병

}  // namespace

void CClientContext::LoadJobNamesEnglish() {
  m_jobNameTexts.Clear();
  m_jobNames.assign(kJobNameCount, kUnnamed);
  for (const JobNameRow& row : kPlayerJobNameRows) m_jobNames[static_cast<size_t>(row.id)] = row.text;

  m_jobNameMapA.clear();
  m_jobNameMapA[4050] = kJob4050FemaleName;
  m_jobNameMapA[4046] = "TaeKwon Girl";

  m_jobNameMapB.clear();
  for (const auto& entry : kMessageJobNames) {
    const char* text = GetMsgString(entry.msg);
    m_jobNameMapB[entry.job] = m_jobNameTexts.Add(text ? text : "");
  }

  const auto set = [this](int32_t job, const char* name) { m_jobNames[static_cast<size_t>(job)] = name; };
  switch (ClientInfo.ServiceType) {
    case kServiceKorea:
      set(4046, "\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE2");  // 태권소년
      set(4047, "\xCF\xEB\xE1\xA1");                  // 拳聖
      set(4048, "\xCF\xEB\xE1\xA1");
      set(4049, "\xBC\xD2\xBF\xEF\xB8\xB5\xC4\xBF");  // 소울링커
      set(4239, "\xBC\xBA\xC1\xA6");                  // 성제
      set(4243, "\xBC\xBA\xC1\xA6");
      set(4240, "\xBC\xD2\xBF\xEF\xB8\xAE\xC6\xDB");             // 소울리퍼
      m_jobNameMapA[4046] = "\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE0";  // 태권소녀
      break;
    case kServiceAmerica: {
      set(2, "Mage");
      const char* const high[] = {"High Novice",  "High Swordman", "High Mage", "High Archer",
                                  "High Acolyte", "High Merchant", "High Thief"};
      for (int32_t i = 0; i < 7; ++i) set(4001 + i, high[i]);
      set(4011, "Mastersmith");
      set(4017, "Scholar");
      set(4019, "Biochemist");
      set(4020, "Minstrel");
      set(4047, "Taekwon Master");
      set(4048, "Taekwon Master");
      set(4071, "Geneticist");
      set(4078, "Geneticist");
      set(4068, "Maestro");
      set(4075, "Maestro");
      break;
    }
    case kServiceJapan: set(4018, "Chaser"); break;
    case kServiceIndonesia:
      set(14, "Defender");
      set(21, "Defender");
      set(4037, "Baby Defender");
      set(4044, "Baby Defender");
      break;
    case kServicePhilippine:
      set(4011, "Mastersmith");
      set(4017, "Scholar");
      set(4019, "Biochemist");
      set(4020, "Minstrel");
      break;
    case kServiceUae:
      set(4, "Healer");
      set(8, "Shaman");
      break;
    default: break;
  }

  // The scripts name some 25,000 ids: each is asked when first needed (JobNameAt), not all here.
  m_jobNameAsked.assign(kJobNameCount, true);
  for (const auto& range : kScriptNamedRanges) {
    std::fill(m_jobNameAsked.begin() + range.first, m_jobNameAsked.begin() + range.last + 1, false);
  }

  for (int32_t i = 0; i < 16; ++i) set(6001 + i, kHomunculusNames[i]);
  for (int32_t i = 0; i < 5; ++i) set(6048 + i, kMercenaryNames[i]);
  for (int32_t id = 6017; id <= 6026; ++id) set(id, kArcherMercenary);
  for (int32_t id = 6027; id <= 6036; ++id) set(id, kSpearMercenary);
  for (int32_t id = 6037; id <= 6046; ++id) set(id, kSwordMercenary);

  m_sexLetterCaps = {"F", "M"};
  m_skills.m_guildSkillValues.assign(20, 0);
  m_skills.m_skillUseValues.assign(5237, 0);
  m_skills.m_mercSkillValues.assign(243, 0);
  m_skills.m_homunSkillValues.assign(45, 0);
}

const char* CClientContext::JobNameAt(int32_t job) const {
  if (job < 0 || static_cast<size_t>(job) >= m_jobNames.size()) return nullptr;
  const auto at = static_cast<size_t>(job);
  if (at < m_jobNameAsked.size() && !m_jobNameAsked[at]) {
    m_jobNameAsked[at] = true;
    // The name is copied: a text of the Lua state may be collected once the next call runs. Without
    // an answer the id keeps the name it had.
    const char* name = nullptr;
    if (CallLuaFunction(m_luaBridge.get(), "ReqJobName", "d>s", job, &name) && name) {
      m_jobNames[at] = m_jobNameTexts.Add(name);
    }
  }
  return m_jobNames[at];
}
