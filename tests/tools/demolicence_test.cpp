// The demo's licence text, written by the build (cmake/KesDemoLicence.cmake) beside the archive: the
// demo's own terms and one line for every embedded font the build wrapped into the demo folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(DemoLicence, NamesEveryEmbeddedFontOfTheDemoFolderWithItsLicence) {
  const std::string text = kestest::ReadTextFile(std::string(KES_DEMO_DIR) + "/licence.txt");
  // The title, the terms and the fonts, and the closing line stand apart by empty lines.
  ASSERT_EQ(text.rfind("Kestrune Online demo data\r\n\r\nThe files of this folder", 0), 0u) << text;
  EXPECT_NE(text.find("game.\r\n\r\nThe embedded fonts"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n\r\nClosing this window"), std::string::npos) << text;
  int fonts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KES_DEMO_DIR) + "/System/Font")) {
    const std::string name = entry.path().filename().string();
    const size_t at = text.find("  " + name + ": ");
    ASSERT_NE(at, std::string::npos) << name << " is not named in\n" << text;
    const std::string line = text.substr(at, text.find("\r\n", at) - at);
    EXPECT_TRUE(line.find("License") != std::string::npos || line.find("licence") != std::string::npos) << line;
    ++fonts;
  }
  EXPECT_EQ(fonts, 9);
  // Every line ends in CR LF, the text included.
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    ASSERT_GT(at, 0u);
    EXPECT_EQ(text[at - 1], '\r') << at;
  }
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

}  // namespace
