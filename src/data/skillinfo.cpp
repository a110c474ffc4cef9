// The skill queries asked of the data scripts on the context's Lua state (data/datahooks.h), and
// the fixed skill sets of target choice and hit effects.
#include <algorithm>

#include "core/lua/luabridge.h"
#include "data/datahooks.h"
#include "data/skillinforecord.h"

namespace {

constexpr const char* kZeroSkillName = "Zero Skill";

// Two later skills are described under the ids of older ones.
int32_t NameSourceId(int32_t skillId) {
  if (skillId == 5042) return 5028;
  if (skillId == 5043) return 5036;
  return skillId;
}

CLuaBridge* Scripts() { return GetDataHooks().dataScripts(); }

// A text answer copied out of the Lua state, or the fallback for a failed call or a nil answer.
std::string AskText(const char* function, int32_t skillId, const char* fallback) {
  const char* text = nullptr;
  if (!CallLuaFunction(Scripts(), function, "d>s", skillId, &text) || !text) return fallback;
  return text;
}

struct IdRange {
  int32_t first, last;
};

template <size_t N>
bool InRanges(const IdRange (&ranges)[N], int32_t id) {
  // Sorted and disjoint: the first range that does not end below the id decides.
  auto it = std::lower_bound(std::begin(ranges), std::end(ranges), id,
                             [](const IdRange& r, int32_t value) { return r.last < value; });
  return it != std::end(ranges) && it->first <= id;
}

constexpr IdRange kFriendlyShiftSkills[] = {
    {28, 30},     {34, 35},     {53, 54},     {66, 68},     {71, 73},     {77, 78},     {138, 139},
    {231, 231},   {234, 237},   {255, 255},   {280, 283},   {286, 286},   {289, 289},   {374, 374},
    {402, 402},   {463, 472},   {479, 479},   {1015, 1015}, {2001, 2001}, {2020, 2020}, {2026, 2027},
    {2050, 2053}, {2341, 2341}, {2344, 2348}, {2451, 2451}, {2515, 2515}, {8221, 8221},
};

constexpr IdRange kShiftInvertedSkills[] = {
    {4, 4},       {28, 29},     {34, 35},     {53, 54},     {66, 68},     {71, 73},     {108, 108},   {138, 139},
    {231, 231},   {234, 237},   {255, 256},   {262, 262},   {280, 283},   {361, 361},   {445, 458},   {460, 465},
    {479, 479},   {494, 494},   {564, 564},   {572, 575},   {577, 577},   {593, 593},   {621, 622},   {626, 626},
    {636, 637},   {641, 643},   {645, 646},   {688, 691},   {694, 694},   {729, 729},   {1015, 1015}, {2001, 2001},
    {2012, 2012}, {2026, 2026}, {2041, 2043}, {2050, 2053}, {2275, 2275}, {2287, 2287}, {2322, 2322}, {2341, 2341},
    {2345, 2345}, {2347, 2348}, {2383, 2383}, {2421, 2421}, {2425, 2425}, {2451, 2451}, {2482, 2482}, {2515, 2515},
    {2537, 2537}, {2596, 2599}, {2608, 2608}, {2612, 2612}, {3025, 3027}, {3031, 3034}, {5035, 5035}, {5038, 5041},
    {5064, 5064}, {8021, 8021}, {8226, 8231}, {8238, 8240},
};

// The skills that show no hit effect.
constexpr IdRange kSkillsWithoutHitEffect[] = {
    {11, 21},   {27, 27},   {29, 30},     {32, 33},     {77, 77},     {86, 86},     {340, 340},
    {690, 690}, {731, 731}, {2008, 2008}, {2533, 2534}, {2536, 2536}, {5004, 5004},
};

}  // namespace

int32_t SkillInfoRecord::GetLevelUseSpAmount(int32_t atLevel) const {
  int32_t amount = 0;
  CallLuaFunction(Scripts(), "GetLevelUseSpAmount", "dd>d", id, atLevel, &amount);
  return amount;
}

std::string GetSkillName(int32_t skillId) {
  return AskText("GetSkillName", NameSourceId(skillId), SkillInfoRecord::kUnknownName);
}

std::string GetSkillNameOf(const SkillInfoRecord& record) { return GetSkillName(record.id); }

std::string GetSkillIdNameById(int32_t skillId) { return AskText("GetSkillIdName", skillId, kZeroSkillName); }

std::string GetSkillIdNameOf(const SkillInfoRecord& record) { return GetSkillIdNameById(record.id); }

bool CallIsLevelUseSkill(int32_t skillId) {
  bool answer = false;
  if (!CallLuaFunction(Scripts(), "IsLevelUseSkill", "d>b", skillId, &answer)) return false;
  return answer;
}

bool IsFriendlyShiftSkill(int32_t skillId) { return InRanges(kFriendlyShiftSkills, skillId); }

bool IsShiftInvertedSkill(int32_t skillId) { return InRanges(kShiftInvertedSkills, skillId); }

bool IsHitEffectSkill(int32_t skillId) { return !InRanges(kSkillsWithoutHitEffect, skillId); }

int32_t GetSkillDisplayKind(int32_t) { return 0; }
