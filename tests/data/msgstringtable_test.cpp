#include "data/msgstringtable.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <cstring>
#include <filesystem>

#include "3dlib/charsetescape.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/file/filesystem.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "platform/codepage.h"
#include "resources/resourcecache.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "support/process_state.h"
#include "ui/language.h"

namespace {

class MessageTableTest : public kestest::PlatformTest {
 protected:
  void WriteData(const std::string& name, const std::string& text) {
    const std::string path = dir.File("data/" + name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(kestest::WriteTextFile(path, text));
  }
  // Loads a message file as a service other than 0 reads it.
  void LoadFile(const std::string& text) {
    ClientInfo.ServiceType = 1;
    WriteData("msgStringTable.txt", text);
    LoadMsgStringTable();
  }
};

TEST_F(MessageTableTest, EveryEntryIsNoMsgBeforeLoading) {
  EXPECT_STREQ(GetMsgString(0), "NO MSG");
  EXPECT_STREQ(GetMsgString(3684), "NO MSG");
  EXPECT_STREQ(GetMsgStringRaw(17), "NO MSG");
}

struct FileCase {
  const char* file;
  std::vector<const char*> messages;  // from number 0
};

class MessageFileTest : public MessageTableTest, public testing::WithParamInterface<FileCase> {};

TEST_P(MessageFileTest, TokensBecomeMessagesInFileOrder) {
  LoadFile(GetParam().file);
  const auto& messages = GetParam().messages;
  for (size_t n = 0; n < messages.size(); ++n) EXPECT_STREQ(GetMsgString(static_cast<int>(n)), messages[n]) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Files, MessageFileTest,
    testing::Values(FileCase{"a#b#c#\r\n", {"a", "b", "c"}},
                    FileCase{"x#y\r\n", {"x"}},                                    // text after the last '#' is dropped
                    FileCase{"//note#skip#\r\nfirst#\r\n", {"first"}},             // a comment line holds none
                    FileCase{"one#\r\n##\r\ntwo#\r\n", {"one", "", "", "two"}}));  // empty messages keep numbers

// The built-in texts of a few ids: 0 to 2 and 17 have one, 3 has none.
std::vector<std::string> BuiltinTexts(const std::vector<int>& ids) {
  const int32_t service = ClientInfo.ServiceType;
  ClientInfo.ServiceType = kServiceKorea;
  LoadMsgStringTable();
  std::vector<std::string> texts;
  for (int id : ids) texts.emplace_back(GetMsgString(id));
  ClientInfo.ServiceType = service;
  return texts;
}

TEST_F(MessageTableTest, AnIdTheFileLacksOrSaysNoMsgForTakesTheBuiltInText) {
  const std::vector<std::string> builtin = BuiltinTexts({0, 1, 2, 6, 17});
  ASSERT_NE(builtin[1], "NO MSG");
  ASSERT_EQ(builtin[3], "NO MSG");
  struct Case {
    const char* what;
    const char* file;                   // null: no file
    std::vector<std::string> expected;  // ids 0, 1, 2, 6, 17
  };
  const Case cases[] = {
      {"a short file", "own#\r\n", {"own", builtin[1], builtin[2], "NO MSG", builtin[4]}},
      {"a file saying NO MSG", "own#NO MSG#mine#\r\n", {"own", builtin[1], "mine", "NO MSG", builtin[4]}},
      {"no file", nullptr, builtin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClientInfo.ServiceType = 1;
    if (c.file) WriteData("msgStringTable.txt", c.file);
    else std::filesystem::remove(dir.File("data/msgStringTable.txt"));
    LoadMsgStringTable();
    const int ids[] = {0, 1, 2, 6, 17};
    for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(GetMsgString(ids[i]), c.expected[i]) << ids[i];
  }
}

TEST_F(MessageTableTest, TheLanguageFoldersCopyIsPreferred) {
  WriteData("english/msgStringTable.txt", "localized#\r\n");
  LoadFile("plain#\r\n");
  const std::string folder = CurrentLanguage()->GetLanguageFolder();
  EXPECT_STREQ(GetMsgString(0), folder == "english\\" ? "localized" : "plain");
}

TEST_F(MessageTableTest, TheKoreanServiceHasItsTextsBuiltIn) {
  ClientInfo.ServiceType = 0;
  LoadMsgStringTable();
  const auto utf8 = [](int id) { return plat::Cp949ToUtf8(GetMsgString(id)); };
  EXPECT_EQ(utf8(0), "동의 하십니까?");
  EXPECT_EQ(utf8(1), "서버 연결 실패");
  EXPECT_EQ(utf8(33), "/h or /help: 명령어 일람");
  EXPECT_EQ(utf8(3684), "노점을 여는데 실패하였습니다. 구매노점 개설을 닫아주시기 바랍니다.");
}

// Every caption and question of the login road's windows (login, one-time password, selection,
// creation, server list and its rows' load word, PIN keypads, notices, rename and integration), in
// the built-in table and in the demo's table for the other services.
constexpr int kLoginRoadCaptions[] = {19,   414,  436,  942,  944,  1016, 1211, 1212, 1213, 1217, 1887, 1899,
                                      1905, 1906, 2016, 2082, 2083, 2174, 2175, 2368, 2420, 2566, 3249, 3250,
                                      3251, 3254, 3255, 3261, 3336, 3339, 3340, 3341, 3342, 3343, 3345, 3346,
                                      3347, 3351, 3355, 3384, 3385, 3386, 3410, 3411, 3414, 3431, 3432};

// The texts that are formatted keep their places for the values.
void ExpectLoginRoadCaptions() {
  for (int id : kLoginRoadCaptions) EXPECT_STRNE(GetMsgString(id), "NO MSG") << id;
  EXPECT_NE(FormatMessageText(GetMsgString(1213), {"Tomas"}).find("Tomas"), std::string::npos);
  const std::string slot = FormatMessageText(GetMsgString(2420), {7, 40001});
  EXPECT_NE(slot.find('7'), std::string::npos) << slot;
  EXPECT_NE(slot.find("40001"), std::string::npos) << slot;
}

TEST_F(MessageTableTest, TheLoginRoadsCaptionsAreBuiltIn) {
  ClientInfo.ServiceType = 0;
  LoadMsgStringTable();
  ExpectLoginRoadCaptions();
}

TEST_F(MessageTableTest, NumbersOutsideTheTable) {
  EXPECT_STREQ(GetMsgString(3685), "NO MSG : 3685");
  EXPECT_STREQ(GetMsgString(-1), "NO MSG : -1");
  // The text is whole for every number (it was once cut at 19 characters).
  EXPECT_STREQ(GetMsgString(-2147483647), "NO MSG : -2147483647");
  EXPECT_STREQ(GetMsgString(INT32_MIN), "NO MSG : -2147483648");
  EXPECT_STREQ(GetMsgString(INT32_MAX), "NO MSG : 2147483647");
}

TEST_F(MessageTableTest, CharsetMarkersWithThePrefixOption) {
  kestest::ScopedEnv korean("LC_ALL", "ko_KR.UTF-8");
  kestest::RemakeLanguageObjects();
  LoadFile("text#\r\n/h or /help#\r\n");
  ClientInfo.CharsetPrefixOption = true;
  EXPECT_STREQ(GetMsgString(0), "|81text");  // charset 129
  EXPECT_STREQ(GetMsgString(1), "/h or /help");
  EXPECT_STREQ(GetMsgString(6), "NO MSG");
  const char* first = GetMsgString(0);
  EXPECT_EQ(GetMsgString(0), first);  // cached
  ClientInfo.CharsetPrefixOption = false;
  EXPECT_STREQ(GetMsgString(0), "text");
}

TEST_F(MessageTableTest, HeldResultsOfTheArabicServiceStayValid) {
  kestest::ScopedEnv korean("LC_ALL", "ko_KR.UTF-8");
  kestest::RemakeLanguageObjects();
  LoadFile("first#second#\r\n");
  ClientInfo.ServiceType = 19;
  ClientInfo.CharsetPrefixOption = true;
  const char* a = GetMsgString(0);
  const char* b = GetMsgString(0);
  const char* c = GetMsgString(1);
  EXPECT_STREQ(a, "|81first");
  EXPECT_STREQ(b, "|81first");
  EXPECT_STREQ(c, "|81second");
  EXPECT_EQ(a, b);
}

TEST_F(MessageTableTest, LongTextsKeepEveryByteWithAMarker) {
  const std::string longText(400, 'x');
  LoadFile(longText + "#\r\n");
  ClientInfo.CharsetPrefixOption = true;
  EXPECT_EQ(std::strlen(GetMsgString(0)), 403u);
}

TEST_F(MessageTableTest, ScrambleNameOnlyForTheKoreanService) {
  char name[] = "Poring\xB1\x41z";  // the trail byte 0x41 is a letter and must stay
  ClientInfo.ServiceType = 0;
  ScrambleName(name);
  EXPECT_STREQ(name, "Cbevat\xB1\x41m");
  ScrambleLetters(name);  // the substitution undoes itself
  EXPECT_STREQ(name, "Poring\xB1\x41z");
  ClientInfo.ServiceType = 1;
  ScrambleName(name);
  EXPECT_STREQ(name, "Poring\xB1\x41z");
}

TEST_F(MessageTableTest, SecondOperatorAccounts) {
  ClientInfo.ServiceType = 0;
  for (int32_t id : {2919549, 2919552, 2919554}) EXPECT_TRUE(IsSecondOperatorAccount(id)) << id;
  for (int32_t id : {2919548, 2919553, 2919555}) EXPECT_FALSE(IsSecondOperatorAccount(id)) << id;
  ClientInfo.ServiceType = 1;
  EXPECT_FALSE(IsSecondOperatorAccount(2919549));
}

}  // namespace

namespace {

// The demo data's table for the services other than Korea holds the words of the login road.
class DemoMessageTableTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  }
  kestest::ScopedFileSystem files;
};

TEST_F(DemoMessageTableTest, TheLoginRoadShowsWordsOutsideKorea) {
  ClientInfo.ServiceType = kServiceAmerica;
  LoadMsgStringTable();
  // The wait window of every login request, the map entry's, the login window's and the
  // selection's captions and the creation's labels.
  for (int id : {0,    1,    2,    17,   121,  122,  123,  124,  2082, 3339, 3340,
                 3341, 3342, 3345, 3346, 3347, 3351, 3355, 3411, 3414, 3431}) {
    EXPECT_STRNE(GetMsgString(id), "NO MSG") << id;
  }
  ExpectLoginRoadCaptions();
  EXPECT_STREQ(GetMsgString(122), "Please wait...");
  // Numbers the table skips keep the fallback, and the numbering holds after them.
  EXPECT_STREQ(GetMsgString(6), "NO MSG");
  EXPECT_STREQ(GetMsgString(9), "Cannot log in");
  EXPECT_STREQ(GetMsgString(3600), "NO MSG");
  // A text the English table lacks is the built-in one (the memorial's error box).
  EXPECT_STRNE(GetMsgString(1349), "NO MSG");
}

}  // namespace
