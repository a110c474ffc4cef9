#include "core/shell/moderunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mainwnd.h"
#include "core/shell/framepacing.h"
#include "core/shell/mode.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "modes/login/loginmode.h"
#include "platform/log.h"
#include "support/log_text.h"
#include "support/platform_fixture.h"

namespace {

// A mode that records its life and runs a script of actions, one per frame.
struct Journal {
  std::vector<std::string> events;
};

class ScriptedMode : public CMode {
 public:
  using Action = std::function<void()>;
  ScriptedMode(Journal& journal, int type, std::vector<Action> script)
      : m_journal(journal), m_type(type), m_script(std::move(script)) {}
  ~ScriptedMode() override { Log("delete"); }
  void Initialize(const char* scene) override { Log(std::string("init ") + scene); }
  int RunLoop() override {
    while (m_isRunning && !ShellState.QuitRequested && m_frame < m_script.size()) m_script[m_frame++]();
    Log("runloop end");
    return 0;
  }
  void Shutdown() override { Log("shutdown"); }

 private:
  void Log(const std::string& what) { m_journal.events.push_back(std::to_string(m_type) + " " + what); }
  Journal& m_journal;
  int m_type;
  std::vector<Action> m_script;
  size_t m_frame = 0;
};

class ModeRunnerTest : public kestest::PlatformTest {
 protected:
  // Each created mode takes the next script.
  void Scripts(std::vector<std::vector<ScriptedMode::Action>> scripts) {
    m_scripts = std::move(scripts);
    CModeRunner::SetModeFactory([this](int type) -> CMode* {
      std::vector<ScriptedMode::Action> script;
      if (m_next < m_scripts.size()) script = m_scripts[m_next++];
      else script = {[] { CModeRunner::Quit(); }};
      return new ScriptedMode(journal, type, script);
    });
  }
  Journal journal;

 private:
  std::vector<std::vector<ScriptedMode::Action>> m_scripts;
  size_t m_next = 0;
};

TEST_F(ModeRunnerTest, RunsEachModeForOneRoundAndSwitchesOnRequest) {
  Scripts({
      {[] { EXPECT_STREQ(CModeRunner::SceneName(), "login.rsw"); },
       [] { CModeRunner::ChangeMode(kModeGame, "prontera.rsw"); },
       [] { ADD_FAILURE() << "the mode ran on after ChangeMode"; }},
      {[] { CModeRunner::ChangeMode(kModeGame, "geffen.rsw"); }},
      {[] { CModeRunner::Quit(); }},
  });
  CModeRunner::Run(kModeLogin, "login.rsw");
  std::vector<std::string> expected = {
      "0 init login.rsw", "0 runloop end", "0 shutdown", "0 delete",
      "1 init prontera.rsw", "1 runloop end", "1 shutdown", "1 delete",
      "1 init geffen.rsw", "1 runloop end", "1 shutdown", "1 delete",
  };
  EXPECT_EQ(journal.events, expected);
  EXPECT_EQ(CModeRunner::CurrentMode(), nullptr);
}

TEST_F(ModeRunnerTest, ClosingTheWindowEndsTheLoopAfterShutdown) {
  Scripts({{[] { MainWndProc(nullptr, WM_CLOSE, 0, 0); }, [] { ADD_FAILURE() << "ran after close"; }}});
  CModeRunner::Run(kModeLogin, "login.rsw");
  std::vector<std::string> expected = {"0 init login.rsw", "0 runloop end", "0 shutdown", "0 delete"};
  EXPECT_EQ(journal.events, expected);
  EXPECT_TRUE(ShellState.QuitRequested);
}

TEST_F(ModeRunnerTest, ModeWithoutRequestRunsAgainWithTheSameScene) {
  Scripts({{[] {}}, {[] { CModeRunner::Quit(); }}});
  CModeRunner::Run(kModeLogin, "login.rsw");
  ASSERT_EQ(journal.events.size(), 8u);
  EXPECT_EQ(journal.events[4], "0 init login.rsw");
}

TEST_F(ModeRunnerTest, QuitMessageEndsTheModeAndTheLoop) {
  Scripts({{[] { CModeRunner::CurrentMode()->HandleMessage(kModeMsgQuit, 0, 0, 0, 0); }, [] { ADD_FAILURE(); }}});
  CModeRunner::Run(kModeLogin, "login.rsw");
  EXPECT_FALSE(CModeRunner::IsRunning());
  EXPECT_EQ(journal.events.back(), "0 delete");
}

TEST_F(ModeRunnerTest, OverlongSceneNameChangesNothing) {
  std::string longName(40, 'm');
  plat::LogCapture log;
  Scripts({{[&] { CModeRunner::ChangeMode(kModeGame, longName.c_str()); }, [] { CModeRunner::Quit(); }}});
  CModeRunner::Run(kModeLogin, "login.rsw");
  std::vector<std::string> expected = {"0 init login.rsw", "0 runloop end", "0 shutdown", "0 delete"};
  EXPECT_EQ(journal.events, expected);
  EXPECT_TRUE(log.Contains("scene name of 40 characters refused"));
}

TEST_F(ModeRunnerTest, WithoutAFactoryNoModeRuns) {
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Run(kModeLogin, "login.rsw");
  EXPECT_EQ(CModeRunner::CurrentMode(), nullptr);
  EXPECT_TRUE(CModeRunner::IsRunning());
}

// Scene names come from the server: one that would leave the data folder is never passed on.
TEST_F(ModeRunnerTest, SceneNameThatLeavesItsFolderChangesNothing) {
  Scripts({{[] { CModeRunner::ChangeMode(1, "..\\..\\secret.rsw"); },
            [] { CModeRunner::ChangeMode(1, "/etc/secret.rsw"); }, [] { CModeRunner::Quit(); }}});
  plat::LogCapture log;
  CModeRunner::Run(0, "login.rsw");
  const std::string notes = kestest::LogText(log);
  std::vector<std::string> expected = {"0 init login.rsw", "0 runloop end", "0 shutdown", "0 delete"};
  EXPECT_EQ(journal.events, expected);
  EXPECT_NE(notes.find("secret.rsw"), std::string::npos);
}

TEST_F(ModeRunnerTest, ModeAccessorsMatchTheRunningType) {
  CModeRunner::SetModeFactory(nullptr);
  struct Probe : CLoginMode {
    int RunLoop() override {
      EXPECT_EQ(GetLoginMode(), this);
      EXPECT_EQ(GetGameMode(), nullptr);
      CModeRunner::Quit();
      return 0;
    }
  };
  CModeRunner::SetModeFactory([](int) -> CMode* { return new Probe(); });
  CModeRunner::Run(kModeLogin, "login.rsw");
}

TEST_F(ModeRunnerTest, LoginModeRunsFramesUntilTheWindowCloses) {
  struct CountingLogin : CLoginMode {
    explicit CountingLogin(int& frames) : m_frames(frames) {}
    void UpdateFrame() override {
      ++m_frames;
      CLoginMode::UpdateFrame();
    }
    int& m_frames;
  };
  int frames = 0;
  window.created = true;
  window.desc.procedure = MainWndProc;
  bool closed = false;
  window.whenIdle = [&](kestest::FakeWindowService& w) {
    if (frames == 3 && !closed) {
      closed = true;
      w.Queue(WM_CLOSE);
    }
  };
  CModeRunner::SetModeFactory([&](int) -> CMode* { return new CountingLogin(frames); });
  SetFrameRate(60);
  uint32_t start = clock.Milliseconds();
  CModeRunner::Run(kModeLogin, "login.rsw");
  EXPECT_TRUE(ShellState.QuitRequested);
  EXPECT_EQ(frames, 3);
  // Frames are paced at 60 per second on the (fake) clock.
  EXPECT_GE(clock.Milliseconds() - start, 3 * FramePeriod());
}

}  // namespace
