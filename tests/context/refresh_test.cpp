// The window refresh helpers and notices: which window each one tells, what needs a running game
// mode, and the notice value with the equipment window's answer.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "context/contexthooks.h"
#include "context/windowrefresh.h"
#include "core/shell/mode.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"

namespace {

class QuietMode : public CMode {
 public:
  intptr_t HandleMessage(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

using Told = kestest::WindowNoticeSpy::Told;

class RefreshHelpers : public testing::Test {
 protected:
  void TearDown() override { ResetContextHooks(); }
  void RunGameMode() {
    GetContextHooks().gameMode = [this]() -> CMode* { return &m_mode; };
  }

  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy spy;
  QuietMode m_mode;
};

TEST_F(RefreshHelpers, EachNoticeTellsItsWindowToRebuild) {
  struct Case {
    std::function<void(CClientContext&)> notice;
    Told told;
  };
  const std::vector<Case> cases = {
      {[](CClientContext& c) { c.RefreshFriendWindow(); }, {34, 23, 0}},
      {[](CClientContext& c) { c.NotifyWindow23B(); }, {40, 23, 0}},
      {[](CClientContext& c) { c.NotifyWindow23C(); }, {33, 23, 0}},
      {[](CClientContext& c) { c.NotifyMirrorWindow(1); }, {175, 23, 0}},
      {[](CClientContext& c) { c.NotifyMirrorWindow(2); }, {179, 23, 0}},
      {[](CClientContext& c) { c.NotifyMirrorWindow(0); }, {42, 23, 0}},
      {[](CClientContext& c) { c.NotifyMirrorWindow(-7); }, {42, 23, 0}},
      {[](CClientContext& c) { c.NotifyShopMakeWindow(true, 5); }, {174, 23, 5}},
      {[](CClientContext& c) { c.NotifyShopMakeWindow(false, 9); }, {41, 23, 9}},
      {[](CClientContext& c) { RefreshPartyWindows(c); }, {34, 23, 0}},
  };
  for (const Case& c : cases) {
    spy.Reset();
    c.notice(*context);
    EXPECT_EQ(spy.told, std::vector<Told>{c.told}) << c.told.window;
  }
}

TEST_F(RefreshHelpers, CompanionAndVitalWindowsRedrawOnlyInAGame) {
  context->RefreshHomunInfoWindow();
  context->RefreshMerInfoWindow();
  context->RefreshVitalsDisplay();
  EXPECT_TRUE(spy.redrawnWindows.empty());
  RunGameMode();
  context->RefreshHomunInfoWindow();
  context->RefreshMerInfoWindow();
  EXPECT_EQ(spy.redrawnWindows, (std::vector<int>{113, 125}));
}

TEST_F(RefreshHelpers, VitalsPastTheirMaximaAreNotDrawn) {
  RunGameMode();
  struct Case {
    int32_t hp, maxHp, sp, maxSp;
    bool drawn;
  };
  for (const Case& c :
       {Case{10, 10, 5, 5, true}, Case{0, 0, 0, 0, true}, Case{11, 10, 5, 5, false}, Case{10, 10, 6, 5, false}}) {
    spy.Reset();
    context->m_hp = c.hp;
    context->m_maxHp = c.maxHp;
    context->m_snap.m_sp = c.sp;
    context->m_snap.m_maxSp = c.maxSp;
    context->RefreshVitalsDisplay();
    EXPECT_EQ(spy.redrawnWindows, c.drawn ? std::vector<int>{0} : std::vector<int>{}) << c.hp << "/" << c.sp;
  }
}

TEST_F(RefreshHelpers, TheNoticeValueIsKeptAndTheOpenEquipmentWindowAnswers) {
  EXPECT_EQ(SetNoticeValue(*context, 1), 1);
  EXPECT_EQ(context->m_snap.m_noticeValue, 1);
  EXPECT_EQ(spy.told, (std::vector<Told>{{10, 60, 0}}));
  spy.openWindows = {10};
  spy.answers = {{10, 42}};
  EXPECT_EQ(SetNoticeValue(*context, 0), 42);
  EXPECT_EQ(context->m_snap.m_noticeValue, 0);
}

}  // namespace
