// The chat room's log: file names from room titles (other players' texts) that stay one file of
// the "Chat" folder, numbered when taken, rows ended by CR LF, and the line that names the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/chatlogfiles.h"
#include "ui/controls/chathisbox.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/uichatroomwnd.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

bool IsUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    }
    i += length;
  }
  return true;
}

std::string FileText(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

TEST(ChatLogNames, TitlesBecomeOneFileOfTheFolder) {
  kestest::TempDir dir;
  struct Case {
    std::string title;
    std::string file;
  } cases[] = {
      {"a/b:c", "a_b_c.txt"},
      {"?*", "__.txt"},
      {"x\\..\\..\\etc", "x_.._.._etc.txt"},
      {"..", "...txt"},
      {"tab\there\x01", "tab_here_.txt"},
      {"<|>\"", "____.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatLogPathIn(dir.Path(), c.title), dir.Path() + "/" + c.file) << c.title;
}

TEST(ChatLogNames, ACp949TitleBecomesAValidUtf8Name) {
  kestest::TempDir dir;
  const std::string korean = plat::Utf8ToCp949("대화방");
  EXPECT_EQ(ChatLogPathIn(dir.Path(), korean), dir.Path() + "/대화방.txt");
  // A lead byte without its trail byte, and bytes no character starts with.
  const std::string path = ChatLogPathIn(dir.Path(), "bad\xB0" + std::string("\xFF\x80", 2));
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(IsUtf8(path));
  EXPECT_EQ(path.find('/', dir.Path().size() + 1), std::string::npos);
}

TEST(ChatLogNames, APathOver2047BytesIsNoPath) {
  kestest::TempDir dir;
  const std::string folder = dir.Path();
  const size_t room = 2047 - folder.size() - 1 - 4;  // the separator and ".txt"
  EXPECT_EQ(ChatLogPathIn(folder, std::string(room, 'r')).size(), 2047u);
  EXPECT_EQ(ChatLogPathIn(folder, std::string(room + 1, 'r')), "");
}

class ChatLog : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ShellState.CurrentDirectory = dir.Path();
    room = dynamic_cast<UIChatRoomWnd*>(Manager().CreateWindowById(kWindowIdChatRoom));
    ASSERT_NE(room, nullptr);
  }
  std::string ChatFile(const std::string& name) const { return dir.Path() + "/Chat/" + name; }
  kestest::TempDir dir;
  UIChatRoomWnd* room = nullptr;
};

TEST_F(ChatLog, SavesTheRowsNumberingLaterSavesAndNamesTheFileInGreen) {
  ChatRoomValues values;
  values.title = "a/b:c";
  room->HandleMessage(nullptr, UIChatRoomWnd::kMsgRoomValues, reinterpret_cast<intptr_t>(&values), 0, 0, 0);
  for (const char* line : {"Tom : hi", "Ann : yo"})
    room->HandleMessage(nullptr, kWndMsgAddChatLine, reinterpret_cast<intptr_t>(line), 0, 0, 0);
  room->SaveLog();
  EXPECT_EQ(FileText(ChatFile("a_b_c.txt")), "Tom : hi\r\nAnn : yo\r\n");
  // The save-chat command (manager message 7) saves again, under the next free numbers.
  Manager().OnManagerMessage(kMgrMsgChatRoomUpdate, 0, 0, 0, 0);
  Manager().OnManagerMessage(kMgrMsgChatRoomUpdate, 0, 0, 0, 0);
  EXPECT_TRUE(plat::PathExists(ChatFile("a_b_c001.txt")));
  EXPECT_TRUE(plat::PathExists(ChatFile("a_b_c002.txt")));
  EXPECT_FALSE(plat::PathExists(ChatFile("a_b_c003.txt")));
  auto* chat = dynamic_cast<UINewChatWnd*>(Manager().FindWindowById(kWindowIdNewChat));
  ASSERT_NE(chat, nullptr);
  // The full path, on one row of the chat window.
  ASSERT_FALSE(chat->CurrentHistory()->GetRows().empty());
  EXPECT_EQ(chat->CurrentHistory()->GetRows().back(), ChatFile("a_b_c002.txt") + " is Saved.");
  EXPECT_EQ(chat->CurrentHistory()->m_rowColors.back(), 0x00FF00u);
}

TEST_F(ChatLog, ATitleThatMakesNoPathSavesNothingAndSaysNothing) {
  ChatRoomValues values;
  values.title = std::string(3000, 'q');
  room->HandleMessage(nullptr, UIChatRoomWnd::kMsgRoomValues, reinterpret_cast<intptr_t>(&values), 0, 0, 0);
  room->SaveLog();
  std::vector<plat::DirEntry> entries;
  ASSERT_TRUE(plat::ListDirectory(dir.Path() + "/Chat", entries));
  EXPECT_TRUE(entries.empty());
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNewChat), nullptr);
}

TEST_F(ChatLog, AFolderThatCannotBeMadeSavesNothing) {
  // A file where the folder should be.
  ASSERT_TRUE(plat::WriteFileAtomically(dir.File("Chat"), "x", 1));
  room->SaveLog();
  EXPECT_EQ(FileText(dir.File("Chat")), "x");
  EXPECT_EQ(Manager().FindWindowById(kWindowIdNewChat), nullptr);
}

}  // namespace
