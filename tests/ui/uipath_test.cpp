#include "ui/uipath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/config/clientinfo.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "platform/ziparchive.h"
#include "support/platform_fixture.h"
#include "ui/skinmgr.h"

namespace {

// Interface pictures through the skin and the service's folders.
class UIPathTest : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    InstanceCSkinMgr()->SelectSkin(-1);
    InstanceCSkinMgr()->SetRememberedName(CSkinMgr::kBasicSkinName);
    InstanceCSkinMgr()->ScanSkins();
    kestest::PlatformTest::TearDown();
  }
  void WriteFile(const std::string& relative) {
    const std::string path = dir.File(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(kestest::WriteTextFile(path, "BM"));
  }
  // The answer of GetUIPath while a game mode runs.
  std::string InGameMode(const char* path) {
    struct Probe : CMode {
      std::function<void()> body;
      int RunLoop() override {
        body();
        CModeRunner::Quit();
        return 0;
      }
    };
    std::string result;
    CModeRunner::Reset();
    CModeRunner::SetModeFactory([&](int) -> CMode* {
      auto* mode = new Probe();
      mode->body = [&] { result = GetUIPath(path); };
      return mode;
    });
    CModeRunner::Run(kModeGame, "demo.rsw");
    return result;
  }
  const std::string ui = kUIFolder;
  const std::string uiUtf8 = "유저인터페이스/";
};

TEST_F(UIPathTest, TheSkinsCopyOnlyWhileTheGameModeRuns) {
  ClientInfo.ServiceType = 0;
  WriteFile("skin/Blue/basic.bmp");
  InstanceCSkinMgr()->SetRememberedName("Blue");
  InstanceCSkinMgr()->ScanSkins();
  ASSERT_EQ(InstanceCSkinMgr()->GetCurrent(), 0);
  const std::string path = ui + "basic.bmp";
  EXPECT_EQ(InGameMode(path.c_str()), "..\\..\\skin\\Blue\\basic.bmp");
  EXPECT_EQ(InGameMode((ui + "other.bmp").c_str()), ui + "other.bmp");  // not in the skin
  EXPECT_STREQ(GetUIPath(path.c_str()), path.c_str());                  // no mode running
}

TEST_F(UIPathTest, AnArchiveSkinIsUnpackedOnFirstUse) {
  ClientInfo.ServiceType = 0;
  std::filesystem::create_directories(dir.File("skin"));
  ASSERT_TRUE(plat::WriteZipArchive(dir.File("skin/Red.zip"), {{"chip.bmp", "BM", false, false}}));
  InstanceCSkinMgr()->SetRememberedName("Red");
  InstanceCSkinMgr()->ScanSkins();
  EXPECT_EQ(InGameMode((ui + "chip.bmp").c_str()), "..\\..\\_tmpskin_\\Red\\chip.bmp");
  EXPECT_TRUE(std::filesystem::exists(dir.File("_tmpskin_/Red/chip.bmp")));
}

TEST_F(UIPathTest, ServiceFolders) {
  const std::string path = ui + "pic.bmp";
  ClientInfo.ServiceType = 0;
  WriteFile("data/texture/UI/pic.bmp");
  EXPECT_STREQ(GetUIPath(path.c_str()), path.c_str());  // service 0 and no skin: the path itself
  ClientInfo.ServiceType = 1;
  EXPECT_STREQ(GetUIPath(path.c_str()), "UI\\pic.bmp");  // only the shared copy exists
  WriteFile("data/texture/" + uiUtf8 + "pic.bmp");
  EXPECT_STREQ(GetUIPath(path.c_str()), path.c_str());  // the path itself exists: it wins
  EXPECT_STREQ(GetUIPath(""), "");
}

}  // namespace
