#include "ui/skinmgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file/filesystem.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "platform/ziparchive.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

class SkinTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    InstanceCResourceCache()->UnloadType("bmp");  // pictures another test left cached
  }
  void MakeFolder(const std::string& relative) { fs::create_directories(dir.File(relative)); }
  void MakeFile(const std::string& relative, const std::string& text = "x") {
    fs::create_directories(fs::path(dir.File(relative)).parent_path());
    ASSERT_TRUE(kestest::WriteTextFile(dir.File(relative), text));
  }
  std::vector<std::string> Names(const CSkinMgr& skins) {
    std::vector<std::string> names;
    for (int i = 0; i < skins.GetSkinCount(); ++i) names.push_back(skins.GetSkinName(i));
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SkinTest, FoldersAndArchivesOfAnyCaseAreListed) {
  MakeFolder("skin/Blue");
  MakeFile("skin/Blue.zip");
  MakeFile("skin/GREEN.ZIP");
  MakeFile("skin/a.zip");
  MakeFile("skin/.zip");
  MakeFile("skin/notes.txt");
  CSkinMgr skins;
  skins.ScanSkins();
  EXPECT_EQ(Names(skins), (std::vector<std::string>{"", "Blue", "Blue", "GREEN", "a"}));
  for (int i = 0; i < skins.GetSkinCount(); ++i) {
    const std::string folder = skins.IsArchive(i) ? "..\\..\\_tmpskin_\\" : "..\\..\\skin\\";
    skins.SelectSkin(i);
    EXPECT_EQ(skins.GetCurrentSkinPath(), folder + skins.GetSkinName(i) + "\\");
  }
  EXPECT_STREQ(skins.GetSkinName(-1), "<Basic Skin>");
  EXPECT_STREQ(skins.GetSkinName(99), "<Basic Skin>");
}

// Whatever order the system lists the folder in, the skins come in the order of their names,
// letters of either case alike, and two names alike but for case by their bytes.
TEST_F(SkinTest, SkinsAreListedInTheOrderOfTheirNames) {
  for (const char* folder : {"skin/crimson", "skin/Blue", "skin/alpine", "skin/BLUE"}) MakeFolder(folder);
  MakeFile("skin/Autumn.zip");
  MakeFile("skin/basalt.ZIP");
  CSkinMgr skins;
  skins.ScanSkins();
  std::vector<std::string> listed;
  for (int i = 0; i < skins.GetSkinCount(); ++i) listed.push_back(skins.GetSkinName(i));
  EXPECT_EQ(listed, (std::vector<std::string>{"alpine", "Autumn", "basalt", "BLUE", "Blue", "crimson"}));
}

TEST_F(SkinTest, TheRememberedSkinIsSelectedTheLaterOneWins) {
  MakeFolder("skin/Blue");
  MakeFile("skin/Blue.zip");
  CSkinMgr skins;
  EXPECT_STREQ(skins.GetCurrentSkinName(), "<Basic Skin>");
  EXPECT_STREQ(skins.GetCurrentSkinPath(), "<Basic Skin>");
  skins.SetRememberedName("Blue");
  skins.ScanSkins();
  ASSERT_EQ(skins.GetSkinCount(), 2);
  EXPECT_EQ(skins.GetCurrent(), 1);
  EXPECT_STREQ(skins.GetCurrentSkinName(), "Blue");
}

TEST_F(SkinTest, NoSkinFolderGivesNoSkins) {
  CSkinMgr skins;
  skins.SetRememberedName("Blue");
  skins.ScanSkins();
  EXPECT_EQ(skins.GetSkinCount(), 0);
  EXPECT_EQ(skins.GetCurrent(), -1);
}

TEST_F(SkinTest, ChangingTheSkinFreesUnusedBitmaps) {
  MakeFolder("skin/Blue");
  kestest::WriteDataFile(dir.Path(), "texture/flush.bmp", kestest::MakeBmp24(1, 1, {kestest::Rgb(1, 2, 3)}));
  CResourceCache* cache = InstanceCResourceCache();
  CSkinMgr skins;
  skins.ScanSkins();
  ASSERT_NE(cache->GetRes("flush.bmp"), nullptr);
  const size_t loaded = cache->GetCachedCount();
  skins.SelectSkin(-1);  // the same selection: nothing freed
  EXPECT_EQ(cache->GetCachedCount(), loaded);
  skins.SelectSkin(0);
  EXPECT_EQ(cache->GetCachedCount(), loaded - 1);
}

TEST_F(SkinTest, UnpackingWritesOnlyTheArchivesOwnFiles) {
  MakeFolder("skin");
  const std::vector<plat::ZipEntry> entries = {
      {"good.bmp", "good", false, false},   {"sub/deep.bmp", "deep", false, false},
      {"../x", "escape", false, false},     {"/etc/x", "absolute", false, false},
      {"link", "/etc/passwd", true, false}, {"sub/..\\..\\y", "escape", false, false},
  };
  ASSERT_TRUE(plat::WriteZipArchive(dir.File("skin/Evil.zip"), entries));
  MakeFile("_tmpskin_/unrelated");  // the unpack folder exists already; the skin's own does not
  CSkinMgr skins;
  skins.SetRememberedName("Evil");
  skins.ScanSkins();
  skins.UnpackSelected();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("_tmpskin_/Evil/good.bmp")), "good");
  EXPECT_EQ(kestest::ReadTextFile(dir.File("_tmpskin_/Evil/sub/deep.bmp")), "deep");
  EXPECT_FALSE(fs::exists(dir.File("_tmpskin_/x")));
  EXPECT_FALSE(fs::exists(dir.File("x")));
  EXPECT_FALSE(fs::exists(dir.File("y")));
  EXPECT_FALSE(fs::is_symlink(dir.File("_tmpskin_/Evil/link")));
  EXPECT_FALSE(fs::exists(dir.File("_tmpskin_/Evil/link")));
}

TEST_F(SkinTest, ExtractionNeverOverwritesNorFollowsLinks) {
  MakeFolder("out");
  MakeFile("out/keep.bmp", "mine");
  MakeFolder("elsewhere");
  fs::create_directory_symlink(dir.File("elsewhere"), dir.File("out/linked"));
  ASSERT_TRUE(plat::WriteZipArchive(
      dir.File("a.zip"), {{"keep.bmp", "theirs", false, false}, {"linked/planted.bmp", "theirs", false, false}}));
  plat::ZipExtractResult result;
  ASSERT_TRUE(plat::ExtractZipArchive(dir.File("a.zip"), dir.File("out"), &result));
  EXPECT_EQ(kestest::ReadTextFile(dir.File("out/keep.bmp")), "mine");
  EXPECT_FALSE(fs::exists(dir.File("elsewhere/planted.bmp")));
  EXPECT_EQ(result.extracted, 0);
  EXPECT_EQ(result.kept, 1);
  EXPECT_EQ(result.refused, 1);
  EXPECT_FALSE(plat::ExtractZipArchive(dir.File("missing.zip"), dir.File("out")));
}

TEST_F(SkinTest, UnpackingIsSkippedWhenTheFolderExists) {
  MakeFile("_tmpskin_/Red/old.bmp", "old");
  MakeFolder("skin");
  ASSERT_TRUE(plat::WriteZipArchive(dir.File("skin/Red.zip"), {{"new.bmp", "new", false, false}}));
  CSkinMgr skins;
  skins.SetRememberedName("Red");
  skins.ScanSkins();
  skins.UnpackSelected();
  EXPECT_FALSE(fs::exists(dir.File("_tmpskin_/Red/new.bmp")));
}

// The archive is opened by the name it was listed under, whatever the case of its extension.
TEST_F(SkinTest, AnArchiveIsUnpackedUnderTheNameItWasListedBy) {
  MakeFolder("skin");
  ASSERT_TRUE(plat::WriteZipArchive(dir.File("skin/B.ZIP"), {{"pic.bmp", "picture", false, false}}));
  CSkinMgr skins;
  skins.SetRememberedName("B");
  skins.ScanSkins();
  skins.UnpackSelected();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("_tmpskin_/B/pic.bmp")), "picture");
}

// A skin is marked unpacked only once it is: a failed unpack leaves no folder behind that would
// pass for the skin, and the next picture asked for tries again.
TEST_F(SkinTest, AFailedUnpackLeavesNothingAndIsTriedAgain) {
  MakeFolder("skin");
  ASSERT_TRUE(plat::WriteZipArchive(dir.File("skin/Red.zip"), {{"pic.bmp", "red", false, false}}));
  CSkinMgr skins;
  skins.SetRememberedName("Red");
  skins.ScanSkins();
  fs::rename(dir.File("skin/Red.zip"), dir.File("skin/away.bin"));  // gone for a while
  skins.UnpackSelected();
  EXPECT_FALSE(fs::exists(dir.File("_tmpskin_/Red")));
  fs::rename(dir.File("skin/away.bin"), dir.File("skin/Red.zip"));
  skins.UnpackSelected();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("_tmpskin_/Red/pic.bmp")), "red");
}

// A small archive of very many entries (or of a huge unpacked size) is refused whole with one
// line: nothing of it is written, and it is not tried again in the run.
TEST_F(SkinTest, AnArchiveOverTheLimitsIsRefusedWhole) {
  MakeFolder("skin");
  std::vector<plat::ZipEntry> entries;
  for (uint32_t i = 0; i <= plat::ZipLimits().entries; ++i)
    entries.push_back({"e" + std::to_string(i), "", false, false});
  ASSERT_TRUE(plat::WriteZipArchive(dir.File("skin/Many.zip"), entries));
  CSkinMgr skins;
  skins.SetRememberedName("Many");
  skins.ScanSkins();
  plat::LogCapture notes;
  skins.UnpackSelected();
  skins.UnpackSelected();
  EXPECT_FALSE(fs::exists(dir.File("_tmpskin_/Many")));
  EXPECT_EQ(notes.Lines().size(), 1u);
}

TEST_F(SkinTest, TheExitCleanupEmptiesTheUnpackFolderWithoutFollowingLinks) {
  MakeFile("outside/precious.txt", "keep");
  MakeFile("_tmpskin_/Red/a.bmp");
  fs::create_directory_symlink(dir.File("outside"), dir.File("_tmpskin_/Red/escape"));
  {
    CSkinMgr skins;
    skins.ScanSkins();
  }
  EXPECT_FALSE(fs::exists(dir.File("_tmpskin_")));
  EXPECT_EQ(kestest::ReadTextFile(dir.File("outside/precious.txt")), "keep");
}

TEST_F(SkinTest, ColourChipCells) {
  std::vector<uint32_t> pixels(4 * 4, kestest::Rgb(0, 0, 0));
  pixels[2 * 4 + 2] = kestest::Rgb(10, 20, 30);
  kestest::WriteDataFile(dir.Path(), "texture/\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA/colorchip.bmp",
                         kestest::MakeBmp24(4, 4, pixels));
  int r = 0, g = 0, b = 0;
  GetColorChip(2, 2, r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{10, 20, 30}));
  GetColorChip(9, 0, r, g, b);  // outside the picture
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0}));
}

TEST_F(SkinTest, TheDemoDataHasTheColourChip) {
  kestest::ScopedFileSystem files;
  ASSERT_TRUE(InstanceCFileSystem()->AddPack(KES_DEMO_DIR "/data.hvf"));
  int r = 0, g = 0, b = 0;
  GetColorChip(2, 2, r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{244, 246, 251}));
  GetColorChip(14, 6, r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{40, 110, 220}));
}

}  // namespace
