// The real executable, started headless in a folder of its own.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>

#include "platform/files.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

class KestruneProcess : public ::testing::Test {
 protected:
  std::map<std::string, std::string> Env() {
    return {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}, {"KESTRUNE_MSGBOX", "stderr"},
            {"KESTRUNE_TRACE", "1"},      {"KESTRUNE_CONFIG_DIR", dir.File("config")}};
  }
  kestest::TempDir dir;
  kestest::ChildProcess child;
};

TEST_F(KestruneProcess, WithoutLauncherTokenShowsTheBoxAndExits) {
  ASSERT_TRUE(child.Start({KES_EXE_PATH}, dir.Path(), Env()));
  int exitCode = -2;
  ASSERT_TRUE(child.Wait(30000, exitCode));
  EXPECT_EQ(exitCode, 0);
  EXPECT_NE(child.Stderr().find("[Error] Please run the Kestrune launcher"), std::string::npos) << child.Stderr();
  EXPECT_FALSE(plat::PathExists(dir.File("savedata")));
}

TEST_F(KestruneProcess, RunsTheModeLoopAndShutsDownInOrderOnSigterm) {
  // Without a client-information file the client runs as the Korean service, which cannot start
  // without its embedded fonts.
  // Of the data, only the scripts' table of the post service's addresses, which it cannot start
  // without either.
  std::filesystem::create_directories(dir.File("System/Font"));
  std::filesystem::copy(KES_DEMO_DIR "/System/Font", dir.File("System/Font"));
  const std::string scripts = dir.File("data/LuaFiles514/Lua Files");
  std::filesystem::create_directories(scripts);
  std::filesystem::copy(KES_SOURCE_DIR "/demo/pack/data/LuaFiles514/Lua Files/Common.lua", scripts + "/Common.lua");
  ASSERT_TRUE(child.Start({KES_EXE_PATH, "plume"}, dir.Path(), Env()));
  bool looping = child.WaitForOutput("startup: mode loop", kestest::kClientQuietMs);
  ASSERT_TRUE(looping) << child.Stderr();
  for (const char* folder : {"savedata", "memo", "Replay", "Navigationdata"}) {
    EXPECT_TRUE(plat::IsDirectory(dir.File(folder))) << folder;
  }
  std::string registry = kestest::ReadTextFile(dir.File("config/registry.json"));
  EXPECT_NE(registry.find("Software\\\\Halvorn Soft\\\\Optiset"), std::string::npos) << registry;
  EXPECT_NE(registry.find("NUMSAMPLETYPE"), std::string::npos);
  // The install folder, for the launcher.
  EXPECT_NE(registry.find("Software\\\\Halvorn\\\\KestruneOnline"), std::string::npos) << registry;
  EXPECT_NE(registry.find("\"KesPath\""), std::string::npos) << registry;

  child.Signal(SIGTERM);
  int exitCode = -2;
  ASSERT_TRUE(child.Wait(30000, exitCode)) << "still running after SIGTERM";
  EXPECT_EQ(exitCode, 0);
  std::string log = child.Stderr();
  size_t last = 0;
  for (const char* step : {"shutdown: begin", "shutdown: window destroyed", "shutdown: singletons destroyed",
                           "shutdown: done"}) {
    size_t at = log.find(step, last);
    ASSERT_NE(at, std::string::npos) << step << " missing or out of order in:\n" << log;
    last = at;
  }
}

// A manager start-up cannot make ends it with its name in a box, and the process ends cleanly: its
// window, which the platform ends last, is by then left to itself.
TEST_F(KestruneProcess, WithoutThePostAddressesStartUpStopsWithTheManagersName) {
  std::filesystem::create_directories(dir.File("System/Font"));
  std::filesystem::copy(KES_DEMO_DIR "/System/Font", dir.File("System/Font"));
  ASSERT_TRUE(child.Start({KES_EXE_PATH, "plume"}, dir.Path(), Env()));
  int exitCode = -2;
  ASSERT_TRUE(child.Wait(30000, exitCode)) << child.Stderr();
  EXPECT_EQ(exitCode, 1) << child.Stderr();
  const std::string log = child.Stderr();
  EXPECT_NE(log.find("[ERROR] CTwitterDataMgr::CreateInstance()"), std::string::npos) << log;
  EXPECT_NE(log.find("TwitterDataUrl Upload"), std::string::npos) << log;
  EXPECT_EQ(log.find("startup: mode loop"), std::string::npos) << log;
  EXPECT_EQ(log.find("Signal:"), std::string::npos) << log;
}

TEST_F(KestruneProcess, StartsOnTheDemoDataWithoutAMessageBox) {
  // As a new user starts it: the demo data and nothing else in the folder.
  std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(child.Start({KES_EXE_PATH, "plume"}, dir.Path(), Env()));
  bool looping = child.WaitForOutput("startup: mode loop", kestest::kClientQuietMs);
  ASSERT_TRUE(looping) << child.Stderr();
  child.Signal(SIGTERM);
  int exitCode = -2;
  ASSERT_TRUE(child.Wait(30000, exitCode)) << "still running after SIGTERM";
  EXPECT_EQ(exitCode, 0);
  // Every box is echoed to standard error as "[caption] text".
  const std::string log = child.Stderr();
  EXPECT_EQ(log.find("\n["), std::string::npos) << log;
  EXPECT_NE(log.rfind('[', 0), 0u) << log;
  // The start-up made the folder the saved files go into.
  EXPECT_TRUE(plat::IsDirectory(dir.File("data")));
}

// A saved settings file that never ends stops at its script budget, or at once when the client is
// asked to close, with a line naming it; SIGTERM given while it runs ends the process in order once
// start-up is through. The second script's few instructions each take longer than the one before
// (long strings that fall into one bucket of Lua's string table): only the clock stops it.
TEST_F(KestruneProcess, ARunawaySavedScriptNeitherHangsTheStartNorIgnoresSigterm) {
  std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::create_directories(dir.File("SaveData"));
  // The user key file and the chat layout read no library (each runs apart): the string script goes
  // in the saved options, which the data scripts' libraries serve.
  struct SavedRunaway {
    const char* file;
    const char* script;
  };
  const SavedRunaway runaways[] = {{"UserKeys.lua", "while true do end"},
                                   {"OptionInfo.lua",
                                    "local t, pad, tail = {}, string.rep('y', 991), string.rep('z', 25) "
                                    "for i = 1, 1e9 do t[i] = pad .. string.format('%08d', i) .. tail end"}};
  for (const SavedRunaway& runaway : runaways) {
    const char* script = runaway.script;
    SCOPED_TRACE(script);
    std::filesystem::remove(dir.File("SaveData/UserKeys.lua"));
    ASSERT_TRUE(kestest::WriteTextFile(dir.File(std::string("SaveData/") + runaway.file), script));
    ASSERT_TRUE(child.Start({KES_EXE_PATH, "plume"}, dir.Path(), Env()));
    ASSERT_TRUE(child.WaitForOutput("startup: configuration read", kestest::kClientQuietMs)) << child.Stderr();
    child.Signal(SIGTERM);
    int exitCode = -2;
    ASSERT_TRUE(child.Wait(60000, exitCode)) << "still running after SIGTERM:\n" << child.Stderr();
    EXPECT_EQ(exitCode, 0);
    const std::string log = child.Stderr();
    EXPECT_NE(log.find(std::string(runaway.file) + " stopped: "), std::string::npos) << log;
    EXPECT_NE(log.find("shutdown: done"), std::string::npos) << log;
  }
}

}  // namespace
