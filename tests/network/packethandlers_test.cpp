// The packet dispatcher's skeleton on a mode type of its own: the view's bounded reads, the one
// length check in front of the handlers, the default minimum from the packet list, and the
// start-up check's lines for two handlers of one id and for ids outside the list.
#include "network/packethandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "network/packetlengthtable.h"

namespace {

// ---- PacketView ----

TEST(PacketView, ReadsLittleEndianFieldsInsideThePacket) {
  const uint8_t bytes[] = {0x34, 0x12, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 'a', 'b', 0, 'c'};
  const PacketView view(bytes, sizeof bytes);
  EXPECT_EQ(view.Id(), 0x1234);
  EXPECT_EQ(view.Length(), sizeof bytes);
  EXPECT_EQ(view.U8(2), 0xFE);
  EXPECT_EQ(view.U16(2), 0xFFFE);
  EXPECT_EQ(view.I16(2), -2);
  EXPECT_EQ(view.U32(4), 0x12345678u);
  EXPECT_EQ(view.I32(2), static_cast<int32_t>(0x5678FFFE));
  EXPECT_EQ(view.FixedText(8, 4), "ab");  // up to the first NUL
  EXPECT_EQ(view.FixedText(8, 1), "a");   // never past the field
  EXPECT_EQ(view.Tail(8).size(), 4u);
  EXPECT_EQ(view.Tail(12).size(), 0u);  // the end itself is no overrun
  EXPECT_EQ(view.Bytes(4, 4).size(), 4u);
  EXPECT_FALSE(view.IsShort());
}

struct PastTheEnd {
  const char* name;
  uint32_t (*read)(const PacketView&);  // the value read, widened
};

class PacketViewPastTheEnd : public testing::TestWithParam<PastTheEnd> {};

// Six bytes of 0xFF: every read that does not fit answers 0 and marks the view short.
TEST_P(PacketViewPastTheEnd, AnswersZeroAndMarksTheViewShort) {
  const std::vector<uint8_t> bytes(6, 0xFF);  // exactly six on the heap: an overrun shows in the sanitizer run
  const PacketView view(bytes.data(), bytes.size());
  EXPECT_EQ(GetParam().read(view), 0u);
  EXPECT_TRUE(view.IsShort());
}

INSTANTIATE_TEST_SUITE_P(
    Reads, PacketViewPastTheEnd,
    testing::Values(
        PastTheEnd{"U8AtTheEnd", [](const PacketView& v) -> uint32_t { return v.U8(6); }},
        PastTheEnd{"U16Straddling", [](const PacketView& v) -> uint32_t { return v.U16(5); }},
        PastTheEnd{"I16Far", [](const PacketView& v) -> uint32_t { return static_cast<uint16_t>(v.I16(900)); }},
        PastTheEnd{"U32Straddling", [](const PacketView& v) -> uint32_t { return v.U32(3); }},
        PastTheEnd{"I32HugeOffset",
                   [](const PacketView& v) -> uint32_t { return static_cast<uint32_t>(v.I32(SIZE_MAX - 1)); }},
        PastTheEnd{"TextPastTheEnd",
                   [](const PacketView& v) -> uint32_t { return static_cast<uint32_t>(v.FixedText(6, 4).size()); }},
        PastTheEnd{"TailPastTheEnd",
                   [](const PacketView& v) -> uint32_t { return static_cast<uint32_t>(v.Tail(7).size()); }},
        PastTheEnd{"BytesStraddling",
                   [](const PacketView& v) -> uint32_t { return static_cast<uint32_t>(v.Bytes(4, 3).size()); }}),
    [](const testing::TestParamInfo<PastTheEnd>& info) { return std::string(info.param.name); });

TEST(PacketView, ATextFieldRunningPastThePacketGivesWhatArrived) {
  const uint8_t bytes[] = {0, 0, 'n', 'a', 'm'};
  const PacketView view(bytes, sizeof bytes);
  EXPECT_EQ(view.FixedText(2, 24), "nam");
  EXPECT_TRUE(view.IsShort());
  char out[8];
  std::memset(out, 'x', sizeof out);
  view.CopyFixedText(2, 24, out, 3);  // cut to the buffer, NUL-terminated
  EXPECT_STREQ(out, "na");
}

TEST(PacketView, AnEmptyViewReadsNothing) {
  const PacketView view(nullptr, 10);
  EXPECT_EQ(view.Length(), 0u);
  EXPECT_EQ(view.Id(), 0);
  EXPECT_EQ(view.U8(0), 0);
  EXPECT_TRUE(view.IsShort());
}

// ---- The table of a mode type ----

struct TestMode {
  std::vector<std::string> calls;
};

void OnMapLoaded(TestMode& mode, const PacketView& p) {
  mode.calls.push_back("map loaded " + std::to_string(p.Length()));
}
void OnBroadcast(TestMode& mode, const PacketView& p) {
  mode.calls.push_back("broadcast " + std::string(p.FixedText(4, p.Length() - 4)));
}
void OnAction(TestMode& mode, const PacketView& p) { mode.calls.push_back("action " + std::to_string(p.I16(18))); }

REGISTER_PACKET_HANDLER(kPacketMapLoaded, OnMapLoaded);  // fixed, 2 bytes
REGISTER_PACKET_HANDLER(kPacketBroadcast, OnBroadcast);  // variable, at least 4 bytes
REGISTER_PACKET_HANDLER(kPacketAction, OnAction, 20);    // fixed 23 bytes, read up to 20

using TestTable = PacketHandlerTable<TestMode>;

std::vector<uint8_t> PackethandlersPacket(uint16_t id, size_t length) {
  std::vector<uint8_t> bytes(length, 0);
  if (length >= 2) StoreLE16(bytes.data(), id);
  return bytes;
}

TEST(PacketHandlerTable, TheMinimumIsTheListsLengthUnlessTheRegistrationGivesOne) {
  EXPECT_EQ(TestTable::Minimum(kPacketMapLoaded), 2u);
  EXPECT_EQ(TestTable::Minimum(kPacketBroadcast), 4u);
  EXPECT_EQ(TestTable::Minimum(kPacketAction), 20u);
  EXPECT_EQ(TestTable::Minimum(kPacketOtherActorMoves), 0u);  // no handler
  EXPECT_EQ(TestTable::Find(kPacketMapLoaded), &OnMapLoaded);
  EXPECT_EQ(TestTable::RegisteredIds(), (std::vector<uint16_t>{kPacketMapLoaded, kPacketAction, kPacketBroadcast}));
}

struct DispatchCase {
  const char* name;
  std::vector<uint8_t> packet;
  PacketDispatch result;
  const char* call;  // what the handler recorded, "" for no call
};

class PacketDispatchCases : public testing::TestWithParam<DispatchCase> {};

TEST_P(PacketDispatchCases, CheckTheLengthOnceBeforeAnyHandler) {
  TestMode mode;
  const std::vector<uint8_t>& packet = GetParam().packet;
  EXPECT_EQ(TestTable::Dispatch(mode, packet.data(), packet.size()), GetParam().result);
  if (*GetParam().call) {
    EXPECT_EQ(mode.calls, std::vector<std::string>{GetParam().call});
  } else {
    EXPECT_TRUE(mode.calls.empty());
  }
}

std::vector<uint8_t> Broadcast(const char* text, uint16_t lengthField) {
  std::vector<uint8_t> bytes = PackethandlersPacket(kPacketBroadcast, 4 + std::strlen(text));
  StoreLE16(bytes.data() + 2, lengthField);
  std::memcpy(bytes.data() + 4, text, std::strlen(text));
  return bytes;
}

std::vector<uint8_t> Action(size_t length, int16_t damage) {
  std::vector<uint8_t> bytes = PackethandlersPacket(kPacketAction, length);
  if (length >= 20) StoreLE16(bytes.data() + 18, static_cast<uint16_t>(damage));
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Packets, PacketDispatchCases,
    testing::Values(
        DispatchCase{"Fixed", PackethandlersPacket(kPacketMapLoaded, 2), PacketDispatch::kHandled, "map loaded 2"},
        DispatchCase{"Variable", Broadcast("hi", 6), PacketDispatch::kHandled, "broadcast hi"},
        DispatchCase{"GivenMinimum", Action(20, -7), PacketDispatch::kHandled, "action -7"},
        DispatchCase{"BelowTheGivenMinimum", Action(19, 0), PacketDispatch::kShort, ""},
        DispatchCase{"BelowTheListsMinimum", PackethandlersPacket(kPacketBroadcast, 3), PacketDispatch::kShort, ""},
        DispatchCase{"NoHandler", PackethandlersPacket(kPacketOtherActorMoves, 16), PacketDispatch::kNoHandler, ""},
        DispatchCase{"IdPastTheList", PackethandlersPacket(0xFFFF, 8), PacketDispatch::kNoHandler, ""},
        DispatchCase{"IdAlone", std::vector<uint8_t>{0x7D}, PacketDispatch::kNoHandler, ""},
        // The framing cut the packet: its length field is not looked at unless asked.
        DispatchCase{"LengthFieldTrusted", Broadcast("hi", 99), PacketDispatch::kHandled, "broadcast hi"}),
    [](const testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

TEST(PacketHandlerTable, AskedToItHoldsAVariablePacketToItsLengthField) {
  TestMode mode;
  std::vector<uint8_t> wrong = Broadcast("hi", 99);
  EXPECT_EQ(TestTable::Dispatch(mode, wrong.data(), wrong.size(), LengthField::kMustMatch),
            PacketDispatch::kLengthMismatch);
  std::vector<uint8_t> right = Broadcast("hi", 6);
  EXPECT_EQ(TestTable::Dispatch(mode, right.data(), right.size(), LengthField::kMustMatch), PacketDispatch::kHandled);
  // Fixed packets have no length field.
  std::vector<uint8_t> fixed = PackethandlersPacket(kPacketMapLoaded, 2);
  EXPECT_EQ(TestTable::Dispatch(mode, fixed.data(), fixed.size(), LengthField::kMustMatch), PacketDispatch::kHandled);
  EXPECT_EQ(mode.calls.size(), 2u);
}

// ---- The start-up check ----

struct TwiceMode {};
void FirstHandler(TwiceMode&, const PacketView&) {}
void SecondHandler(TwiceMode&, const PacketView&) {}
constexpr int kFirstLine = __LINE__ + 1;
REGISTER_PACKET_HANDLER(kPacketMapLoaded, FirstHandler);

TEST(PacketHandlerCheck, ASecondHandlerForAnIdIsAFaultNamingBothFiles) {
  using Table = PacketHandlerTable<TwiceMode>;
  // Registrations last for the process: the test registers once however often it runs.
  static const bool second =
      Table::Register(kPacketMapLoaded, SecondHandler, -1, "src/modes/other/otherfamily.cpp", 12);
  EXPECT_FALSE(second);
  EXPECT_EQ(Table::Find(kPacketMapLoaded), &FirstHandler);  // the first keeps the id
  const std::vector<std::string> lines = Table::Check(0, "twice");
  const std::string expected =
      "packet 0x007D kPacketMapLoaded has two handlers in the twice packet table: "
      "tests/network/packethandlers_test.cpp:" +
      std::to_string(kFirstLine) + " and src/modes/other/otherfamily.cpp:12";
  EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << testing::PrintToString(lines);
}

struct FaultMode {};
void FaultHandler(FaultMode&, const PacketView&) {}

TEST(PacketHandlerCheck, NamesIdsOutsideTheListAndTheListsMarks) {
  using Table = PacketHandlerTable<FaultMode>;
  // Registrations last for the process: the test registers once however often it runs.
  static const bool results[] = {Table::Register(0x0001, FaultHandler, -1, "src/a.cpp", 3),
                                 Table::Register(0xFFFF, FaultHandler, -1, "src/a.cpp", 4),
                                 Table::Register(kPacketMapLoaded, FaultHandler, 1, "src/a.cpp", 5),
                                 Table::Register(kPacketAction, FaultHandler, -1, "src/a.cpp", 6)};
  EXPECT_FALSE(results[0]);
  EXPECT_FALSE(results[1]);
  EXPECT_FALSE(results[2]);
  EXPECT_TRUE(results[3]);
  const std::vector<std::string> lines = Table::Check(kPacketHandledByLogin, "login");
  auto has = [&lines](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("packet 0x0001 registered at src/a.cpp:3 is not in the packet list (src/network/packetlengths.tsv)"));
  EXPECT_TRUE(has("packet 0xFFFF registered at src/a.cpp:4 is not in the packet list (src/network/packetlengths.tsv)"));
  EXPECT_TRUE(has("packet 0x007D kPacketMapLoaded registered at src/a.cpp:5 with a minimum length below 2"));
  EXPECT_TRUE(
      has("packet 0x008B kPacketAction has a handler in the login packet table but is not marked login in "
          "the packet list"));
  EXPECT_TRUE(
      has("packet 0x0AC9 kPacketAcceptLogin is marked login in the packet list but has no handler in the "
          "login packet table"));
}

// The search over the length rows answers every id as a scan of the rows does: the ids between
// rows, before the first and after the last included.
TEST(PacketList, ListedMinimumAnswersAsAScanOfTheRows) {
  for (size_t i = 1; i < kPacketLengthRowCount; ++i) {
    ASSERT_LT(kPacketLengthRows[i - 1].last, kPacketLengthRows[i].first) << "row " << i;
  }
  // Each row's edges and the ids beside them, and the ends of the id range.
  std::vector<uint32_t> probes = {0, 0xFFFF};
  for (size_t i = 0; i < kPacketLengthRowCount; ++i) {
    for (int step = -1; step <= 1; ++step) {
      probes.push_back(static_cast<uint32_t>(kPacketLengthRows[i].first + step) & 0xFFFF);
      probes.push_back(static_cast<uint32_t>(kPacketLengthRows[i].last + step) & 0xFFFF);
    }
  }
  for (uint32_t id : probes) {
    int scanned = -1;
    bool scannedVariable = false;
    for (size_t i = 0; i < kPacketLengthRowCount; ++i) {
      const PacketLengthRow& row = kPacketLengthRows[i];
      if (id < row.first || id > row.last) continue;
      scanned = row.minimum;
      scannedVariable = row.length < 0;
    }
    bool variable = !scannedVariable;
    ASSERT_EQ(packetlist::ListedMinimum(static_cast<uint16_t>(id), &variable), scanned) << "id " << id;
    if (scanned >= 0) {
      ASSERT_EQ(variable, scannedVariable) << "id " << id;
    }
  }
}

TEST(PacketList, NamesAndMinimaComeFromTheGeneratedRows) {
  EXPECT_EQ(packetlist::Describe(kPacketAcceptLogin), "0x0AC9 kPacketAcceptLogin");
  EXPECT_EQ(packetlist::Describe(0x0001), "0x0001");
  bool variable = false;
  EXPECT_EQ(packetlist::ListedMinimum(kPacketAcceptLogin, &variable), 47);
  EXPECT_TRUE(variable);
  EXPECT_EQ(packetlist::ListedMinimum(kPacketOtherActorMoves, &variable), 16);
  EXPECT_FALSE(variable);
  EXPECT_EQ(packetlist::ListedMinimum(0x0001, &variable), -1);
  EXPECT_STREQ(packetlist::SourcePath("/home/x/src/checkout/src/modes/login/a.cpp"), "src/modes/login/a.cpp");
  EXPECT_STREQ(packetlist::SourcePath("../tests/network/b.cpp"), "tests/network/b.cpp");
  // Every row's id is below the table size and the rows rise.
  for (size_t i = 0; i < kPacketIdRowCount; ++i) {
    EXPECT_LT(kPacketIdRows[i].id, kPacketIdEnd);
    if (i) {
      EXPECT_LT(kPacketIdRows[i - 1].id, kPacketIdRows[i].id);
    }
  }
}

}  // namespace
