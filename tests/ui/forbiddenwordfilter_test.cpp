// The forbidden-word list as it is read at start-up.
#include "ui/forbiddenwordfilter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

TEST(ForbiddenWordFilter, ReadsLowerCasedWordsAndSkipsBlankOnes) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  std::filesystem::create_directories(dir.File("data"));
  CForbiddenWordFilter filter;
  EXPECT_FALSE(filter.Load("manner.txt"));
  EXPECT_TRUE(filter.GetWords().empty());

  // The CP949 word's trail byte 0x41 ('A') stays as it is.
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/manner.txt"),
                                     "BadWord# \t #\r\n// a comment#\r\n\x81\x41X\r\n  Two Words #"));
  ASSERT_TRUE(filter.Load("manner.txt"));
  std::vector<std::string> words(filter.GetWords().begin(), filter.GetWords().end());
  EXPECT_EQ(words, (std::vector<std::string>{"badword", "\x81\x41x", "  two words "}));
}

}  // namespace
