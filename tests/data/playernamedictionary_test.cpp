// The player-name cache on the fake clock: what GetName answers and queues, what each frame's
// Update sends, and how requests expire and names age.
#include "data/playernamedictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include "core/lebytes.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "support/platform_fixture.h"
#include "support/scripted_server.h"

namespace {

using InFlight = CPlayerNameDictionary::InFlight;
using Bytes = std::vector<uint8_t>;

class PlayerNameDictionaryTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(CPlayerNameDictionary::CreateInstance());
    names = InstanceCPlayerNameDictionary();
  }
  void TearDown() override {
    CPlayerNameDictionary::DestroyInstance();
    PlatformTest::TearDown();
  }
  uint32_t Now() { return clock.Milliseconds(); }

  CPlayerNameDictionary* names = nullptr;
};

TEST_F(PlayerNameDictionaryTest, AnUnknownIdAnswersMessage581AndWaitsOnce) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(names->GetName(4711), GetMsgString(kMsgUnknownName));
  EXPECT_EQ(names->GetPendingIds(), std::deque<uint32_t>{4711});
  EXPECT_FALSE(names->HasName(4711));
  EXPECT_EQ(GetPlayerNameById(4712), GetMsgString(kMsgUnknownName)) << "the global accessor asks the same cache";
  EXPECT_EQ(names->GetPendingIds(), (std::deque<uint32_t>{4711, 4712}));
}

TEST_F(PlayerNameDictionaryTest, OneRequestAFrameOldestFirst) {
  names->GetName(20);
  names->GetName(10);
  const uint32_t first = Now();
  names->Update();
  EXPECT_EQ(names->GetInFlight(), (std::deque<InFlight>{{20, first}}));
  EXPECT_EQ(names->GetPendingIds(), std::deque<uint32_t>{10});
  clock.Advance(16);
  names->Update();
  EXPECT_EQ(names->GetInFlight(), (std::deque<InFlight>{{20, first}, {10, first + 16}}));
  EXPECT_TRUE(names->GetPendingIds().empty());
  names->Update();
  EXPECT_EQ(names->GetInFlight().size(), 2u) << "nothing left to ask";
}

TEST_F(PlayerNameDictionaryTest, IdZeroIsNeverAskedFor) {
  names->GetName(0);
  names->Update();
  EXPECT_TRUE(names->GetInFlight().empty());
  EXPECT_TRUE(names->GetPendingIds().empty()) << "the id left the queue";
}

TEST_F(PlayerNameDictionaryTest, AnIdAnsweredBeforeItsTurnIsDropped) {
  names->GetName(1);
  names->GetName(2);
  names->SetName(2, "Baker");
  names->Update();
  names->Update();
  EXPECT_EQ(names->GetInFlight(), (std::deque<InFlight>{{1, Now()}}));
  EXPECT_TRUE(names->GetPendingIds().empty());
  EXPECT_EQ(names->GetName(2), "Baker");
}

TEST_F(PlayerNameDictionaryTest, ARequestInFlightExpiresAndIsRepeatedInOneUpdate) {
  const uint32_t sent = Now();
  names->GetName(7);
  names->Update();
  names->GetName(7);  // asked again while in flight: dropped without a request
  clock.Advance(9999);
  names->Update();
  EXPECT_TRUE(names->GetPendingIds().empty());
  EXPECT_EQ(names->GetInFlight(), (std::deque<InFlight>{{7, sent}}));

  names->GetName(7);
  clock.Advance(1);  // sent + 10,000: the old request goes and the new one follows at once
  names->Update();
  EXPECT_EQ(names->GetInFlight(), (std::deque<InFlight>{{7, sent + 10000}}));
}

TEST_F(PlayerNameDictionaryTest, ANameIsFreshForTenMinutesInclusive) {
  const uint32_t stamp = Now();
  names->SetName(5, "Smith");
  clock.Set(stamp + 600000);
  EXPECT_EQ(names->GetName(5), "Smith");
  EXPECT_TRUE(names->GetPendingIds().empty());
  clock.Set(stamp + 600001);
  EXPECT_EQ(names->GetName(5), "Smith") << "a stale name is still shown";
  EXPECT_EQ(names->GetPendingIds(), std::deque<uint32_t>{5});
  EXPECT_TRUE(names->HasName(5));
  names->Update();
  EXPECT_EQ(names->GetInFlight(), (std::deque<InFlight>{{5, stamp + 600001}})) << "the refresh goes out";
}

// The millisecond timer wraps after 2^32: a request sent or a name stored shortly before the wrap
// keeps its ten seconds and its ten minutes across it, as at any other time.
TEST_F(PlayerNameDictionaryTest, RequestsAndNamesAgeAcrossTheTimerWrap) {
  struct Case {
    const char* what;
    uint32_t start;
  };
  for (const Case& c : {Case{"far from the wrap", 1000}, Case{"5 s before the wrap", 0xFFFFFFFFu - 5000},
                        Case{"1 ms before the wrap", 0xFFFFFFFFu}, Case{"300 s before the wrap", 0xFFFFFFFFu - 300000},
                        Case{"just after the wrap", 3}}) {
    names->Clear();
    clock.Set(c.start);
    names->GetName(7);
    names->Update();
    names->SetName(8, "Cooper");
    clock.Set(c.start + 1);
    names->Update();
    EXPECT_EQ(names->GetInFlight(), (std::deque<InFlight>{{7, c.start}})) << c.what << ": just sent";
    clock.Set(c.start + 9999);
    names->Update();
    EXPECT_EQ(names->GetInFlight(), (std::deque<InFlight>{{7, c.start}})) << c.what << ": still waiting";
    EXPECT_EQ(names->GetName(8), "Cooper");
    EXPECT_TRUE(names->GetPendingIds().empty()) << c.what << ": a name just stored is fresh";
    clock.Set(c.start + 10000);
    names->Update();
    EXPECT_TRUE(names->GetInFlight().empty()) << c.what << ": expired after ten seconds";

    clock.Set(c.start + 600000);
    names->GetName(8);
    EXPECT_TRUE(names->GetPendingIds().empty()) << c.what << ": fresh for ten minutes";
    clock.Set(c.start + 600001);
    names->GetName(8);
    EXPECT_EQ(names->GetPendingIds(), std::deque<uint32_t>{8}) << c.what << ": stale after";
  }
}

TEST_F(PlayerNameDictionaryTest, AnAnswerTakesOnlyItsOwnRequestOutOfFlight) {
  for (uint32_t id : {31u, 32u, 33u}) {
    names->GetName(id);
    names->Update();
    clock.Advance(1);
  }
  const uint32_t start = Now() - 3;
  names->SetName(32, "Mid");
  EXPECT_EQ(names->GetInFlight(), (std::deque<InFlight>{{31, start}, {33, start + 2}}));
}

TEST_F(PlayerNameDictionaryTest, ClearForgetsEverything) {
  names->SetName(1, "A");
  names->GetName(2);
  names->GetName(3);
  names->Update();
  names->Clear();
  EXPECT_FALSE(names->HasName(1));
  EXPECT_TRUE(names->GetPendingIds().empty());
  EXPECT_TRUE(names->GetInFlight().empty());
}

TEST_F(PlayerNameDictionaryTest, KnownMeansANameThatIsNotEmpty) {
  names->SetName(8, "");
  EXPECT_TRUE(names->HasName(8));
  EXPECT_FALSE(IsPlayerNameKnown(8));
  names->SetName(8, "Eight");
  EXPECT_TRUE(IsPlayerNameKnown(8));
  EXPECT_TRUE(names->GetPendingIds().empty()) << "asking whether it is known requests nothing";
}

Bytes Request(uint32_t id) {
  Bytes packet(6);
  StoreLE16(packet.data(), 0x0369);
  StoreLE32(packet.data() + 2, id);
  return packet;
}

// Through the real connection: three unknown ids (with id 0 and a known one among the queued) reach
// the server one a frame, in the order they were asked for.
TEST_F(PlayerNameDictionaryTest, TheServerGetsOneRequestAFrame) {
  EXPECT_EQ(Request(0x01020304), (Bytes{0x69, 0x03, 0x04, 0x03, 0x02, 0x01}));
  kestest::ScriptedServer server;
  server.Expect(Request(150001)).Expect(Request(150002)).Expect(Request(150003)).ExpectNothing(200);
  ASSERT_TRUE(server.Start());
  CKesConnection* connection = InstanceCKesConnection();
  ASSERT_TRUE(connection->Connect(server.Address()));
  for (uint32_t id : {150001u, 0u, 150002u, 9u, 150003u}) names->GetName(id);
  names->SetName(9, "Known");

  // Frame 2 takes id 0 and sends nothing; frame 4 passes over the answered id to the next.
  const size_t kReceivedAfter[] = {1, 1, 2, 3, 3};
  for (size_t frame = 0; frame < 5; ++frame) {
    names->Update();
    const size_t expected = kReceivedAfter[frame];
    for (int i = 0; i < 500 && server.ReceivedCount() < expected; ++i) {
      connection->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(server.ReceivedCount(), expected) << "frame " << frame;
    clock.Advance(16);
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  connection->Disconnect();
}

}  // namespace
