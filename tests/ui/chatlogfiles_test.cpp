// The chat logs' names from tab titles, whisper partners and room titles, the files they become
// (always new ones, numbered, never through a link), and the chat window's save-chat command.
#include "ui/chatlogfiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/chatlayout.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "platform/files.h"
#include "support/context_fixture.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/chathisbox.h"
#include "ui/uiwindowmgr.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

TEST(ChatLogStems, EachKindMakesItsNameOrNone) {
  struct Case {
    ChatLogKind kind;
    std::string name;
    std::string stem;  // empty: refused
  } cases[] = {
      {ChatLogKind::kChatTab, "General", "General"},
      {ChatLogKind::kChatTab, "A/B", "A_B"},
      {ChatLogKind::kChatTab, "", ""},
      {ChatLogKind::kChatTab, "..", ""},
      {ChatLogKind::kChatTab, "a\x01", ""},
      {ChatLogKind::kWhisper, "x\\..\\y", ""},
      {ChatLogKind::kWhisper, "Bob:1", "Bob_1"},
      {ChatLogKind::kWhisper, "tab\there", ""},
      // A room's title keeps its old rule: control bytes become '_'.
      {ChatLogKind::kChatRoom, "tab\there\x01", "tab_here_"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatLogStem(c.kind, c.name), c.stem) << c.name;
}

class ChatLogFiles : public testing::Test {
 protected:
  std::vector<std::string> Files() {
    std::vector<plat::DirEntry> entries;
    std::vector<std::string> names;
    if (!plat::ListDirectory(dir.Path(), entries)) return names;
    for (const plat::DirEntry& e : entries) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
  }
  kestest::TempDir dir;
};

TEST_F(ChatLogFiles, EverySaveIsANewNumberedFile) {
  struct Case {
    ChatLogKind kind;
    const char* name;
    std::vector<std::string> files;
  } cases[] = {
      {ChatLogKind::kChatTab, "General", {"Chat_General.txt", "Chat_General_001.txt", "Chat_General_002.txt"}},
      {ChatLogKind::kWhisper, "A/B", {"A_B.txt", "A_B001.txt", "A_B002.txt"}},
  };
  for (const Case& c : cases) {
    for (const std::string& file : c.files) {
      EXPECT_EQ(ChatLogPathIn(dir.Path(), c.name, c.kind), dir.File(file));
      EXPECT_EQ(WriteChatLog(dir.Path(), c.kind, c.name, {"one", "two"}), dir.File(file));
      EXPECT_EQ(kestest::ReadTextFile(dir.File(file)), "one\r\ntwo\r\n");
    }
  }
  EXPECT_EQ(Files().size(), 6u);
}

TEST_F(ChatLogFiles, ARefusedNameOrAMissingFolderWritesNothing) {
  for (const char* name : {"", "..", "a\x01", "x/../../y"}) {
    EXPECT_EQ(WriteChatLog(dir.Path(), ChatLogKind::kChatTab, name, {"row"}), "") << name;
  }
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(WriteChatLog(dir.File("missing"), ChatLogKind::kChatTab, "General", {"row"}), "");
  EXPECT_FALSE(plat::PathExists(dir.File("missing")));
}

TEST_F(ChatLogFiles, ALinkInTheWayIsPassedOverNotWrittenThrough) {
  const std::string outside = dir.File("outside.txt");
  ASSERT_TRUE(kestest::WriteTextFile(outside, "keep"));
  ASSERT_EQ(symlink(outside.c_str(), dir.File("Bob.txt").c_str()), 0);
  EXPECT_EQ(WriteChatLog(dir.Path(), ChatLogKind::kWhisper, "Bob", {"hi"}, plat::NewFileAccess::kOwnerOnly),
            dir.File("Bob001.txt"));
  EXPECT_EQ(kestest::ReadTextFile(outside), "keep");
  struct stat info {};
  ASSERT_EQ(stat(dir.File("Bob001.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0077, 0u) << "whisper logs are the owner's alone";
}

class ChatWindowLogs : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ShellState.CurrentDirectory = dir.Path();
    ChatSubWndInfo general, unnamed;
    general.name = "General";
    general.options.fill(1);
    unnamed.options.fill(1);
    context->m_chatLayout.attached = {general, unnamed};
    chat = dynamic_cast<UINewChatWnd*>(Manager().CreateWindowById(kWindowIdNewChat));
    ASSERT_NE(chat, nullptr);
  }
  void TearDown() override {
    ShellState.CurrentDirectory.clear();
    UiHarness::TearDown();
  }
  kestest::ScopedClientContext context;
  kestest::TempDir dir;
  UINewChatWnd* chat = nullptr;
};

TEST_F(ChatWindowLogs, TheSaveChatCommandWritesEachNamedTabAndSaysSo) {
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("hello there"), 0xFFFFFF, 0, 0);
  const auto rowsAsFile = [this] {
    std::string bytes;
    for (const std::string& row : chat->HistoryBoxes()[0]->GetRows()) bytes += row + "\r\n";
    return bytes;
  };
  const std::string before = rowsAsFile();
  ASSERT_NE(before.find("hello there\r\n"), std::string::npos);
  Manager().OnManagerMessage(kMgrMsgSaveChatLog, 0, 0, 0, 0);
  const std::string first = dir.Path() + "/Chat/Chat_General.txt";
  EXPECT_EQ(kestest::ReadTextFile(first), before);
  std::vector<plat::DirEntry> entries;
  ASSERT_TRUE(plat::ListDirectory(dir.Path() + "/Chat", entries));
  EXPECT_EQ(entries.size(), 1u) << "the unnamed tab has no log";
  ASSERT_FALSE(chat->HistoryBoxes()[0]->GetRows().empty());
  EXPECT_EQ(chat->HistoryBoxes()[0]->GetRows().back(), first + " is Saved.");
  const std::string again = rowsAsFile();
  Manager().OnManagerMessage(kMgrMsgSaveChatLog, 0, 0, 0, 0);
  EXPECT_EQ(kestest::ReadTextFile(dir.Path() + "/Chat/Chat_General_001.txt"), again);
  EXPECT_EQ(kestest::ReadTextFile(first), before) << "a log is never written again";
}

}  // namespace
