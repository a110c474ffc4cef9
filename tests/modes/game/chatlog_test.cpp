// The administrators' chat log in a folder of the test's own: the switch command and its lines, the
// file names it picks, the entries appended in place, a folder that cannot be made, and the log
// going on across a map change.
#include "modes/game/chatlog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "platform/files.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"

namespace {

constexpr int32_t kAdmin = 4242;

class ChatLogTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    cwd = std::make_unique<kestest::ScopedCwd>(dir.Path());
    context = InstanceCClientContext();
    context->m_accountId = kAdmin;
    ClientInfo.AdminAccountIds = {kAdmin};
  }
  void TearDown() override {
    cwd.reset();
    UiHarness::TearDown();
  }
  void Switch() { mode.HandleChatInput(chatlog::kChatCommandAutoSaveChat, nullptr); }
  std::pair<std::string, uint32_t> LastLine() {
    if (Manager().ChatLines().empty()) return {"<none>", 0};
    return {Manager().ChatLines().back(), Manager().ChatLineColors().back()};
  }
  std::string Chat(const std::string& name) const { return dir.File("Chat/" + name); }
  bool On() const { return context->m_mapServices.m_isChatAutoSaveOn != 0; }

  kestest::TempDir dir;
  std::unique_ptr<kestest::ScopedCwd> cwd;
  CClientContext* context = nullptr;
  CGameMode mode;
};

TEST_F(ChatLogTest, EachLineIsItsTextAZeroByteAndCrLfAppendedInPlace) {
  Switch();
  ASSERT_TRUE(On());
  EXPECT_EQ(LastLine(), (std::pair<std::string, uint32_t>{"Chatting Auto Save Start..", 0x00FFFF}));
  EXPECT_EQ(ChatLogState.g_chatLogPath, Chat("Chat.txt"));
  mode.AppendChatLogLine("abc");
  EXPECT_EQ(kestest::ReadTextFile(Chat("Chat.txt")), std::string("abc\0\r\n", 6));
  mode.AppendChatLogLine("");
  mode.AppendChatLogLine("de");
  EXPECT_EQ(kestest::ReadTextFile(Chat("Chat.txt")), std::string("abc\0\r\n\0\r\nde\0\r\n", 14));
  EXPECT_EQ(mode.m_chatLogLineCount, 3);
  // Whispers stand in the log in the clear: no other user may read it.
  struct stat info {};
  ASSERT_EQ(stat(Chat("Chat.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST_F(ChatLogTest, SwitchingOnPicksTheFirstFreeName) {
  const struct {
    std::vector<const char*> present;
    const char* chosen;
  } cases[] = {
      {{}, "Chat.txt"},
      {{"Chat.txt"}, "Chat001.txt"},
      {{"Chat.txt", "Chat001.txt", "Chat002.txt"}, "Chat003.txt"},
      {{"Chat001.txt"}, "Chat.txt"},
      {{"Chat.txt", "Chat01.txt"}, "Chat001.txt"},
  };
  for (const auto& c : cases) {
    kestest::TempDir folder;
    ASSERT_TRUE(plat::CreateDirectory(folder.File("Chat")));
    for (const char* name : c.present) ASSERT_TRUE(kestest::WriteTextFile(folder.File("Chat/") + name, "x"));
    EXPECT_EQ(chatlog::ChooseChatLogFile(folder.Path()), folder.File("Chat/") + c.chosen) << c.chosen;
  }
}

TEST_F(ChatLogTest, OffAndOnAgainStartsTheNextFileAndOffWritesNothing) {
  Switch();
  mode.AppendChatLogLine("first");
  Switch();
  EXPECT_FALSE(On());
  EXPECT_EQ(LastLine(), (std::pair<std::string, uint32_t>{"Chatting Auto Save END", 0x00FFFF}));
  mode.AppendChatLogLine("unlogged");
  Switch();
  EXPECT_EQ(ChatLogState.g_chatLogPath, Chat("Chat001.txt"));
  mode.AppendChatLogLine("second");
  EXPECT_EQ(kestest::ReadTextFile(Chat("Chat.txt")), std::string("first\0\r\n", 8));
  EXPECT_EQ(kestest::ReadTextFile(Chat("Chat001.txt")), std::string("second\0\r\n", 9));
}

TEST_F(ChatLogTest, OthersGetTheWrongCommandAndNoLog) {
  context->m_accountId = 7;
  Switch();
  EXPECT_FALSE(On());
  EXPECT_EQ(LastLine(), (std::pair<std::string, uint32_t>{GetMsgString(95), 0x00FFFF}));
  // A switch left on from an administrator's login logs nothing for another account.
  context->m_mapServices.m_isChatAutoSaveOn = 1;
  ChatLogState.g_chatLogPath = Chat("Chat.txt");
  ASSERT_TRUE(plat::CreateDirectory(dir.File("Chat")));
  mode.AppendChatLogLine("secret");
  EXPECT_FALSE(plat::PathExists(Chat("Chat.txt")));
}

// A log the administrator believes running would write nothing: the switch stays off and says so.
TEST_F(ChatLogTest, AFolderThatCannotBeMadeLeavesTheSwitchOff) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("Chat"), "a file where the folder belongs"));
  Switch();
  EXPECT_FALSE(On());
  EXPECT_EQ(LastLine(), (std::pair<std::string, uint32_t>{"Chatting Auto Save FAILED", 0x0000FF}));
  EXPECT_EQ(ChatLogState.g_chatLogPath, "");
  EXPECT_EQ(chatlog::ChooseChatLogFile(dir.Path()), "");
}

TEST_F(ChatLogTest, NoFreeNameLeavesTheSwitchOff) {
  ASSERT_TRUE(plat::CreateDirectory(dir.File("Chat")));
  ASSERT_TRUE(kestest::WriteTextFile(Chat("Chat.txt"), ""));
  char name[32];
  for (int n = 1; n <= chatlog::kLastChatLogNumber; ++n) {
    std::snprintf(name, sizeof name, "Chat%03d.txt", n);
    ASSERT_TRUE(kestest::WriteTextFile(Chat(name), ""));
  }
  Switch();
  EXPECT_FALSE(On());
  EXPECT_EQ(LastLine().second, 0x0000FFu);
}

TEST_F(ChatLogTest, TheLogGoesOnInTheSameFileOnTheNextMap) {
  Switch();
  mode.AppendChatLogLine("here");
  mode.CloseChatLog();
  CGameMode next;
  next.AppendChatLogLine("there");
  EXPECT_TRUE(On());
  EXPECT_EQ(kestest::ReadTextFile(Chat("Chat.txt")), std::string("here\0\r\nthere\0\r\n", 15));
}

}  // namespace
