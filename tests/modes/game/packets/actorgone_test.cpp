// Actors leaving: out of sight they fade and the mode and the messenger hear of it, dead monsters
// are counted off by the mode and dead players are not, teleports of hidden actors show nothing;
// the coloured actor lines are cut to 255 bytes; the player's rank crossing the top ten; the
// replay's chat-room sign and player timer records, which restore nothing when short.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "data/msgstringtable.h"
#include "effects/classes/dummyeffectlauncher.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/packets/actorgone.h"
#include "modes/game/screenoverlaystate.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

constexpr int32_t kMonsterId = 110001;
constexpr int32_t kOtherPlayerId = 150001;

Bytes Gone(uint32_t id, uint8_t kind) {
  Bytes p;
  Put16(p, kPacketActorGone);
  Put32(p, id);
  Put8(p, kind);
  return p;
}

// A window that notes the messages it is sent.
class GoneNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    messages.push_back({message, a1, a2});
    return 0;
  }
  struct Noted {
    int message;
    intptr_t a1, a2;
  };
  std::vector<Noted> messages;
};

class ActorGonePackets : public kestest::GamePacketTest {
 protected:
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
};

TEST_F(ActorGonePackets, OutOfSightFadesAndTellsTheModeAndTheMessenger) {
  AddTracedActor(kMonsterId);
  auto* messenger = new GoneNotingWindow();
  Windows().AddWindow(messenger);
  Windows().SetWindowOfId(kWindowIdMessenger, messenger);
  mode->m_nameCards.UpdateName(kMonsterId, "Poring");
  Feed(Gone(kMonsterId, 0));
  EXPECT_EQ(MessagesTo(kMonsterId), std::vector<int>{kActorMsgVanish});
  ASSERT_FALSE(MessagesTo(-1).empty());
  EXPECT_EQ(MessagesTo(-1).front(), kReqClearActorReport);
  EXPECT_EQ(trace.back().receiver, -1);
  EXPECT_EQ(trace.back().a1, kMonsterId);
  EXPECT_FALSE(mode->m_nameCards.HasCard(kMonsterId));
  ASSERT_EQ(messenger->messages.size(), 1u);
  EXPECT_EQ(messenger->messages[0].message, 6);
  EXPECT_EQ(messenger->messages[0].a1, 34);
  EXPECT_EQ(messenger->messages[0].a2, kMonsterId);
  Windows().SetWindowOfId(kWindowIdMessenger, nullptr);
}

TEST_F(ActorGonePackets, ADeadMonsterIsCountedOffAndADeadPlayerIsNot) {
  AddTracedActor(kMonsterId)->m_job = 1002;
  AddTracedActor(kOtherPlayerId)->m_job = 0;
  Feed(Gone(kMonsterId, 1));
  EXPECT_EQ(MessagesTo(kMonsterId), std::vector<int>{kActorMsgDieOwned});
  EXPECT_EQ(MessagesTo(-1), std::vector<int>{kReqClearActorReport});
  trace.clear();
  Feed(Gone(kOtherPlayerId, 1));
  EXPECT_EQ(MessagesTo(kOtherPlayerId), std::vector<int>{kActorMsgDieOwned});
  EXPECT_TRUE(MessagesTo(-1).empty());
  // The dead stay in the world: kind 1 removes nothing.
  EXPECT_NE(mode->GetWorld()->FindActor(kOtherPlayerId), nullptr);
}

TEST_F(ActorGonePackets, ThePlayersDeathEndsItsPlanAndKillsIt) {
  ClientInfo.ServiceType = 4;
  SetMsgStringForTest(695, "you died");
  Feed(Gone(kPlayerId, 1));
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kPlayerId)),
            (std::vector<int>{kActorMsgDieOwned, kActorMsgPlayerCancelPlan, kActorMsgDieOwned}));
  auto* box = dynamic_cast<UIMessageBox*>(Windows().m_messageBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->DisplayText(), "you died");
  SetMsgStringForTest(695, nullptr);
  ClientInfo.ServiceType = 0;
}

TEST_F(ActorGonePackets, TeleportsShowTheirEffectUnlessTheActorHidesApart) {
  AddTracedActor(kMonsterId)->m_option = 1u << 6;
  AddTracedActor(kOtherPlayerId);
  Feed(Gone(kMonsterId, 3));
  EXPECT_EQ(LauncherCount(), 0u);
  Feed(Gone(kOtherPlayerId, 3));
  EXPECT_EQ(LauncherCount(), 1u);
  EXPECT_EQ(mode->GetWorld()->FindActor(kOtherPlayerId), nullptr);
}

Bytes ColouredLine(uint32_t speaker, uint32_t colour, const std::string& text) {
  Bytes p;
  Put16(p, kPacketColouredActorChat);
  Put16(p, static_cast<uint16_t>(12 + text.size()));
  Put32(p, speaker);
  Put32(p, colour);
  p.insert(p.end(), text.begin(), text.end());
  return p;
}

TEST_F(ActorGonePackets, ColouredLinesAreCutTo255BytesAndBlockedSpeakersSayNothing) {
  AddTracedActor(kMonsterId);
  const std::string text(256, 'x');
  ASSERT_EQ(Feed(ColouredLine(kMonsterId, 0x00FF00, text)), GamePacketResult::kHandled);
  ASSERT_FALSE(Windows().ChatLines().empty());
  EXPECT_EQ(Windows().ChatLines().back(), std::string(255, 'x'));
  EXPECT_EQ(Windows().ChatLineColors().back(), 0x00FF00u);
  ASSERT_EQ(MessagesTo(kMonsterId), std::vector<int>{kActorMsgShowChat});
  EXPECT_EQ(trace.back().text, std::string(255, 'x'));
  EXPECT_EQ(trace.back().a2, 0x00FF00);

  const size_t lines = Windows().ChatLines().size();
  trace.clear();
  context->AddAuxId(kMonsterId);
  Feed(ColouredLine(kMonsterId, 0xFF, "blocked"));
  EXPECT_EQ(Windows().ChatLines().size(), lines);
  EXPECT_TRUE(trace.empty());
}

Bytes Rank(uint32_t id, int32_t rank, int32_t points) {
  Bytes p;
  Put16(p, kPacketActorRank);
  Put32(p, id);
  Put32(p, static_cast<uint32_t>(rank));
  Put32(p, static_cast<uint32_t>(points));
  return p;
}

class PlayerRank : public ActorGonePackets {
 protected:
  void SetUp() override {
    ActorGonePackets::SetUp();
    mode->GetWorld()->m_mapRuleFlags[0] = 1;
    std::snprintf(context->m_login.selected.name, sizeof(context->m_login.selected.name), "%s", "Hero");
    SetMsgStringForTest(582, "%s entered at %d");
    SetMsgStringForTest(583, "%s left at %d");
  }
  void TearDown() override {
    for (int id : {582, 583}) SetMsgStringForTest(id, nullptr);
    ActorGonePackets::TearDown();
  }
};

TEST_F(PlayerRank, CrossingTheTopTenIsToldAndAnyChangeSounds) {
  struct Case {
    int32_t from, to;
    const char* line;  // null: no line
  } cases[] = {{11, 10, "Hero entered at 10"}, {10, 11, "Hero left at 11"}, {5, 3, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    tracedPlayer->m_rank = c.from;
    TakeSounds();
    const size_t lines = Windows().ChatLines().size();
    Feed(Rank(kPlayerId, c.to, 77));
    // The player keeps what the number overlays show.
    EXPECT_EQ(tracedPlayer->m_rank, c.to);
    EXPECT_EQ(tracedPlayer->m_rankTotal, 77);
    if (c.line) {
      ASSERT_EQ(Windows().ChatLines().size(), lines + 1);
      EXPECT_EQ(Windows().ChatLines().back(), c.line);
      EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFFFu);
    } else {
      EXPECT_EQ(Windows().ChatLines().size(), lines);
    }
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"effect\\number_change.wav"});
  }
}

// The time-attack overlay counts from the moment rank 1 was taken; another rank ends the count.
TEST_F(PlayerRank, TakingRankOneStartsTheTimeAttackCount) {
  clock.Set(7000);
  Feed(Rank(kPlayerId, 2, 5));
  EXPECT_EQ(ScreenOverlayState.timeAttackStart, 0u);
  Feed(Rank(kPlayerId, 1, 5));
  EXPECT_EQ(ScreenOverlayState.timeAttackStart, 7000u);
  clock.Set(9000);
  Feed(Rank(kPlayerId, 1, 6));
  EXPECT_EQ(ScreenOverlayState.timeAttackStart, 7000u) << "holding rank 1 keeps the moment";
  Feed(Rank(kPlayerId, 3, 6));
  EXPECT_EQ(ScreenOverlayState.timeAttackStart, 0u);
}

TEST_F(PlayerRank, NothingOffTheRankingMaps) {
  mode->GetWorld()->m_mapRuleFlags[0] = 0;
  tracedPlayer->m_rank = 11;
  Feed(Rank(kPlayerId, 10, 1));
  EXPECT_EQ(tracedPlayer->m_rank, 11);
  EXPECT_TRUE(TakeSounds().empty());
}

Bytes SignRecord(uint32_t owner, uint32_t room, const std::string& title, int lengthChange = 0) {
  Bytes p;
  Put16(p, kPacketRoomSign);
  Put16(p, static_cast<uint16_t>(static_cast<int>(17 + title.size()) + lengthChange));
  Put32(p, owner);
  Put32(p, room);
  Put16(p, 20);
  Put16(p, 3);
  Put8(p, 1);
  p.insert(p.end(), title.begin(), title.end());
  return p;
}

TEST_F(ActorGonePackets, TheChatRoomSignRecordShowsItsTitleCutTo60) {
  AddTracedActor(kOtherPlayerId);
  const Bytes record = SignRecord(kOtherPlayerId, 42, std::string(70, 't'));
  RestoreChatRoomSign(*mode, PacketView(record.data(), record.size()));
  EXPECT_EQ(GameModeChatRooms(*mode).m_chatRoomOwners.at(42), static_cast<uint32_t>(kOtherPlayerId));
  ASSERT_EQ(MessagesTo(kOtherPlayerId), std::vector<int>{kActorMsgChatRoomTitleOn});
  EXPECT_EQ(trace.back().text, std::string(60, 't'));
}

TEST_F(ActorGonePackets, ShortOrOverlongRecordsRestoreNothing) {
  AddTracedActor(kOtherPlayerId);
  const Bytes claimsMore = SignRecord(kOtherPlayerId, 43, "room", 10);
  const Bytes cut(claimsMore.begin(), claimsMore.begin() + 12);
  for (const Bytes& record : {claimsMore, cut}) {
    RestoreChatRoomSign(*mode, PacketView(record.data(), record.size()));
  }
  EXPECT_TRUE(GameModeChatRooms(*mode).m_chatRoomOwners.empty());
  const Bytes timer = {0xF0, 0x02, 0, 0, 0, 0, 5, 0};
  RestorePlayerTimer(*mode, PacketView(timer.data(), timer.size()));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(context->m_combatValues.isPlayerTimerRunning, 0);
}

TEST_F(ActorGonePackets, ThePlayerTimerRecordRunsInMilliseconds) {
  Bytes timer;
  Put16(timer, kPacketPlayerGauge);
  Put32(timer, 0);
  Put32(timer, 5);
  RestorePlayerTimer(*mode, PacketView(timer.data(), timer.size()));
  ASSERT_EQ(MessagesTo(static_cast<int32_t>(kPlayerId)), std::vector<int>{kActorMsgProgressBarOn});
  EXPECT_EQ(trace.back().a1, 5000);
  EXPECT_EQ(context->m_combatValues.isPlayerTimerRunning, 1);
}

}  // namespace
