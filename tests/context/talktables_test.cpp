// Pet and monster talk and monster skill actions from the three XML documents, written here in the
// data's scrambled form.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/talkoperations.h"
#include "core/syslib/random.h"
#include "core/text/textutil.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "support/temp_dir.h"

namespace {

// The data's form of a plain text.
std::string Scrambled(std::string text) {
  std::vector<char> bytes(text.begin(), text.end());
  bytes.push_back('\0');
  ScrambleLetters(bytes.data());
  return bytes.data();
}

// <name>content</name> with the name scrambled.
std::string Element(const std::string& name, const std::string& content) {
  const std::string key = Scrambled(name);
  return "<" + key + ">" + content + "</" + key + ">";
}

class TalkTablesTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::create_directories(dir.File("data"));
    GetContextHooks().findWorldActor = [this](int32_t id, WorldActorInfo& info) {
      auto it = names.find(id);
      if (it == names.end()) return false;
      info.name = it->second;
      return true;
    };
  }
  void TearDown() override {
    ResetContextHooks();
    PlatformTest::TearDown();
  }
  void Write(const char* file, const std::string& body) {
    ASSERT_TRUE(kestest::WriteTextFile(dir.File(std::string("data/") + file), body));
  }
  kestest::ScopedClientContext context;
  std::map<int32_t, std::string> names;
};

TEST_F(TalkTablesTest, PetLinesByKeyHungerAndSituation) {
  Write("PetTalkTable.xml", Element("monster_talk_table",
                                    Element("raroda", Element("hungry", Element("feeding", Scrambled("Food!")))) +
                                        Element("wilow", Element("noting", Element("normal", Scrambled("One")) +
                                                                               Element("stand", Scrambled("x")) +
                                                                               Element("normal", Scrambled("Two"))))));
  LoadPetAndMonsterXml(*context);
  std::string line;
  for (int32_t hunger : {0, 5, -1}) {
    GetPetTalk(*context, 1234, hunger, 0, line);
    EXPECT_EQ(line, "Food!") << "an unknown job reads raroda, hunger " << hunger << " reads hungry";
  }
  GetPetTalk(*context, 1234, 1, 0, line);
  EXPECT_EQ(line, "") << "bit_hungry has no lines";
  std::set<std::string> seen;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SRand(seed);
    GetPetTalk(*context, 1010, 2, 11, line);
    seen.insert(line);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"One", "Two"})) << "situation 11 is normal; both of its lines are picked";
  EXPECT_STREQ(CClientContext::GetPetTalkKey(1026), "munak");
  EXPECT_STREQ(CClientContext::GetPetTalkKey(20619), "gloomundernight2");
  EXPECT_STREQ(CClientContext::GetPetTalkKey(1009), "raroda");
}

TEST_F(TalkTablesTest, MissingDocumentsGiveNothing) {
  LoadPetAndMonsterXml(*context);
  std::string line = "old";
  GetPetTalk(*context, 1010, 1, 1, line);
  EXPECT_EQ(line, "");
  int32_t action = 5, loop = 7;
  GetMonsterActionInfo(*context, "poring", 3, action, loop);
  EXPECT_EQ(action, -1);
  EXPECT_EQ(loop, 7);
}

TEST_F(TalkTablesTest, MonsterLinesCarryTheSpeakersName) {
  Write("MonsterTalkTable.xml",
        Element("enemy_monster_talk_table",
                Element("poring", Element("attack", Scrambled("\tBoing\t")) +
                                      Element("useskill", Element("28", Scrambled("Heal me")) +
                                                              Element("29", Scrambled("Other"))))));
  LoadPetAndMonsterXml(*context);
  context->m_jobNames.assign(1003, nullptr);
  context->m_jobNames[1002] = "PORING";
  names[77] = "Poring";
  std::string line;
  GetEnemyMonsterTalk(*context, 1002, 0, 0, line, 77);
  EXPECT_EQ(line, "Poring : Boing") << "one leading and one trailing tab go";
  GetEnemyMonsterTalk(*context, 1002, 2, 28, line, 77);
  EXPECT_EQ(line, "Poring : Heal me");
  GetEnemyMonsterTalk(*context, 1002, 2, 30, line, 77);
  EXPECT_EQ(line, "");
  GetEnemyMonsterTalk(*context, 1002, 7, 0, line, 77);
  EXPECT_EQ(line, "") << "an event without a name";
  GetEnemyMonsterTalk(*context, 1002, 0, 0, line, 78);
  EXPECT_EQ(line, "") << "an unknown speaker";
  context->m_petId = 78;
  context->m_petName = "Pet";
  GetEnemyMonsterTalk(*context, 1002, 0, 0, line, 78);
  EXPECT_EQ(line, "Pet : Boing") << "the player's pet speaks under its name";
}

TEST_F(TalkTablesTest, TermsForAFemaleOwnerInTableOrder) {
  names[1] = "Pet";
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      // 도련님은 -> 아가씨은: the shorter pattern comes first.
      {"\xB5\xB5\xB7\xC3\xB4\xD4\xC0\xBA", "Pet : \xBE\xC6\xB0\xA1\xBE\xBE\xC0\xBA"},
      // 아빠 오빠 아빠 -> 엄마 오빠 엄마: the first pattern is looked for first, further on too, and the
      // search goes on behind each replacement.
      {"\xBE\xC6\xBA\xFC \xBF\xC0\xBA\xFC \xBE\xC6\xBA\xFC",
       "Pet : \xBE\xF6\xB8\xB6 \xBF\xC0\xBA\xFC \xBE\xF6\xB8\xB6"},
      // 오빠 아빠 -> 오빠 엄마: a term before the replaced one is behind the search. 오빠 alone -> 언니.
      {"\xBF\xC0\xBA\xFC \xBE\xC6\xBA\xFC", "Pet : \xBF\xC0\xBA\xFC \xBE\xF6\xB8\xB6"},
      {"\xBF\xC0\xBA\xFC", "Pet : \xBE\xF0\xB4\xCF"},
      // The bytes of 아빠 across three other characters are no pattern.
      {"\xB0\xBE\xC6\xBA\xFC\xA1", "Pet : \xB0\xBE\xC6\xBA\xFC\xA1"},
      {"plain", "Pet : plain"},
  };
  for (const Case& c : cases) {
    std::string line;
    context->FormatMonsterTalkLine(c.text, line, 1, true);
    EXPECT_EQ(line, c.line) << c.text;
  }
  std::string line;
  context->FormatMonsterTalkLine("\xBE\xC6\xBA\xFC", line, 1, false);
  EXPECT_EQ(line, "Pet : \xBE\xC6\xBA\xFC") << "no substitution";
}

TEST_F(TalkTablesTest, MonsterSkillActions) {
  Write("MonsterSkillInfo.xml",
        Element("Monster_Action_Table",
                Element("poring", Element("_28", Element("action", Scrambled("12")) + Element("loopType", "1")) +
                                      Element("_29", Element("action", "3")))));
  LoadPetAndMonsterXml(*context);
  int32_t action = 0, loop = 0;
  GetMonsterActionInfo(*context, "PORING", 28, action, loop);
  EXPECT_EQ(action, 12);
  EXPECT_EQ(loop, 1);
  GetMonsterActionInfo(*context, "poring", 29, action, loop);
  EXPECT_EQ(action, 0) << "an entry without its loop type";
  EXPECT_EQ(loop, 0);
  loop = 9;
  GetMonsterActionInfo(*context, "poring", 30, action, loop);
  EXPECT_EQ(action, -1);
  EXPECT_EQ(loop, 9);
}

}  // namespace
