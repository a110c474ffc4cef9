// The windows that messages put over an actor: the chat balloon, the chat-room and
// shop signs, the timed bar with the local player's answer to the server, and the HP gauge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "network/connection.h"
#include "support/actor_fixture.h"
#include "support/request_checks.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/gage.h"
#include "ui/controls/signs.h"
#include "ui/uiwindowmgr.h"

namespace {

class OverheadActor : public CGameActor {
 public:
  bool Update() override { return ProcessState(); }
};

class OverheadTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    windows = InstanceUIWindowMgr();
    ASSERT_NE(windows, nullptr);
  }
  void TearDown() override {
    world.reset();  // the actors give their windows to the manager's deletion
    if (windows) windows->DeletePendingWindows();
    ActorTest::TearDown();
  }
  OverheadActor& Actor(int32_t gid = 10) {
    auto* actor = new OverheadActor();
    actor->m_gid = gid;
    actor->m_screenX = 200;
    actor->m_screenY = 300;
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    return *actor;
  }
  CPlayer& Player() { return AddWorldPlayer<CPlayer>(1); }
  bool Pending(const UIWindow* window) const {
    const auto& pending = windows->PendingDeletes();
    return std::find(pending.begin(), pending.end(), window) != pending.end();
  }
  static void Chat(CGameActor& actor, const char* text, intptr_t colour = 0) {
    actor.HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>(text), colour, 0, 0);
  }

  UIWindowMgr* windows = nullptr;
};

TEST_F(OverheadTest, TheChatBalloonShowsTheTextOverTheActor) {
  OverheadActor& actor = Actor();
  actor.m_fontNumber = 3;
  Chat(actor, "hello there", 0x12345678);
  auto* balloon = dynamic_cast<UITransBalloonText*>(actor.m_chatBalloon);
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->Text(), "hello there");
  EXPECT_EQ(balloon->m_fontSelector, 3);
  UIBackPanel panel;
  ASSERT_TRUE(balloon->GetBackPanel(panel));
  EXPECT_EQ(panel.color, 0x12345678u);
  EXPECT_EQ(actor.m_chatBalloonWidth, balloon->GetWidth());
  EXPECT_EQ(actor.m_chatBalloonLift, balloon->GetHeight());
  EXPECT_EQ(balloon->GetX(), 200 - balloon->GetWidth() / 2);
  EXPECT_EQ(balloon->GetY(), 300 - windows->ScaleToScreenHeight(110));
  EXPECT_EQ(actor.m_chatBalloonTime, clock.Milliseconds());
  // A second line reuses the balloon.
  Chat(actor, "again");
  EXPECT_EQ(actor.m_chatBalloon, balloon);
  EXPECT_EQ(balloon->Text(), "again");
}

TEST_F(OverheadTest, ATextThatConvertsToNothingKeepsTheBalloonAndItsTime) {
  OverheadActor& actor = Actor();
  Chat(actor, "first");
  UIWindow* balloon = actor.m_chatBalloon;
  const uint32_t shown = actor.m_chatBalloonTime;
  clock.Sleep(1000);
  Chat(actor, "");
  Chat(actor, nullptr);
  EXPECT_EQ(actor.m_chatBalloon, balloon);
  EXPECT_EQ(actor.m_chatBalloonTime, shown);
  EXPECT_EQ(dynamic_cast<UITransBalloonText*>(balloon)->Text(), "first");
}

TEST_F(OverheadTest, ThePlayersBalloonTakesTheContextsTextStyle) {
  CPlayer& player = Player();
  InstanceCClientContext()->m_playerPackets.fontNumber = 5;
  Chat(player, "me");
  ASSERT_NE(dynamic_cast<UITransBalloonText*>(player.m_chatBalloon), nullptr);
  EXPECT_EQ(dynamic_cast<UITransBalloonText*>(player.m_chatBalloon)->m_fontSelector, 5);
}

TEST_F(OverheadTest, AShopSignTwiceUpdatesOneSign) {
  OverheadActor& actor = Actor(44);
  actor.HandleMessage(nullptr, kActorMsgVendingTitleOn, reinterpret_cast<intptr_t>("Cheap"), 0, 0, 0);
  auto* sign = dynamic_cast<UIMerchantShopTitle*>(actor.m_titleWnd2);
  ASSERT_NE(sign, nullptr);
  actor.HandleMessage(nullptr, kActorMsgVendingTitleOn, reinterpret_cast<intptr_t>("Cheaper"), 0, 0, 0);
  EXPECT_EQ(actor.m_titleWnd2, sign);
  EXPECT_EQ(sign->ShownText(), "Cheaper");
  EXPECT_EQ(sign->m_ownerId, 44);
  EXPECT_EQ(sign->m_buying, 0);
  EXPECT_EQ(sign->GetWidth(), 140);
  EXPECT_EQ(sign->GetX(), 200 - 70);
  EXPECT_EQ(sign->GetShow(), 1);
  actor.HandleMessage(nullptr, kActorMsgVendingTitleOff, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_titleWnd2, nullptr);
  EXPECT_TRUE(Pending(sign));
  // The buying sign is the third title; with the vending view off a new sign is hidden.
  InstanceCClientContext()->m_mapServices.m_isVendingViewOn = 0;
  actor.HandleMessage(nullptr, kActorMsgBuyingTitleOn, reinterpret_cast<intptr_t>("Buying"), 0, 0, 0);
  auto* buying = dynamic_cast<UIMerchantShopTitle*>(actor.m_titleWnd3);
  ASSERT_NE(buying, nullptr);
  EXPECT_EQ(buying->m_buying, 1);
  EXPECT_EQ(buying->GetShow(), 0);
  actor.HandleMessage(nullptr, kActorMsgBuyingTitleOff, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_titleWnd3, nullptr);
}

TEST_F(OverheadTest, TheChatRoomSignShowsTheRoomItIsGiven) {
  OverheadActor& actor = Actor();
  ChatRoomRecord room;
  room.title = "Room";
  room.users = 2;
  room.limit = 5;
  actor.HandleMessage(nullptr, kActorMsgChatRoomTitleOn, reinterpret_cast<intptr_t>(&room), 0, 0, 0);
  auto* sign = dynamic_cast<UIChatRoomTitle*>(actor.m_titleWnd1);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->ShownText(), "Room (2/5)");
  actor.HandleMessage(nullptr, kActorMsgChatRoomTitleOff, 0, 0, 0, 0);
  EXPECT_EQ(actor.m_titleWnd1, nullptr);
}

TEST_F(OverheadTest, TheTimedBarRunsForItsDuration) {
  OverheadActor& actor = Actor();
  actor.HandleMessage(nullptr, kActorMsgProgressBarOn, 3000, 0, 0, 0);
  auto* bar = dynamic_cast<UIRechargeGage*>(actor.m_timedBar);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetWidth(), 60);
  EXPECT_EQ(bar->GetHeight(), 6);
  EXPECT_EQ(actor.m_castStartTime, clock.Milliseconds());
  EXPECT_EQ(actor.m_castEndTime, clock.Milliseconds() + 3000);
  actor.HandleMessage(nullptr, kActorMsgProgressBarOn, 500, 0, 0, 0);
  EXPECT_EQ(actor.m_timedBar, bar) << "one bar";
  EXPECT_EQ(actor.m_castEndTime, clock.Milliseconds() + 500);
}

TEST_F(OverheadTest, AnotherActorsBarEndSendsNothingAndKeepsThePlayersRequest) {
  CClientContext* context = InstanceCClientContext();
  OverheadActor& actor = Actor();
  CPlayer& player = Player();
  // The player's own bar end answers the server once; the marker packet follows it.
  kestest::ExpectSentBeforeMarker(
      {{0xF1, 0x02}}, {0x7D, 0x00},
      [&] {
        actor.HandleMessage(nullptr, kActorMsgProgressBarOn, 1000, 0, 0, 0);
        context->m_playerPackets.gaugeAnswerPending = 1;
        actor.HandleMessage(nullptr, kActorMsgProgressBarOff, 0, 0, 0, 0);
        EXPECT_EQ(actor.m_timedBar, nullptr);
        EXPECT_EQ(context->m_playerPackets.gaugeAnswerPending, 1) << "another actor's bar keeps it";
        player.HandleMessage(nullptr, kActorMsgProgressBarOn, 1000, 0, 0, 0);
        player.HandleMessage(nullptr, kActorMsgProgressBarOff, 0, 0, 0, 0);
        EXPECT_EQ(context->m_playerPackets.gaugeAnswerPending, 0);
        player.HandleMessage(nullptr, kActorMsgProgressBarOff, 0, 0, 0, 0);  // nothing pending: no packet
      },
      [] { InstanceCKesConnection()->SendIdOnly(0x007D); });
}

TEST_F(OverheadTest, TheGaugeShowsValuesAndMinusOneRemovesIt) {
  OverheadActor& actor = Actor();
  actor.HandleMessage(nullptr, kActorMsgMonsterGauge, 30, 100, 0, 0);
  auto* gauge = dynamic_cast<UIMonsterGage*>(actor.m_gauge);
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->GetWidth(), 60);
  EXPECT_EQ(gauge->GetHeight(), 5);
  EXPECT_EQ(gauge->m_bar1Max, 100);
  EXPECT_EQ(gauge->GetX(), 200 - 30);
  EXPECT_EQ(gauge->GetY(), 300 + windows->ScaleToScreenHeight(12));
  actor.HandleMessage(nullptr, kActorMsgMonsterGauge, 20, 100, 0, 0);
  EXPECT_EQ(actor.m_gauge, gauge);
  actor.HandleMessage(nullptr, kActorMsgMonsterGauge, 20, 100, 1, 0);
  EXPECT_NE(actor.m_gauge, nullptr);
  EXPECT_TRUE(Pending(gauge)) << "rebuilt";
  UIWindow* rebuilt = actor.m_gauge;
  actor.HandleMessage(nullptr, kActorMsgMonsterGauge, 20, -1, 0, 0);
  EXPECT_EQ(actor.m_gauge, nullptr);
  EXPECT_TRUE(Pending(rebuilt));
  actor.HandleMessage(nullptr, kActorMsgMonsterGauge, -1, 50, 1, 0);
  EXPECT_EQ(actor.m_gauge, nullptr) << "none made";
}

}  // namespace
