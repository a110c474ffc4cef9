// What the client context asks of the running map through the game's hooks: the actors of the
// world with the names the game mode holds for them, and the current map's properties.
#include <gtest/gtest.h>

#include <string>

#include "actors/npc.h"
#include "app/wiring.h"
#include "context/chatbanoperations.h"
#include "context/clientcontext.h"
#include "context/levelcaps.h"
#include "context/windownotices.h"
#include "core/config/clientinfo.h"
#include "support/actor_fixture.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "world/mappropertymgr.h"
#include "world/world.h"

namespace {

class ContextWorldHooksTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    InstallLayerHooks();
  }
  void TearDown() override {
    ResetLayerHooks();
    PlatformTest::TearDown();
  }
  // A player of that game id and level in the mode's world, named by the mode's name card.
  static kestest::TestActor& AddPlayer(kestest::RecordingGameMode& game, int32_t gid, int16_t level,
                                       const std::string& name) {
    auto* actor = new kestest::TestActor();
    actor->m_gid = gid;
    actor->m_level = level;
    game.GetWorld()->m_objectList.push_back(actor);
    game.GetWorld()->m_actorList.push_back(actor);
    game.m_nameCards.UpdateName(static_cast<uint32_t>(gid), name);
    return *actor;
  }

  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy windows;
};

TEST_F(ContextWorldHooksTest, BansAndAdoptionFindTheActorsOfTheWorld) {
  context->SetCharacterName("Judge");
  AddChatBanRecord(*context, 7, 30);  // no map: nothing recorded
  EXPECT_TRUE(context->m_chatBans.m_chatBanLog.empty());
  EXPECT_EQ(CountChatBansOnActor(*context, 7), -1);

  kestest::RunInGameMode([&](kestest::RecordingGameMode& game) {
    ASSERT_NE(game.GetWorld(), nullptr);
    kestest::TestActor& noisy = AddPlayer(game, 7, 50, "Noisy");
    AddChatBanRecord(*context, 7, 30);
    AddChatBanRecord(*context, 8, 30);  // not on the map
    ASSERT_EQ(context->m_chatBans.m_chatBanLog.size(), 1u);
    const ChatBanRecord& ban = context->m_chatBans.m_chatBanLog[0];
    EXPECT_STREQ(ban.targetName, "Noisy");
    EXPECT_EQ(ban.targetAccountId, 7);
    EXPECT_EQ(CountChatBansOnActor(*context, 7), 1);
    EXPECT_EQ(context->m_chatBans.m_lastBanQueryAccountId, 7);

    context->m_baseLevel = 70;
    context->m_snapValue1099 = 1;
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_name = "Noisy";
    context->m_party.m_partyList.push_back(member);
    EXPECT_TRUE(CanOfferAdoption(*context, 7));
    noisy.m_level = 51;
    EXPECT_FALSE(CanOfferAdoption(*context, 7));
    game.m_nameCards.Clear();  // a name the mode does not hold is nobody's in the party
    noisy.m_level = 50;
    EXPECT_FALSE(CanOfferAdoption(*context, 7));
  });
}

TEST_F(ContextWorldHooksTest, TheCurrentMapsPropertiesFromTheTable) {
  ASSERT_TRUE(CMapPropertyMgr::CreateInstance());
  CMapPropertyMgr* properties = InstanceCMapPropertyMgr();
  properties->SetProperty(3, 7, 41);
  properties->SetProperty(3, 19, 42);
  properties->SetProperty(4, 8, 43);
  context->m_mapPropertyType = 3;
  ASSERT_NE(context->GetMapProperty7(), nullptr);
  EXPECT_EQ(*context->GetMapProperty7(), 41);
  ASSERT_NE(context->GetCurrentMapProperty(), nullptr);
  EXPECT_EQ(*context->GetCurrentMapProperty(), 42);
  EXPECT_EQ(context->GetMapProperty8(), nullptr) << "another map type's value";
  context->m_mapPropertyType = 4;
  ASSERT_NE(context->GetMapProperty8(), nullptr);
  EXPECT_EQ(*context->GetMapProperty8(), 43);

  // A missing table outside service 0 leaves every getter without a value.
  ClientInfo.ServiceType = 1;
  EXPECT_FALSE(context->LoadMapInfoTable(
      [properties](int32_t row, int32_t column, int32_t value) { properties->SetProperty(row, column, value); },
      [properties] { properties->Clear(); }));
  for (int32_t type : {3, 4}) {
    context->m_mapPropertyType = type;
    for (auto getter :
         {&CClientContext::GetMapProperty7, &CClientContext::GetMapProperty8, &CClientContext::GetMapProperty9,
          &CClientContext::GetMapProperty15, &CClientContext::GetMapProperty16, &CClientContext::GetMapProperty17,
          &CClientContext::GetMapProperty18, &CClientContext::GetCurrentMapProperty}) {
      EXPECT_EQ(((*context).*getter)(), nullptr);
    }
  }
  CMapPropertyMgr::DestroyInstance();
}

// A tick over a crowded map: every NPC asks for its own kind through the client context and the
// world, and each such look-up meets its own actor only, so that the tick grows with the number
// of NPCs and not with its square.
TEST_F(ContextWorldHooksTest, ATickOverTenThousandNpcsLooksEachUpAFewTimes) {
  constexpr int32_t kNpcs = 10000;
  constexpr int32_t kFirstId = 110000000;
  constexpr int32_t kNpcJob = 50;  // a non-player character's sprite job
  constexpr uint64_t kLookUpsPerNpc = 4;
  constexpr uint8_t kNpcKindType = 12;  // an object type that counts as an NPC's kind
  kestest::RunInGameMode([&](kestest::RecordingGameMode& game) {
    CWorld* world = game.GetWorld();
    ASSERT_NE(world, nullptr);
    for (int32_t i = 0; i < kNpcs; ++i) {
      auto* npc = new CNpc();
      npc->m_gid = kFirstId + i;
      npc->SetJob(kNpcJob);
      world->m_objectList.push_back(npc);
      world->m_actorList.push_back(npc);
    }
    // The kinds asked for are the kinds of the NPCs' own actors.
    world->FindActor(kFirstId + 7)->m_objectType = kNpcKindType;
    EXPECT_TRUE(context->CompareActorKind(kFirstId + 7, 0));
    EXPECT_FALSE(context->CompareActorKind(kFirstId + 8, 0));
    const uint64_t before = world->m_actorList.ExaminedCount();
    world->Update();
    const uint64_t examined = world->m_actorList.ExaminedCount() - before;
    EXPECT_GE(examined, static_cast<uint64_t>(kNpcs)) << "every NPC asks for its kind";
    EXPECT_LE(examined, kLookUpsPerNpc * kNpcs);
    EXPECT_EQ(world->m_actorList.size(), static_cast<size_t>(kNpcs));
  });
}

}  // namespace
