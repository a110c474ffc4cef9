// The level limits by job, the adoption offer, the feeding switches and the names the chat window
// waits for.
#include <gtest/gtest.h>

#include <string>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/levelcaps.h"
#include "data/msgstringtable.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"

namespace {

class LevelCapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each limit a value of its own, so that a test sees which key answered.
    int32_t value = 1;
    for (const auto& keys : {ExternalSettings::LevelKeys(), ExternalSettings::SecondRaceKeys()}) {
      for (const ExternalSettings::Key& key : keys) context->m_externalSettings.*key.member = 1000 + value++;
    }
    GetContextHooks().findWorldActor = [this](int32_t id, WorldActorInfo& actor) {
      if (id != kOther) return false;
      actor = other;
      return true;
    };
  }
  void TearDown() override { ResetContextHooks(); }
  int32_t Limit(int32_t ExternalSettings::*member) const { return context->m_externalSettings.*member; }
  // A player the adoption offer may be made to: in the party, level 50, beside a player who may adopt.
  void ReadyForAdoption() {
    context->m_baseLevel = 70;
    context->m_snapValue1099 = 1;
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_accountId = 9;
    member.m_name = "Little";
    context->m_party.m_partyList.push_back(member);
    other = {9, 50, "Little"};
  }

  static constexpr int32_t kOther = 77;
  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy windows;
  WorldActorInfo other;
};

TEST_F(LevelCapsTest, EachJobReadsTheKeyOfItsFirstMatchingRow) {
  using E = ExternalSettings;
  struct Row {
    int32_t job;
    int32_t E::*base;
    int32_t E::*jobLevel;
  };
  const Row rows[] = {
      {4218, &E::BaseLevelDoram, &E::JobLevelDoram}, {4190, &E::BaseLevelExtend2, &E::JobLevelUpperJob},
      {7, &E::BaseLevel, &E::JobLevelBase},          {4023, &E::BaseLevel, &E::JobLevelNovice},
      {4015, &E::BaseLevel, &E::JobLevel2nd},        {4045, &E::BaseLevel, &E::JobLevelSuperNovice},
      {0, &E::BaseLevel, &E::JobLevelNovice},        {24, &E::BaseLevel, &E::JobLevel2nd},
      {1, &E::BaseLevel, &E::JobLevelBase},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(GetMaxBaseLevelForJob(*context, row.job), Limit(row.base)) << row.job;
    EXPECT_EQ(GetMaxJobLevelForJob(*context, row.job), Limit(row.jobLevel)) << row.job;
  }
  // Neither operation reads the extended second jobs' job limit.
  for (int32_t job = 0; job < 4400; ++job) {
    EXPECT_NE(GetMaxJobLevelForJob(*context, job), Limit(&E::JobLevelExtend2)) << job;
  }
}

TEST_F(LevelCapsTest, AdoptionNeedsEveryConditionInOrder) {
  ReadyForAdoption();
  EXPECT_TRUE(CanOfferAdoption(*context, kOther));
  other.level = 51;
  EXPECT_FALSE(CanOfferAdoption(*context, kOther));
  other.level = 50;

  int asked = 0;
  GetContextHooks().findWorldActor = [&](int32_t, WorldActorInfo& actor) {
    ++asked;
    actor = other;
    return true;
  };
  context->m_baseLevel = 69;
  EXPECT_FALSE(CanOfferAdoption(*context, kOther));
  EXPECT_EQ(asked, 0) << "a player under level 70 is refused before the other is looked for";
  context->m_baseLevel = 70;
  context->m_snapValue1099 = 0;
  EXPECT_FALSE(CanOfferAdoption(*context, kOther));
  EXPECT_EQ(asked, 0);
  context->m_snapValue1099 = 1;
  other.name = "Stranger";  // not in the party
  EXPECT_FALSE(CanOfferAdoption(*context, kOther));
  EXPECT_EQ(asked, 1);
  ResetContextHooks();
  EXPECT_FALSE(CanOfferAdoption(*context, kOther)) << "no actor without a map";
}

TEST_F(LevelCapsTest, FeedingSwitchesTakeTheLowByteAndSaySo) {
  SetMsgStringForTest(2579, "pet on");
  SetMsgStringForTest(2580, "pet off");
  SetMsgStringForTest(3282, "homun on");
  SetMsgStringForTest(3283, "homun off");
  context->SetPetAutoFeeding(0x101);
  EXPECT_EQ(context->m_petAutoFeeding, 1);
  context->SetPetAutoFeeding(2);
  EXPECT_EQ(context->m_petAutoFeeding, 0);
  context->SetHomunSelfFeeding(1);
  EXPECT_EQ(context->m_homunSelfFeeding, 1);
  context->SetHomunSelfFeeding(0);
  EXPECT_EQ(context->m_homunSelfFeeding, 0);
  ASSERT_EQ(windows.managerMessages.size(), 4u);
  const char* expected[] = {"pet on", "pet off", "homun on", "homun off"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(windows.managerMessages[i].message, 1);
    EXPECT_EQ(windows.managerMessages[i].text, expected[i]);
    EXPECT_EQ(windows.managerMessages[i].a2, 0x64FFFF);
    EXPECT_EQ(windows.managerMessages[i].a3, 0);
  }
  for (int id : {2579, 2580, 3282, 3283}) SetMsgStringForTest(id, nullptr);
}

TEST_F(LevelCapsTest, TheJobLookRedrawsItemAndStatusWindows) {
  SetViewValue(*context, 4008);
  EXPECT_EQ(context->m_job, 4008);
  EXPECT_EQ(windows.itemRefreshes, 1);
  EXPECT_EQ(windows.statusRefreshes, 1);
}

TEST_F(LevelCapsTest, APendingNameGoesToTheChatAndTheWhispersOnce) {
  context->AddPendingNameId(5);
  context->AddPendingNameId(5);
  EXPECT_EQ(context->m_pendingNameIds.size(), 1u);
  context->ResolvePendingName(5, "Baker");
  EXPECT_TRUE(windows.told.empty()) << "without a chat window nothing is sent";
  windows.openWindows.push_back(1);
  context->ResolvePendingName(5, "");
  context->ResolvePendingName(5, nullptr);
  context->ResolvePendingName(6, "Other");
  EXPECT_TRUE(windows.told.empty());
  EXPECT_TRUE(windows.managerMessages.empty());
  EXPECT_EQ(context->m_pendingNameIds.count(5), 1u) << "an empty name leaves the id pending";

  context->ResolvePendingName(5, "Baker");
  ASSERT_EQ(windows.told.size(), 1u);
  EXPECT_EQ(windows.told[0].window, 1);
  EXPECT_EQ(windows.told[0].message, 154);
  EXPECT_STREQ(reinterpret_cast<const char*>(windows.told[0].a1), "Baker");
  ASSERT_EQ(windows.managerMessages.size(), 1u);
  EXPECT_EQ(windows.managerMessages[0].message, 154);
  EXPECT_EQ(windows.managerMessages[0].text, "Baker");
  EXPECT_TRUE(context->m_pendingNameIds.empty());
  context->ResolvePendingName(5, "Baker");
  EXPECT_EQ(windows.told.size(), 1u);
}

}  // namespace
