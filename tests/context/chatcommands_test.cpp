// The chat command table: the words in byte order, the look-up where the first of equal words
// wins, the side lists of the chat help, and the on/off settings kept beside the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "support/context_fixture.h"
#include "support/escaped_text.h"
#include "support/korean_chat_messages.h"

namespace {

class ChatCommandTable : public testing::Test {
 protected:
  void SetUp() override { context->BuildChatCommandTable(); }
  kestest::ScopedKoreanChatMessages messages;
  kestest::ScopedClientContext context;
};

TEST_F(ChatCommandTable, HoldsEveryWordInByteOrder) {
  const auto& table = context->m_chatCommandTable;
  ASSERT_EQ(table.size(), 299u);
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(), [](const ChatCommandEntry& a, const ChatCommandEntry& b) {
    return std::strcmp(a.text, b.text) < 0;
  }));
  // Every '/' and ASCII letter sorts before every '/' and CP949 lead byte.
  size_t lastAscii = 0, firstKorean = table.size();
  for (size_t i = 0; i < table.size(); ++i) {
    const auto second = static_cast<unsigned char>(table[i].text[1]);
    if (second >= 0x80) firstKorean = std::min(firstKorean, i);
    else if (second >= 'a' && second <= 'z') lastAscii = i;
  }
  EXPECT_LT(lastAscii, firstKorean);
  // Equal words keep their insertion order: "/help" 14 stands before "/help" 77.
  auto help = std::find_if(table.begin(), table.end(), [](const ChatCommandEntry& e) { return !std::strcmp(e.text, "/help"); });
  ASSERT_NE(help, table.end());
  EXPECT_EQ(help->id, 14);
  EXPECT_EQ((help + 1)->id, 77);
}

struct LookupCase {
  const char* word;
  int32_t id;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << '"' << kestest::EscapedText(c.word) << "\" " << c.id; }

class ChatCommandLookup : public ChatCommandTable, public testing::WithParamInterface<LookupCase> {};

TEST_P(ChatCommandLookup, GivesTheFirstInsertedIdOrUnknown) {
  EXPECT_EQ(context->LookupChatCommand(GetParam().word), GetParam().id) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(
    Words, ChatCommandLookup,
    testing::Values(LookupCase{"/help", 14}, LookupCase{"/h", 14}, LookupCase{"/\xA4\xB8", 6},  // /ㅈ, not 130
                    LookupCase{"", 3}, LookupCase{"/nothing", 3}, LookupCase{"/", 3}, LookupCase{"/Wkwmd", 35},
                    LookupCase{"/wkwmd", 3}, LookupCase{"/rlQma", 31}, LookupCase{"/HELP", 3},
                    LookupCase{"/tingonly", 193}, LookupCase{"/frame", 241}, LookupCase{"/minimap", 221},
                    LookupCase{"/zoom", 239},
                    LookupCase{"/\xB1\xE2\xBB\xDD", 31},  // /기쁨, a message text
                    LookupCase{"/\xB0\xA8\xBB\xE7", 66},  // /감사, a message text
                    LookupCase{"/\xB7\xAF\xBA\xEA", 169},  // /러브
                    LookupCase{"/eqopen", 183}, LookupCase{"/viewpointvalue", 225}, LookupCase{"/e33", 191}));

TEST(ChatCommandLookupBeforeTheBuild, FindsNothing) {
  kestest::ScopedClientContext context;
  EXPECT_EQ(context->LookupChatCommand("/help"), 3);
  EXPECT_EQ(context->LookupChatCommand(nullptr), 3);
}

TEST_F(ChatCommandTable, KeepsItsOwnCopiesOfTheMessageTexts) {
  SetMsgStringForTest(544, "/replaced");
  EXPECT_EQ(context->LookupChatCommand("/!"), 29);
  EXPECT_EQ(context->LookupChatCommand("/replaced"), 3);
}

TEST_F(ChatCommandTable, SideListsOfTheChatHelp) {
  const auto& shorts = context->m_shortChatCommands;
  ASSERT_EQ(shorts.size(), 19u);
  EXPECT_STREQ(shorts.front().text, "/taekwon");
  EXPECT_EQ(shorts.front().id, 150);
  EXPECT_STREQ(shorts[1].text, "/hi");
  EXPECT_EQ(shorts[1].id, 149);
  EXPECT_STREQ(shorts.back().text, "/exall");
  ASSERT_EQ(context->m_windowNameKeys.size(), 17u);
  EXPECT_STREQ(context->m_windowNameKeys[3].name, "Option");
  EXPECT_EQ(context->m_windowNameKeys[3].key, 'O');
  EXPECT_EQ(context->m_windowNameKeys[16].key, 0x4A);
  ASSERT_EQ(context->m_altKeyTexts.size(), 17u);
  EXPECT_STREQ(context->m_altKeyTexts[0], "Alt + C");
  EXPECT_STREQ(context->m_altKeyTexts[16], "Alt + J");
}

TEST(ChatCommandSideLists, TheBrazilianServiceNamesWindowsInWindows1252) {
  kestest::ScopedClientContext context;
  ClientInfo.ServiceType = kServiceBrazil;
  context->BuildChatCommandTable();
  ASSERT_EQ(context->m_windowNameKeys.size(), 17u);
  EXPECT_STREQ(context->m_windowNameKeys[3].name, "Configura\xE7\xE3o");
  EXPECT_STREQ(context->m_windowNameKeys[4].name, "Invent?io");
  EXPECT_STREQ(context->m_windowNameKeys[9].name, "Cl?");
}

// The command option list keeps each registration with its own copy of the text and the switch in
// its width; finding goes by the exact text.
TEST_F(ChatCommandTable, TheOptionListKeepsRegistrationsInOrder) {
  int32_t effects = 1;
  uint8_t names = 0;
  std::string text = "/effect";
  context->AddChatCommand(text, 8, ChatCommandSwitch::Of(effects));
  text = "/changed";
  context->AddChatCommand("/showname", 106, ChatCommandSwitch::Of(names));
  ASSERT_EQ(context->m_chatCommandOptions.size(), 2u);
  const CClientContext::ChatCommandOption* found = context->FindChatCommand("/effect");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->id, 8);
  EXPECT_EQ(found->value.Width(), 4);
  EXPECT_EQ(context->FindChatCommand("/showname")->value.Width(), 1);
  EXPECT_EQ(context->FindChatCommand("/dlvprxm"), nullptr);  // another word of the same command
}

TEST(ChatCommandTableOfServer, TypeThreeLeavesTheShiftAndCtrlWordsOut) {
  kestest::ScopedClientContext context;
  const int32_t saved = ClientInfo.ServerType;
  ClientInfo.ServerType = 3;
  context->BuildChatCommandTable();
  ClientInfo.ServerType = saved;
  EXPECT_EQ(context->m_chatCommandTable.size(), 295u);
  for (const char* word : {"/noshift", "/ns", "/noctrl", "/nc"}) {
    EXPECT_EQ(context->LookupChatCommand(word), CClientContext::kUnknownCommand) << word;
  }
  EXPECT_EQ(context->LookupChatCommand("/window"), 139);
}

}  // namespace
