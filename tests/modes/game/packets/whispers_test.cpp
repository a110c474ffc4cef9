// Whispers: the line's form by who the sender is (with and without a code number), blocked
// senders (shown only when flagged), the player's own name, the away reply that never answers an
// automatic reply, and the word filter over the text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "modes/game/packets/whispers.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

constexpr int kMsgAutoReply = 941;

// The chat window: the lines it is handed with their colour and kind.
class WhisperChatWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    if (message == kWndMsgAddChatLine) lines.push_back({reinterpret_cast<const char*>(a1), a2, a3});
    return 0;
  }
  struct Line {
    std::string text;
    intptr_t colour, kind;
  };
  std::vector<Line> lines;
};

Bytes CodedWhisper(uint32_t code, const std::string& name, uint8_t flagged, const std::string& text) {
  Bytes p;
  Put16(p, kPacketWhisperSenderCode);
  Put16(p, 0);
  Put32(p, code);
  PutText(p, name, 24);
  Put8(p, flagged);
  p.insert(p.end(), text.begin(), text.end());
  p[2] = static_cast<uint8_t>(p.size());
  return p;
}

class WhisperPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    madeBlocks = !InstanceCWhisperBlockMgr() && CWhisperBlockMgr::CreateInstance();
    InstanceCWhisperBlockMgr()->Clear();
    chat = new WhisperChatWindow();
    InstanceUIWindowMgr()->AddWindow(chat);
    InstanceUIWindowMgr()->SetWindowOfId(kWindowIdNewChat, chat);
    SetMsgStringForTest(kMsgAutoReply, "[away] ");
    context->SetCharacterName("Me");
    CPartyMemberRecord pal;
    pal.m_name = "Pal";
    context->m_friendList.push_back(pal);
    GuildInfoMember("Ally");
  }
  static void GuildInfoMember(const char* name) {
    GuildMemberInfo member;
    member.name = name;
    GuildInfo.AddMember(member);
  }
  void TearDown() override {
    SetMsgStringForTest(kMsgAutoReply, nullptr);
    InstanceCWhisperBlockMgr()->Clear();
    if (madeBlocks) CWhisperBlockMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  int AwayReplies() const {
    int n = 0;
    for (const kestest::TracedMessage& m : trace) n += m.receiver == -1 && m.message == kReqWhisper ? 1 : 0;
    return n;
  }

  WhisperChatWindow* chat = nullptr;
  bool madeBlocks = false;
};

TEST_F(WhisperPackets, TheLineSaysWhoTheSenderIs) {
  struct Case {
    uint32_t code;
    const char* name;
    uint8_t flagged;
    const char* line;
    intptr_t kind;
  };
  const Case cases[] = {
      {0, "Pal", 0, "[ Friend Pal ] : hi", 2},
      {1234, "Pal", 0, "[ Friend Pal ({code}) ] : hi", 2},
      {0, "Boss", 1, "[ Boss ] : hi", 22},
      {1234, "Boss", 1, "[ Boss ({code}) ] : hi", 22},
      {0, "Ally", 0, "[ Member Ally ] : hi", 2},
      {1234, "Ally", 0, "[ Member Ally ({code}) ] : hi", 2},
      {0, "Stranger", 0, "( From Stranger ) : hi", 2},
      {1234, "Stranger", 0, "( From Stranger [{code}] ) : hi", 2},
  };
  std::string code;
  TextRules::FormatIdCode(code, 1234);
  ASSERT_FALSE(code.empty());
  for (const Case& c : cases) {
    chat->lines.clear();
    std::string expected = c.line;
    if (const size_t at = expected.find("{code}"); at != std::string::npos) expected.replace(at, 6, code);
    EXPECT_EQ(Feed(CodedWhisper(c.code, c.name, c.flagged, "hi")), GamePacketResult::kHandled);
    ASSERT_EQ(chat->lines.size(), 1u) << c.line;
    EXPECT_EQ(chat->lines[0].text, expected);
    EXPECT_EQ(chat->lines[0].colour, 0xFFFF) << c.line;
    EXPECT_EQ(chat->lines[0].kind, c.kind) << c.line;
  }
  // The first form's packet has no code number.
  chat->lines.clear();
  Feed(serverpackets::WhisperPacket("Wanderer", "Meet me by the pond."));
  ASSERT_EQ(chat->lines.size(), 1u);
  EXPECT_EQ(chat->lines[0].text, "( From Wanderer ) : Meet me by the pond.");
  // The demo server's second form reads as the client's own.
  chat->lines.clear();
  Feed(serverpackets::CodedWhisperPacket(1234, "Wanderer", "Meet me by the pond."));
  ASSERT_EQ(chat->lines.size(), 1u);
  EXPECT_EQ(chat->lines[0].text, "( From Wanderer [" + code + "] ) : Meet me by the pond.");
}

TEST_F(WhisperPackets, ABlockedSenderIsHeardOnlyWhenFlagged) {
  InstanceCWhisperBlockMgr()->Add("Pest");
  context->m_isAutoReplyOn = 1;
  Feed(CodedWhisper(0, "Pest", 0, "buy gold"));
  EXPECT_TRUE(chat->lines.empty());
  EXPECT_EQ(AwayReplies(), 0);
  Feed(CodedWhisper(0, "Pest", 1, "from the staff"));
  ASSERT_EQ(chat->lines.size(), 1u);
  EXPECT_EQ(chat->lines[0].text, "[ Pest ] : from the staff");
  EXPECT_NE(mode->m_broadcastBalloon, nullptr);
  EXPECT_EQ(AwayReplies(), 1);
}

TEST_F(WhisperPackets, TheAwayReplyNeverAnswersAnAutomaticReply) {
  context->m_isAutoReplyOn = 1;
  CharacterDialogs.autoReplyText = "back soon";
  struct Case {
    const char* name;
    std::string text;
    bool line;
    bool replied;
  };
  const Case cases[] = {
      {"Stranger", "hello", true, true},
      {"Me", "note to self", false, true},
      {"Stranger", "[away] back soon", true, false},
      {"Stranger", "[away", true, true},
  };
  for (const Case& c : cases) {
    chat->lines.clear();
    trace.clear();
    InstanceUIWindowMgr()->SetChatInputText("");
    Feed(CodedWhisper(0, c.name, 0, c.text));
    EXPECT_EQ(chat->lines.size(), c.line ? 1u : 0u) << c.name << " " << c.text;
    EXPECT_EQ(AwayReplies(), c.replied ? 1 : 0) << c.name << " " << c.text;
    EXPECT_EQ(InstanceUIWindowMgr()->GetChatInputText(), c.replied ? "[away] back soon" : "") << c.text;
  }
  context->m_isAutoReplyOn = 0;
  trace.clear();
  Feed(CodedWhisper(0, "Stranger", 0, "hello"));
  EXPECT_EQ(AwayReplies(), 0);
}

TEST_F(WhisperPackets, TheTextEndsAtItsNulAndPassesTheWordFilter) {
  InstanceCForbiddenWordFilter()->AddWord("zqxwhisper");
  Feed(CodedWhisper(0, "Stranger", 0, std::string("cut\0here", 8)));
  Feed(CodedWhisper(0, "Stranger", 0, "say zqxwhisper"));
  ASSERT_EQ(chat->lines.size(), 2u);
  EXPECT_EQ(chat->lines[0].text, "( From Stranger ) : cut");
  EXPECT_EQ(chat->lines[1].text.find("zqxwhisper"), std::string::npos) << chat->lines[1].text;
  EXPECT_EQ(chat->lines[1].text.rfind("( From Stranger ) : say ", 0), 0u) << chat->lines[1].text;
}

// A name that only looks like a friend's or a guild member's is warned of before its line.
TEST_F(WhisperPackets, ALookAlikeNameIsWarnedOf) {
  SetMsgStringForTest(kMsgWhisperLikeFriend, "like a friend");
  SetMsgStringForTest(kMsgWhisperLikeGuildMember, "like a member");
  struct Case {
    const char* name;
    const char* warning;
  };
  GuildInfoMember("Brightwood");
  const Case cases[] = {{"PaI", "like a friend"}, {"BrightwoodX", "like a member"}, {"Stranger", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chat->lines.clear();
    Feed(CodedWhisper(0, c.name, 0, "hi"));
    ASSERT_EQ(chat->lines.size(), c.warning ? 2u : 1u);
    if (c.warning) {
      EXPECT_EQ(chat->lines[0].text, c.warning);
      EXPECT_EQ(chat->lines[0].kind, 0);
    }
    EXPECT_EQ(chat->lines.back().text, std::string("( From ") + c.name + " ) : hi");
  }
  SetMsgStringForTest(kMsgWhisperLikeFriend, nullptr);
  SetMsgStringForTest(kMsgWhisperLikeGuildMember, nullptr);
}

}  // namespace
