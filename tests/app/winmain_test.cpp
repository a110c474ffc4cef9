#include "app/winmain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/launchertokens.h"
#include "app/mainwnd.h"
#include "app/singletons.h"
#include "core/config/configmgr.h"
#include "core/config/startupstate.h"
#include "core/shell/moderunner.h"
#include "core/shell/shellstate.h"
#include "core/sound/soundmgr.h"
#include "effects/manager/effectmgr.h"
#include "modes/login/loginmode.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "support/effect_class_scope.h"
#include "support/platform_fixture.h"
#include "windows/content/ksdexsystemmgr.h"
#include "windows/shop/roullettemgr.h"

namespace {

class WinMainTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Start-up reads the demo data: its tables and scripts load without a single box.
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The window closes as soon as the mode loop pumps its first message.
    window.Queue(WM_CLOSE);
  }
  int Run(const char* line) { return WinMain(nullptr, nullptr, line, SW_SHOWNORMAL); }
  // The login mode records the state start-up prepared for it, which it resets to the login window.
  void ProbeLoginStart() {
    struct StartProbe : CLoginMode {
      explicit StartProbe(int& state) : m_state0(state) {}
      void Initialize(const char* scene) override {
        m_state0 = StartupState.LoginStartState;
        CLoginMode::Initialize(scene);
      }
      int& m_state0;
    };
    CModeRunner::SetModeFactory([this](int) -> CMode* { return new StartProbe(loginStartState); });
  }
  int loginStartState = -1;
};

TEST_F(WinMainTest, WithoutLauncherTokenShowsTheErrorBoxAndEndsQuietly) {
  EXPECT_EQ(Run("-t:tok acct 00kRO"), 0);
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, launcher::kNoTokenMessage);
  EXPECT_FALSE(window.created || window.destroyed);
}

TEST_F(WinMainTest, StartsRunsAndShutsDown) {
  ProbeLoginStart();
  EXPECT_EQ(Run("talon"), 0);
  EXPECT_TRUE(TakeBoxes().empty());
  for (const char* folder : {"savedata", "memo", "Replay", "Navigationdata"}) {
    EXPECT_TRUE(plat::IsDirectory(dir.File(folder))) << folder;
  }
  EXPECT_TRUE(window.destroyed);
  EXPECT_EQ(ShellState.MainWindow, nullptr);
  EXPECT_EQ(InstanceCConfigMgr(), nullptr);
  EXPECT_EQ(InstanceCSoundMgr(), nullptr);
  // The first start wrote the setup tool's defaults.
  DWORD samples = 0;
  plat::CRegistryStore& reg = plat::CRegistryStore::Instance();
  EXPECT_TRUE(reg.KeyExists(HKEY_LOCAL_MACHINE, "Software\\Halvorn Soft\\Optiset"));
  EXPECT_TRUE(reg.GetDword(HKEY_LOCAL_MACHINE, "Software\\Halvorn Soft\\Kestrune", "NUMSAMPLETYPE", samples));
  EXPECT_EQ(samples, 2u);
  EXPECT_EQ(loginStartState, 0);
  EXPECT_EQ(StartupState.LoginStartState, 3) << "a later login mode starts at the login window";
}

TEST_F(WinMainTest, ShutdownLeavesOnlyTheProcessWideManagersAndTheProcessEndNone) {
  // As the program runs it: the process-wide managers around the entry function. The client
  // context is one of them, and the managers it owns stay with it.
  ASSERT_EQ(Run("talon"), 0);
  for (const SingletonPresence& p : SingletonPresences()) {
    const bool processWide = (p.createdAt == StartupStep::Process || p.createdAt == StartupStep::ByOwner) &&
                             p.destroyedAt == ShutdownStep::Process;
    EXPECT_EQ(p.exists, processWide) << p.name;
  }
  DestroyAllSingletons();
  for (const SingletonPresence& p : SingletonPresences()) EXPECT_FALSE(p.exists) << p.name;
}

// Folder names ignore case: folders that exist under another spelling get no twins.
TEST_F(WinMainTest, ExistingFoldersAreFoundWhateverTheirCase) {
  for (const char* folder : {"SaveData", "MEMO", "replay"}) plat::CreateDirectory(dir.File(folder));
  EXPECT_EQ(Run("talon"), 0);
  std::vector<plat::DirEntry> entries;
  plat::ListDirectory(dir.Path(), entries);
  std::vector<std::string> folders;
  for (const plat::DirEntry& e : entries) {
    if (e.isDirectory) folders.push_back(e.name);
  }
  for (const char* twin : {"savedata", "memo", "Replay"}) {
    EXPECT_EQ(std::count(folders.begin(), folders.end(), twin), 0) << twin;
  }
  EXPECT_EQ(std::count(folders.begin(), folders.end(), "Navigationdata"), 1);
}

TEST_F(WinMainTest, ReplayModeStartsTheLoginInItsReplayState) {
  ProbeLoginStart();
  EXPECT_EQ(Run("talon Replay"), 0);
  EXPECT_TRUE(StartupState.ReplayMode);
  EXPECT_EQ(loginStartState, 29);
}

TEST_F(WinMainTest, FatalStartupFailures) {
  struct Case {
    const char* name;
    std::function<void(bool)> inject;
    const char* caption;
    const char* text;
    int exitCode;
  } cases[] = {
      {"sound", [](bool on) { CSoundMgr::SetCreationFailsForTest(on); }, "Error", "Audio System Init Failed", 0},
      {"window", [this](bool on) { window.failCreation = on; }, "ERROR", "Window Creation Failed", 1},
      {"singleton", [](bool on) { CKsdexSystemMgr::SetCreationFailsForTest(on); }, "ERROR",
       "CKsdexSystemMgr::CreateInstance()", 1},
  };
  for (const Case& c : cases) {
    c.inject(true);
    int rc = Run("quill");
    c.inject(false);
    EXPECT_EQ(rc, c.exitCode) << c.name;
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].caption, c.caption) << c.name;
    EXPECT_EQ(boxes[0].text, c.text) << c.name;
    kestest::ResetShellState();
  }
}

TEST_F(WinMainTest, SingletonFailureCreatesNothingAfterIt) {
  CKsdexSystemMgr::SetCreationFailsForTest(true);
  EXPECT_EQ(Run("quill"), 1);
  CKsdexSystemMgr::SetCreationFailsForTest(false);
  EXPECT_NE(InstanceCConfigMgr(), nullptr);
  EXPECT_EQ(InstanceCRoulletteMgr(), nullptr);
}

TEST_F(WinMainTest, AiFolderUpdateSwapsOnlyWhenBothExist) {
  ASSERT_TRUE(plat::CreateDirectory("AI_patch"));
  EXPECT_FALSE(ApplyAiFolderUpdate());
  EXPECT_TRUE(plat::IsDirectory("AI_patch"));

  ASSERT_TRUE(plat::CreateDirectory("AI"));
  ASSERT_TRUE(kestest::WriteTextFile("AI/old.lua", "old"));
  ASSERT_TRUE(kestest::WriteTextFile("AI_patch/new.lua", "new"));
  ASSERT_TRUE(plat::CreateDirectory("AI_backup"));
  ASSERT_TRUE(kestest::WriteTextFile("AI_backup/older.lua", "older"));
  EXPECT_TRUE(ApplyAiFolderUpdate());
  EXPECT_TRUE(plat::PathExists("AI/new.lua"));
  EXPECT_TRUE(plat::PathExists("AI_backup/old.lua"));
  EXPECT_FALSE(plat::PathExists("AI_backup/older.lua"));
  EXPECT_FALSE(plat::PathExists("AI_patch"));
}

// The effect manager counts the hat kinds when it is made: the data scripts have run by then.
TEST_F(WinMainTest, TheHatKindsAreThoseOfTheDataScriptsRunBeforeTheManagers) {
  kestest::EnsureHatEffectClass();
  ASSERT_TRUE(plat::CreateDirectory("SaveData"));
  // A saved file that may define globals (the user key file and the chat layout may not: each runs
  // apart and hands over only its own names).
  ASSERT_TRUE(kestest::WriteTextFile("SaveData/OptionInfo.lua",
                                     "hatEffectTable = {1, 2, 3}\n"
                                     "function GetTableSizeForC(name) return #_G[name] end\n"));
  struct HatProbe : CLoginMode {
    explicit HatProbe(std::vector<bool>& seen) : m_seen(seen) {}
    void Initialize(const char* scene) override {
      const CEffectMgr* effects = InstanceCEffectMgr();
      m_seen = {effects && effects->IsRegisteredKind(1603), effects && effects->IsRegisteredKind(1604)};
      CLoginMode::Initialize(scene);
    }
    std::vector<bool>& m_seen;
  };
  std::vector<bool> seen;
  CModeRunner::SetModeFactory([&](int) -> CMode* { return new HatProbe(seen); });
  EXPECT_EQ(Run("talon"), 0);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WinMainTest, RunProgramRefusesOverlongLines) {
  EXPECT_EQ(RunProgram(std::string(256, 'x').c_str()), -1);
  int pid = RunProgram("true");
  EXPECT_GT(pid, 0);
  EXPECT_EQ(plat::WaitProgram(pid), 0);
}

}  // namespace
