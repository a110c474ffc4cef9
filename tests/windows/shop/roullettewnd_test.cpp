// The roulette window: where its buttons stand by the counters and the spin, how many stages up
// the next spin starts, its commands and the packets they send, the prize under the pointer, and a
// spin the server answers stepped through the window's overlay to the held prize.
#include "windows/shop/roullettewnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "context/screenstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "support/scripted_mode.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uispritebutton.h"
#include "ui/uiwindowmgr.h"
#include "windows/shop/roullettemgr.h"

namespace {

using kestest::PutLE;

// The 42 prizes stage by stage, item 700 + cell index, count 1.
std::vector<uint8_t> RouletteWndBoard() {
  std::vector<uint8_t> p;
  PutLE(p, kPacketRoulettePrizeTable, 2);
  PutLE(p, 8 + 42 * 12, 2);
  PutLE(p, 0, 4);
  int index = 0;
  for (int stage = 0; stage < 7; ++stage) {
    for (int slot = 0; slot <= 8 - stage; ++slot, ++index) {
      PutLE(p, static_cast<uint64_t>(stage), 2);
      PutLE(p, static_cast<uint64_t>(slot), 2);
      PutLE(p, static_cast<uint64_t>(700 + index), 4);
      PutLE(p, 1, 2);
      PutLE(p, 0, 2);
    }
  }
  return p;
}

std::vector<uint8_t> RouletteWndSpin(uint8_t result, uint16_t stage, uint16_t slot) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketRouletteSpin, 2);
  PutLE(p, result, 1);
  PutLE(p, stage, 2);
  PutLE(p, slot, 2);
  PutLE(p, 0xFFFFFFFF, 4);  // no selected item
  for (uint32_t points : {10u, 0u, 2u}) PutLE(p, points, 4);
  return p;
}

class RoulletteWndTest : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    hadInstance = InstanceCRoulletteMgr() != nullptr;
    if (hadInstance) CRoulletteMgr::DestroyInstance();
    ASSERT_TRUE(CRoulletteMgr::CreateInstance());
    savedWidth = ScreenState.g_screenWidth;
    savedHeight = ScreenState.g_screenHeight;
    ScreenState.g_screenWidth = 1024;
    ScreenState.g_screenHeight = 768;
    SetMsgStringForTest(2640, "still spinning");
    Feed(RouletteWndBoard());
    wheel = dynamic_cast<UIRoulletteWnd*>(InstanceUIWindowMgr()->FindWindowById(kWindowIdRoullette));
    ASSERT_NE(wheel, nullptr);
  }
  void TearDown() override {
    InstanceUIWindowMgr()->CloseWindowById(kWindowIdRoullette);
    SetMsgStringForTest(2640, nullptr);
    ScreenState.g_screenWidth = savedWidth;
    ScreenState.g_screenHeight = savedHeight;
    CRoulletteMgr::DestroyInstance();
    if (hadInstance) CRoulletteMgr::CreateInstance();
    GamePacketTest::TearDown();
  }
  static CRoulletteMgr& Roulette() { return *InstanceCRoulletteMgr(); }
  void Command(intptr_t id, intptr_t value = 0) { wheel->HandleMessage(nullptr, kWndMsgCommand, id, value, 0, 0); }

  UIRoulletteWnd* wheel = nullptr;
  bool hadInstance = false;
  int32_t savedWidth = 0, savedHeight = 0;
};

TEST_F(RoulletteWndTest, ButtonsFollowTheCountersTheSpinAndTheHeldPrize) {
  struct Case {
    int32_t top, middle, bottom, stage;
    uint8_t spinning, held, final;
    bool startShown, receiveShown;
    int32_t nextRowStep;
  };
  const Case cases[] = {
      {0, 9, 0, 0, 0, 0, 0, false, false, 0},   // below every threshold
      {10, 9, 0, 0, 0, 0, 0, true, false, 4},   // ten top points
      {0, 10, 0, 0, 0, 0, 0, true, false, 2},   // ten middle points
      {10, 10, 1, 0, 0, 0, 0, true, false, 0},  // a bottom point spins this stage
      {0, 0, 5, 6, 0, 0, 0, false, false, 0},   // the top stage never shows start
      {0, 0, 5, 2, 1, 0, 0, false, false, 0},   // hidden while spinning
      {0, 0, 0, 2, 0, 1, 0, true, true, 1},     // a held prize offers the next stage
      {0, 0, 0, 2, 0, 1, 1, true, true, 0},     // a final prize offers none
      {0, 0, 0, 6, 0, 1, 0, false, true, 0},    // nor the top stage
  };
  for (const Case& c : cases) {
    Roulette().m_counters[0] = c.top;
    Roulette().m_counters[1] = c.middle;
    Roulette().m_counters[2] = c.bottom;
    Roulette().m_stage = c.stage;
    Roulette().m_spinning = c.spinning;
    Roulette().m_resultHeld = c.held;
    Roulette().m_finalResult = c.final;
    wheel->StartButton()->Move(UIRoulletteWnd::kHiddenAt, UIRoulletteWnd::kHiddenAt);
    wheel->UpdateButtons();
    const UIWindow& start = *wheel->StartButton();
    const UIWindow& receive = *wheel->ReceiveButton();
    EXPECT_EQ(start.GetX() == UIRoulletteWnd::kStartX && start.GetY() == UIRoulletteWnd::kButtonY, c.startShown)
        << &c - cases;
    EXPECT_EQ(receive.GetX() == UIRoulletteWnd::kReceiveX && receive.GetY() == UIRoulletteWnd::kButtonY, c.receiveShown)
        << &c - cases;
    EXPECT_EQ(UIRoulletteWnd::GetNextRowStep(), c.nextRowStep) << &c - cases;
  }
  Roulette().m_spinning = 0;
}

TEST_F(RoulletteWndTest, StartAsksOnceAndReceiveOnlyForAHeldPrize) {
  const std::vector<uint8_t> spin = {0x1F, 0x0A};
  const std::vector<uint8_t> receive = {0x21, 0x0A, 0x07};
  kestest::ExpectSentBeforeMarker(
      {spin, receive}, {0xC0, 0x01},
      [&] {
        Command(UIRoulletteWnd::kStartButtonId);
        Command(UIRoulletteWnd::kStartButtonId);           // refused until the answer
        Command(UIRoulletteWnd::kReceiveButtonId, 0x107);  // nothing held: nothing sent
        Roulette().m_resultHeld = 1;
        Command(UIRoulletteWnd::kReceiveButtonId, 0x107);  // the value's low byte
      },
      [] { InstanceCKesConnection()->SendIdOnly(0x01C0); });
  EXPECT_EQ(wheel->m_canSpin, 0);
  Feed(RouletteWndSpin(2, 0, 0));
  EXPECT_EQ(wheel->m_canSpin, 1) << "a refused spin may be asked again";
}

// A receive request goes out once until the server answers it, taken or refused.
TEST_F(RoulletteWndTest, ReceiveAsksOnceUntilItsAnswer) {
  const std::vector<uint8_t> receive = {0x21, 0x0A, 0x00};
  Roulette().m_resultHeld = 1;
  kestest::ExpectSentBeforeMarker(
      {receive, receive}, {0xC0, 0x01},
      [&] {
        Command(UIRoulletteWnd::kReceiveButtonId);
        Command(UIRoulletteWnd::kReceiveButtonId);  // no answer yet: nothing sent
        Feed({0x22, 0x0A, 0x01, 0, 0, 0, 0});       // refused
        Command(UIRoulletteWnd::kReceiveButtonId);
      },
      [] { InstanceCKesConnection()->SendIdOnly(0x01C0); });
}

struct NextRowCase {
  int32_t top, middle, bottom;
  bool prizeReady, noNextRow;
  int32_t stage;
  int32_t rows;
};

TEST_F(RoulletteWndTest, TheNextSpinStartsRowsUpByTheCountersOrTheHeldPrize) {
  const NextRowCase cases[] = {
      {0, 9, 10, false, false, 0, 0},  {10, 9, 0, false, false, 0, 4}, {0, 10, 0, false, false, 0, 2},
      {10, 10, 1, false, false, 0, 0}, {0, 0, 0, false, false, 0, 0},  {0, 0, 0, true, false, 5, 1},
      {0, 0, 0, true, false, 6, 0},    {0, 0, 0, true, true, 2, 0},
  };
  for (const NextRowCase& c : cases) {
    Roulette().m_counters[0] = c.top;
    Roulette().m_counters[1] = c.middle;
    Roulette().m_counters[2] = c.bottom;
    Roulette().m_resultHeld = c.prizeReady ? 1 : 0;
    Roulette().m_finalResult = c.noNextRow ? 1 : 0;
    Roulette().m_stage = c.stage;
    EXPECT_EQ(UIRoulletteWnd::GetNextRowStep(), c.rows)
        << c.top << "/" << c.middle << "/" << c.bottom << " held " << c.prizeReady << " stage " << c.stage;
  }
}

// An open reply without a won slot (255) lays no highlight and holds no prize.
TEST_F(RoulletteWndTest, AnOpenReplyWithoutASlotLaysNoHighlight) {
  Roulette().Reset();
  std::vector<uint8_t> open;
  kestest::PutLE(open, kPacketRouletteOpen, 2);
  kestest::PutLE(open, 0, 1);
  kestest::PutLE(open, 0, 4);
  kestest::PutLE(open, 2, 1);    // stage
  kestest::PutLE(open, 255, 1);  // no slot
  kestest::PutLE(open, 0, 4);
  for (uint32_t points : {0u, 0u, 3u}) kestest::PutLE(open, points, 4);
  Feed(open);
  EXPECT_EQ(Roulette().m_stage, 2);
  EXPECT_EQ(Roulette().m_resultHeld, 0);
  for (const gfx::ScreenVertex& v : Roulette().m_shown) {
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
  }
}

// Made at sprite mode 2, the window lays its animated overlays over a hovered button with that
// button's tip; a click on one (its press and release within one frame too) presses its button
// once, and off the buttons they hide.
TEST_F(RoulletteWndTest, OverlaysShowOverAHoveredButtonAndAClickPressesItOnce) {
  ASSERT_EQ(ScreenState.g_spriteMode, UIRoulletteWnd::kOverlaySpriteMode);
  UISpriteButton* start = wheel->StartOverlay();
  UISpriteButton* receive = wheel->ReceiveOverlay();
  UISpriteButton* arrow = wheel->ArrowOverlay();
  ASSERT_TRUE(start && receive && arrow);
  EXPECT_FALSE(start->GetShow() || receive->GetShow() || arrow->GetShow());
  EXPECT_EQ(start->m_sprName, "roullette\\Start.spr");
  EXPECT_EQ(arrow->m_actName, "roullette\\stageArrow.act");
  SetMsgStringForTest(2684, "start tip");
  SetMsgStringForTest(2683, "receive tip");
  Roulette().m_counters[2] = 1;
  Roulette().m_stage = 1;
  auto at = [](const UIWindow& w, int x, int y) { return w.GetShow() && w.GetX() == x && w.GetY() == y; };
  auto click = [](UIWindow& w) {
    w.OnLButtonDown(5, 5);
    w.OnLButtonUp(5, 5);
  };
  const std::vector<uint8_t> spin = {0x1F, 0x0A};
  const std::vector<uint8_t> take = {0x21, 0x0A, 0x00};
  kestest::ExpectSentBeforeMarker(
      {spin, take}, {0xC0, 0x01},
      [&] {
        kestest::RunInMode(
            kModeGame,
            [&] {
              CMode* mode = CModeRunner::CurrentMode();
              mode->m_cursorKind = 2;  // on a button
              wheel->StartButton()->SetState(UIButton::kStateHover);
              wheel->OnProcess();
              EXPECT_TRUE(at(*start, UIRoulletteWnd::kStartX, UIRoulletteWnd::kButtonY));
              EXPECT_EQ(start->m_toolTip, "start tip");
              EXPECT_TRUE(at(*arrow, UIRoulletteWnd::kArrowOverlayX, 337 - 40 * 1)) << "this stage: a bottom point";
              EXPECT_EQ(wheel->StartButton()->GetState(), UIButton::kStateNormal);
              mode->m_cursorKind = 0;  // off the buttons
              wheel->OnProcess();
              EXPECT_FALSE(start->GetShow() || arrow->GetShow());
              mode->m_cursorKind = 2;
              wheel->StartButton()->SetState(UIButton::kStateHover);
              wheel->OnProcess();
              click(*start);
              wheel->OnProcess();
              EXPECT_FALSE(start->GetShow());
              EXPECT_TRUE(start->m_toolTip.empty());
              EXPECT_EQ(wheel->StartButton()->GetState(), UIButton::kStatePressed);
              Roulette().m_resultHeld = 1;
              wheel->ReceiveButton()->SetState(UIButton::kStateHover);
              wheel->OnProcess();
              EXPECT_TRUE(at(*receive, UIRoulletteWnd::kReceiveX, UIRoulletteWnd::kButtonY));
              EXPECT_EQ(receive->m_toolTip, "receive tip");
              click(*receive);
              wheel->OnProcess();
              EXPECT_FALSE(receive->GetShow());
              EXPECT_EQ(wheel->ReceiveButton()->GetState(), UIButton::kStatePressed);
            },
            nullptr);
      },
      [] { InstanceCKesConnection()->SendIdOnly(0x01C0); });
  SetMsgStringForTest(2684, nullptr);
  SetMsgStringForTest(2683, nullptr);
  // Made at another sprite mode, it has none and draws the hover arrow itself.
  InstanceUIWindowMgr()->CloseWindowById(kWindowIdRoullette);
  ScreenState.g_spriteMode = 1;
  auto* plain = dynamic_cast<UIRoulletteWnd*>(InstanceUIWindowMgr()->CreateWindowById(kWindowIdRoullette));
  ScreenState.g_spriteMode = UIRoulletteWnd::kOverlaySpriteMode;
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->StartOverlay(), nullptr);
  Roulette().m_resultHeld = 0;
  Roulette().m_stage = 1;
  plain->StartButton()->SetState(UIButton::kStateHover);
  plain->OnProcess();
  EXPECT_EQ(plain->HoverArrowY(), 337 - 40 * 1);
}

TEST_F(RoulletteWndTest, AnAnsweredSpinRunsToItsPrizeAndOnlyThenCloses) {
  Command(UIRoulletteWnd::kStartButtonId);
  Feed(RouletteWndSpin(0, 1, 3));
  ASSERT_EQ(Roulette().m_spinning, 1);
  EXPECT_EQ(wheel->m_canSpin, 0);
  Command(UIFrameWnd::kCloseButtonId);
  EXPECT_NE(InstanceUIWindowMgr()->FindWindowById(kWindowIdRoullette), nullptr) << "no closing while it turns";
  EXPECT_EQ(kestest::LastChatLine(*InstanceUIWindowMgr()), std::make_pair(std::string("still spinning"), 0x6464FFu));
  for (int frame = 0; frame < 2000 && Roulette().m_spinning; ++frame) {
    clock.Advance(20);
    wheel->DrawOverlay();
  }
  EXPECT_EQ(Roulette().m_spinning, 0);
  EXPECT_EQ(Roulette().m_resultHeld, 1);
  EXPECT_EQ(Roulette().m_resultItem.GetItemNumber(), 700 + 9 + 3) << "stage 1 slot 3";
  EXPECT_EQ(wheel->m_canSpin, 1);
  Command(UIFrameWnd::kCloseButtonId);
  EXPECT_EQ(InstanceUIWindowMgr()->FindWindowById(kWindowIdRoullette), nullptr);
  EXPECT_EQ(Roulette().m_resultHeld, 1) << "closing keeps the prize for the next opening";
}

TEST_F(RoulletteWndTest, ThePointerFindsThePrizeOfItsCell) {
  struct Case {
    int x, y;
    int32_t row, slot, itemNumber;  // 0 for no prize
  };
  const Case cases[] = {
      {158, 344, 0, 0, 700},            // stage 0, slot 0's top left
      {158 + 27, 344 + 26, 0, 0, 700},  // and its bottom right
      {158 + 36 * 8, 350, 0, 8, 708},   // stage 0's last slot
      {158 + 36 * 7, 304, 1, 6, 715},   // stage 1, cell 7
      {158 + 36 * 8, 104, 6, 2, 741},   // the top stage's last slot
      {158 + 28, 350, 0, 0, 0},         // between two cells
      {158, 304, 1, 0, 0},              // left of stage 1's first slot
      {20, 20, 0, 0, 0},                // off the board
  };
  for (const Case& c : cases) {
    const CItemRecord record = wheel->HitTestPrize(c.x, c.y);
    EXPECT_EQ(record.m_count != 0 ? record.GetItemNumber() : 0, c.itemNumber) << &c - cases;
    if (c.itemNumber != 0) {
      EXPECT_EQ(wheel->HoveredRow(), c.row) << &c - cases;
      EXPECT_EQ(wheel->HoveredSlot(), c.slot) << &c - cases;
    }
  }
}

}  // namespace
