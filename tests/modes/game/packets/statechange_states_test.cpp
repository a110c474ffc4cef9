// The player's state statuses: the health bits but 887 to 889, the body state's status off and the
// new one's on (none for states 0 and 5); another actor's state change only reaches it; a player
// without a cart loses the cart's list and window.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "actors/actormessages.h"
#include "modes/game/statuschange.h"
#include "modes/game/statusicons.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "support/window_makers.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

class StateChangePackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    StatusChangeState.Reset();
  }
  static Bytes State(uint32_t actor, int16_t body, int16_t health) {
    Bytes p;
    Put16(p, kPacket0229);
    Put32(p, actor);
    Put16(p, static_cast<uint16_t>(body));
    Put16(p, static_cast<uint16_t>(health));
    Put32(p, 0);
    Put8(p, 0);
    return p;
  }
  std::vector<int32_t> ListedIds() const {
    std::vector<int32_t> ids;
    for (const auto& entry : GameModeStatusIcons(*mode).m_statusIconList) ids.push_back(entry.values[0]);
    return ids;
  }
};

// The statuses listed after the states, from none.
struct StatesCase {
  int16_t body, health;
  std::vector<int32_t> listed;
};

TEST_F(StateChangePackets, TheStatesSwitchTheirStatuses) {
  const StatesCase cases[] = {{0, 0x30, {}}, {0, 0x181, {883, 890, 891}}, {5, 0x40, {}}, {3, 0x2, {884, 877}}};
  for (const StatesCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "body " << c.body << ", health " << c.health);
    GameModeStatusIcons(*mode).m_statusIconList.clear();
    StatusChangeState.Reset();
    Feed(State(kPlayerId, c.body, c.health));
    EXPECT_EQ(ListedIds(), c.listed);
    EXPECT_EQ(StatusChangeState.lastBodyState, c.body);
  }
}

TEST_F(StateChangePackets, FromBody3ToBody0OnlyTakes877Off) {
  Feed(State(kPlayerId, 3, 0));
  ASSERT_EQ(ListedIds(), std::vector<int32_t>{877});
  Feed(State(kPlayerId, 0, 0));
  EXPECT_TRUE(GameModeStatusIcons(*mode).m_statusIconList.empty());
}

TEST_F(StateChangePackets, AnotherActorsStateOnlyReachesIt) {
  AddTracedActor(2000099);
  Feed(State(2000099, 3, 1));
  EXPECT_EQ(MessagesTo(2000099), std::vector<int>{kActorMsgChangeBodyState});
  EXPECT_TRUE(GameModeStatusIcons(*mode).m_statusIconList.empty());
  EXPECT_EQ(StatusChangeState.lastBodyState, 0);
  Feed(State(2000123, 3, 1));
  EXPECT_TRUE(GameModeStatusIcons(*mode).m_statusIconList.empty());
}

TEST_F(StateChangePackets, WithoutACartTheCartListGoes) {
  context->m_snap.m_noticeValue = 0;
  CItemRecord record;
  context->m_merchantItemList.Append(record);
  Feed(State(kPlayerId, 0, 0));
  EXPECT_TRUE(context->m_merchantItemList.Empty());
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kPlayerId)).back(), kActorMsgChangeBodyState);
}

// The windows the server opens, each made by its kind, and the bank, which asks the server unless
// its window is open (the player's own id after the id); other kinds open nothing.
TEST_F(StateChangePackets, EachInterfaceKindOpensItsWindow) {
  constexpr int kStylingShop = 281, kCaptchaRegister = 284, kBank = 251;
  std::map<int, int> made;
  kestest::ScopedWindowMakers makers;
  for (int id : {kStylingShop, kCaptchaRegister, kWindowIdMacroReporter}) {
    makers.Set(id, [&made, id]() -> UIWindow* {
      ++made[id];
      return new UIWindow();
    });
  }
  struct Case {
    uint8_t kind;
    int window;
  };
  const Case cases[] = {{1, kStylingShop}, {2, kCaptchaRegister}, {3, kWindowIdMacroReporter}, {1, kStylingShop}};
  for (const Case& c : cases) {
    Feed({0x38, 0x0A, c.kind});
    EXPECT_EQ(made[c.window], 1) << "once, then kept: " << c.window;
    EXPECT_NE(InstanceUIWindowMgr()->FindWindowById(c.window), nullptr);
  }
  Feed({0x38, 0x0A, 9});
  EXPECT_EQ(made.size(), 3u);

  Bytes bank;
  Put16(bank, kPacketBankOpen);
  Put32(bank, kPlayerId);
  kestest::ExpectSentBeforeMarker(
      {bank}, {0xC0, 0x01},
      [&] {
        Feed({0x38, 0x0A, 0});
        UIWindow bankWindow;
        InstanceUIWindowMgr()->SetWindowOfId(kBank, &bankWindow);
        Feed({0x38, 0x0A, 0});
        InstanceUIWindowMgr()->SetWindowOfId(kBank, nullptr);
      },
      [] { InstanceCKesConnection()->SendIdOnly(0x01C0); });
}

}  // namespace
