#include "core/text/texttable.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/file/filesystem.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

class TextTableTest : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir.File("data")); }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/" + name), text));
  }
  // The tokens, with null entries shown as "|".
  std::vector<std::string> Load(const char* name, TextTableMode mode) {
    std::vector<char*> tokens;
    EXPECT_TRUE(store.LoadTextTable(tokens, name, mode));
    std::vector<std::string> out;
    for (char* t : tokens) out.push_back(t ? t : "|");
    return out;
  }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  TextTableBuffers store;
};

TEST_F(TextTableTest, Modes) {
  using V = std::vector<std::string>;
  Write("t.txt", "a#b##\r\n// comment#x#\r\ntail\r\nc#d\r\nlast#unended");
  EXPECT_EQ(Load("t.txt", TokensOnly), (V{"a", "b", "", "c", "last"}));
  EXPECT_EQ(Load("t.txt", WithLineTokens), (V{"a", "b", "", "tail", "c", "d", "last"}));
  EXPECT_EQ(Load("t.txt", WithRecordMarks), (V{"a", "|", "b", "|", "", "|", "tail", "c", "|", "d", "last", "|"}));
  EXPECT_EQ(store.GetBufferCount(), 3u);
  FreeStringVector(store);
  EXPECT_EQ(store.GetBufferCount(), 0u);
}

TEST_F(TextTableTest, LineFeedsDropPendingTextAndMissingFilesFailSilently) {
  using V = std::vector<std::string>;
  Write("lf.txt", "one#two\nthree#\n\xB0\xA1\xB3\xAA#");
  EXPECT_EQ(Load("lf.txt", WithLineTokens), (V{"one", "three", "\xB0\xA1\xB3\xAA"}));
  kestest::ScopedMessageBoxes boxes;
  std::vector<char*> tokens{nullptr};
  EXPECT_FALSE(store.LoadTextTable(tokens, "missing.txt", TokensOnly));
  EXPECT_TRUE(tokens.empty());
  EXPECT_TRUE(boxes.TakeTexts().empty());
}

TEST_F(TextTableTest, IntegerList) {
  Write("n.txt", "1 2\t-3 // 99 100\r\n4  5\r\n6");
  std::vector<int32_t> values;
  ASSERT_TRUE(LoadIntegerList(values, "n.txt"));
  // A number needs a blank or tab after it: "5" and "6" end their lines.
  EXPECT_EQ(values, (std::vector<int32_t>{1, 2, -3, 4, 0}));
  kestest::ScopedMessageBoxes boxes;
  EXPECT_FALSE(LoadIntegerList(values, "missing.txt"));
  EXPECT_EQ(boxes.TakeTexts(), std::vector<std::string>{"Can't open file"});
}

}  // namespace
