// The login mode's loop over a scripted minute at the login window with the demo data, on the fake
// clock: once as the loop ran before (a frame at every slot, every frame drawn whole on the
// recording device), once with the frame journal in front of the device and the loop sleeping after
// frames that changed nothing. The two show the same pictures at the same times, and a schedule
// runs at the same times in both; the second run leaves most frames out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "app/mainwnd.h"
#include "core/config/startupstate.h"
#include "core/file/filesystem.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/framepacing.h"
#include "core/shell/framewake.h"
#include "core/shell/shellstate.h"
#include "modes/login/loginmode.h"
#include "platform/clock.h"
#include "platform/gfx_journal.h"
#include "platform/gfx_recording.h"
#include "support/platform_fixture.h"
#include "support/process_state.h"

namespace {

constexpr uint32_t kIdleWidth = 1024, kIdleHeight = 768;
constexpr uint32_t kMinuteMs = 60000;
constexpr uint32_t kStartMs = 5000000;

// A schedule that notes when it ran, every two seconds.
class NotingSchedule final : public CSchedule {
 public:
  explicit NotingSchedule(std::vector<uint32_t>* times) : CSchedule(0, 2, kRepeat), m_times(times) {}
  void OnTime(int32_t now) override {
    m_times->push_back(timeGetTime());
    CSchedule::OnTime(now);
  }

 private:
  std::vector<uint32_t>* m_times;
};

// One message of the script, at its time after the start.
struct Input {
  uint32_t at;
  UINT message;
  WPARAM wparam;
  int x, y;
};

std::vector<Input> Script() {
  std::vector<Input> script;
  // The pointer wanders, the user types into the focused field, holds the button for a while,
  // and leaves the screen alone for long stretches in between.
  for (int i = 0; i < 20; ++i)
    script.push_back({1500 + static_cast<uint32_t>(i) * 37, WM_MOUSEMOVE, 0, 300 + i * 9, 200 + i * 4});
  for (uint32_t i = 0; i < 3; ++i) script.push_back({5000 + i * 180, WM_CHAR, 'a' + i, 0, 0});
  script.push_back({12000, WM_KEYDOWN, VK_TAB, 0, 0});
  for (uint32_t i = 0; i < 4; ++i) script.push_back({12500 + i * 250, WM_CHAR, '1' + i, 0, 0});
  script.push_back({30000, WM_MOUSEMOVE, 0, 40, 40});
  script.push_back({30100, WM_LBUTTONDOWN, MK_LBUTTON, 40, 40});
  script.push_back({32100, WM_LBUTTONUP, 0, 40, 40});
  script.push_back({45000, WM_MOUSEMOVE, 0, 1000, 700});
  return script;
}

struct Walk {
  std::vector<std::pair<uint32_t, uint64_t>> pictures;  // frame start and digest of each new picture
  std::vector<uint32_t> scheduleRuns;
  int frames = 0;
};

class LoginIdle : public kestest::PlatformTest {
 protected:
  // Every walk starts from a fresh process at the same time of the clock (the caret blinks on whole
  // half seconds of it, schedules fall due on whole seconds).
  void StartProcess() {
    kestest::ResetShellState();
    clock.Set(kStartMs);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack(KES_DEMO_DIR "/data.hvf")) << "the demo data is built with the client";
    if (!InstanceCTimeScheduler()) CTimeScheduler::CreateInstance();
    window.queue.clear();
    window.desc.procedure = MainWndProc;
    window.desc.clientWidth = kIdleWidth;
    window.desc.clientHeight = kIdleHeight;
    window.created = true;
    window.cursor = POINT{900, 600};
    ShellState.MainWindow = window.Handle();
  }

  // Feeds the script's messages whose time has come.
  void Deliver() {
    while (m_next < m_script.size() && static_cast<int32_t>(timeGetTime() - m_start - m_script[m_next].at) >= 0) {
      const Input& in = m_script[m_next++];
      if (in.message == WM_MOUSEMOVE || in.message == WM_LBUTTONDOWN || in.message == WM_LBUTTONUP) {
        window.cursor = POINT{in.x, in.y};
      }
      window.Queue(in.message, in.wparam, MAKELPARAM(in.x, in.y));
    }
  }

  Walk Run(bool journalAndSleep) {
    Walk walk;
    StartProcess();
    auto recording = std::make_unique<gfx::RecordingDevice>();
    gfx::RecordingDevice* recorded = recording.get();
    recorded->digestPictures = true;
    recorded->keepVertices = false;
    recorded->defaultWidth = kIdleWidth;
    recorded->defaultHeight = kIdleHeight;
    std::unique_ptr<gfx::IDevice> device = std::move(recording);
    if (journalAndSleep) {
      auto journal = std::make_unique<gfx::FrameJournal>(std::move(device));
      journal->SetLeaveOutUntouched(false);  // each pass digested is the whole frame
      device = std::move(journal);
    }
    gfx::SetDevice(device.get());
    static const uint8_t kGuid[16] = {};
    DisplayMode mode{kIdleWidth, kIdleHeight, 32, 0};
    EXPECT_GE(InstanceCGraphicsDevice()->Create(window.Handle(), nullptr, kGuid, &mode, kDeviceBackBuffer | 4), 0);
    CFrameRenderer::CreateInstance();
    recorded->pictures.clear();
    FrameWake.Reset();
    FrameWake.sleepAllowed = journalAndSleep;
    InstanceCTimeScheduler()->AddSchedule(new NotingSchedule(&walk.scheduleRuns));

    m_script = Script();
    m_next = 0;
    m_start = timeGetTime();
    window.whenIdle = [this](kestest::FakeWindowService&) { Deliver(); };
    window.whenWaiting = [this](kestest::FakeWindowService& w, uint32_t timeoutMs) {
      // The wait ends when the next message of the script comes, or when it times out.
      const uint32_t end = timeGetTime() + timeoutMs;
      if (m_next < m_script.size() && static_cast<int32_t>(m_start + m_script[m_next].at - end) <= 0) {
        const uint32_t at = m_start + m_script[m_next].at;
        if (static_cast<int32_t>(at - timeGetTime()) > 0) clock.Set(at);
        Deliver();
        return !w.queue.empty();
      }
      clock.Set(end);
      return false;
    };

    StartupState.LoginStartState = CLoginMode::kStateLoginWindow;
    SetFrameRate(60);
    {
      CLoginMode login;
      login.Initialize("login.rsw");
      while (static_cast<int32_t>(timeGetTime() - m_start) < static_cast<int32_t>(kMinuteMs)) {
        const uint32_t at = timeGetTime() - m_start;
        const size_t shown = recorded->pictures.size();
        login.RunLoopPass();
        login.NoteWhatIsDue();
        ++walk.frames;
        if (recorded->pictures.size() > shown) walk.pictures.emplace_back(at, recorded->pictures.back());
        WaitForNextFrame();
      }
      login.Shutdown();
    }
    window.whenIdle = nullptr;
    window.whenWaiting = nullptr;
    for (uint32_t& run : walk.scheduleRuns) run -= m_start;
    CFrameRenderer::DestroyInstance();
    InstanceCGraphicsDevice()->Destroy();
    gfx::SetDevice(nullptr);
    InstanceCTimeScheduler()->Process();  // nothing more is noted after the walk
    return walk;
  }

 private:
  std::vector<Input> m_script;
  size_t m_next = 0;
  uint32_t m_start = 0;
};

TEST_F(LoginIdle, SleepingLoopShowsThePicturesAndRunsTheSchedulesOfTheFullLoop) {
  Walk full = Run(false);
  Walk sleeping = Run(true);

  // Repeated pictures of the full loop are one picture, shown from its first frame.
  std::vector<std::pair<uint32_t, uint64_t>> changes;
  for (const auto& picture : full.pictures) {
    if (changes.empty() || changes.back().second != picture.second) changes.push_back(picture);
  }
  ASSERT_GT(changes.size(), 100u) << "the cursor animates and the caret blinks through the minute";
  ASSERT_EQ(sleeping.pictures.size(), changes.size());
  for (size_t i = 0; i < changes.size(); ++i) {
    ASSERT_EQ(sleeping.pictures[i], changes[i]) << "picture " << i << " at " << changes[i].first << " ms";
  }
  EXPECT_EQ(sleeping.scheduleRuns, full.scheduleRuns);
  EXPECT_GE(full.scheduleRuns.size(), 19u);  // every three seconds: due after more than two
  // A frame at every slot against frames only where something changed.
  EXPECT_GE(full.frames, 3500);
  EXPECT_LT(sleeping.frames * 3, full.frames) << sleeping.frames << " frames of " << full.frames;
}

}  // namespace
