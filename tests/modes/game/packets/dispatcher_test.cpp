// The game mode's packet pass: ids through the one table in the order they came, the drop of coded
// ids whose family has not landed, the queues emptied by an id without code, the length checks,
// the raw account id skip, the re-entry guard, playback, the play-time notice and the start-up
// check of the registrations.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/screenstate.h"
#include "core/shell/shellstate.h"
#include "modes/game/packets/codedids.h"
#include "network/packetlengthtable.h"
#include "platform/signals.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindowmgr.h"

namespace {

using kestest::GamePacketTest;
using kestest::TracedMessage;
using serverpackets::Bytes;
using serverpackets::IdOnlyPacket;
using serverpackets::OtherActorMovesPacket;
using serverpackets::PlayerMovesPacket;
using serverpackets::ZeroPacket;

constexpr int32_t kWalkerId = 150001;

int CountMessages(const std::vector<TracedMessage>& trace, int32_t receiver, int message) {
  int n = 0;
  for (const TracedMessage& m : trace) n += (m.receiver == receiver && m.message == message) ? 1 : 0;
  return n;
}

TEST_F(GamePacketTest, APassRunsThePacketsInOrderUntilAnIdWithoutCodeEmptiesTheQueues) {
  AddTracedActor(kWalkerId);
  Queue({OtherActorMovesPacket(kWalkerId, 10, 20, 13, 20, 5000), IdOnlyPacket(0x085A),
         PlayerMovesPacket(6000, 1, 2, 3, 4), ZeroPacket(0x0050, 6),
         OtherActorMovesPacket(kWalkerId, 13, 20, 10, 20, 7000)});
  EXPECT_TRUE(mode->DispatchPackets());
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].receiver, kWalkerId);
  EXPECT_EQ(trace[0].message, kActorMsgMove);
  EXPECT_EQ(trace[0].move.moveStartTime, 5000);
  EXPECT_EQ(trace[0].move.startX, 10);
  EXPECT_EQ(trace[0].move.startY, 20);
  EXPECT_EQ(trace[0].move.goalX, 13);
  EXPECT_EQ(trace[0].move.goalY, 20);
  EXPECT_EQ(trace[0].move.subX, 8);
  EXPECT_EQ(trace[1].receiver, static_cast<int32_t>(kPlayerId));
  EXPECT_EQ(trace[1].move.goalY, 4);
  // The last packet went with the queues.
  EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 0);
}

// A flood is read over several passes: each pass takes the bound's number of packets in the order
// they came and leaves the rest queued; nothing is lost.
TEST_F(GamePacketTest, AFloodIsDispatchedOverSeveralPassesInOrder) {
  AddTracedActor(kWalkerId);
  constexpr int kFlood = 2 * kMaxPacketsPerPass + 7;
  std::vector<Bytes> flood;
  for (int i = 0; i < kFlood; ++i) flood.push_back(OtherActorMovesPacket(kWalkerId, 1, 1, 2, 2, 1000 + i));
  Queue(flood);
  const int packetSize = static_cast<int>(flood[0].size());
  for (int pass = 0, left = kFlood; left > 0; ++pass) {
    const size_t before = trace.size();
    EXPECT_TRUE(mode->DispatchPackets());
    const int taken = std::min(left, kMaxPacketsPerPass);
    left -= taken;
    EXPECT_EQ(trace.size() - before, static_cast<size_t>(taken)) << "pass " << pass;
    EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), left * packetSize) << "pass " << pass;
  }
  ASSERT_EQ(trace.size(), static_cast<size_t>(kFlood));
  for (int i = 0; i < kFlood; ++i) {
    EXPECT_EQ(trace[static_cast<size_t>(i)].message, kActorMsgMove) << i;
    EXPECT_EQ(trace[static_cast<size_t>(i)].move.moveStartTime, 1000 + i) << i;
  }
}

// A close request (SIGTERM) waiting ends the pass before its next packet; the packets stay queued
// for a pass after the request was taken.
TEST_F(GamePacketTest, AClosingRequestEndsThePassAndThePacketsWait) {
  plat::InstallTerminationHandlers();
  AddTracedActor(kWalkerId);
  const Bytes move = OtherActorMovesPacket(kWalkerId, 1, 1, 2, 2, 100);
  Queue({move, move});
  raise(SIGTERM);
  mode->DispatchPackets();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), static_cast<int>(2 * move.size()));
  EXPECT_TRUE(plat::TakeTerminationRequest());
  plat::ResetTerminationHandlers();
  mode->DispatchPackets();
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(GamePacketTest, IdsOutsideTheDispatchedRangeEmptyTheQueues) {
  for (uint16_t id : {uint16_t{0x8000}, uint16_t{0x0072}, uint16_t{0x0B56}, uint16_t{0xFFFF}}) {
    Queue({OtherActorMovesPacket(kWalkerId, 1, 1, 2, 2, 1)});
    EXPECT_EQ(Feed(ZeroPacket(id, 8)), GamePacketResult::kQueuesReset) << id;
    EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 0) << id;
  }
}

// The first coded id whose family has no handler yet, with a packet of its length; 0 when every
// family has landed.
uint16_t FirstUnbuiltCodedId(Bytes& packet) {
  for (size_t i = 0; i < kCodedPacketIdCount; ++i) {
    const uint16_t id = kCodedPacketIds[i].id;
    if (GamePacketTable::Find(id)) continue;
    const auto [kind, length] = InstanceCPacketLengthTable()->Lookup(id);
    if (kind == CPacketLengthTable::kUnknown) continue;
    packet = ZeroPacket(id, static_cast<size_t>(length), kind == CPacketLengthTable::kVariable);
    return id;
  }
  return 0;
}

TEST_F(GamePacketTest, ACodedIdOfAFamilyNotYetBuiltIsDroppedAndTheNextHandled) {
  AddTracedActor(kWalkerId);
  Bytes unbuilt;
  const uint16_t id = FirstUnbuiltCodedId(unbuilt);
  if (id == 0) GTEST_SKIP() << "every coded family has its handlers";
  ASSERT_NE(CodedPacketFamily(id), nullptr);
  Queue({unbuilt, OtherActorMovesPacket(kWalkerId, 1, 1, 2, 2, 1), unbuilt});
  mode->DispatchPackets();
  EXPECT_EQ(CountMessages(trace, kWalkerId, kActorMsgMove), 1);
  EXPECT_TRUE(GamePacketPass.notedDrops.test(id));
  EXPECT_EQ(Feed(unbuilt), GamePacketResult::kDropped);
}

TEST_F(GamePacketTest, APacketBelowItsMinimumIsDroppedWithoutItsHandler) {
  AddTracedActor(kWalkerId);
  Bytes cut = OtherActorMovesPacket(kWalkerId, 1, 1, 2, 2, 1);
  cut.resize(12);
  EXPECT_EQ(Feed(cut), GamePacketResult::kShort);
  EXPECT_TRUE(trace.empty());
}

TEST_F(GamePacketTest, AStoredRecordMustCarryItsOwnLength) {
  Bytes record = ZeroPacket(0x0164, 8, true);  // read and let go: a variable id of at least 4 bytes
  EXPECT_EQ(DispatchStoredPacket(*mode, record.data(), record.size()), GamePacketResult::kHandled);
  record[2] = 10;
  EXPECT_EQ(DispatchStoredPacket(*mode, record.data(), record.size()), GamePacketResult::kLengthMismatch);
  Bytes move = OtherActorMovesPacket(kWalkerId, 1, 1, 2, 2, 1);
  AddTracedActor(kWalkerId);
  EXPECT_EQ(DispatchStoredPacket(*mode, move.data(), move.size()), GamePacketResult::kHandled);
  EXPECT_EQ(CountMessages(trace, kWalkerId, kActorMsgMove), 1);
}

TEST_F(GamePacketTest, TheRawAccountIdIsSkippedOnlyWhenAllFourBytesAreThere) {
  AddTracedActor(kWalkerId);
  context->m_login.expectRawAccountId = true;
  const Bytes raw = {1, 2, 3};
  InstanceCKesConnection()->PrependReceived(3, raw.data());
  mode->DispatchPackets();
  EXPECT_TRUE(context->m_login.expectRawAccountId);
  EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 3);
  Queue({Bytes{4}, OtherActorMovesPacket(kWalkerId, 1, 1, 2, 2, 1)});
  InstanceCKesConnection()->PrependReceived(3, raw.data());
  mode->DispatchPackets();
  EXPECT_FALSE(context->m_login.expectRawAccountId);
  EXPECT_TRUE(trace.empty()) << "the pass ends after the skip";
  mode->DispatchPackets();
  EXPECT_EQ(CountMessages(trace, kWalkerId, kActorMsgMove), 1);
}

// An actor whose move runs frames (a modal box): the pass inside must not touch the buffer.
class NestingActor : public kestest::TracedActor {
 public:
  NestingActor(kestest::MessageTrace& trace, CGameMode& mode) : TracedActor(trace), m_mode(mode) {}
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    TracedActor::HandleMessage(sender, message, a1, a2, a3, a4);
    const MoveRecord before = *reinterpret_cast<const MoveRecord*>(a1);
    nestedResult = m_mode.DispatchPackets();
    const MoveRecord after = *reinterpret_cast<const MoveRecord*>(a1);
    recordKept = before.goalX == after.goalX && before.moveStartTime == after.moveStartTime;
    return 0;
  }
  bool nestedResult = false;
  bool recordKept = false;

 private:
  CGameMode& m_mode;
};

TEST_F(GamePacketTest, APassStartedInsideAPassReturnsAtOnce) {
  auto* nesting = new NestingActor(trace, *mode);
  nesting->m_gid = kWalkerId;
  mode->GetWorld()->m_objectList.push_back(nesting);
  mode->GetWorld()->m_actorList.push_back(nesting);
  Queue({OtherActorMovesPacket(kWalkerId, 1, 1, 2, 2, 100), PlayerMovesPacket(200, 5, 5, 6, 6),
         OtherActorMovesPacket(kWalkerId, 2, 2, 3, 3, 300)});
  mode->DispatchPackets();
  EXPECT_TRUE(nesting->nestedResult);
  EXPECT_TRUE(nesting->recordKept);
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(trace[0].move.moveStartTime, 100);
  EXPECT_EQ(trace[1].move.moveStartTime, 200);
  EXPECT_EQ(trace[2].move.moveStartTime, 300);
  EXPECT_FALSE(GamePacketPass.inPass);
}

TEST_F(GamePacketTest, PlaybackNeitherPollsNorSkipsNorNotices) {
  ShellState.ReplayPlaybackActive = true;
  context->m_login.expectRawAccountId = true;
  context->m_login.loginTime = clock.Milliseconds() - 3 * 3600000u;
  const Bytes raw = {1, 2, 3, 4};
  InstanceCKesConnection()->PrependReceived(4, raw.data());
  EXPECT_TRUE(mode->DispatchPackets());
  EXPECT_TRUE(context->m_login.expectRawAccountId);
  EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 4);
  EXPECT_EQ(mode->m_timedBalloon, nullptr);
  EXPECT_EQ(GamePacketPass.lastNotifiedHour, 0u);
}

TEST_F(GamePacketTest, TheEncryptionBoxShowsOncePerMode) {
  Queue({IdOnlyPacket(0x01C7), IdOnlyPacket(0x01C7)});
  mode->DispatchPackets();
  const auto shown = graphics->boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "No Packet Encryption !!!");
  EXPECT_EQ(shown[0].caption, "Error");
}

TEST_F(GamePacketTest, ThePlayTimeNoticeComesOncePerHour) {
  ScreenState.g_screenWidth = 1024;
  const uint32_t now = clock.Milliseconds();
  context->m_login.loginTime = now - 7200001u;
  ShowPlayTimeNotice(*mode, now);
  auto* balloon = dynamic_cast<UITransBalloonText*>(mode->m_timedBalloon);
  ASSERT_NE(balloon, nullptr);
  ASSERT_EQ(balloon->Lines().size(), 2u);
  EXPECT_EQ(balloon->Lines()[0], "2 \xBD\xC3\xB0\xA3\xC0\xCC \xB0\xE6\xB0\xFA\xC7\xDF\xBD\xC0\xB4\xCF\xB4\xD9.");
  EXPECT_EQ(balloon->Lines()[1],
            "\xB0\xFA\xB5\xB5\xC7\xD1 \xB0\xD4\xC0\xD3\xC0\xCC\xBF\xEB\xC0\xBA \xC1\xA4\xBB\xF3\xC0\xFB\xC0\xCE "
            "\xC0\xCF\xBB\xF3\xBB\xFD\xC8\xB0\xBF\xA1 \xC1\xF6\xC0\xE5\xC0\xBB \xC1\xD9 \xBC\xF6 "
            "\xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9.");
  EXPECT_EQ(balloon->m_textColor, 0x62B0FFu);
  EXPECT_EQ(balloon->m_shadowColor, 0u);
  EXPECT_EQ(balloon->GetY(), 51);
  EXPECT_EQ(balloon->GetX(), 192 + 320 - balloon->GetWidth() / 2);
  EXPECT_EQ(mode->m_timedBalloonTime, now);
  // The same hour, in this mode or the next map's, fills nothing again.
  ShowPlayTimeNotice(*mode, now + 1000);
  EXPECT_EQ(mode->m_timedBalloonTime, now);
  kestest::MessageTrace otherTrace;
  kestest::TracedGameMode next(otherTrace);
  ShowPlayTimeNotice(next, now + 2000);
  EXPECT_EQ(next.m_timedBalloon, nullptr);
}

TEST_F(GamePacketTest, PlayTimeCountsAcrossTheClocksWrap) {
  context->m_login.loginTime = 0xFFFFFFFFu - 1000u;
  ShowPlayTimeNotice(*mode, 3600000u);
  EXPECT_EQ(GamePacketPass.lastNotifiedHour, 1u);
  auto* balloon = dynamic_cast<UITransBalloonText*>(mode->m_timedBalloon);
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->Lines()[0], "1 \xBD\xC3\xB0\xA3\xC0\xCC \xB0\xE6\xB0\xFA\xC7\xDF\xBD\xC0\xB4\xCF\xB4\xD9.");
}

TEST(GamePacketRegistry, IsSound) {
  const std::vector<std::string> faults = CheckGamePacketRegistrations();
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

TEST_F(GamePacketTest, EveryCodedIdReachesItsHandlerOrTheDrop) {
  for (size_t i = 0; i < kCodedPacketIdCount; ++i) {
    const uint16_t id = kCodedPacketIds[i].id;
    bool variable = false;
    const int minimum = packetlist::ListedMinimum(id, &variable);
    if (minimum < 0) continue;  // the replay's own record
    const Bytes packet = ZeroPacket(id, static_cast<size_t>(minimum), variable);
    const GamePacketResult result = Feed(packet);
    EXPECT_TRUE(result == GamePacketResult::kHandled || result == GamePacketResult::kDropped)
        << packetlist::Describe(id) << " " << static_cast<int>(result);
  }
}

// A mode type of its own, so that its table is the test's alone.
struct TwiceMode {};
void TwiceFirst(TwiceMode&, const PacketView&) {}
void TwiceSecond(TwiceMode&, const PacketView&) {}

TEST(GamePacketRegistry, AnIdRegisteredTwiceNamesBothFamilies) {
  PacketHandlerTable<TwiceMode>::Register(0x0086, TwiceFirst, -1, "src/modes/game/packets/walk.cpp", 10);
  EXPECT_FALSE(PacketHandlerTable<TwiceMode>::Register(0x0086, TwiceSecond, -1, "src/modes/game/packets/run.cpp", 20));
  EXPECT_EQ(PacketHandlerTable<TwiceMode>::Find(0x0086), &TwiceFirst);
  bool named = false;
  for (const std::string& line : PacketHandlerTable<TwiceMode>::Check(kPacketHandledByGame, "game")) {
    named = named || (line.find("walk.cpp:10") != std::string::npos && line.find("run.cpp:20") != std::string::npos);
  }
  EXPECT_TRUE(named);
}

}  // namespace
