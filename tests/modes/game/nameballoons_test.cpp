// The name balloons over the pointed object and the attacked character, the notices that expire
// and the two balloons of skill targeting.
#include <gtest/gtest.h>

#include "actors/item.h"
#include "context/clientcontext.h"
#include "context/screenstate.h"
#include "core/config/clientinfo.h"
#include "data/skillinforecord.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/skilltargetingstate.h"
#include "support/context_fixture.h"
#include "support/gamemode_fixture.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindowmgr.h"
#include "world/actorpicknode.h"

namespace {

class NameBalloons : public kestest::GameModeTest {
 protected:
  static constexpr int32_t kActorId = 700;
  static constexpr int32_t kItemId = 900;

  void SetUp() override {
    GameModeTest::SetUp();
    context->m_accountId = 1;
    MakeMap(20, 20, {}, 5, 5);
    ScreenState.g_screenWidth = 1024;
    ScreenState.g_screenHeight = 768;
  }
  void TearDown() override {
    InstanceUIWindowMgr()->Reset();
    GameModeTest::TearDown();
  }
  kestest::TestActor* Named(int32_t id, int32_t job, const std::string& name) {
    kestest::TestActor* actor = AddActor(id);
    actor->SetJob(job);
    actor->m_screenX = 400;
    actor->m_screenY = 300;
    mode->m_nameCards.ReadNameList(static_cast<uint32_t>(id), {name, "", "", "", "", ""}, 0);
    return actor;
  }
  CItem* AddItem(int32_t id, const std::string& text) {
    auto* item = new CItem();
    item->m_itemGid = id;
    item->m_itemName = text;
    item->m_screenX = 500;
    item->m_screenY = 200;
    mode->GetWorld()->m_objectList.push_back(item);
    mode->GetWorld()->m_itemList.push_back(item);
    return item;
  }
  std::string HoverText() const {
    return mode->m_hoverBalloon && !mode->m_hoverBalloon->Lines().empty() ? mode->m_hoverBalloon->Lines()[0] : "";
  }

  kestest::ScopedClientContext context;
};

TEST_F(NameBalloons, TheBalloonShowsWhileItIsAskedForAndGoesOneStepAfter) {
  Named(kActorId, 1002, "Poring");
  mode->ShowHoverName(kActorId);
  ASSERT_NE(mode->m_hoverBalloon, nullptr);
  EXPECT_EQ(HoverText(), "Poring");
  EXPECT_EQ(mode->m_hoverBalloon->m_textColor, 0xC3C3FFu);  // a monster of the player's level
  EXPECT_EQ(mode->m_isHoverBalloonPlaced, 0);
  mode->UpdateBalloons();
  EXPECT_NE(mode->m_hoverBalloon, nullptr);
  EXPECT_EQ(mode->m_isHoverBalloonPlaced, 1);
  mode->ShowHoverName(kActorId);
  mode->UpdateBalloons();
  EXPECT_NE(mode->m_hoverBalloon, nullptr);
  mode->UpdateBalloons();  // no call since the last step
  EXPECT_EQ(mode->m_hoverBalloon, nullptr);
}

TEST_F(NameBalloons, AWarpPortalOrAnUnnamedActorShowsNone) {
  Named(kActorId, 45, "portal");
  mode->ShowHoverName(kActorId);
  EXPECT_EQ(mode->m_hoverBalloon, nullptr);
  mode->ShowHoverName(0);
  EXPECT_EQ(mode->m_hoverId, static_cast<uint32_t>(kActorId));
  AddActor(701)->SetJob(1002);  // no card yet
  mode->m_hoverId = 0;
  mode->ShowHoverName(701);
  EXPECT_EQ(mode->m_hoverBalloon, nullptr);
}

TEST_F(NameBalloons, MovingToAnotherObjectRemovesTheOldBalloonFirst) {
  Named(kActorId, 1002, "Poring");
  Named(kActorId + 1, 1002, "Lunatic");
  mode->ShowHoverName(kActorId);
  mode->UpdateBalloons();
  mode->ShowHoverName(kActorId + 1);
  EXPECT_EQ(HoverText(), "Poring");
  mode->UpdateBalloons();
  EXPECT_EQ(mode->m_hoverBalloon, nullptr);
  mode->ShowHoverName(kActorId + 1);
  EXPECT_EQ(HoverText(), "Lunatic");
}

TEST_F(NameBalloons, AHiddenNameOnAFightingMapReadsQuestionMarks) {
  kestest::TestActor* actor = Named(kActorId, 0, "Hidden");
  actor->m_hideNameMode = 1;
  mode->ShowHoverName(kActorId);
  EXPECT_EQ(HoverText(), "Hidden");
  mode->GetWorld()->m_mapRuleFlags[0] = 1;
  mode->ShowHoverName(kActorId);
  EXPECT_EQ(HoverText(), "??????");
}

TEST_F(NameBalloons, ItemsStayBelowInTheSidePlacementsWhileActorsGoBeside) {
  for (uint32_t placement : {2u, 3u}) {
    mode->m_nameBalloonPos = placement;
    mode->m_hoverId = 0;
    CItem* item = AddItem(kItemId + static_cast<int32_t>(placement), "Apple: 3 ea");
    mode->ShowHoverName(static_cast<uint32_t>(item->m_itemGid));
    UINameBalloonText* balloon = mode->m_hoverBalloon;
    ASSERT_NE(balloon, nullptr);
    EXPECT_NE(dynamic_cast<UIVerticalNameBalloonText*>(balloon), nullptr);
    EXPECT_EQ(balloon->m_textColor, 0x95EFFFu);
    EXPECT_EQ(mode->m_hoverBalloonWidth, balloon->GetWidth());
    EXPECT_EQ(balloon->GetX(), 500 - balloon->GetWidth() / 2) << placement;
    EXPECT_EQ(balloon->GetY(), 200 + 768 * 20 / 480) << placement;
    kestest::TestActor* actor = Named(kActorId + static_cast<int32_t>(placement), 1002, "Poring");
    actor->m_screenZoom = 2.0f;
    mode->PlaceNameBalloon(balloon, *actor);
    const int side = placement == 2 ? -48 : 48;  // 1024 x 30 / 640 = 48
    EXPECT_EQ(balloon->GetX(), 400 + side * 2 - balloon->GetWidth() / 2) << placement;
    EXPECT_EQ(balloon->GetY(), 300 + (768 * -25 / 480) * 2 - balloon->GetHeight() / 2) << placement;
    InstanceUIWindowMgr()->Reset();
    mode->ForgetBalloons();
  }
}

TEST_F(NameBalloons, ABalloonStandsAtMostThreePixelsOffTheScreen) {
  kestest::TestActor* actor = Named(kActorId, 1002, "Poring");
  mode->ShowHoverName(kActorId);
  UINameBalloonText* balloon = mode->m_hoverBalloon;
  ASSERT_NE(balloon, nullptr);
  actor->m_screenX = -500;
  actor->m_screenY = -500;
  mode->PlaceNameBalloon(balloon, *actor);
  EXPECT_EQ(balloon->GetX(), -3);
  EXPECT_EQ(balloon->GetY(), -3);
  actor->m_screenX = 5000;
  actor->m_screenY = 5000;
  mode->PlaceNameBalloon(balloon, *actor);
  EXPECT_EQ(balloon->GetX(), 1024 - balloon->GetWidth() + 3);
  EXPECT_EQ(balloon->GetY(), 768 - balloon->GetHeight() + 3);
}

TEST_F(NameBalloons, TheTargetingBalloonsNameTheSkillAndAskForATarget) {
  struct Case {
    int32_t skill;
    std::string text;
  };
  for (const Case& c : {Case{20001, "Be my Baby"}, Case{10000, "Capture Monster"}, Case{20000, "Please Marry Me"},
                        Case{295, "????"}, Case{297, "????"}, Case{296, GetSkillName(296)}}) {
    GameModeTargeting(*mode).m_targetingMode = 2;
    GameModeTargeting(*mode).m_targetingSkillId = c.skill;
    mode->UpdateBalloons();
    UITransBalloonText* name = mode->m_targetingNameBalloon;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text(), c.text) << c.skill;
    EXPECT_EQ(name->GetX() + name->GetWidth() / 2, 512) << c.skill;
    EXPECT_EQ(name->GetY(), 73);
    EXPECT_EQ(name->m_textColor, 0x32FF32u);
    ASSERT_NE(mode->m_targetingHintBalloon, nullptr);
    EXPECT_EQ(mode->m_targetingHintBalloon->GetY(), 640);
  }
  GameModeTargeting(*mode).m_targetingMode = 0;
  mode->UpdateBalloons();
  EXPECT_EQ(mode->m_targetingNameBalloon, nullptr);
  EXPECT_EQ(mode->m_targetingHintBalloon, nullptr);
}

TEST_F(NameBalloons, ANoticeStarted15000MsAgoGoesAfter5000Ms) {
  auto* notice = new UITransBalloonText();
  notice->Create(8, 8);
  InstanceUIWindowMgr()->AddTopLevelWindow(notice);
  mode->m_timedBalloon = notice;
  mode->m_timedBalloonTime = timeGetTime() - 15000;
  clock.Advance(5000);
  mode->UpdateBalloons();
  EXPECT_EQ(mode->m_timedBalloon, notice);
  clock.Advance(1);
  mode->UpdateBalloons();
  EXPECT_EQ(mode->m_timedBalloon, nullptr);
}

TEST_F(NameBalloons, TheSecondBalloonStaysAtTheAttackedCharacter) {
  kestest::TestActor* target = Named(kActorId, 0, "Target");
  Named(kActorId + 1, 1002, "Elsewhere");
  mode->ShowNameBalloon2(target);
  ASSERT_NE(mode->m_hoverBalloon2, nullptr);
  const int x = mode->m_hoverBalloon2->GetX();
  mode->m_hoverId = kActorId + 1;  // the pointer rests on another actor
  mode->UpdateBalloons();
  ASSERT_NE(mode->m_hoverBalloon2, nullptr);
  EXPECT_EQ(mode->m_hoverBalloon2->GetX(), x);
  mode->UpdateBalloons();
  EXPECT_EQ(mode->m_hoverBalloon2, nullptr);
}

TEST_F(NameBalloons, ThePointerAndTheHeldAttackFillTheBalloons) {
  Named(kActorId, 1002, "Poring");
  kestest::TestActor* rival = Named(kActorId + 1, 0, "Rival");
  rival->m_objectType = 0;  // a player character
  PickEntry node;
  node.objectId = kActorId;
  node.kind = 1002;
  mode->ProcessPointer(0, &node);
  EXPECT_EQ(HoverText(), "Poring");
  // Attacking a character keeps its name in the second balloon.
  GameModeRequestGates(*mode).m_isActionHeld = 1;
  mode->m_lastAttackTargetId = kActorId + 1;
  mode->UpdateGroundCursor();
  ASSERT_NE(mode->m_hoverBalloon2, nullptr);
  EXPECT_EQ(mode->m_hoverBalloon2->Lines().front(), "Rival");
  EXPECT_EQ(mode->m_isHoverBalloon2Placed, 0);
  rival->m_isVisible = 0;
  mode->UpdateBalloons();
  mode->UpdateGroundCursor();
  mode->UpdateBalloons();
  EXPECT_EQ(mode->m_hoverBalloon2, nullptr) << "an unseen character keeps no balloon";
}

struct ColourCase {
  int32_t job;
  int16_t levelAbovePlayer;
  uint32_t colour;
};

class NameColours : public NameBalloons, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(NameColours, ByKindAndByTheMonstersLevel) {
  context->m_baseLevel = 50;
  kestest::TestActor* actor = Named(kActorId, GetParam().job, "someone");
  actor->m_level = static_cast<int16_t>(50 + GetParam().levelAbovePlayer);
  mode->ShowHoverName(kActorId);
  ASSERT_NE(mode->m_hoverBalloon, nullptr);
  EXPECT_EQ(mode->m_hoverBalloon->m_textColor, GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Balloons, NameColours,
                         ::testing::Values(ColourCase{1002, 0, 0xC3C3FF}, ColourCase{1002, 10, 0xC3C3FF},
                                           ColourCase{1002, 11, 0x0000FF}, ColourCase{1002, -15, 0xC3C3FF},
                                           ColourCase{1002, -16, 0x9B9B9B}, ColourCase{4000, 0, 0xFFFFFF},
                                           ColourCase{0, -40, 0xFFFFFF}));

TEST_F(NameBalloons, TheYellowListComesFirst) {
  ClientInfo.YellowAccountIds = {kActorId};
  EXPECT_EQ(CGameMode::GetNameColor(1002, kActorId), 0x00FFFFu);
  EXPECT_EQ(CGameMode::GetNameColor(1002, kActorId + 1), 0xC3C3FFu);
  EXPECT_EQ(CGameMode::GetNameColor(4000, kActorId + 1), 0xFFFFFFu);
}

}  // namespace
