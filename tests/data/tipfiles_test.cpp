// The tip files and the microsecond pacing kept beside them.
#include "data/tipfiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/clientinfo.h"
#include "data/datahooks.h"
#include "data/tipboxmgr.h"
#include "platform/clock.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

std::span<const uint8_t> TipBytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(TipText, TipsEndAtTheirHash) {
  EXPECT_EQ(SplitTipText(TipBytes("first\nsecond\n#")), (std::vector<TipLines>{{"first", "second", ""}}));
  EXPECT_EQ(SplitTipText(TipBytes("a#b\n#never\nshown")), (std::vector<TipLines>{{"a"}, {"b", ""}}));
  EXPECT_EQ(SplitTipText(TipBytes("a\r\nb\r\n#")), (std::vector<TipLines>{{"a\r", "b\r", ""}}))
      << "read byte for byte, a CR stays";
  EXPECT_TRUE(SplitTipText(TipBytes("no tip\n")).empty());
  EXPECT_EQ(TextModeBytes(TipBytes("a\r\nb\r\r\n\r#")), "a\nb\r\n\r#");
}

class TipFilesTest : public testing::Test {
 protected:
  void SetUp() override { plat::SetClock(&clock); }
  void TearDown() override {
    plat::SetClock(nullptr);
    ClientInfo.Reset();
    ResetDataHooks();
  }
  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  plat::FakeClock clock{1000};
};

TEST_F(TipFilesTest, TheServiceTypeChoosesTheFileAndHowItIsRead) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("tipOfTheday.txt"), "one\r\ntwo\r\n#three\r\n#four\r\n#"));
  ClientInfo.ServiceType = 0;
  TipFileData tips(TipFileData::Kind::TipOfTheDay);
  EXPECT_EQ(tips.GetTipCount(), 3);
  EXPECT_EQ(tips.GetTip(1), (TipLines{"three", ""})) << "text mode reads CR LF as LF";
  EXPECT_EQ(tips.GetTip(5), (TipLines{"one", "two", ""})) << "an index past the tips answers the first";
  EXPECT_EQ(tips.GetTip(-1), tips.GetTip(0));

  GetDataHooks().localizePath = [](const char* path) { return std::string("lang\\") + path; };
  struct Case {
    TipFileData::Kind kind;
    int32_t service;
    bool firstLanguage;
    const char* name;
    bool textMode;
  } cases[] = {
      {TipFileData::Kind::TipOfTheDay, 19, true, "tipoftheday.txt", true},
      {TipFileData::Kind::TipOfTheDay, 19, false, "tipOfTheDay_Eng.txt", true},
      {TipFileData::Kind::TipOfTheDay, 3, false, "lang\\tipofday.txt", false},
      {TipFileData::Kind::GuildTips, 0, false, "GuildTip.txt", true},
      {TipFileData::Kind::GuildTips, 19, false, "lang\\GuildTip.txt", false},
  };
  for (const Case& c : cases) {
    GetDataHooks().firstLanguageChosen = [&c] { return c.firstLanguage; };
    const TipFileData::Source source = TipFileData(c.kind).SourceFor(c.service);
    EXPECT_EQ(source.name, c.name) << c.service;
    EXPECT_EQ(source.textMode, c.textMode) << c.name;
  }
}

TEST_F(TipFilesTest, OtherServicesReadTheLanguagesFileByteForByte) {
  ClientInfo.ServiceType = 3;
  std::filesystem::create_directories(dir.File("data"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/GuildTip.txt"), "a\r\nb#"));
  TipFileData guild(TipFileData::Kind::GuildTips);
  EXPECT_EQ(guild.GetAllTips(), (std::vector<TipLines>{{"a\r", "b"}}));
  TipFileData missing(TipFileData::Kind::TipOfTheDay);
  EXPECT_EQ(missing.GetTipCount(), 0);
  EXPECT_TRUE(missing.GetTip(0).empty()) << "no tip at all answers an empty one";
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/tipofday.txt"), "late#"));
  EXPECT_EQ(missing.GetTipCount(), 0) << "a load is tried once";
}

TEST_F(TipFilesTest, SleepingCarriesWhatIsBelowAMillisecond) {
  ASSERT_TRUE(CTipBoxMgr::CreateInstance());
  CTipBoxMgr* owner = InstanceCTipBoxMgr();
  owner->SleepMicroseconds(600);
  EXPECT_EQ(clock.Milliseconds(), 1000u) << "600 us wait";
  owner->SleepMicroseconds(600);
  EXPECT_EQ(clock.Milliseconds(), 1001u);
  // 200 carried and 200 short on the sleep: 600 more make exactly 1000 to wait, one more sleeps.
  owner->SleepMicroseconds(600);
  EXPECT_EQ(clock.Milliseconds(), 1001u);
  owner->SleepMicroseconds(1);
  EXPECT_EQ(clock.Milliseconds(), 1002u);
  CTipBoxMgr::DestroyInstance();
}

}  // namespace
