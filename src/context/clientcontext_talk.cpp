// Pet and monster talk and the actions of monster skills, from three XML documents whose element
// names and texts the data keeps scrambled: every name looked for and every text read passes through
// ScrambleName.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/talkoperations.h"
#include "core/file/file.h"
#include "core/syslib/random.h"
#include "data/msgstringtable.h"

namespace {

// The CP949 terms a line addressed to a female owner changes, in the order they are tried.
struct TalkTerm {
  const char* from;
  const char* to;
};
constexpr TalkTerm kFemaleOwnerTerms[] = {
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},                                  // 아빠 -> 엄마
    {"\xC7\xFC\xB4\xD4", "\xB4\xA9\xB4\xD4"},                                  // 형님 -> 누님
    {"\xBF\xC0\xBA\xFC", "\xBE\xF0\xB4\xCF"},                                  // 오빠 -> 언니
    {"\xB5\xB5\xB7\xC3\xB4\xD4", "\xBE\xC6\xB0\xA1\xBE\xBE"},                  // 도련님 -> 아가씨
    {"\xC7\xFC\xBE\xBE", "\xBE\xC6\xB0\xA1\xBE\xBE"},                          // 형씨 -> 아가씨
    {"\xB5\xB5\xB7\xC3\xB4\xD4\xC0\xBA", "\xBE\xC6\xB0\xA1\xBE\xBE\xB4\xC2"},  // 도련님은 -> 아가씨는
    {"\xB5\xB5\xB7\xC3\xB4\xD4\xC0\xBB", "\xBE\xC6\xB0\xA1\xBE\xBE\xB8\xA6"},  // 도련님을 -> 아가씨를
    {"\xB5\xB5\xB7\xC3\xB4\xD4\xB0\xFA", "\xBE\xC6\xB0\xA1\xBE\xBE\xBF\xCD"},  // 도련님과 -> 아가씨와
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},
};

constexpr const char* kPetSituationKeys[] = {"feeding", "hunting",  "danger",   "dead",     "stand",  "perfor_s",
                                             "levelup", "perfor_1", "perfor_2", "perfor_3", "connect"};
constexpr const char* kMonsterEventKeys[] = {"attack", "castskill", "useskill", "skillattacked",
                                             "hp50",   "hp25",      "dead"};

// The scrambled form of an element name.
std::string ScrambledKey(const std::string& plain) {
  std::vector<char> name(plain.begin(), plain.end());
  name.push_back('\0');
  ScrambleName(name.data());
  return name.data();
}

CXmlNode* FindTalkChild(const CXmlNode* node, const std::string& plain) {
  return node ? node->FindChild(ScrambledKey(plain).c_str()) : nullptr;
}

std::string LowerTalkName(const char* name) {
  std::string lower = name ? name : "";
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The plain texts of the element and of its following siblings of the same name.
std::vector<std::string> TalkTextsFrom(CXmlNode* first) {
  std::vector<std::string> texts;
  for (CXmlNode* node = first; node; node = node->FindNextSibling(first->GetName())) {
    std::vector<char> text(node->GetText().begin(), node->GetText().end());
    text.push_back('\0');
    ScrambleName(text.data());
    texts.emplace_back(text.data());
  }
  return texts;
}

const std::string& PickTalkText(const std::vector<std::string>& texts) {
  return texts[static_cast<size_t>(Rand()) % texts.size()];
}

// The first occurrence of the pattern at a character boundary from `from` on (CP949: a byte of
// 0x81 and above leads a two-byte character), or npos.
size_t FindTalkTerm(const std::string& text, const std::string& pattern, size_t from) {
  for (size_t at = from; at + pattern.size() <= text.size();) {
    if (text.compare(at, pattern.size(), pattern) == 0) return at;
    at += static_cast<unsigned char>(text[at]) >= 0x81 && at + 1 < text.size() ? 2 : 1;
  }
  return std::string::npos;
}

void SubstituteFemaleOwnerTerms(std::string& line) {
  size_t position = 0;
  for (bool replaced = true; replaced;) {
    replaced = false;
    for (const TalkTerm& term : kFemaleOwnerTerms) {
      const size_t at = FindTalkTerm(line, term.from, position);
      if (at == std::string::npos) continue;
      line.replace(at, std::char_traits<char>::length(term.from), term.to);
      position = at + std::char_traits<char>::length(term.to);
      replaced = true;
      break;
    }
  }
}

// Parses the file into the document; false when it cannot be read.
bool ParseTalkDocument(CXmlNode& document, const std::string& name) {
  CFile file;
  if (!file.Open(name.c_str(), 0)) return false;
  const char* text = reinterpret_cast<const char*>(file.GetBuffer());
  document.Parse(text, text + file.GetSize());
  return true;
}

}  // namespace

void LoadPetAndMonsterXml(CClientContext& context) {
  context.m_petTalkXml = std::make_unique<CXmlNode>();
  context.m_monsterSkillInfoXml = std::make_unique<CXmlNode>();
  context.m_monsterTalkXml = std::make_unique<CXmlNode>();
  ParseTalkDocument(*context.m_petTalkXml, GetContextHooks().localizePath("PetTalkTable.xml"));
  ParseTalkDocument(*context.m_monsterSkillInfoXml, "MonsterSkillInfo.xml");
  ParseTalkDocument(*context.m_monsterTalkXml, "MonsterTalkTable.xml");
}

const char* PetTexts::GetPetHungerKey(int32_t state) {
  switch (state) {
    case 1: return "bit_hungry";
    case 2: return "noting";
    case 3: return "full";
    case 4: return "so_full";
    default: return "hungry";
  }
}

void GetPetTalk(CClientContext& context, int32_t petJob, int32_t hungerState, int32_t situation, std::string& out) {
  out.clear();
  const char* situationKey = situation >= 0 && situation < static_cast<int32_t>(std::size(kPetSituationKeys))
                                 ? kPetSituationKeys[situation]
                                 : "normal";
  CXmlNode* table = FindTalkChild(context.m_petTalkXml.get(), "monster_talk_table");
  CXmlNode* pet = FindTalkChild(table, context.GetPetTalkKey(petJob));
  CXmlNode* hunger = FindTalkChild(pet, context.GetPetHungerKey(hungerState));
  CXmlNode* lines = FindTalkChild(hunger, situationKey);
  if (!lines) return;
  out = PickTalkText(TalkTextsFrom(lines));
}

void GetEnemyMonsterTalk(CClientContext& context, int32_t monsterJob, int32_t event, int32_t skillId, std::string& out,
                         int32_t speakerId) {
  out.clear();
  if (event < 0 || event >= static_cast<int32_t>(std::size(kMonsterEventKeys))) return;
  const char* jobName = monsterJob >= 0 && static_cast<size_t>(monsterJob) < context.m_jobNames.size()
                            ? context.m_jobNames[static_cast<size_t>(monsterJob)]
                            : nullptr;
  if (!jobName) return;
  CXmlNode* table = FindTalkChild(context.m_monsterTalkXml.get(), "enemy_monster_talk_table");
  CXmlNode* monster = FindTalkChild(table, LowerTalkName(jobName));
  CXmlNode* lines = FindTalkChild(monster, kMonsterEventKeys[event]);
  // The skill events keep their lines per skill.
  if (event >= 1 && event <= 3) lines = FindTalkChild(lines, std::to_string(skillId));
  if (!lines) return;
  const std::vector<std::string> texts = TalkTextsFrom(lines);
  context.FormatMonsterTalkLine(PickTalkText(texts).c_str(), out, speakerId, false);
}

void CompanionState::FormatMonsterTalkLine(const char* text, std::string& out, int32_t speakerId, bool substitute) {
  const char* from = text ? text : "";
  if (*from == '\t') ++from;
  std::string line = from;
  if (substitute) SubstituteFemaleOwnerTerms(line);
  WorldActorInfo speaker;
  std::string name = GetContextHooks().findWorldActor(speakerId, speaker) ? speaker.name : std::string();
  if (name.empty() && IsOwnPetId(speakerId)) name = m_petName;
  if (name.empty()) {
    out.clear();
    return;
  }
  out = name + " : " + line;
  if (!out.empty() && out.back() == '\t') out.pop_back();
}

void GetMonsterActionInfo(CClientContext& context, const char* monsterName, int32_t skillId, int32_t& action,
                          int32_t& loopType) {
  action = -1;
  CXmlNode* table = FindTalkChild(context.m_monsterSkillInfoXml.get(), "Monster_Action_Table");
  CXmlNode* monster = FindTalkChild(table, LowerTalkName(monsterName));
  CXmlNode* skill = FindTalkChild(monster, "_" + std::to_string(skillId));
  if (!skill) return;
  CXmlNode* actionNode = FindTalkChild(skill, "action");
  CXmlNode* loopNode = FindTalkChild(skill, "loopType");
  if (!actionNode || !loopNode) {
    action = loopType = 0;
    return;
  }
  for (auto [node, value] : {std::pair{actionNode, &action}, std::pair{loopNode, &loopType}}) {
    std::vector<char> text(node->GetText().begin(), node->GetText().end());
    text.push_back('\0');
    ScrambleName(text.data());
    *value = std::atoi(text.data());
  }
}
