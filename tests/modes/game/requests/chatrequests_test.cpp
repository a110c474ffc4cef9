// The chat requests as a server sees them: the packets of every kind of chat, the flood guard's
// refusals, strikes and penalty on a fake clock, whispers, broadcasts and the random phrases.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "data/claninfomgr.h"
#include "data/msgstringtable.h"
#include "modes/game/chatfloodstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/whisperstate.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/pack_fixture.h"
#include "support/request_checks.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/chathisbox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kAccount = 2000001;

// A chat packet: id, total length, the text, and its NUL when asked.
Bytes ChatPacket(uint16_t id, const std::string& text, bool withNul) {
  const size_t length = 4 + text.size() + (withNul ? 1 : 0);
  Bytes packet = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(length),
                  static_cast<uint8_t>(length >> 8)};
  packet.insert(packet.end(), text.begin(), text.end());
  if (withNul) packet.push_back(0);
  return packet;
}

Bytes PenaltyPacket() {
  return {0x49, 0x01, kAccount & 0xFF, (kAccount >> 8) & 0xFF, (kAccount >> 16) & 0xFF, kAccount >> 24, 0x02,
          0x0A, 0x00};
}

class ChatRequests : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    if (!InstanceCClanInfoMgr()) ownsClan = CClanInfoMgr::CreateInstance();
    InstanceCClanInfoMgr()->Reset();
    savedService = ClientInfo.ServiceType;
    savedServer = ClientInfo.ServerType;
    savedAdmins = ClientInfo.AdminAccountIds;
    context->SetCharacterName("Hero");
    context->m_accountId = kAccount;
  }
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    RestoreClientInfo();
    InstanceCClanInfoMgr()->Reset();
    if (ownsClan) CClanInfoMgr::DestroyInstance();
    Manager().SetChatInputText("");
    SRand(1);
    UiHarness::TearDown();
  }

  void RestoreClientInfo() {
    ClientInfo.ServiceType = savedService;
    ClientInfo.ServerType = savedServer;
    ClientInfo.AdminAccountIds = savedAdmins;
  }
  // Runs the steps against a server that must see exactly these packets, then the marker that
  // request 161 sends, and nothing after it.
  void ExpectSent(const std::vector<Bytes>& packets, const std::function<void()>& steps) {
    kestest::ExpectSentBeforeMarker(packets, {0xC0, 0x01}, steps, [&] { mode.HandleMessage(161, 0, 0, 0, 0); });
  }
  // The last line of the chat window (which the refusal brings up), else of the manager's record.
  std::pair<std::string, uint32_t> LastChatLine() { return kestest::LastChatLine(Manager()); }
  // A line typed and sent with the request; the clock moves on by ms.
  void Say(int request, const std::string& line, intptr_t a1 = 0, uint32_t ms = 1000) {
    Manager().SetChatInputText(line.c_str());
    mode.HandleMessage(request, a1, 0, 0, 0);
    clock.Advance(ms);
  }

  kestest::ScopedClientContext context;
  CGameMode mode;
  int32_t savedService = 0;
  int32_t savedServer = 0;
  decltype(ClientInfo.AdminAccountIds) savedAdmins;
  bool ownsClan = false;
};

TEST_F(ChatRequests, EachKindOfChatSendsItsPacket) {
  context->m_guildId = 7;
  InstanceCClanInfoMgr()->clanName = "Clan";
  ExpectSent({ChatPacket(0x00F3, "Hero : hello", false), ChatPacket(0x0108, "Hero : party", false),
              ChatPacket(0x017E, "Hero : guild", false), ChatPacket(0x02DB, "Hero : battle", true),
              ChatPacket(0x098D, "Hero : clan", true)},
             [&] {
               Say(6, "hello");
               Say(66, "party");
               Say(129, "guild");
               Say(254, "battle");
               Say(287, "clan");
             });
  EXPECT_EQ(Manager().GetChatInputText(), "");
  EXPECT_EQ(GameModeChatFlood(mode).m_lastChatText, "clan");
}

TEST_F(ChatRequests, RefusedChatSendsNothing) {
  // An empty line, guild chat without a guild, clan chat without a clan.
  ExpectSent({}, [&] {
    Say(6, "");
    Say(129, "guild");
    Say(287, "clan");
  });
  EXPECT_EQ(Manager().GetChatInputText(), "clan");  // the refused lines stay typed
}

TEST_F(ChatRequests, AThirdRepeatIsRefusedWithMessage49) {
  SetMsgStringForTest(49, "not three times");
  ExpectSent({ChatPacket(0x00F3, "Hero : again", false), ChatPacket(0x00F3, "Hero : again", false),
              ChatPacket(0x00F3, "Hero : other", false)},
             [&] {
               Say(6, "again");
               Say(6, "again");
               Say(6, "again");
               EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"not three times", 0xFF}));
               EXPECT_EQ(Manager().GetChatInputText(), "");
               Say(6, "other");
             });
  SetMsgStringForTest(49, nullptr);
}

TEST_F(ChatRequests, ServerType3AndService10NeverRefuseRepeats) {
  for (int which = 0; which < 2; ++which) {
    RestoreClientInfo();
    if (which == 0) ClientInfo.ServerType = 3;
    if (which == 1) ClientInfo.ServiceType = 10;
    GameModeChatFlood(mode).m_lastChatText.clear();
    ExpectSent({ChatPacket(0x0108, "Hero : x", false), ChatPacket(0x0108, "Hero : x", false),
                ChatPacket(0x0108, "Hero : x", false)},
               [&] {
                 for (int i = 0; i < 3; ++i) Say(66, "x");
               });
  }
}

TEST_F(ChatRequests, ElevenLinesWithinTenSecondsDrawThePenaltyAndStillGo) {
  std::vector<Bytes> sent;
  for (int i = 0; i < 10; ++i) sent.push_back(ChatPacket(0x00F3, "Hero : l" + std::to_string(i), false));
  sent.push_back(PenaltyPacket());
  sent.push_back(ChatPacket(0x00F3, "Hero : l10", false));
  ExpectSent(sent, [&] {
    for (int i = 0; i <= 10; ++i) Say(6, "l" + std::to_string(i), 0, 900);
  });
  EXPECT_EQ(GameModeChatFlood(mode).m_chatHistoryCount, 10);
  EXPECT_EQ(GameModeChatFlood(mode).m_chatHistory[10], "l10");
  EXPECT_EQ(GameModeChatFlood(mode).m_chatHistory[0], "l0");
}

TEST_F(ChatRequests, ElevenLinesOverMoreThanTenSecondsPass) {
  std::vector<Bytes> sent;
  for (int i = 0; i <= 11; ++i) sent.push_back(ChatPacket(0x00F3, "Hero : l" + std::to_string(i), false));
  ExpectSent(sent, [&] {
    for (int i = 0; i <= 11; ++i) Say(6, "l" + std::to_string(i), 0, 1001);
  });
  // The history keeps the last eleven lines, oldest first.
  EXPECT_EQ(GameModeChatFlood(mode).m_chatHistory[0], "l1");
  EXPECT_EQ(GameModeChatFlood(mode).m_chatHistory[10], "l11");
}

TEST_F(ChatRequests, AdministratorsAreNeverPenalised) {
  ClientInfo.AdminAccountIds = {static_cast<int32_t>(kAccount)};
  std::vector<Bytes> sent;
  for (int i = 0; i <= 10; ++i) sent.push_back(ChatPacket(0x00F3, "Hero : l" + std::to_string(i), false));
  ExpectSent(sent, [&] {
    for (int i = 0; i <= 10; ++i) Say(6, "l" + std::to_string(i), 0, 100);
  });
}

TEST_F(ChatRequests, AlikeLinesMakeStrikesAndThreeStrikesThePenalty) {
  const std::vector<std::string> lines = {"abcdefg", "abcdefgg", "abcdef", "abcdefg", "abcdefgg", "abcdef", "abcdefg"};
  std::vector<Bytes> sent;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i == 6) sent.push_back(PenaltyPacket());
    sent.push_back(ChatPacket(0x00F3, "Hero : " + lines[i], false));
  }
  std::vector<int32_t> strikes;
  ExpectSent(sent, [&] {
    for (const std::string& line : lines) {
      Say(6, line, 0, 2000);
      strikes.push_back(GameModeChatFlood(mode).m_floodStrikeCount);
    }
  });
  EXPECT_EQ(strikes, (std::vector<int32_t>{0, 0, 0, 1, 2, 2, 0}));
}

TEST_F(ChatRequests, LinesAlikeOnlyCountWithin30SecondsAndAbove6Bytes) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    uint32_t gapMs;
  };
  const Case cases[] = {
      {"31 s apart", {"abcdefg", "abcdefgg", "abcdef", "abcdefg"}, 31000},
      {"6-byte lines", {"abcdef", "abcdee", "abcde", "abcdef", "abcdee", "abcdef"}, 1000},
  };
  for (const Case& c : cases) {
    CGameMode fresh;
    for (const std::string& line : c.lines) {
      Manager().SetChatInputText(line.c_str());
      fresh.HandleMessage(6, 0, 0, 0, 0);
      clock.Advance(c.gapMs);
    }
    EXPECT_EQ(GameModeChatFlood(fresh).m_floodStrikeCount, 0) << c.name;
  }
}

TEST_F(ChatRequests, WhispersCarryTheNameAndTheirOwnLimits) {
  const std::string longest(221, 'w');
  Bytes whisper = {0x96, 0x00, 28 + 2, 0x00, 'B', 'o', 'b'};
  whisper.resize(28, 0);
  whisper.push_back('h');
  whisper.push_back('i');
  Bytes big = {0x96, 0x00, 28 + 221, 0x00, 'B', 'o', 'b'};
  big.resize(28, 0);
  big.insert(big.end(), longest.begin(), longest.end());
  const char* bob = "Bob";
  const char* self = "Hero";
  ExpectSent({whisper, big}, [&] {
    Say(11, "hi", reinterpret_cast<intptr_t>(bob));
    Say(11, "to me", reinterpret_cast<intptr_t>(self));
    EXPECT_EQ(Manager().GetChatInputText(), "");
    EXPECT_EQ(GameModeWhispers(mode).m_lastWhisperTarget, "Hero");
    Say(11, std::string(222, 'x'), reinterpret_cast<intptr_t>(bob));
    EXPECT_EQ(Manager().GetChatInputText(), "");
    Say(11, longest, reinterpret_cast<intptr_t>(bob));
  });
  EXPECT_EQ(GameModeWhispers(mode).m_lastWhisperText, longest);
}

TEST_F(ChatRequests, BroadcastsByKind) {
  ExpectSent({ChatPacket(0x0099, "Hero : news", true), ChatPacket(0x019C, "Hero : news", true),
              ChatPacket(0x0099, "news", true), ChatPacket(0x019C, "news", true), ChatPacket(0x0099, "bluenews", true),
              ChatPacket(0x019C, "bluenews", true)},
             [&] {
               for (intptr_t kind = 0; kind <= 5; ++kind) Say(7, "news", kind);
               Say(7, "", 4);
             });
}

TEST_F(ChatRequests, AClanTextOf221BytesIsNotSent) {
  InstanceCClanInfoMgr()->clanName = "Clan";
  const std::string fits(213, 'c');  // "Hero : " makes 220 bytes
  ExpectSent({ChatPacket(0x098D, "Hero : " + fits, true)}, [&] {
    Say(287, fits + "c");
    Say(287, fits);
  });
}

TEST_F(ChatRequests, RandomPhrasesComeFromTheFileLineTheDrawPicks) {
  ClientInfo.ServiceType = 1;  // no letter substitution
  kestest::ScopedFileSystem files;
  std::filesystem::create_directories(dir.File("data"));
  std::string text = "header";
  for (int i = 1; i <= 120; ++i) text += "\r\n\tphrase " + std::to_string(i);
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/DC_scream.txt"), text));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/BA_frostjoke.txt"), "one line only"));
  SRand(77);
  const int k = Rand() % 114 + 1;
  SRand(77);
  ExpectSent({ChatPacket(0x00F3, "Hero : phrase " + std::to_string(k), true)}, [&] {
    Say(165, "typed", 0);
    EXPECT_EQ(Manager().GetChatInputText(), "");
    // The other file has no line after its first: the drawn line is beyond it.
    Say(165, "typed", 1);
    Say(165, "typed", 2);
  });
}

}  // namespace
