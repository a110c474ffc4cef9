// Zip archives as the interface skins bring them: what extraction writes, what it refuses, and the
// limits that keep a small hostile archive from filling the disk.
#include "platform/ziparchive.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "support/log_text.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class ZipArchiveTest : public testing::Test {
 protected:
  std::string Archive(const std::vector<plat::ZipEntry>& entries) {
    const std::string path = dir.File("a.zip");
    EXPECT_TRUE(plat::WriteZipArchive(path, entries));
    return path;
  }
  // Everything below the folder, relative, sorted.
  std::vector<std::string> Contents(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) out.push_back(fs::relative(e.path(), folder));
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string Out() {
    const std::string out = dir.File("out");
    fs::create_directories(out);
    return out;
  }
  kestest::TempDir dir;
};

// An archive over a limit is refused whole, before anything is written, with one line saying why.
TEST_F(ZipArchiveTest, AnArchiveOverALimitIsRefusedWhole) {
  const struct {
    const char* name;
    plat::ZipLimits limits;
    const char* why;
  } cases[] = {
      {"total size", {1000, 100, 10}, "bytes"},
      {"entry count", {1000, 1000, 2}, "entries"},
  };
  const std::string forty(40, 'x');
  for (const auto& c : cases) {
    const std::string archive =
        Archive({{"a.bmp", forty, false, false}, {"d/b.bmp", forty, false, false}, {"d/e/c.bmp", forty, false, false}});
    const std::string out = Out();
    plat::LogCapture notes;
    plat::ZipExtractResult result;
    EXPECT_FALSE(plat::ExtractZipArchive(archive, out, &result, c.limits)) << c.name;
    EXPECT_TRUE(result.overLimit) << c.name;
    EXPECT_TRUE(Contents(out).empty()) << c.name;
    ASSERT_EQ(notes.Lines().size(), 1u) << c.name;
    EXPECT_NE(notes.Lines()[0].text.find(c.why), std::string::npos) << notes.Lines()[0].text;
    fs::remove_all(out);
  }
  // At the limits exactly, everything is written.
  const std::string out = Out();
  plat::ZipExtractResult result;
  EXPECT_TRUE(plat::ExtractZipArchive(Archive({{"a.bmp", forty, false, false}, {"b.bmp", forty, false, false}}), out,
                                      &result, plat::ZipLimits{40, 80, 2}));
  EXPECT_EQ(result.extracted, 2);
  EXPECT_FALSE(result.overLimit);
}

// An entry refused after its folders were made (too large, or its bytes do not check) takes its
// folders with it: no empty chain of folders is left behind.
TEST_F(ZipArchiveTest, ARefusedDeepEntryLeavesNoFolders) {
  const std::string good(30, 'g'), bad(200, 'b');
  plat::ZipExtractResult result;
  std::string out = Out();
  ASSERT_TRUE(plat::ExtractZipArchive(
      Archive({{"keep/a.bmp", good, false, false}, {"keep/deep/er/big.bmp", bad, false, false}}), out, &result,
      plat::ZipLimits{100, 1000, 10}));
  EXPECT_EQ(result.refused, 1);
  EXPECT_EQ(Contents(out), (std::vector<std::string>{"keep", "keep/a.bmp"}));
  fs::remove_all(out);

  // The same with the archive's checksum of the deep entry spoilt: found only after reading it.
  const std::string archive = Archive({{"keep/a.bmp", good, false, false}, {"x/y/z/pic.bmp", bad, false, false}});
  std::string bytes = kestest::ReadTextFile(archive);
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bad.data()), static_cast<uInt>(bad.size()));
  const std::string stored = {static_cast<char>(crc & 0xFF), static_cast<char>((crc >> 8) & 0xFF),
                              static_cast<char>((crc >> 16) & 0xFF), static_cast<char>((crc >> 24) & 0xFF)};
  int spoilt = 0;
  for (size_t at = bytes.find(stored); at != std::string::npos; at = bytes.find(stored, at + 4), ++spoilt) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
  }
  ASSERT_EQ(spoilt, 2);  // the local and the central record
  ASSERT_TRUE(kestest::WriteTextFile(archive, bytes));
  out = Out();
  ASSERT_TRUE(plat::ExtractZipArchive(archive, out, &result));
  EXPECT_EQ(result.refused, 1);
  EXPECT_EQ(Contents(out), (std::vector<std::string>{"keep", "keep/a.bmp"}));
}

// Points the module loader at one file for the test's life.
class ScopedZipModulePath {
 public:
  explicit ScopedZipModulePath(const std::string& path) { plat::SetZipModulePath(path); }
  ~ScopedZipModulePath() { plat::SetZipModulePath(""); }
  ScopedZipModulePath(const ScopedZipModulePath&) = delete;
  ScopedZipModulePath& operator=(const ScopedZipModulePath&) = delete;
};

// What stands where the module should be: nothing, or a file that is no shared object. Archives
// are then neither read nor written, the log says why and where it looked, and the module found
// where the build puts it serves again afterwards.
class WithoutTheZipModule : public testing::TestWithParam<const char*> {};

TEST_P(WithoutTheZipModule, ArchivesFailAndTheLogSaysWhy) {
  kestest::TempDir dir;
  const std::string archive = dir.File("skin.zip");
  ASSERT_TRUE(plat::WriteZipArchive(archive, {{"a.bmp", "BM", false, false}}));
  const std::string module = dir.File("libkes_zip.so");
  if (GetParam()) {
    ASSERT_TRUE(kestest::WriteTextFile(module, GetParam()));
  }
  const std::string out = dir.File("out");
  fs::create_directories(out);
  {
    ScopedZipModulePath modulePath(module);
    plat::LogCapture log;
    EXPECT_FALSE(plat::WriteZipArchive(dir.File("other.zip"), {{"b.bmp", "BM", false, false}}));
    EXPECT_FALSE(plat::ExtractZipArchive(archive, out));
    const std::string notes = kestest::LogText(log);
    EXPECT_NE(notes.find("zip archives are unavailable: the module libkes_zip.so was not loaded"), std::string::npos)
        << notes;
    EXPECT_NE(notes.find(module), std::string::npos) << notes;
    EXPECT_FALSE(fs::exists(dir.File("other.zip")));
    EXPECT_TRUE(fs::is_empty(out));
  }
  plat::ZipExtractResult result;
  EXPECT_TRUE(plat::ExtractZipArchive(archive, out, &result));
  EXPECT_EQ(result.extracted, 1);
  EXPECT_TRUE(fs::exists(out + "/a.bmp"));
}

INSTANTIATE_TEST_SUITE_P(Files, WithoutTheZipModule,
                         testing::Values(static_cast<const char*>(nullptr), "not a shared object\n"),
                         [](const auto& info) { return std::string(info.param ? "NotASharedObject" : "Missing"); });

}  // namespace
