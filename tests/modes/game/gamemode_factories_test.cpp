// The game mode's factories: status objects by kind, emotions and signs, the actor class of a job,
// effect launchers and the word display window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actors/characternpc.h"
#include "actors/grannycorpse3d.h"
#include "actors/npc.h"
#include "context/clientcontext.h"
#include "effects/classes/dummyeffectlauncher.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/mandraattackeffect.h"
#include "effects/classes/msgeffect.h"
#include "modes/game/gamemode.h"
#include "modes/game/statusobjects.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "ui/uiwindowmgr.h"

namespace {

class GameFactories : public kestest::GameModeTest {
 protected:
  void SetUp() override {
    GameModeTest::SetUp();
    MakeMap(10, 10, {}, 1, 1);
  }
  kestest::ScopedClientContext context;
};

TEST_F(GameFactories, KindsOutsideTheTableAndKind15AreThePlainSign) {
  const std::string plainSpr = StatusObjectRowOf(15).spr;
  for (int32_t kind : {15, 65, -1, 1000}) {
    auto* object = dynamic_cast<CMsgEffect*>(mode->CreateStatusObject(kind, {1, 2, 3}, 77, 0));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_sprName, plainSpr) << kind;
    EXPECT_EQ(object->m_kind, 0) << kind;
    EXPECT_EQ(object->m_action, 0) << kind;
    EXPECT_EQ(object->m_actorId, 77);
    EXPECT_EQ(object->m_visibleFlag, 0);
  }
  EXPECT_NE(plainSpr.find("msg.spr"), std::string::npos);
  // Row 22 pairs the blue sprite with the plain sign's animation.
  auto* blue = dynamic_cast<CMsgEffect*>(mode->CreateStatusObject(22, {}, 1, 1));
  ASSERT_NE(blue, nullptr);
  EXPECT_NE(blue->m_sprName.find("bluemsg.spr"), std::string::npos);
  EXPECT_NE(blue->m_actName.find("\\msg.act"), std::string::npos);
  EXPECT_EQ(blue->m_kind, 25);
  EXPECT_EQ(blue->m_action, 2);
  EXPECT_EQ(StatusObjectRowOf(37).action, 81);
  EXPECT_EQ(std::string(StatusObjectRowOf(31).spr), "cursors.spr");
}

TEST_F(GameFactories, TheJumpingSignIsASignOfTheHitsMarkStore) {
  const size_t objects = mode->GetWorld()->m_objectList.size();
  CGameObject* sign = mode->CreateStatusObject(12, {4, 20, 8}, 77, 1);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(dynamic_cast<CMsgEffect*>(sign), nullptr);
  EXPECT_EQ(mode->GetWorld()->m_objectList.size(), objects);
  const HitSign* stored = HitMarks.SignOf(sign);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->action, StatusObjectRowOf(12).action);
  EXPECT_EQ(stored->pos.y, 8.0f);
  EXPECT_EQ(stored->anchorZ, 8.0f);
  // Every other kind is still a message effect of the world's.
  EXPECT_NE(dynamic_cast<CMsgEffect*>(mode->CreateStatusObject(11, {}, 77, 1)), nullptr);
  HitMarks.Clear();
}

TEST_F(GameFactories, AnEmotionWithoutAnActionOfItsOwnShowsActionZero) {
  // No data script answers "GetEmotionAction": action 0.
  CMsgEffect* emotion = mode->CreateEmotionEffect({}, 5, 9);
  ASSERT_NE(emotion, nullptr);
  EXPECT_EQ(emotion->m_action, 0);
  EXPECT_EQ(emotion->m_emotion, 5);
  EXPECT_EQ(emotion->m_kind, 1);
  EXPECT_NE(emotion->m_sprName.find("emotion.spr"), std::string::npos);
}

TEST_F(GameFactories, ASignKeepsItsColourAndIsNotLitByTheGround) {
  CMsgEffect* sign = mode->CreateMsgEffect({}, 0x80FF00FF, 9);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->m_color, 0x80FF00FFu);
  EXPECT_EQ(sign->m_isGroundLit, 0);
  EXPECT_EQ(sign->m_kind, 13);
  sign->Update();
  EXPECT_EQ(sign->m_color, 0x80FF00FFu);
}

TEST_F(GameFactories, PlayerJobsGetACharacterNpcEveryOtherJobAnNpc) {
  struct Row {
    int32_t job;
    bool character;
  };
  for (const Row& row : {Row{0, true}, Row{30, true}, Row{4001, true}, Row{5999, true}, Row{31, false}, Row{50, false},
                         Row{1002, false}, Row{6001, false}}) {
    std::unique_ptr<CGameActor> actor(CreateNpcActor(row.job));
    EXPECT_EQ(dynamic_cast<CCharacterNpc*>(actor.get()) != nullptr, row.character) << row.job;
    // A character NPC is an NPC in every other respect.
    EXPECT_NE(dynamic_cast<CNpc*>(actor.get()), nullptr) << row.job;
  }
}

TEST_F(GameFactories, AModelsCorpseGoesOnTheObjectListAndWithoutItsModelEndsAtOnce) {
  CGrannyCorpse3d* corpse = mode->CreateGrannyCorpse(5, -2, 7, 30, "orc_3.gr2");
  ASSERT_NE(corpse, nullptr);
  const auto& objects = mode->GetWorld()->m_objectList;
  EXPECT_NE(std::find(objects.begin(), objects.end(), corpse), objects.end());
  EXPECT_EQ(corpse->m_pos.x, 5.0f);
  EXPECT_EQ(corpse->m_pos.y, -2.0f);
  EXPECT_EQ(corpse->m_pos.z, 7.0f);
  EXPECT_EQ(corpse->m_modelAngle, 30.0f);
  EXPECT_EQ(corpse->m_modelName, "orc_3.gr2");
  // No model runtime exists on Linux: the model does not load and the body ends on its first update.
  EXPECT_FALSE(corpse->Update());
  CGameMode empty;
  EXPECT_EQ(empty.CreateGrannyCorpse(0, 0, 0, 0, "orc_3.gr2"), nullptr);
}

TEST_F(GameFactories, ALauncherStartsItsEffectAtThePointAndIsOnTheObjectList) {
  const uint64_t id = mode->CreateEffectLauncher({5, 0, 7}, 372, 300, 0);
  ASSERT_NE(id, 0u);
  CDummyEffectLauncher* found = nullptr;
  for (CGameObject* object : mode->GetWorld()->m_objectList) {
    if (object->GetObjectId() == id) found = dynamic_cast<CDummyEffectLauncher*>(object);
  }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->m_effectId, 372);
  EXPECT_FLOAT_EQ(found->m_pos.z, 7);
  CGameMode empty;
  EXPECT_EQ(empty.CreateEffectLauncher({}, 372, 300, 0), 0u);
}

TEST_F(GameFactories, AnAttackAtTheTargetIsOnTheObjectListWithItsDelay) {
  kestest::TestActor* target = AddActor(150003);
  target->m_pos = {4, 0, 6};
  mode->CreateMandraAttackEffect(150003, 1068, 3.0f);
  CMandraAttackEffect* found = nullptr;
  for (CGameObject* object : mode->GetWorld()->m_objectList) {
    if (auto* attack = dynamic_cast<CMandraAttackEffect*>(object)) found = attack;
  }
  ASSERT_NE(found, nullptr);
  EXPECT_FLOAT_EQ(found->m_delay, 3.0f);
  EXPECT_FLOAT_EQ(found->m_pos.x, 4.0f);
  EXPECT_FLOAT_EQ(found->m_motionSpeed, CMandraAttackEffect::kHydraMotionSpeed);
  CGameMode empty;
  empty.CreateMandraAttackEffect(150003, 1068, 0.0f);  // no world: nothing made, nothing to crash
}

TEST_F(GameFactories, WordWindowsSkipHiddenActorsUnlessTheViewerIsAnAdministrator) {
  kestest::TestActor* hidden = AddActor(150001);
  hidden->m_option = 0x2;  // option bit 1
  mode->AttachWordDisplayWnd(hidden);
  EXPECT_EQ(hidden->m_extraWnd, nullptr);
  kestest::TestActor* plain = AddActor(150002);
  mode->AttachWordDisplayWnd(plain);
  ASSERT_NE(plain->m_extraWnd, nullptr);
  UIWindow* first = plain->m_extraWnd;
  mode->AttachWordDisplayWnd(plain);
  EXPECT_EQ(plain->m_extraWnd, first);
  InstanceUIWindowMgr()->Reset();
  plain->m_extraWnd = nullptr;
  hidden->m_extraWnd = nullptr;
}

}  // namespace
