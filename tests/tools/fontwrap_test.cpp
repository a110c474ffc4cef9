// The font tool, run as a program: it wraps an installed face into a file the client's reader
// takes, and refuses what it cannot wrap.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "core/lebytes.h"
#include "platform/files.h"
#include "support/temp_dir.h"
#include "ui/embedfont.h"

namespace {

constexpr const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

int RunTool(const std::string& arguments) {
  const std::string command = std::string(KES_FONTWRAP_PATH) + " " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FontWrapTool, WrapsAFaceTheClientReads) {
  kestest::TempDir dir;
  const std::string out = dir.File("Rix_10.eot");
  ASSERT_EQ(RunTool(std::string("--root https://www.kestrune.example ") + kFace + " " + out), 0);
  std::vector<uint8_t> face, eot, back;
  ASSERT_TRUE(plat::ReadWholeFile(kFace, face));
  ASSERT_TRUE(plat::ReadWholeFile(out, eot));
  EXPECT_EQ(LoadLE32(eot.data() + 12), 0x10000000u);  // masked unless asked otherwise
  ASSERT_TRUE(ExtractEmbeddedFontData(eot, back));
  EXPECT_EQ(back, face);

  ASSERT_EQ(RunTool(std::string("--plain ") + kFace + " " + out), 0);
  ASSERT_TRUE(plat::ReadWholeFile(out, eot));
  EXPECT_EQ(LoadLE32(eot.data() + 12), 0u);
}

TEST(FontWrapTool, RefusesBadInputAndUsage) {
  kestest::TempDir dir;
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("not-a-font.ttf"), "plain text, no tables"));
  EXPECT_EQ(RunTool(dir.File("not-a-font.ttf") + " " + dir.File("out.eot")), 1);
  EXPECT_FALSE(plat::PathExists(dir.File("out.eot")));
  EXPECT_EQ(RunTool(dir.File("missing.ttf") + " " + dir.File("out.eot")), 1);
  EXPECT_EQ(RunTool(kFace), 2);
  EXPECT_EQ(RunTool(std::string("--bogus ") + kFace + " " + dir.File("out.eot")), 2);
}

}  // namespace
