// Spoken lines and server notices: the length bounds of a spoken line, blocked speakers, the chat
// room, the hiding switches, the yellow list and the word filter; the notices' colours, formats,
// cut lengths and the texts they refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;

struct NotedLine {
  int message;
  std::string text;
  uint32_t colour;
  intptr_t kind;
};

// A window that notes the lines it is handed.
class LineWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    if (message == kWndMsgAddChatLine || message == kWndMsgAddChatLine2) {
      lines.push_back({message, reinterpret_cast<const char*>(a1), static_cast<uint32_t>(a2), a3});
    }
    return 0;
  }
  std::vector<NotedLine> lines;
};

constexpr uint32_t kSpeaker = 150201;
constexpr uint32_t kMonster = 120001;
constexpr uint32_t kWhite = 0xFFFFFF;

Bytes Spoken(uint16_t id, uint32_t speaker, const std::string& text) {
  Bytes p;
  Put16(p, id);
  Put16(p, static_cast<uint16_t>(8 + text.size()));
  Put32(p, speaker);
  p.insert(p.end(), text.begin(), text.end());
  return p;
}
Bytes OwnLine(const std::string& text) {
  Bytes p;
  Put16(p, kPacketOwnChatLine);
  Put16(p, static_cast<uint16_t>(4 + text.size()));
  p.insert(p.end(), text.begin(), text.end());
  return p;
}

class ChatLinePackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    savedService = ClientInfo.ServiceType;
    savedYellow = ClientInfo.YellowAccountIds;
    ClientInfo.ServiceType = 0;
    chat = new LineWindow();
    Windows().AddWindow(chat);
    Windows().SetWindowOfId(kWindowIdNewChat, chat);
  }
  void TearDown() override {
    ClientInfo.ServiceType = savedService;
    ClientInfo.YellowAccountIds = savedYellow;
    for (int id : usedMessages) SetMsgStringForTest(id, nullptr);
    GamePacketTest::TearDown();
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  void Message(int id, const char* text) {
    SetMsgStringForTest(id, text);
    usedMessages.push_back(id);
  }
  LineWindow* OpenChatRoom() {
    auto* room = new LineWindow();
    Windows().AddWindow(room);
    Windows().SetWindowOfId(kWindowIdChatRoom, room);
    return room;
  }
  std::vector<std::string> Balloons(int32_t id) const {
    std::vector<std::string> out;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == id && m.message == kActorMsgShowChat) out.push_back(m.text);
    }
    return out;
  }

  LineWindow* chat = nullptr;
  int32_t savedService = 0;
  std::vector<int32_t> savedYellow;
  std::vector<int> usedMessages;
};

TEST_F(ChatLinePackets, PublicChatKeepsToItsLengthBounds) {
  AddTracedActor(kSpeaker);
  struct Case {
    size_t textBytes;
    bool shown;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{361, true}, Case{362, false}}) {
    chat->lines.clear();
    trace.clear();
    Feed(Spoken(kPacketActorChat, kSpeaker, std::string(c.textBytes, 'a')));
    ASSERT_EQ(chat->lines.size(), c.shown ? 1u : 0u) << c.textBytes;
    EXPECT_EQ(Balloons(static_cast<int32_t>(kSpeaker)).size(), c.shown ? 1u : 0u) << c.textBytes;
    if (c.shown) {
      EXPECT_EQ(chat->lines[0].text, std::string(c.textBytes, 'a'));
      EXPECT_EQ(chat->lines[0].colour, kWhite);
      EXPECT_EQ(chat->lines[0].kind, 1);
    }
  }
}

TEST_F(ChatLinePackets, BlockedSpeakersSayNothingAndTheRoomTakesTheLine) {
  AddTracedActor(kSpeaker);
  context->AddAuxId(static_cast<int32_t>(kSpeaker));
  Feed(Spoken(kPacketActorChat, kSpeaker, "blocked"));
  EXPECT_TRUE(chat->lines.empty());
  EXPECT_TRUE(trace.empty());

  // Party chat has no block.
  Feed(Spoken(kPacketPartyChat, kSpeaker, "party"));
  ASSERT_EQ(chat->lines.size(), 1u);
  EXPECT_EQ(chat->lines[0].colour, 0xC8C8FFu);
  EXPECT_EQ(chat->lines[0].kind, 3);
  EXPECT_EQ(Balloons(static_cast<int32_t>(kSpeaker)), std::vector<std::string>{"party"});

  context->RemoveAuxId(static_cast<int32_t>(kSpeaker));
  chat->lines.clear();
  trace.clear();
  LineWindow* room = OpenChatRoom();
  Feed(Spoken(kPacketActorChat, kSpeaker, "in the room"));
  EXPECT_TRUE(chat->lines.empty());
  EXPECT_TRUE(Balloons(static_cast<int32_t>(kSpeaker)).empty());
  ASSERT_EQ(room->lines.size(), 1u);
  EXPECT_EQ(room->lines[0].text, "in the room");
  EXPECT_EQ(room->lines[0].colour, 0x222222u);

  Feed(OwnLine("mine"));
  ASSERT_EQ(room->lines.size(), 2u);
  EXPECT_EQ(room->lines[1].colour, 0x7800u);
  EXPECT_TRUE(Balloons(static_cast<int32_t>(kPlayerId)).empty());
}

TEST_F(ChatLinePackets, HiddenTalkKeepsTheBalloonAndYellowListedLinesStay) {
  AddTracedActor(kSpeaker);
  context->m_chatSwitches.m_isTalkHidden = 1;
  Feed(Spoken(kPacketActorChat, kSpeaker, "quiet"));
  EXPECT_TRUE(chat->lines.empty());
  EXPECT_EQ(Balloons(static_cast<int32_t>(kSpeaker)), std::vector<std::string>{"quiet"});

  ClientInfo.YellowAccountIds = {static_cast<int32_t>(kSpeaker)};
  struct Case {
    int32_t service;
    uint32_t colour;
  };
  for (const Case c : {Case{5, 0xFFFF00}, Case{10, 0x1D8DFF}, Case{0, 0x00FFFF}}) {
    ClientInfo.ServiceType = c.service;
    chat->lines.clear();
    Feed(Spoken(kPacketActorChat, kSpeaker, "gm"));
    ASSERT_EQ(chat->lines.size(), 1u) << c.service;
    EXPECT_EQ(chat->lines[0].colour, c.colour) << c.service;
  }
}

TEST_F(ChatLinePackets, TextsEndAtANulAndOnlyPlayersAreFiltered) {
  InstanceCForbiddenWordFilter()->AddWord("zqxchat");
  kestest::TracedActor* monster = AddTracedActor(kMonster);
  monster->m_objectType = kObjectTypeDefault;
  kestest::TracedActor* pc = AddTracedActor(kSpeaker);
  pc->m_objectType = 0;

  Feed(Spoken(kPacketActorChat, kSpeaker, std::string("cut\0here", 8)));
  ASSERT_EQ(chat->lines.size(), 1u);
  EXPECT_EQ(chat->lines[0].text, "cut");

  Feed(Spoken(kPacketActorChat, kMonster, "zqxchat"));
  Feed(Spoken(kPacketActorChat, kSpeaker, "zqxchat"));
  // A speaker out of view is taken for a player.
  Feed(Spoken(kPacketActorChat, 777, "zqxchat"));
  ASSERT_EQ(chat->lines.size(), 4u);
  EXPECT_EQ(chat->lines[1].text, "zqxchat");
  EXPECT_NE(chat->lines[2].text, "zqxchat");
  EXPECT_NE(chat->lines[3].text, "zqxchat");
}

TEST_F(ChatLinePackets, OwnLinesAndOwnPartyLinesGoOverThePlayer) {
  Feed(OwnLine("hello"));
  ASSERT_EQ(chat->lines.size(), 1u);
  EXPECT_EQ(chat->lines[0].colour, 0xFF00u);
  EXPECT_EQ(Balloons(static_cast<int32_t>(kPlayerId)), std::vector<std::string>{"hello"});

  Feed(Spoken(kPacketPartyChat, kPlayerId, "us"));
  ASSERT_EQ(chat->lines.size(), 2u);
  EXPECT_EQ(chat->lines[1].colour, 0x00C8FFu);
  EXPECT_EQ(chat->lines[1].kind, 3);
  EXPECT_EQ(Balloons(static_cast<int32_t>(kPlayerId)), (std::vector<std::string>{"hello", "us"}));
}

TEST_F(ChatLinePackets, MessageNoticesAreRedForFailuresAndReachBothLists) {
  Message(1221, "cannot summon");
  Message(40, "plain");
  Feed(serverpackets::Bytes{0x91, 0x02, 0xC5, 0x04});  // 1221
  Feed(serverpackets::Bytes{0x91, 0x02, 40, 0});
  Bytes coloured;
  Put16(coloured, kPacketColoredMsgNotice);
  Put16(coloured, 40);
  Put32(coloured, 0x123456);
  Feed(coloured);
  ASSERT_EQ(chat->lines.size(), 6u);
  const uint32_t colours[] = {0xFF, 0xFF, kWhite, kWhite, 0x123456, 0x123456};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(chat->lines[i].colour, colours[i]) << i;
    EXPECT_EQ(chat->lines[i].message, i % 2 ? kWndMsgAddChatLine2 : kWndMsgAddChatLine) << i;
  }
  EXPECT_EQ(chat->lines[0].text, "cannot summon");
}

TEST_F(ChatLinePackets, ValueNoticesNameTheItemAndKeepMismatchedConversions) {
  ItemTables().Reset();
  ItemTables().items[501].identifiedName = "Red Potion";
  Message(3278, "%s stays here");
  Message(41, "%s of %d");
  auto valued = [](uint16_t message, int32_t value) {
    Bytes p;
    Put16(p, kPacketMsgNoticeWithValue);
    Put16(p, message);
    Put32(p, static_cast<uint32_t>(value));
    return p;
  };
  Feed(valued(3278, 501));
  Feed(valued(41, 7));
  ASSERT_EQ(chat->lines.size(), 2u);
  EXPECT_EQ(chat->lines[0].text, "Red Potion stays here");
  EXPECT_EQ(chat->lines[0].colour, 0x00FFFFu);
  EXPECT_EQ(chat->lines[1].text, "%s of 7");
  ItemTables().Reset();
}

Bytes Formatted(uint16_t message, const std::vector<std::string>& args) {
  Bytes p;
  Put16(p, kPacketFormattedMsgNotice);
  Put16(p, 0);
  Put16(p, message);
  for (const std::string& a : args) {
    p.insert(p.end(), a.begin(), a.end());
    p.push_back(0);
  }
  p[2] = static_cast<uint8_t>(p.size());
  p[3] = static_cast<uint8_t>(p.size() >> 8);
  return p;
}

TEST_F(ChatLinePackets, FormattedNoticesCountRealPlaceholdersAndStayInThePacket) {
  // A double-byte character whose trail byte is '%' is no placeholder.
  Message(50, "\xB0%s [%s]");
  Message(51, "%s%s%s%s");
  Message(52, "%s");
  Message(53, "%s+%s");
  Feed(Formatted(50, {"one", "two"}));
  Feed(Formatted(51, {"a", "b", "c", "d"}));
  Feed(Formatted(52, {std::string(300, 'x')}));
  // The second argument is missing: it is empty, not read past the packet.
  Feed(Formatted(53, {"only"}));
  ASSERT_EQ(chat->lines.size(), 3u);
  EXPECT_EQ(chat->lines[0].text, "\xB0%s [one]");
  EXPECT_EQ(chat->lines[1].text, std::string(260, 'x'));
  EXPECT_EQ(chat->lines[2].text, "only+");
}

Bytes RemainingTime(int32_t kind, int32_t seconds) {
  Bytes p;
  Put16(p, kPacketRemainingTimeNotice);
  Put32(p, static_cast<uint32_t>(kind));
  Put32(p, static_cast<uint32_t>(seconds));
  return p;
}

TEST_F(ChatLinePackets, RemainingTimeFollowsTheServiceAndKind) {
  struct Case {
    int32_t service, kind, seconds;
    const char* text;  // null: nothing shown
  };
  const Case cases[] = {
      // "개인 정액제 시간이 2분 5초 남았습니다."
      {0, 100, 125,
       "\xB0\xB3\xC0\xCE \xC1\xA4\xBE\xD7\xC1\xA6 \xBD\xC3\xB0\xA3\xC0\xCC 2\xBA\xD0 5\xC3\xCA "
       "\xB3\xB2\xBE\xD2\xBD\xC0\xB4\xCF\xB4\xD9."},
      // "개인 정량제 시간이 0분 59초 남았습니다."
      {0, 200, 59,
       "\xB0\xB3\xC0\xCE \xC1\xA4\xB7\xAE\xC1\xA6 \xBD\xC3\xB0\xA3\xC0\xCC 0\xBA\xD0 59\xC3\xCA "
       "\xB3\xB2\xBE\xD2\xBD\xC0\xB4\xCF\xB4\xD9."},
      // "PC방 정량제 시간이 1분 0초 남았습니다."
      {0, 300, 60,
       "PC\xB9\xE6 \xC1\xA4\xB7\xAE\xC1\xA6 \xBD\xC3\xB0\xA3\xC0\xCC 1\xBA\xD0 0\xC3\xCA "
       "\xB3\xB2\xBE\xD2\xBD\xC0\xB4\xCF\xB4\xD9."},
      {0, 150, 60, nullptr},
      {6, 150, 185, "Sisa waktu voucher kamu adalah 3 menit."},
      {1, 100, 60, nullptr},
  };
  for (const Case& c : cases) {
    ClientInfo.ServiceType = c.service;
    chat->lines.clear();
    Feed(RemainingTime(c.kind, c.seconds));
    if (!c.text) {
      EXPECT_TRUE(chat->lines.empty()) << c.service << " " << c.kind;
      continue;
    }
    ASSERT_EQ(chat->lines.size(), 1u) << c.service << " " << c.kind;
    EXPECT_EQ(chat->lines[0].text, c.text);
    EXPECT_EQ(chat->lines[0].colour, kWhite);
  }
}

Bytes Experience(uint32_t account, int32_t amount, uint16_t kind, uint16_t source) {
  Bytes p;
  Put16(p, kPacketExpGainNotice);
  Put32(p, account);
  Put32(p, static_cast<uint32_t>(amount));
  Put16(p, kind);
  Put16(p, source);
  return p;
}

TEST_F(ChatLinePackets, ExperienceLinesAreTheOwnAndNotZero) {
  Message(1613, "base %d ");
  Message(1614, "job %d ");
  Message(1615, "gained");
  Message(1616, "lost");
  Feed(Experience(kPlayerId + 1, 10, 1, 0));
  Feed(Experience(kPlayerId, 0, 1, 0));
  EXPECT_TRUE(chat->lines.empty());
  Feed(Experience(kPlayerId, -5, 2, 0));
  Feed(Experience(kPlayerId, 12, 1, 1));
  ASSERT_EQ(chat->lines.size(), 2u);
  EXPECT_EQ(chat->lines[0].text, "job -5 lost");
  EXPECT_EQ(chat->lines[0].colour, 0x00FFFFu);
  EXPECT_EQ(chat->lines[0].kind, 17);
  EXPECT_EQ(chat->lines[1].text, "base 12 gained");
  EXPECT_EQ(chat->lines[1].colour, 0xBE58BEu);
}

TEST_F(ChatLinePackets, HuntingListLengthIsClampedToWhatArrived) {
  Bytes p;
  Put16(p, kPacketHuntingListText);
  Put16(p, 0x8004);  // a negative length
  const std::string text = "poring 3";
  p.insert(p.end(), text.begin(), text.end());
  Feed(p);
  Bytes q;
  Put16(q, kPacketHuntingListText);
  Put16(q, 0x7000);  // more than arrived
  q.insert(q.end(), text.begin(), text.end());
  Feed(q);
  ASSERT_EQ(chat->lines.size(), 6u);
  EXPECT_EQ(chat->lines[0].colour, 0x9BCD9Bu);
  EXPECT_EQ(chat->lines[1].text, "");
  EXPECT_EQ(chat->lines[1].colour, 0xCDFFCDu);
  EXPECT_EQ(chat->lines[2].colour, 0x9BCD9Bu);
  EXPECT_EQ(chat->lines[4].text, text);
}

TEST_F(ChatLinePackets, UntradableItemsAreJoinedAndDivorceNamesBoth) {
  ItemTables().Reset();
  ItemTables().items[1].identifiedName = "a";
  ItemTables().items[2].identifiedName = "b";
  ItemTables().items[3].identifiedName = "c";
  Message(2087, "[%s]");
  Message(836, "%s and %s");
  Bytes p;
  Put16(p, kPacketUntradableItemsNotice);
  Put16(p, 16);
  for (uint32_t n : {1u, 2u, 3u}) Put32(p, n);
  Feed(p);
  Feed(serverpackets::Bytes{0xB1, 0x08, 4, 0});
  context->SetCharacterName("Me");
  Bytes d;
  Put16(d, kPacketDivorceNotice);
  const std::string partner = "You";
  d.insert(d.end(), partner.begin(), partner.end());
  d.resize(26, 0);
  Feed(d);
  ASSERT_EQ(chat->lines.size(), 2u);
  EXPECT_EQ(chat->lines[0].text, "[a, b, c]");
  EXPECT_EQ(chat->lines[0].colour, 0xFFu);
  EXPECT_EQ(chat->lines[1].text, "Me and You");
  EXPECT_EQ(chat->lines[1].colour, 0xFFFF00u);
  ItemTables().Reset();
}

}  // namespace
