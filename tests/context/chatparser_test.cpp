// The chat command parser: one table of typed lines with their command ids, results and arguments;
// the side effects on the chat input and the game mode; the greeting of every friend.
#include <gtest/gtest.h>

#include <string>

#include "context/clientcontext.h"
#include "modes/game/whisperstate.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "support/escaped_text.h"
#include "support/game_hooks.h"
#include "support/korean_chat_messages.h"

namespace {

class ChatParser : public testing::Test {
 protected:
  void SetUp() override { context->BuildChatCommandTable(); }
  int32_t Parse(const char* line) {
    args = {};
    id = -99;
    return context->ParseChatCommand(line, id, args);
  }
  kestest::ScopedKoreanChatMessages messages;
  kestest::ScopedGameHooks hooks;  // the context reaches the game mode through them
  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy windows;
  int32_t id = 0;
  ChatCommandArgs args;
};

struct LineCase {
  const char* line;
  int32_t id;
  int32_t result;
  const char* arg1 = "";
  const char* arg2 = "";
  const char* arg3 = "";
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << kestest::EscapedText(c.line) << '"'; }

class ParsedLine : public ChatParser, public testing::WithParamInterface<LineCase> {};

TEST_P(ParsedLine, GivesItsCommandResultAndArguments) {
  const LineCase& c = GetParam();
  EXPECT_EQ(Parse(c.line), c.result) << '"' << c.line << '"';
  EXPECT_EQ(id, c.id) << '"' << c.line << '"';
  EXPECT_EQ(args.arg1, c.arg1) << '"' << c.line << '"';
  EXPECT_EQ(args.arg2, c.arg2) << '"' << c.line << '"';
  EXPECT_EQ(args.arg3, c.arg3) << '"' << c.line << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParsedLine,
    testing::Values(
        // Ordinary chat and empty lines.
        LineCase{"hello there", 0, 0}, LineCase{" /b x", 0, 0}, LineCase{"", 3, -1}, LineCase{"   ", 3, -1},
        // Message commands: the offset where the message begins, past the blanks after the word.
        LineCase{"/b  hi", 1, 4}, LineCase{"/B x", 1, 3}, LineCase{"/b //x", 1, 3}, LineCase{"/b", 1, 2},
        LineCase{"/\xA4\xD0 hi", 1, 4},                                    // /ㅠ
        LineCase{"/\xC1\xF6\xBF\xAA\xC6\xC4\xB6\xF5\xB8\xBB x", 101, 12},  // /지역파란말
        LineCase{"/kill   x", 4, 8}, LineCase{"/nlb x", 91, 5},
        // Arguments taken as the rest of the line.
        LineCase{"/ex  name", 18, -1, " name"}, LineCase{"/\xC2\xF7\xB4\xDC name", 18, -1, "name"},  // /차단
        LineCase{"/gc hi all", 57, -1, "hi all"}, LineCase{"/guildchat hi", 57, -1, "hi"},
        LineCase{"/cl x y", 212, -1, "x y"}, LineCase{"/clanchat x", 212, -1, "x"},
        // Word arguments.
        LineCase{"/mapmove prontera 100", 49, -1, "prontera", "0", "0"},
        LineCase{"/mm prontera 100 200", 49, -1, "prontera", "100", "200"},
        LineCase{"/mapmove prontera", 49, -1, "prontera", "0", "0"}, LineCase{"/item a b", 48, -1, "a b"},
        LineCase{"/monster poring", 48, -1, "poring"}, LineCase{"/red a b", 20, -1, "a b "},
        LineCase{"/red", 20, -1, ""}, LineCase{"/shift a b c d e", 94, -1, "a", "b", "c"},
        LineCase{"/shift a", 94, -1, "a"}, LineCase{"/deal bob", 25, -1, "bob"}, LineCase{"/deal", 3, -1},
        LineCase{"/deal a b", 3, -1}, LineCase{"/cmt a b c", 63, -1, "a", "b", "c"}, LineCase{"/cmt a b c d", 3, -1},
        LineCase{"/setcamera 1 2", 226, -1, "1", "2"}, LineCase{"/setcamera 1 2 3", 226, -1, "1", "2", "3"},
        LineCase{"/setcamera 1", 3, -1}, LineCase{"/navi map 5", 207, -1, "map", "5"},
        LineCase{"/navi2 map 5 6", 208, -1, "map", "5", "6"}, LineCase{"/navi map", 3, -1},
        LineCase{"/prison bob", 249, -1, "bob"}, LineCase{"/mp", 223, -1}, LineCase{"/v 50", 12, -1, "50"},
        LineCase{"/invite bob", 182, -1, "bob"}, LineCase{"/invite  two words", 182, -1, " two words"},
        // Results of 0 and plain commands.
        LineCase{"/web page", 206, 0, "page"}, LineCase{"/showname", 106, 0}, LineCase{"/emblem", 64, -1},
        LineCase{"/\xC6\xF9\xC6\xAE", 92, -1},  // /폰트
        // Each family's words, and a word whose condition fails falling to the command table.
        LineCase{"/lb x", 87, 4}, LineCase{"/\xA4\xD3\xA4\xD0 x", 87, 6},  // /ㅣㅠ
        LineCase{"/bb  x", 100, 5}, LineCase{"/mb", 101, 3}, LineCase{"/in bob", 19, -1, "bob"},
        LineCase{"/\xC7\xD8\xC1\xA6 bob", 19, -1, "bob"},  // /해제
        LineCase{"/ex", 15, -1}, LineCase{"/gc", 3, -1}, LineCase{"/guild g", 55, -1, "g"},
        LineCase{"/breakguild g", 56, -1, "g"}, LineCase{"/organize p", 26, -1, "p"},
        LineCase{"/expel bob", 28, -1, "bob"}, LineCase{"/expel", 3, -1}, LineCase{"/guildinvite bob", 209, -1, "bob"},
        LineCase{"/call", 229, -1}, LineCase{"/sm bob", 58, -1, "bob"}, LineCase{"/resetstate x", 61, -1},
        LineCase{"/resetskill", 62, -1}, LineCase{"/hide", 88, -1}, LineCase{"/remove bob", 93, -1, "bob"},
        LineCase{"/summon bob", 96, -1, "bob"}, LineCase{"/recall bob", 95, -1, "bob"},
        LineCase{"/check bob", 141, -1, "bob"}, LineCase{"/rc bob", 142, -1, "bob"}, LineCase{"/rc", 3, -1},
        LineCase{"/\xBF\xE4\xB1\xDD", 99, -1},  // /요금
        LineCase{"/prison", 249, -1}, LineCase{"/monster", 3, -1}, LineCase{"/bv 10", 13, -1, "10"},
        LineCase{"/mineffect", 227, -1}, LineCase{"/cashshop", 216, -1}, LineCase{"/goldpc", 217, -1},
        LineCase{"/roulette", 218, -1}, LineCase{"/quake", 219, -1}, LineCase{"/showshop", 248, -1},
        LineCase{"/nocosplay", 237, -1}, LineCase{"/mr", 222, -1}, LineCase{"/mp 1234", 223, -1, "1234"},
        LineCase{"/md", 224, -1}, LineCase{"/rct", 228, -1}, LineCase{"/naviopen", 215, -1},
        LineCase{"/twitter", 220, -1}, LineCase{"/web", 3, -1}, LineCase{"/navi2 map 5", 3, -1},
        LineCase{"/video fountain", 242, -1, "fountain"}, LineCase{"/video", 3, -1}, LineCase{"/sns", 240, -1},
        // The table decides every other word; word 1 is lower-cased first.
        LineCase{"/help", 14, -1}, LineCase{"/HeLP", 14, -1}, LineCase{"/Wkwmd", 3, -1},
        LineCase{"/\xA4\xB8 x", 6, -1},  // /ㅈ
        LineCase{"/unknownword", 3, -1}));

// The words of two rows are texts of the message table, read at every parse. Where such a text is
// also a fixed word, the row tested first decides; a row whose condition fails passes the word on.
struct MessageWordCase {
  int message;
  const char* text;
  const char* line;
  int32_t id;
  int32_t result;
  const char* arg1 = "";
};
void PrintTo(const MessageWordCase& c, std::ostream* os) { *os << c.message << " \"" << c.text << "\" " << c.line; }

class MessageWord : public ChatParser, public testing::WithParamInterface<MessageWordCase> {
 protected:
  void TearDown() override { SetMsgStringForTest(GetParam().message, nullptr); }
};

TEST_P(MessageWord, CountsInTheTestingOrder) {
  const MessageWordCase& c = GetParam();
  SetMsgStringForTest(c.message, c.text);
  EXPECT_EQ(Parse(c.line), c.result);
  EXPECT_EQ(id, c.id);
  EXPECT_EQ(args.arg1, c.arg1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageWord,
    testing::Values(MessageWordCase{698, "/minimize", "/minimize", 227, -1},
                    MessageWordCase{698, "/minimize", "/MINIMIZE x", 227, -1},
                    MessageWordCase{2527, "/sale", "/sale", 214, -1},
                    MessageWordCase{698, "/hide", "/hide", 88, -1},      // the fixed row comes first
                    MessageWordCase{698, "/web", "/web page", 227, -1},  // the message row comes first
                    MessageWordCase{2527, "/web", "/web page", 206, 0, "page"},
                    MessageWordCase{2527, "/web", "/web", 214, -1},  // the fixed row's condition fails
                    MessageWordCase{2527, "/cashshop", "/cashshop", 214, -1},
                    MessageWordCase{698, "/remove", "/remove bob", 227, -1},
                    MessageWordCase{698, "/mineffect", "/mineffect", 227, -1}));

TEST_F(ChatParser, ANullLineIsUnknown) {
  EXPECT_EQ(Parse(nullptr), -1);
  EXPECT_EQ(id, 3);
}

TEST_F(ChatParser, WithoutASoundManagerTheVolumesReadZero) {
  Parse("/v");
  EXPECT_EQ(args.arg1, "0");
  Parse("/bv");
  EXPECT_EQ(id, 13);
  EXPECT_EQ(args.arg1, "0");
}

TEST_F(ChatParser, InvitesWithoutANameHintInTheChatInput) {
  Parse("/invite");
  EXPECT_EQ(id, 182);
  EXPECT_TRUE(args.arg1.empty());
  Parse("/guildinvite");
  EXPECT_EQ(id, 209);
  EXPECT_EQ(windows.chatInputs, (std::vector<std::string>{GetMsgString(2532), GetMsgString(2533)}));
}

TEST_F(ChatParser, HiPutsItsWordsIntoTheChatInput) {
  EXPECT_EQ(Parse("/hi all of you"), -1);
  EXPECT_EQ(id, 149);
  EXPECT_EQ(args.arg1, "all");
  EXPECT_EQ(windows.chatInputs, std::vector<std::string>{"all of you "});
  Parse("/hi");
  EXPECT_EQ(windows.chatInputs.size(), 1u);
}

struct StatCase {
  const char* line;
  int status;
};
void PrintTo(const StatCase& c, std::ostream* os) { *os << c.line; }

class StatRaise : public ChatParser, public testing::WithParamInterface<StatCase> {};

TEST_P(StatRaise, GoesToTheGameModeAsMessage30) {
  kestest::RunInGameMode([&](kestest::RecordingGameMode& game) {
    EXPECT_EQ(Parse(GetParam().line), 0);
    EXPECT_EQ(id, 135);
    ASSERT_EQ(game.messages.size(), 1u);
    EXPECT_EQ(game.messages[0].message, 30);
    EXPECT_EQ(game.messages[0].a1, GetParam().status);
    EXPECT_EQ(game.messages[0].a2, 5);
  });
}

INSTANTIATE_TEST_SUITE_P(Stats, StatRaise,
                         testing::Values(StatCase{"/str+ 5", 13}, StatCase{"/agi+ 5", 14}, StatCase{"/vit+ 5", 15},
                                         StatCase{"/int+ 5", 16}, StatCase{"/dex+ 5", 17}, StatCase{"/luk+ 5", 18}));

TEST_F(ChatParser, AStatRaiseOutsideTheGameModeSendsNothing) {
  EXPECT_EQ(Parse("/str+ 5"), 0);
  EXPECT_EQ(id, 135);
  // Without its amount the word is no stat raise: the table does not know it.
  EXPECT_EQ(Parse("/str+"), -1);
  EXPECT_EQ(id, 3);
}

TEST_F(ChatParser, HiToFriendsCapsTheWhisperBurstAt40) {
  for (int i = 0; i < 45; ++i) {
    CPartyMemberRecord friendEntry;
    friendEntry.m_name = "friend" + std::to_string(i);
    context->m_friendList.push_back(friendEntry);
  }
  kestest::RunInGameMode([&](kestest::RecordingGameMode& game) {
    context->BuildHiText(nullptr);
    EXPECT_EQ(GameModeWhispers(game).m_whisperBurstCount, 40);
    EXPECT_EQ(GameModeWhispers(game).m_whisperText, "(Hi) *^_^*");
    ASSERT_EQ(game.messages.size(), 45u);
    EXPECT_EQ(game.messages[0].message, 11);
    EXPECT_EQ(game.messages[0].text, "friend0");
    EXPECT_EQ(game.messages[44].text, "friend44");
    context->BuildHiText("yo");
    EXPECT_EQ(GameModeWhispers(game).m_whisperText, "(Hi) yo");
    EXPECT_EQ(GameModeWhispers(game).m_whisperBurstCount, 40);
  });
}

}  // namespace
