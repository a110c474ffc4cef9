// The job sprite-name tables, the job and monster names, and the job name queries that read them.
#include <gtest/gtest.h>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

constexpr const char* kNovice = "\xC3\xCA\xBA\xB8\xC0\xDA";  // 초보자

constexpr const char* kNameScript = R"(
  function ReqWeaponName(class) if class == 2 then return "_sword" end return nil end
  function GetRealWeaponId(id) return id end
  function ReqAccName(id)
    if id == 5 then return "_ribbon" .. string.rep("x", 40) end
    if id == 6 then return "" end
    return nil
  end
  function ReqJobName(id)
    if id == 1002 then return "BLOB" .. string.rep("b", 40) end
    if id == 45 or id == 31999 then return "EDGE" .. id end
    return nil
  end)";

class JobNameTablesTest : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    ClientInfo.ServiceType = kServiceKorea;
    PlatformTest::TearDown();
  }
  void Build() {
    context->LoadJobNamesKorean();
    context->LoadJobNamesEnglish();
  }
  kestest::ScopedClientContext context;
};

struct SlotCase {
  int32_t job;
  const char* body;
  const char* jobText;
  const char* weaponFolder;
  const char* palette;
};

class JobSlotTables : public JobNameTablesTest, public testing::WithParamInterface<SlotCase> {};

TEST_P(JobSlotTables, NameTheJobsSpriteParts) {
  Build();
  const SlotCase& c = GetParam();
  const int32_t slot = CClientContext::JobSlot(c.job);
  EXPECT_STREQ(context->m_bodySpriteNames.at(static_cast<size_t>(slot)), c.body);
  EXPECT_STREQ(context->m_jobTextTable.at(static_cast<size_t>(slot)), c.jobText);
  EXPECT_STREQ(context->m_weaponJobFolders.at(static_cast<size_t>(slot)), c.weaponFolder);
  EXPECT_STREQ(context->m_bodyPaletteNames.at(static_cast<size_t>(slot)), c.palette);
  EXPECT_EQ(context->GetBodySpriteName(slot), c.body);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, JobSlotTables,
    testing::Values(
        // 로드나이트 with the knight's folders (기사, 기사\기사) and palette.
        SlotCase{4008, "\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE", "\xB1\xE2\xBB\xE7",
                 "\xB1\xE2\xBB\xE7\\\xB1\xE2\xBB\xE7", "\xB1\xE2\xBB\xE7"},
        // A job without rows keeps every default.
        SlotCase{4300, kNovice, kNovice, "\xC3\xCA\xBA\xB8\xC0\xDA\\\xC3\xCA\xBA\xB8\xC0\xDA", kNovice},
        // 4001 is slot 51: 초보자 everywhere.
        SlotCase{4001, kNovice, kNovice, "\xC3\xCA\xBA\xB8\xC0\xDA\\\xC3\xCA\xBA\xB8\xC0\xDA", kNovice},
        // 검사 (swordman), its folders doubled.
        SlotCase{1, "\xB0\xCB\xBB\xE7", "\xB0\xCB\xBB\xE7", "\xB0\xCB\xBB\xE7\\\xB0\xCB\xBB\xE7", "\xB0\xCB\xBB\xE7"},
        // Slot 269: cart_summoner, its folders summoner\cart_summoner, palette 고양이카트.
        SlotCase{4219, "cart_summoner", "cart_summoner", "summoner\\cart_summoner",
                 "\xB0\xED\xBE\xE7\xC0\xCC\xC4\xAB\xC6\xAE"},
        // Slot 223: its palette row leaves the default.
        SlotCase{4173, "\xBF\xA9\xBF\xEC\xBF\xF6\xB7\xCF", "\xBF\xA9\xBF\xEC\xBF\xF6\xB7\xCF",
                 "\xC0\xA7\xC0\xFA\xB5\xE5\\\xC0\xA7\xC0\xFA\xB5\xE5", kNovice}));

TEST_F(JobNameTablesTest, FixedTablesAndSpriteNames) {
  Build();
  EXPECT_EQ(context->m_bodySpriteNames.size(), 28051u);
  EXPECT_STREQ(context->m_jobSpriteNames.at(4211), "kagerou");
  EXPECT_STREQ(context->m_jobSpriteNames.at(4252), "DRAGON_KNIGHT");
  EXPECT_STREQ(context->m_jobSpriteNames.at(4265), kNovice);
  EXPECT_EQ(context->m_jobSpriteNames.size(), 4266u);
  EXPECT_EQ(context->GetSexFolderName(0), "\xBF\xA9");
  EXPECT_EQ(context->GetSexFolderName(1), "\xB3\xB2");
  EXPECT_EQ(context->GetSexFolderName(2), "") << "outside the table";
  const std::vector<std::string> male(context->m_maleHeadNumbers.begin(), context->m_maleHeadNumbers.begin() + 14);
  EXPECT_EQ(male, (std::vector<std::string>{"2", "2", "1", "7", "5", "4", "3", "6", "8", "9", "10", "12", "11", "13"}));
  EXPECT_STREQ(context->m_femaleHeadNumbers.at(2), "4");
  EXPECT_STREQ(context->m_femaleHeadNumbers.at(31), "31");
  EXPECT_STREQ(context->m_secondRaceMaleHeads.at(0), "1");
  EXPECT_STREQ(context->m_secondRaceFemaleHeads.at(10), "10");
  EXPECT_EQ(context->GetShieldSuffix(4), "_\xB9\xCC\xB7\xAF\xBD\xAF\xB5\xE5");
  EXPECT_EQ(context->GetShieldSuffix(5), "");
  EXPECT_STREQ(context->m_sexLetters.at(0), "f");
  EXPECT_STREQ(context->m_sexLetterCaps.at(1), "M");
}

TEST_F(JobNameTablesTest, ScriptNamesAreCopiedAndSurviveTheCollector) {
  ASSERT_TRUE(kestest::UseContextScript(*context, kNameScript));
  Build();
  ASSERT_EQ(luaL_dostring(context->m_luaBridge->GetState(),
                          "for i = 1, 5000 do local s = string.rep('y', 50) .. i end collectgarbage('collect')"),
            0);
  EXPECT_EQ(context->GetAccessoryNameById(5), "_ribbon" + std::string(40, 'x'));
  EXPECT_EQ(context->GetAccessoryNameById(6), "") << "an empty answer is the name";
  EXPECT_EQ(context->GetAccessoryNameById(7), "_\xBA\xB4\xBE\xC6\xB8\xAE\xB8\xF0\xC0\xDA") << "no answer: the default";
  EXPECT_EQ(context->GetAccessoryNameById(0), "");
  EXPECT_EQ(context->GetAccessoryNameById(2000), "_\xBA\xB4\xBE\xC6\xB8\xAE\xB8\xF0\xC0\xDA") << "outside the table";
  EXPECT_EQ(context->GetWeaponSpriteName(2), "_sword");
  EXPECT_EQ(context->GetWeaponSpriteName(3), "");
  EXPECT_EQ(context->GetJobName(1002, 1), "BLOB" + std::string(40, 'b'));
  EXPECT_STREQ(context->GetJobName(45, 1), "EDGE45");
  EXPECT_STREQ(context->GetJobName(31999, 1), "EDGE31999");
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(JobNameTablesTest, IdsOutsideTheScriptRangesStayUnnamed) {
  ASSERT_TRUE(kestest::UseContextScript(*context, "function ReqJobName(id) return 'ASKED' end"));
  Build();
  for (int32_t id : {126, 1000, 3999, 20000, 32000}) EXPECT_STREQ(context->JobNameAt(id), "Raroda") << id;
  for (int32_t id : {125, 400, 1001, 3998, 10000, 19998, 20021}) EXPECT_STREQ(context->JobNameAt(id), "ASKED") << id;
  EXPECT_EQ(context->m_jobNames.size(), 32001u);
  EXPECT_EQ(context->JobNameAt(32001), nullptr);
  EXPECT_EQ(context->JobNameAt(-1), nullptr);
  EXPECT_STREQ(context->JobNameAt(4111), "Baby Ranger");
  EXPECT_STREQ(context->JobNameAt(6001), "LIF");
  EXPECT_STREQ(context->JobNameAt(6016), "VANILMIRTH_H2");
  EXPECT_STREQ(context->JobNameAt(6052), "MER_ELEANOR");
  EXPECT_STREQ(context->JobNameAt(6017), "\xBF\xA9\\\xC8\xB0\xBF\xEB\xBA\xB4");
  EXPECT_STREQ(context->JobNameAt(6046), "\xB3\xB2\\\xB0\xCB\xBF\xEB\xBA\xB4");
  EXPECT_EQ(context->m_skills.m_guildSkillValues.size(), 20u);
  EXPECT_EQ(context->m_skills.m_skillUseValues.size(), 5237u);
  EXPECT_EQ(context->m_skills.m_mercSkillValues.size(), 243u);
  EXPECT_EQ(context->m_skills.m_homunSkillValues.size(), 45u);
}

struct ServiceCase {
  int32_t service;
  int32_t job;
  const char* name;
};

class ServiceNames : public JobNameTablesTest, public testing::WithParamInterface<ServiceCase> {};

TEST_P(ServiceNames, OverrideTheJobName) {
  ClientInfo.ServiceType = GetParam().service;
  Build();
  EXPECT_STREQ(context->m_jobNames.at(static_cast<size_t>(GetParam().job)), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Services, ServiceNames,
    testing::Values(ServiceCase{kServiceKorea, 2, "Magician"}, ServiceCase{kServiceAmerica, 2, "Mage"},
                    ServiceCase{kServiceAmerica, 4003, "High Mage"}, ServiceCase{kServiceAmerica, 4078, "Geneticist"},
                    ServiceCase{kServiceJapan, 4018, "Chaser"}, ServiceCase{kServiceChina, 4018, "Stalker"},
                    ServiceCase{kServiceIndonesia, 4044, "Baby Defender"},
                    ServiceCase{kServicePhilippine, 4020, "Minstrel"}, ServiceCase{kServiceUae, 8, "Shaman"},
                    ServiceCase{kServiceKorea, 4047, "\xCF\xEB\xE1\xA1"},
                    ServiceCase{kServiceAmerica, 4047, "Taekwon Master"},
                    ServiceCase{kServiceBrazil, 4047, "Star Gladiator"}));

TEST_F(JobNameTablesTest, PerSexNamesComeFirstForThePlayerJobs) {
  SetMsgStringForTest(kMsgJobTaekwon, "Taekwon");
  ClientInfo.ServiceType = kServiceChina;
  Build();
  context->m_sexMaster = 0;
  EXPECT_STREQ(context->GetJobName(4046, 0), "TaeKwon Girl");
  EXPECT_STREQ(context->GetJobName(4046, -1), "TaeKwon Girl") << "the player is female";
  EXPECT_STREQ(context->GetJobName(4046, 1), "TaeKwon Boy");
  EXPECT_STREQ(context->GetJobName(4046, 99), "Taekwon") << "the message table's word";
  EXPECT_STREQ(context->GetJobName(4008, 1), "Lord Knight");
  EXPECT_STREQ(context->GetJobName(4008, 0), "Lord Knight") << "no female name";
  EXPECT_STREQ(context->GetJobName(1002, 0), "Raroda");
  EXPECT_STREQ(context->GetJobName(40000, 0), "") << "outside the table";
  context->m_sexMaster = 1;
  EXPECT_STREQ(context->GetJobName(4046, -1), "TaeKwon Boy");
  EXPECT_EQ(context->m_sexCopy, 1) << "the copy follows";

  ClientInfo.ServiceType = kServiceKorea;
  Build();
  EXPECT_STREQ(context->GetJobName(4046, 0), "\xC5\xC2\xB1\xC7\xBC\xD2\xB3\xE0");
}

TEST_F(JobNameTablesTest, WithoutTablesJobNamesAreEmpty) {
  EXPECT_STREQ(context->GetJobName(1, 1), "");
  EXPECT_EQ(context->GetBodySpriteName(1), kNovice) << "the table's default";
}

}  // namespace
