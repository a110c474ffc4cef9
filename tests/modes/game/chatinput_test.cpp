// The chat input: plain lines routed by chat mode, prefix characters and modifier keys; command
// ids run their registered actions, a wrong command says so, and ids out of range do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "data/claninfomgr.h"
#include "data/msgstringtable.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemode.h"
#include "platform/wintypes.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"

namespace {

// A game mode that notes the requests the chat input posts back to it.
class PostingMode : public CGameMode {
 public:
  intptr_t HandleMessage(int message, intptr_t, intptr_t, intptr_t, intptr_t) override {
    posted.push_back(message);
    return 0;
  }
  std::vector<int> posted;
};

class ChatInput : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    if (!InstanceCClanInfoMgr()) ownsClan = CClanInfoMgr::CreateInstance();
    InstanceCClanInfoMgr()->Reset();
    savedService = ClientInfo.ServiceType;
  }
  void TearDown() override {
    ClientInfo.ServiceType = savedService;
    InstanceCClanInfoMgr()->Reset();
    if (ownsClan) CClanInfoMgr::DestroyInstance();
    Manager().SetChatInputText("");
    UiHarness::TearDown();
  }
  void SetParty(int members) {
    context->m_party.m_partyList.assign(static_cast<size_t>(members), CPartyMemberRecord{});
  }

  kestest::ScopedClientContext context;
  PostingMode mode;
  bool ownsClan = false;
  int32_t savedService = 0;
};

struct RouteCase {
  const char* name;
  const char* line;
  int32_t chatMode;
  int party;
  int32_t guildId;
  uint8_t clanMember;
  uint8_t battle;
  bool ctrl, alt;
  uint32_t id;
  int request;  // -1: none
  const char* sent;
};

TEST_F(ChatInput, PlainLinesGoWhereModeKeysAndPrefixesSay) {
  const RouteCase cases[] = {
      {"percent with a party", "%hi", 0, 2, 0, 0, 0, false, false, 0, 66, "hi"},
      {"percent without a party", "%hi", 0, 0, 0, 0, 0, false, false, 0, 6, "hi"},
      {"dollar in normal mode", "$hi", 0, 0, 7, 0, 0, false, false, 0, 129, "hi"},
      {"percent alone", "%", 0, 2, 0, 0, 0, false, false, 0, -1, "%"},
      {"dollar alone", "$", 2, 0, 7, 0, 0, false, false, 0, -1, "$"},
      {"party mode", "hi", 1, 2, 0, 0, 0, false, false, 0, 66, "hi"},
      {"party mode with Ctrl", "hi", 1, 2, 0, 0, 0, true, false, 0, 6, "hi"},
      {"party mode without a party", "hi", 1, 0, 0, 0, 0, false, false, 0, 6, "hi"},
      {"guild mode", "hi", 2, 0, 7, 0, 0, false, false, 0, 129, "hi"},
      {"guild mode with Alt", "hi", 2, 0, 7, 0, 0, false, true, 0, 6, "hi"},
      {"guild mode without a guild", "hi", 2, 0, 0, 0, 0, false, false, 0, 6, "hi"},
      {"normal mode with Alt", "hi", 0, 0, 0, 0, 0, false, true, 0, 129, "hi"},
      {"normal mode with Ctrl and a party", "hi", 0, 3, 0, 0, 0, true, false, 0, 66, "hi"},
      {"clan mode, a member", "hi", 3, 0, 0, 1, 0, false, false, 0, 287, "hi"},
      {"clan mode, no member", "hi", 3, 0, 0, 0, 0, false, false, 0, 6, "hi"},
      {"battlefield chat over guild mode", "hi", 2, 2, 7, 0, 1, true, true, 0, 254, "hi"},
      {"a chat room's line", "hi", 1, 2, 7, 0, 1, false, false, 50, 6, "hi"},
  };
  for (const RouteCase& c : cases) {
    mode.posted.clear();
    context->m_chatMode = c.chatMode;
    SetParty(c.party);
    context->m_guildId = c.guildId;
    InstanceCClanInfoMgr()->hasClan = c.clanMember;
    context->m_isBattleChatOn = c.battle;
    window.keysDown.clear();
    if (c.ctrl) window.keysDown.insert(VK_CONTROL);
    if (c.alt) window.keysDown.insert(VK_MENU);
    Manager().SetChatInputText(c.line);
    mode.HandleChatInput(c.id, nullptr);
    if (c.request < 0) {
      EXPECT_TRUE(mode.posted.empty()) << c.name;
    } else {
      EXPECT_EQ(mode.posted, std::vector<int>{c.request}) << c.name;
    }
    EXPECT_EQ(Manager().GetChatInputText(), c.sent) << c.name;
  }
  window.keysDown.clear();
  EXPECT_TRUE(Manager().ChatLines().empty());
}

TEST_F(ChatInput, WrongCommandsSayMessage95AndOutOfRangeIdsDoNothing) {
  struct Case {
    int32_t service;
    uint32_t id;
    bool says95;
  };
  const Case cases[] = {{0, 3, true}, {4, 6, true}, {0, 250, false}, {0, 0xFFFFFFFFu, false}, {4, 220, false}};
  for (const Case& c : cases) {
    ClientInfo.ServiceType = c.service;
    const size_t before = Manager().ChatLines().size();
    ChatCommandArgs args{"a", "b", "c"};
    mode.HandleChatInput(c.id, &args);
    ASSERT_EQ(Manager().ChatLines().size(), before + (c.says95 ? 1 : 0)) << c.id;
    if (c.says95) {
      EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(95));
      EXPECT_EQ(Manager().ChatLineColors().back(), 0x00FFFFu);
    }
  }
  EXPECT_TRUE(mode.posted.empty());
}

// A command family's registered action runs with the arguments it was given, or with three empty
// texts when none were.
std::vector<std::string> g_seenArgs;
void NoteArgs(CGameMode&, const ChatCommandArgs& args) { g_seenArgs = {args.arg1, args.arg2, args.arg3}; }

TEST_F(ChatInput, RegisteredActionsGetTheirArguments) {
  EXPECT_EQ(RegisterChatCommands({{250, &NoteArgs}, {-1, &NoteArgs}}), 0);
  const ChatCommandAction before = FindChatCommandAction(248);
  ASSERT_EQ(RegisterChatCommands({{248, &NoteArgs}}), 1);
  ChatCommandArgs args{"x", "y", "z"};
  mode.HandleChatInput(248, &args);
  EXPECT_EQ(g_seenArgs, (std::vector<std::string>{"x", "y", "z"}));
  mode.HandleChatInput(248, nullptr);
  EXPECT_EQ(g_seenArgs, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(RegisterChatCommands({{248, before}}), 1);
  EXPECT_EQ(FindChatCommandAction(248), before);
}

}  // namespace
