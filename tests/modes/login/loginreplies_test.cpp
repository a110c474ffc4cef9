// The login reply loop and the replies of the account, character and map servers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "context/loginrequests.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "core/shell/moderunner.h"
#include "modes/login/login_mode_fixture.h"
#include "network/packethandlers.h"
#include "platform/files.h"
#include "serverpackets/loginpackets.h"
#include "support/scripted_server.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::CharacterInfo;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;
using serverpackets::SetLength;

class LoginRepliesTest : public kestest::LoginModeTest {};

Bytes Packet(uint16_t id, std::initializer_list<uint8_t> body) {
  Bytes b;
  Put16(b, id);
  b.insert(b.end(), body);
  return b;
}

Bytes Failure0x9A5(uint8_t code, uint32_t seconds) {
  Bytes b;
  Put16(b, 0x9A5);
  Put8(b, code);
  Put32(b, seconds);
  return b;
}

Bytes Failure0x83E(uint32_t code, const std::string& text) {
  Bytes b;
  Put16(b, 0x83E);
  Put32(b, code);
  PutText(b, text, 20);
  return b;
}

std::vector<CharacterInfo> Characters(int count, uint32_t firstId) {
  std::vector<CharacterInfo> out;
  for (int i = 0; i < count; ++i) {
    CharacterInfo c;
    c.charId = firstId + static_cast<uint32_t>(i);
    c.name = "C" + std::to_string(i);
    c.slot = static_cast<uint8_t>(i);
    c.map = "demofield.gat";
    out.push_back(c);
  }
  return out;
}

// ---- ShowLoginFailure ----

struct FailureCase {
  const char* name;
  uint32_t code;
  std::string text;
  std::string expectedBox;
};

class LoginFailureTest : public kestest::LoginModeTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoginFailureTest, ShowsTheCodesMessage) {
  Msg(6, "unregistered");
  Msg(9, "denied");
  Msg(267, "wrong password");
  Msg(449, "blocked until %s");
  Msg(1786, "too many");
  Msg(1838, "refused-5000s");
  Login().loginWindowShown = 1;
  Feed(Failure0x83E(GetParam().code, GetParam().text));
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].text, GetParam().expectedBox);
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateLoginWindow);
}

INSTANTIATE_TEST_SUITE_P(Codes, LoginFailureTest,
                         ::testing::Values(FailureCase{"Unregistered", 0, "", "unregistered"},
                                           FailureCase{"WrongPassword", 1, "", "wrong password"},
                                           FailureCase{"BlockedWithText", 6, "2030-01-01", "blocked until 2030-01-01"},
                                           FailureCase{"SharedMessage", 5018, "", "too many"},
                                           FailureCase{"Range", 5058, "", "refused-5000s"},
                                           FailureCase{"Unknown", 77, "", "denied(77)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginRepliesTest, ThirdWrongPasswordOfTheKoreanServiceShowsTheFixedTextAndQuits) {
  ClientInfo.ServiceType = 0;
  Msg(267, "wrong password");
  Login().loginWindowShown = 1;
  for (int i = 0; i < 3; ++i) Feed(Failure0x83E(1, ""));
  ASSERT_EQ(screens.boxes.size(), 3u);
  EXPECT_EQ(screens.boxes[1].text, "wrong password");
  EXPECT_NE(screens.boxes[2].text.find(" 3\xC8\xB8 "), std::string::npos) << "the fixed text names three tries";
  EXPECT_NE(screens.boxes[2].text.find(std::string(14, ' ')), std::string::npos);
  EXPECT_TRUE(std::any_of(screens.journal.begin(), screens.journal.end(),
                          [](const std::string& l) { return l.rfind("web https://", 0) == 0; }));
  EXPECT_FALSE(CModeRunner::IsRunning());
}

TEST_F(LoginRepliesTest, AcceptanceClearsTheWrongPasswordCount) {
  Login().wrongPasswordCount = 2;
  Feed(serverpackets::AcceptLogin(1, 2, 3, 0, {}));
  EXPECT_EQ(Login().wrongPasswordCount, 0);
}

TEST_F(LoginRepliesTest, WaitSecondsOfCode36AreShownInHoursAndWholeMinutes) {
  Msg(3453, "%d hours %d minutes");
  Login().loginWindowShown = 1;
  Feed(Failure0x9A5(36, 3661));
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].text, "1 hours 2 minutes");
}

TEST_F(LoginRepliesTest, FailureBeforeTheLoginWindowWasShownEndsTheProgram) {
  Feed(Failure0x83E(0, ""));
  EXPECT_FALSE(CModeRunner::IsRunning());
  EXPECT_EQ(mode->m_pendingState, -1);
}

TEST_F(LoginRepliesTest, Code18KeepsTheConnectionOthersDropIt) {
  kestest::ScriptedServer server;
  server.Pause(3000);
  ASSERT_TRUE(server.Start(5000));
  CKesConnection* connection = InstanceCKesConnection();
  ASSERT_TRUE(connection->Connect(server.Address()));
  Login().loginWindowShown = 1;
  Feed(Failure0x9A5(18, 0));
  EXPECT_TRUE(connection->IsConnected());
  Feed(Failure0x9A5(0, 0));
  EXPECT_FALSE(connection->IsConnected());
}

// ---- Account acceptance, billing, token results ----

TEST_F(LoginRepliesTest, AcceptanceKeepsTheFirstHundredServers) {
  std::vector<serverpackets::ServerInfo> servers(101);
  for (size_t i = 0; i < servers.size(); ++i) servers[i].name = "S" + std::to_string(i);
  Feed(serverpackets::AcceptLogin(0x11, 2000001, 0x22, 11, servers));
  EXPECT_EQ(mode->m_serverCount, 100);
  EXPECT_STREQ(mode->m_servers[99].name, "S99");
  EXPECT_EQ(context->m_accountId, 2000001u);
  EXPECT_EQ(Login().loginId1, 0x11u);
  EXPECT_EQ(Login().loginId2, 0x22u);
  EXPECT_EQ(context->GetSex(), 1) << "a sex of 10 or more counts from 10";
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateServerList);
}

TEST_F(LoginRepliesTest, BillingInformationTextAndTimeOut) {
  Msg(541, "free");
  Msg(679, "%d:%d");
  Msg(533, "fixed");
  Msg(677, "%d %d %d");
  Bytes b;
  Put16(b, 0x1B5);
  Put32(b, 0);
  Put32(b, 90);
  Feed(b);
  b.clear();
  Put16(b, 0x1B5);
  Put32(b, 1500);
  Put32(b, 0);
  Feed(b);
  ASSERT_EQ(screens.boxes.size(), 2u);
  EXPECT_EQ(screens.boxes[0].text, "free\n1:30");
  EXPECT_EQ(screens.boxes[1].text, "fixed\n1 1 0");
  EXPECT_EQ(mode->m_stateEntryTime, clock.Milliseconds() + 90000);
}

TEST_F(LoginRepliesTest, TokenResultZeroStoresTheTokenAndLogsIn) {
  Feed(serverpackets::TokenResult(0, "fresh-token"));
  EXPECT_STREQ(StartupState.LaunchInfo.token, "fresh-token");
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateAccountLogin);
  EXPECT_EQ(mode->m_tokenLogin, 1);
}

TEST_F(LoginRepliesTest, TokenResult400OpensTheOneTimePasswordWindow) {
  Feed(serverpackets::TokenResult(400, ""));
  EXPECT_NE(screens.FindWindow(kWindowIdLoginOtp), nullptr);
  EXPECT_EQ(mode->m_otpWindow, 1);
  EXPECT_EQ(mode->m_pendingState, -1);
}

TEST_F(LoginRepliesTest, DigestKeyIsAnsweredWithTheDigestLogin) {
  ClientInfo.PasswordEncrypt = ClientInfo.PasswordEncrypt2 = true;
  ClientInfo.ServiceType = 5;
  StartupState.PcFlag = true;
  Login().selectedConnection = 2;
  mode->HandleMessage(10007, reinterpret_cast<intptr_t>("secret12"), 0, 0, 0);
  mode->HandleMessage(10008, reinterpret_cast<intptr_t>("player"), 0, 0, 0);
  const std::string key = "0123456789abcdef";
  Feed(serverpackets::DigestKey(Bytes(key.begin(), key.end())));
  ASSERT_EQ(sent.size(), 1u);
  const Bytes& p = sent[0];
  ASSERT_EQ(p.size(), 48u);
  EXPECT_EQ(p[0] | (p[1] << 8), 0x1FA);
  const uint8_t expected[16] = {0x05, 0xa0, 0x9b, 0x8f, 0x8f, 0xe7, 0x32, 0x76,
                                0x0b, 0x88, 0xbb, 0x5d, 0x1d, 0x12, 0xab, 0x2e};
  EXPECT_EQ(Bytes(p.begin() + 30, p.begin() + 46), Bytes(expected, expected + 16));
  EXPECT_EQ(p[47], 12) << "the connection index plus 10 for \"pc\"";
}

// ---- Character server ----

TEST_F(LoginRepliesTest, SecondPasswordTriesLeftFromTheServer) {
  Msg(1892, "%d tries left");
  Msg(3454, "locked");
  screens.OpenWindow(kWindowIdSecondPasswordInput);
  Bytes b;
  Put16(b, 0xAE9);
  Put32(b, 7);
  Put32(b, 9);
  Put16(b, 8);
  Put8(b, 2);
  Feed(b);
  EXPECT_EQ(screens.FindWindow(kWindowIdSecondPasswordInput), nullptr);
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateCharacterList);
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].text, "2 tries left");
  b[12] = 0;
  Feed(b);
  EXPECT_EQ(screens.boxes.back().text, "locked");
  EXPECT_FALSE(CModeRunner::IsRunning());
}

TEST_F(LoginRepliesTest, SecondPasswordTriesCountedByTheClient) {
  Msg(1892, "%d tries left");
  Msg(1907, "no tries left");
  Bytes b;
  Put16(b, 0x8B9);
  Put32(b, 7);
  Put32(b, 9);
  Put16(b, 8);
  for (int i = 0; i < 3; ++i) Feed(b);
  ASSERT_EQ(screens.boxes.size(), 3u);
  EXPECT_EQ(screens.boxes[0].text, "2 tries left");
  EXPECT_EQ(screens.boxes[1].text, "1 tries left");
  EXPECT_EQ(screens.boxes[2].text, "no tries left");
  EXPECT_FALSE(CModeRunner::IsRunning());
}

TEST_F(LoginRepliesTest, ListPagesOfThreeWaitForMore) {
  Login().accountSex = 1;
  Feed(serverpackets::SlotInfo(9, 0, 0, 9, 9));
  auto all = Characters(6, 100);
  all[4].sex = 99;
  Feed(serverpackets::CharacterPage({all[0], all[1], all[2]}));
  EXPECT_EQ(mode->m_pendingState, -1);
  Feed(serverpackets::CharacterPage({all[3], all[4], all[5]}));
  EXPECT_EQ(mode->m_pendingState, -1);
  EXPECT_EQ(mode->m_pageCount, 6);
  Feed(serverpackets::CharacterPage({}));
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateCharacterList);
  EXPECT_EQ(mode->m_charCount, 6);
  EXPECT_EQ(Login().charCount, 6);
  EXPECT_EQ(mode->m_chars[5].charId, 105u);
  EXPECT_EQ(mode->m_chars[4].sex, 1) << "99 stands for the account's sex";
  EXPECT_STREQ(mode->m_chars[0].mapName, "demofield.rsw");
}

TEST_F(LoginRepliesTest, PageThatWouldPassTheLimitIsDropped) {
  Feed(serverpackets::SlotInfo(9, 0, 0, 9, 9));
  const auto all = Characters(69, 1);
  for (int page = 0; page < 22; ++page)
    Feed(serverpackets::CharacterPage({all[page * 3], all[page * 3 + 1], all[page * 3 + 2]}));
  EXPECT_EQ(mode->m_pageCount, 66);
  Feed(serverpackets::CharacterPage({all[66], all[67], all[68]}));
  EXPECT_EQ(mode->m_pageCount, 66);
  ASSERT_FALSE(screens.boxes.empty());
  EXPECT_EQ(screens.boxes.back().text, "CHARACTER_INFO Cnt Over 69 / 68");
}

TEST_F(LoginRepliesTest, SpecialListRecordsAreAlignedToThePacketsEnd) {
  const auto records = Characters(2, 700);
  Bytes b;
  Put16(b, 0x28B);
  Put16(b, 0);
  b.resize(24 + 7, 0xEE);  // header, then 7 bytes before the records
  for (const auto& c : records) {
    const Bytes r = serverpackets::CharacterRecordBytes(c);
    b.insert(b.end(), r.begin(), r.end());
  }
  Feed(SetLength(b));
  EXPECT_EQ(mode->m_charCount, 2);
  EXPECT_EQ(mode->m_chars[0].charId, 700u);
  EXPECT_EQ(mode->m_chars[1].charId, 701u);
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateSpecialCharacterList);
}

struct OverflowCase {
  const char* name;
  uint16_t id;
  size_t headerSize;
  size_t entrySize;
};

class ListOverflowTest : public kestest::LoginModeTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(ListOverflowTest, KeepsTheFirst68) {
  Bytes b;
  Put16(b, GetParam().id);
  Put16(b, 0);
  b.resize(GetParam().headerSize, 0);
  for (uint32_t i = 0; i < 69; ++i) {
    CharacterInfo c;
    c.charId = 1000 + i;
    c.slot = static_cast<uint8_t>(i);
    const Bytes r = serverpackets::CharacterRecordBytes(c);
    b.insert(b.end(), r.begin(), r.begin() + static_cast<long>(GetParam().entrySize));
  }
  Feed(SetLength(b));
  if (GetParam().id == 0x20D) {
    EXPECT_EQ(Login().restrictedCount, 68);
    EXPECT_EQ(Login().restricted[67].charId, 1067u);
  } else {
    EXPECT_EQ(mode->m_charCount, 68);
    EXPECT_EQ(mode->m_chars[67].charId, 1067u);
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListOverflowTest,
                         ::testing::Values(OverflowCase{"Whole0x6B", 0x6B, 27, 155},
                                           OverflowCase{"Whole0x448", 0x448, 4, 155},
                                           OverflowCase{"Special0x28B", 0x28B, 24, 155},
                                           OverflowCase{"Restricted0x20D", 0x20D, 4, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginRepliesTest, CharacterMadeJoinsTheListAndDeletionRemovesTheSlot) {
  Feed(serverpackets::SlotInfo(9, 0, 0, 9, 9));
  Feed(serverpackets::CharacterPage(Characters(2, 10)));
  Feed(serverpackets::CharacterMade(Characters(3, 10)[2]));
  EXPECT_EQ(mode->m_charCount, 3);
  EXPECT_EQ(Login().newCharacter.charId, 12u);
  Login().selectedSlot = 1;
  Feed(Packet(0x6F, {}));
  EXPECT_EQ(mode->m_charCount, 2);
  EXPECT_EQ(mode->m_chars[0].charId, 10u);
  EXPECT_EQ(mode->m_chars[1].charId, 12u);
  EXPECT_EQ(mode->m_chars[2].charId, 0u);
}

TEST_F(LoginRepliesTest, MapZoneListKeepsTheEnterableZones) {
  Bytes b;
  Put16(b, 0x840);
  Put16(b, 0);
  for (uint32_t state : {1u, 0u, 0u}) {
    Put32(b, state);
    PutText(b, "zone" + std::to_string(b.size()) + ".gat", 16);
  }
  Feed(SetLength(b));
  ASSERT_EQ(mode->m_mapStates.size(), 2u);
  EXPECT_EQ(mode->m_mapStates[0].index, 1);
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateMapZones);
  b.push_back(0);
  Feed(SetLength(b));
  EXPECT_EQ(screens.boxes.back().text, "mismatch MapState size(size = 20)");
  EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateCharacterList);
}

// ---- Map server ----

TEST_F(LoginRepliesTest, EnterMapDecodesThePackedPosition) {
  Bytes b = Packet(0x73, {0x10, 0x20, 0x30, 0x40, 0x25, 0x8C, 0x83, 5, 5});
  std::strcpy(Login().mapName, "demofield");
  InstanceCKesConnection()->SetHold(true);
  Feed(b);
  EXPECT_EQ(Login().serverTime, 0x40302010u);
  EXPECT_EQ(Login().playerX, 150);
  EXPECT_EQ(Login().playerY, 200);
  EXPECT_EQ(Login().playerDir, 3);
  EXPECT_FALSE(InstanceCKesConnection()->IsHeld());
  // The server's tick is the clock's base from here on.
  EXPECT_EQ(context->m_serverTimeOffset, clock.Milliseconds() - 0x40302010u);
  // The map the player is on from here (a replay recorded on it names it).
  EXPECT_EQ(context->m_currentMapName, "demofield");
}

TEST_F(LoginRepliesTest, AcceptanceWithPingLogAppendsItsLinesAndClearsTheRecords) {
  context->m_pingLog.on = true;
  context->m_pingLog.samples = {5, 6};
  context->m_pingLog.counter = 2;
  std::strcpy(Login().mapName, "demofield");
  std::strcpy(Login().serverName, "Demo");
  std::strcpy(Login().mapServer.ip, "127.0.0.1");
  Feed(serverpackets::CharacterPage(Characters(2, 10)));
  Feed(Packet(0x2EB, {0, 0, 0, 0, 0x25, 0x8C, 0x83, 5, 5, 9, 0}));
  const PingLogState& ping = context->m_pingLog;
  EXPECT_TRUE(ping.samples.empty());
  EXPECT_EQ(ping.counter, 0);
  EXPECT_EQ(Login().mapServerByte, 9);
  EXPECT_EQ(mode->m_charCount, 0);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("PingLog.txt", bytes));
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.rfind("\nserver:Demo\nip:127.0.0.1\nmap:demofield.gat\ntime:", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 3), "\n\n\n") << "the date text ends its own line";
}

struct MapNameCase {
  const char* name;
  std::string wire;
  std::string stored;  // empty: refused
};

class MapNameTest : public kestest::LoginModeTest, public ::testing::WithParamInterface<MapNameCase> {};

TEST_P(MapNameTest, NotifiedMapIsCutAndChecked) {
  Msg(9, "refused");
  const uint8_t ip[4] = {127, 0, 0, 1};
  Feed(serverpackets::NotifyMapServer(5, GetParam().wire, ip, 5121));
  if (GetParam().stored.empty()) {
    EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateLoginWindow);
    ASSERT_EQ(screens.boxes.size(), 1u);
    EXPECT_EQ(screens.boxes[0].text, "refused");
    EXPECT_EQ(Login().mapName[0], 0);
  } else {
    EXPECT_EQ(mode->m_pendingState, CLoginMode::kStateMapServerLogin);
    EXPECT_EQ(std::string(Login().mapName), GetParam().stored);
    EXPECT_STREQ(Login().mapServer.ip, "127.0.0.1");
    EXPECT_EQ(Login().mapServer.port, 5121);
    EXPECT_EQ(Login().charId, 5u);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, MapNameTest,
                         ::testing::Values(MapNameCase{"Extension", "prontera.gat", "prontera"},
                                           MapNameCase{"FullField", "abcdefghijkl.gat", "abcdefghijkl"},
                                           MapNameCase{"Short", "ab", "ab"}, MapNameCase{"Parent", "../../x.gat", ""},
                                           MapNameCase{"Slash", "a/b.gat", ""},
                                           MapNameCase{"Backslash", "a\\b.gat", ""},
                                           MapNameCase{"Control", "a\tb.gat", ""}, MapNameCase{"Empty", "", ""},
                                           MapNameCase{"Korean", "\xB8\xCA.gat", "\xB8\xCA"},
                                           // The disk path turns every '\' byte into a separator, a second byte too.
                                           MapNameCase{"BackslashAsSecondByte",
                                                       "\x95\x5C"
                                                       "map.gat",
                                                       ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The reply loop ----

TEST(LoginReplyIdsTest, TheLoopKnows66DistinctIds) {
  const std::vector<uint16_t> ids = PacketHandlerTable<CLoginMode>::RegisteredIds();
  EXPECT_EQ(std::set<uint16_t>(ids.begin(), ids.end()).size(), 66u);
  EXPECT_EQ(ids.size(), 66u);
}

void Queue(const std::vector<Bytes>& packets) {
  // Prepended last first, so that they read in order.
  for (auto it = packets.rbegin(); it != packets.rend(); ++it) {
    InstanceCKesConnection()->PrependReceived(static_cast<int>(it->size()), it->data());
  }
}

TEST_F(LoginRepliesTest, UnknownIdDropsWhatIsBufferedIgnoredIdsDoNot) {
  Msg(1020, "notice");
  Queue({Packet(0x283, {1, 2, 3, 4}), Packet(0x23D, {0, 0, 0, 0})});
  mode->ProcessPackets();
  EXPECT_EQ(screens.boxes.size(), 1u);
  Queue({Packet(0x7D, {}), Packet(0x23D, {0, 0, 0, 0})});
  mode->ProcessPackets();
  EXPECT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 0);
}

TEST_F(LoginRepliesTest, ReadingEndsAfterTheMapServersAcceptance) {
  Msg(1020, "notice");
  std::strcpy(Login().mapName, "demofield");
  Queue({Packet(0x73, {0, 0, 0, 0, 0, 0, 0, 5, 5}), Packet(0x23D, {0, 0, 0, 0})});
  mode->ProcessPackets();
  EXPECT_TRUE(screens.boxes.empty());
  EXPECT_EQ(InstanceCKesConnection()->ReceivedSize(), 6);
}

TEST_F(LoginRepliesTest, RawAccountIdIsTakenAloneBeforeThePackets) {
  Msg(1020, "notice");
  Login().expectRawAccountId = true;
  Queue({{1, 2, 3}});
  mode->ProcessPackets();
  EXPECT_TRUE(Login().expectRawAccountId) << "three bytes are not the account id yet";
  InstanceCKesConnection()->ResetQueues();
  Queue({{1, 2, 3, 4}, Packet(0x23D, {0, 0, 0, 0})});
  mode->ProcessPackets();
  EXPECT_FALSE(Login().expectRawAccountId);
  EXPECT_TRUE(screens.boxes.empty()) << "the frame's reading ends with the account id";
  mode->ProcessPackets();
  EXPECT_EQ(screens.boxes.size(), 1u);
}

struct ShortCase {
  const char* name;
  uint16_t id;
  size_t length;  // one byte short of the header the handler reads
};

class ShortReplyTest : public kestest::LoginModeTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortReplyTest, IsDroppedWithoutEffect) {
  Bytes b(GetParam().length, 0);
  b[0] = static_cast<uint8_t>(GetParam().id);
  b[1] = static_cast<uint8_t>(GetParam().id >> 8);
  SetLength(b);
  Feed(b);
  EXPECT_EQ(mode->m_pendingState, -1);
  EXPECT_TRUE(screens.boxes.empty());
  EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, ShortReplyTest,
                         ::testing::Values(ShortCase{"Accept0xAC9", 0xAC9, 46}, ShortCase{"Accept0xB07", 0xB07, 46},
                                           ShortCase{"Accept0xAC4", 0xAC4, 63}, ShortCase{"Token0xAE3", 0xAE3, 27},
                                           ShortCase{"Token0xAD1", 0xAD1, 7}, ShortCase{"List0x6B", 0x6B, 26},
                                           ShortCase{"Special0x28B", 0x28B, 23}, ShortCase{"Slots0x82D", 0x82D, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
