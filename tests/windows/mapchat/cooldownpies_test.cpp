// The cooldown pies over the shortcut bar and the quick slots: while a timer runs, its pies sweep
// at every frame without the windows' own surfaces drawn again, and each frame's picture is the one
// the same frame shows with both windows drawn afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "3dlib/screenquads.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/shortcutstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/messagepump.h"
#include "core/shell/moderunner.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "platform/clock.h"
#include "support/context_fixture.h"
#include "support/ui_bitmaps.h"
#include "ui/uihooks.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/quikslotwnd.h"
#include "windows/mapchat/shortcutwnd.h"

namespace {

constexpr int32_t kPieSkill = 28;
constexpr int kPieFrames = 60;

SkillInfoRecord PieSkill() {
  SkillInfoRecord s;
  s.known = 1;
  s.id = kPieSkill;
  s.level = 5;
  s.name = "AL_HEAL";
  return s;
}

// A timer: when it starts and how long it runs; and a frame where the pointer moves over the bar
// (a new hover mark, drawn into the bar's surface) and two frames later off it again.
struct PieScript {
  const char* name;
  int startFrame;
  uint32_t durationMs;
  int hoverFrame;  // -1: the pointer stays off the windows
};

class CooldownPies : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    GetContextHooks().gameMode = [] { return CModeRunner::CurrentMode(); };
    // The quick slots are described by the data scripts, as the demo's wndInfo.lua does.
    ASSERT_TRUE(kestest::UseContextScript(*context, "function GetWindowInfo(id) return 77, 34, 900, 0 end"));
    bitmaps = std::make_unique<kestest::ScopedUiBitmaps>(dir.Path());
    bitmaps->Add("Shortcut\\shortcut_frame.bmp", UIShortCutWnd::kWidth, UIShortCutWnd::kRowHeight, 0x336699);
    bitmaps->Add("basic_interface\\quickslot.bmp", UIQuikSlotWnd::kDefaultWidth, UIQuikSlotWnd::kDefaultHeight,
                 0x996633);
    bitmaps->Add("item\\AL_HEAL.bmp", 24, 24, 0x33CC33);
    context->m_skills.AddCharSkill(PieSkill(), false);
    context->m_shortcutSlots[0] = ShortcutSlot{1, kPieSkill, 5};
    context->m_shortcutSlots[3] = ShortcutSlot{1, kPieSkill, 2};
    context->m_quickSlots[1] = ShortcutSlot{1, kPieSkill, 5};
    // A pie is drawn as a square whose shade follows its sweep, at the window's flush: its place
    // in the pictures is the one the game's pies take.
    GetUIHooks().queueCooldownPie = [this](const ShortcutPieEntry& pie, int32_t x, int32_t y, int32_t) {
      queued.push_back(QueuedPie{pie, x, y});
      ++piesQueued;
    };
    GetUIHooks().flushCooldownPies = [this] {
      for (const QueuedPie& q : queued) {
        const uint32_t swept = q.pie.duration ? (timeGetTime() - q.pie.start) * 255u / q.pie.duration : 0u;
        DrawFilledRect(q.x + q.pie.x, q.y + q.pie.y, 24, 24, 0x80000000u | (swept & 0xFFu) << 8);
      }
      queued.clear();
    };
  }
  void TearDown() override {
    ResetUIHooks();
    ResetContextHooks();
    bitmaps.reset();
    DialogWindowTest::TearDown();
  }

  // The picture of the windows drawn now (after the per-frame step), presented.
  uint64_t DrawAndShow() {
    Manager().Render();
    graphics->renderer->DrawScene();
    graphics->device.Present(false);
    return graphics->device.pictures.back();
  }

  void RunScript(const PieScript& script) {
    context->m_cooldownList.clear();
    piesQueued = 0;
    InMode([&] {
      auto* bar = Open<UIShortCutWnd>(kWindowIdShortCut);
      auto* quick = Open<UIQuikSlotWnd>(kWindowIdQuikSlot);
      ASSERT_NE(bar, nullptr);
      ASSERT_NE(quick, nullptr);
      barRecord = UIRectInfo{};
      barRecord.width = UIShortCutWnd::kWidth;
      barRecord.height = 2 * UIShortCutWnd::kRowHeight;
      bar->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&barRecord), 0, 0, 0);
      quickRecord = UIRectInfo{};
      quickRecord.x = 400;
      quickRecord.width = UIQuikSlotWnd::kDefaultWidth;
      quickRecord.height = UIQuikSlotWnd::kDefaultHeight;
      quick->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&quickRecord), 0, 0, 0);
      MoveTo(700, 500);
      Frame();
      graphics->device.digestPictures = true;
      size_t piesWhileListed = 0, sweeps = 0, redrawsWhileStill = 0;
      uint64_t before = 0;
      for (int frame = 0; frame < kPieFrames; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        if (frame == script.startFrame) {
          context->StartSlotCooldown(kPieSkill, timeGetTime() + script.durationMs, script.durationMs);
        }
        if (frame == script.hoverFrame) {
          MoveTo(bar->GetX() + UIShortCutWnd::kIconLeft + 3, bar->GetY() + UIShortCutWnd::kIconTop + 3);
        }
        if (frame == script.hoverFrame + 2) MoveTo(700, 500);
        const bool pointerStill = frame != script.hoverFrame && frame != script.hoverFrame + 2;
        const bool listed = !context->m_cooldownList.empty();
        // The frame as the harness runs it, with a look at what its per-frame step marked.
        graphics->device.ClearTrace();
        PumpMessages();
        ShellState.Mouse.Update();
        Manager().ProcessInput();
        Manager().OnProcess();
        if (listed && pointerStill && (bar->IsDirty() || quick->IsDirty())) ++redrawsWhileStill;
        const size_t piesBefore = piesQueued;
        const uint64_t shown = DrawAndShow();
        if (listed) piesWhileListed += piesQueued - piesBefore;
        // The same frame again with both windows drawn afresh.
        bar->Invalidate();
        quick->Invalidate();
        Manager().OnProcess();
        EXPECT_EQ(DrawAndShow(), shown);
        sweeps += frame > 0 && shown != before;
        before = shown;
        clock.Advance(kFrameMs);
      }
      graphics->device.digestPictures = false;
      EXPECT_EQ(redrawsWhileStill, 0u) << "a timer alone draws no surface again";
      if (script.startFrame < kPieFrames) {
        EXPECT_GT(piesWhileListed, 0u);
        EXPECT_GE(sweeps, 5u) << "the pies sweep";
      } else {
        EXPECT_EQ(piesQueued, 0u);
      }
      Manager().CloseWindowById(kWindowIdShortCut);
      Manager().CloseWindowById(kWindowIdQuikSlot);
    });
  }

  struct QueuedPie {
    ShortcutPieEntry pie;
    int32_t x, y;
  };
  std::unique_ptr<kestest::ScopedUiBitmaps> bitmaps;
  std::vector<QueuedPie> queued;
  size_t piesQueued = 0;
  UIRectInfo barRecord, quickRecord;
};

TEST_F(CooldownPies, EachFrameShowsThePictureOfTheWindowsDrawnAfresh) {
  const PieScript scripts[] = {
      {"a timer that ends inside the run", 5, 600, -1},
      {"a timer that outlasts the run", 0, 60000, -1},
      {"the pointer over the bar while the timer runs", 3, 900, 10},
      {"no timer", kPieFrames, 0, 20},
  };
  for (const PieScript& script : scripts) {
    SCOPED_TRACE(script.name);
    RunScript(script);
  }
}

}  // namespace
