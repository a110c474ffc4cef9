#include "core/text/texttable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

// A table file that exists but holds nothing is a table without rows, not a missing table.
TEST_F(TextTableTest, AnEmptyFileIsReadAsATableWithoutTokens) {
  Write("empty.txt", "");
  for (TextTableMode mode : {TokensOnly, WithLineTokens, WithRecordMarks}) {
    std::vector<char*> tokens{nullptr};
    EXPECT_TRUE(store.LoadTextTable(tokens, "empty.txt", mode)) << mode;
    EXPECT_TRUE(tokens.empty()) << mode;
  }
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

// One file, its mode and the tokens it gives (null entries shown as "|"); lines end in CR LF
// unless the text says otherwise.
struct TableCase {
  const char* name;
  const char* text;
  TextTableMode mode;
  std::vector<std::string> tokens;
};

class TextTableCases : public TextTableTest, public testing::WithParamInterface<TableCase> {};

TEST_P(TextTableCases, Tokens) {
  Write("case.txt", GetParam().text);
  EXPECT_EQ(Load("case.txt", GetParam().mode), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextTableCases,
    testing::Values(
        TableCase{"EndedByHashMode0", "1#Apple#\r\n", TokensOnly, {"1", "Apple"}},
        TableCase{"EndedByHashMode1", "1#Apple#\r\n", WithLineTokens, {"1", "Apple"}},
        TableCase{"EndedByHashMode2", "1#Apple#\r\n", WithRecordMarks, {"1", "|", "Apple", "|"}},
        TableCase{"LineRestMode0", "1#Apple\r\n", TokensOnly, {"1"}},
        TableCase{"LineRestMode1", "1#Apple\r\n", WithLineTokens, {"1", "Apple"}},
        TableCase{"LineRestMode2", "1#Apple\r\n", WithRecordMarks, {"1", "|", "Apple"}},
        TableCase{"CommentLineMode0", "//note#x#\r\n2#\r\n", TokensOnly, {"2"}},
        TableCase{"CommentLineMode1", "//note#x#\r\n2#\r\n", WithLineTokens, {"2"}},
        TableCase{"CommentLineMode2", "//note#x#\r\n2#\r\n", WithRecordMarks, {"2", "|"}},
        TableCase{"CommentRestMode0", "5#//rest#of#line\r\n6#\r\n", TokensOnly, {"5", "6"}},
        TableCase{"CommentRestMode1", "5#//rest#of#line\r\n6#\r\n", WithLineTokens, {"5", "6"}},
        TableCase{"CommentRestMode2", "5#//rest#of#line\r\n6#\r\n", WithRecordMarks, {"5", "|", "6", "|"}},
        TableCase{"EmptyToken", "a##b#\r\n", TokensOnly, {"a", "", "b"}},
        TableCase{"LineFeedsOnlyMode1", "1#Apple\n2#rest\n", WithLineTokens, {"1", "2"}},
        TableCase{"LineFeedsOnlyMode2", "1#Apple\n2#rest\n", WithRecordMarks, {"1", "|", "2", "|"}},
        TableCase{"LastLineWithoutCr", "1#\r\nlast", WithLineTokens, {"1"}},
        TableCase{"NoSeparator", "just text", WithRecordMarks, {}}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// Separators on both sides of 16-byte boundaries, a comment running across one, and an end that
// is not a whole block: separators are looked for a block at a time.
constexpr char kAcrossBlocks[] = "0123456789abcde#f#\r\n//0123456789ab#cd\r\nlast#";
INSTANTIATE_TEST_SUITE_P(
    Blocks, TextTableCases,
    testing::Values(TableCase{"Mode1", kAcrossBlocks, WithLineTokens, {"0123456789abcde", "f", "last"}},
                    TableCase{
                        "Mode2", kAcrossBlocks, WithRecordMarks, {"0123456789abcde", "|", "f", "|", "last", "|"}}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// The cutting rules a byte at a time, as plainly as they read: the reader finds its separators and
// counts its entries a block at a time, and must give the same tokens.
std::vector<std::string> CutByteByByte(std::string text, TextTableMode mode) {
  std::vector<std::string> tokens;
  size_t start = 0;
  auto comment = [&](size_t end) { return end - start >= 2 && text[start] == '/' && text[start + 1] == '/'; };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      start = i + 1;
    } else if (text[i] == '\r') {
      if (i > start && mode != TokensOnly && !comment(i)) tokens.push_back(text.substr(start, i - start));
      start = i + 1;
    } else if (text[i] == '#' && !comment(i)) {
      tokens.push_back(text.substr(start, i - start));
      if (mode == WithRecordMarks) tokens.push_back("|");
      start = i + 1;
    }
  }
  return tokens;
}

// A text of the given length, of Latin letters and two-byte Hangul (bytes above 0x7F), with the
// given separators at their places.
struct SeparatorCase {
  const char* name;
  size_t length;
  std::vector<std::pair<size_t, std::string>> separators;  // place, the bytes written there
};

class TextTableStretches : public testing::TestWithParam<SeparatorCase> {};

TEST_P(TextTableStretches, CutAsByteByByte) {
  std::string text(GetParam().length, 'a');
  for (size_t i = 5; i + 1 < text.size(); i += 7) text.replace(i, 2, "\xB0\xA1");
  for (const auto& [place, bytes] : GetParam().separators) text.replace(place, bytes.size(), bytes);
  for (TextTableMode mode : {TokensOnly, WithLineTokens, WithRecordMarks}) {
    TextTableBuffers store;
    std::vector<char*> tokens;
    store.ParseTextTable(tokens, text.data(), text.size(), mode);
    std::vector<std::string> got;
    for (char* t : tokens) got.push_back(t ? t : "|");
    EXPECT_EQ(got, CutByteByByte(text, mode)) << "mode " << mode;
    EXPECT_FALSE(got.empty()) << "mode " << mode;
  }
}

// The reader marks and counts separators 64 bytes at a time, the marks two bytes a lookup; the
// cases once were about stretches of 2,048 bytes and keep those edges too.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, TextTableStretches,
    testing::Values(SeparatorCase{"EveryByteASeparator", 4100, {{0, std::string(4100, '#')}}},
                    SeparatorCase{"LastAndFirstOfAStretch", 4096, {{2047, "#"}, {2048, "#"}, {4095, "#"}}},
                    SeparatorCase{"LineEndAcrossAStretch", 3000, {{100, "#"}, {2047, "\r\n"}, {2500, "x#"}}},
                    SeparatorCase{"CommentAcrossAStretch", 2200, {{10, "#"}, {2040, "//ab#cd#ef#\r\n"}, {2100, "z#"}}},
                    SeparatorCase{"CountBlockEdges", 193, {{63, "#"}, {64, "\r"}, {127, "\r\n"}, {191, "#"}}},
                    SeparatorCase{"FewerBytesThanABlock", 40, {{3, "#"}, {20, "\r\n"}, {38, "#"}}},
                    SeparatorCase{"LineFeedsOnly", 2100, {{500, "\n"}, {1500, "#"}, {2048, "\n"}, {2060, "#"}}},
                    SeparatorCase{"ExactlyOneStretch", 2048, {{0, "//"}, {5, "\r\n"}, {9, "#"}, {2046, "#\r"}}}),
    [](const testing::TestParamInfo<SeparatorCase>& info) { return std::string(info.param.name); });

struct IntegerCase {
  const char* name;
  const char* text;
  std::vector<int32_t> values;
};

class IntegerListCases : public TextTableTest, public testing::WithParamInterface<IntegerCase> {};

TEST_P(IntegerListCases, Values) {
  Write("numbers.txt", GetParam().text);
  std::vector<int32_t> values{99};
  ASSERT_TRUE(LoadIntegerList(values, "numbers.txt"));
  EXPECT_EQ(values, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IntegerListCases,
    testing::Values(IntegerCase{"LastNumberNeedsASeparator", "10 20 30\r\n", {10, 20}},
                    IntegerCase{"TrailingBlank", "10 20 30 \r\n", {10, 20, 30}},
                    IntegerCase{"TwoBlanksGiveAZero", "1  2 \r\n", {1, 0, 2}},
                    IntegerCase{"CommentToTheLineEnd", "7 // 8 9 \r\n10\t", {7, 10}}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.name); });

}  // namespace
