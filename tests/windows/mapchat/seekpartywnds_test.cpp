// The player's own booking window: its elapsed-time text, the time it starts from, its one-second
// steps on the clock, the title's level range, minimising, the cancel button's request and the flag
// that brings it back on the next map.
#include "windows/mapchat/seekpartywnds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/externalsettings.h"
#include "context/partybookedjobs.h"
#include "context/partystate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/bookingrequests.h"

namespace {

struct BookingElapsedCase {
  uint32_t ms;
  const char* text;
};

class BookingElapsed : public testing::TestWithParam<BookingElapsedCase> {};

TEST_P(BookingElapsed, HoursAreNotWrapped) { EXPECT_EQ(UISeekPartyWnd::ElapsedText(GetParam().ms), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Times, BookingElapsed,
                         testing::Values(BookingElapsedCase{0, "00:00:00"}, BookingElapsedCase{3725000, "01:02:05"},
                                         BookingElapsedCase{216000000, "60:00:00"},
                                         BookingElapsedCase{59999, "00:00:59"}));

class OwnBooking : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    BookedJobs().Reset();
  }
  void TearDown() override {
    BookedJobs().Reset();
    DialogWindowTest::TearDown();
  }
  UISeekPartyWnd* OpenBooking() { return Open<UISeekPartyWnd>(kWindowIdSeekParty); }
};

TEST_F(OwnBooking, TheElapsedTimeIsAnUnsignedDifferenceFromTheRegistration) {
  // A registration just before the tick count wrapped still counts a short time.
  ContextParty()->m_seekPartyInfo.m_registeredAt = clock.Milliseconds() - 5000u;
  UISeekPartyWnd* booking = OpenBooking();
  ASSERT_NE(booking, nullptr);
  EXPECT_EQ(booking->ElapsedMs(), 5000u);
  Manager().CloseWindowById(kWindowIdSeekParty);
  Frame();
  clock.Set(100);
  ContextParty()->m_seekPartyInfo.m_registeredAt = 0xFFFFFF00u;
  booking = OpenBooking();
  ASSERT_NE(booking, nullptr);
  EXPECT_EQ(booking->ElapsedMs(), 356u);
}

TEST_F(OwnBooking, OneStepASecondAdvancesTheFrameAndTheClockByTheInterval) {
  ContextParty()->m_seekPartyInfo.m_registeredAt = clock.Milliseconds();
  UISeekPartyWnd* booking = OpenBooking();
  ASSERT_NE(booking, nullptr);
  const int32_t last = UISeekPartyWnd::LastFrame(booking->PictureType());
  // The first step comes at once, as no step was taken yet.
  booking->OnProcess();
  EXPECT_EQ(booking->Frame(), 2);
  EXPECT_EQ(booking->ElapsedMs(), UISeekPartyWnd::kFrameIntervalMs);
  clock.Advance(UISeekPartyWnd::kFrameIntervalMs);
  booking->OnProcess();
  EXPECT_EQ(booking->Frame(), 2) << "a step needs more than the interval";
  // A late step still adds one interval.
  for (int32_t frame = 3; frame <= last + 1; ++frame) {
    clock.Advance(UISeekPartyWnd::kFrameIntervalMs * 2);
    booking->OnProcess();
    EXPECT_EQ(booking->Frame(), frame > last ? 0 : frame);
  }
  EXPECT_EQ(booking->ElapsedMs(), UISeekPartyWnd::kFrameIntervalMs * static_cast<uint32_t>(last));
}

TEST_F(OwnBooking, TheLastFramesByPictureType) {
  const int32_t expected[] = {5, 5, 17, 11, 11};
  for (int32_t type = 0; type < UISeekPartyWnd::kPictureTypes; ++type) {
    EXPECT_EQ(UISeekPartyWnd::LastFrame(type), expected[type]) << type;
  }
  EXPECT_EQ(UISeekPartyWnd::LastFrame(UISeekPartyWnd::kPictureTypes), 0);
}

struct BookingTitleCase {
  int32_t level;
  int32_t maxLevel;
  int32_t top;
};

class OwnBookingTitle : public OwnBooking, public testing::WithParamInterface<BookingTitleCase> {};

TEST_P(OwnBookingTitle, TheRangeEndsAtTheHighestLevel) {
  ContextExternalSettings()->BaseLevel3rd = GetParam().maxLevel;
  BookedJobs().m_bookedLevel = GetParam().level;
  EXPECT_EQ(UISeekPartyWnd::TitleText(), std::string(GetMsgString(UISeekPartyWnd::kMsgTitle)) + " - " +
                                             std::to_string(GetParam().level) + "~" + std::to_string(GetParam().top));
}

INSTANTIATE_TEST_SUITE_P(Levels, OwnBookingTitle,
                         testing::Values(BookingTitleCase{10, 99, 25}, BookingTitleCase{90, 99, 99},
                                         BookingTitleCase{1, 175, 16}));

TEST_F(OwnBooking, MinimisingKeepsTheButtonsAboveTheBottom) {
  UISeekPartyWnd* booking = OpenBooking();
  ASSERT_NE(booking, nullptr);
  const int height = booking->GetHeight();
  for (int round = 0; round < 2; ++round) {
    Command(booking, UIFrameWnd::kMinimizeButtonId);
    const int expected = round == 0 ? UISeekPartyWnd::kMinimizedHeight : height;
    EXPECT_EQ(booking->GetHeight(), expected);
    EXPECT_EQ(booking->Minimized(), round == 0);
    EXPECT_EQ(booking->CancelButton()->GetY(), expected - UISeekPartyWnd::kButtonsUp);
    EXPECT_EQ(booking->RewriteButton()->GetY(), expected - UISeekPartyWnd::kButtonsUp);
    EXPECT_EQ(booking->CancelButton()->GetX(), booking->GetWidth() - UISeekPartyWnd::kCancelFromRight);
    EXPECT_EQ(booking->RewriteButton()->GetX(), booking->GetWidth() - UISeekPartyWnd::kRewriteFromRight);
  }
}

TEST_F(OwnBooking, CancelAsksTheServerAndTheWindowWaitsForItsAnswer) {
  UISeekPartyWnd* booking = OpenBooking();
  ASSERT_NE(booking, nullptr);
  EXPECT_EQ(ContextParty()->m_partyBookingFlag, 1);
  Command(booking, UIFrameWnd::kCloseButtonId);
  Frame();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], bookingrequests::DeletePacket());
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdSeekParty), booking);
  // The server's answer closes it, and the flag goes with it.
  Manager().CloseWindowById(kWindowIdSeekParty);
  Frame();
  EXPECT_EQ(ContextParty()->m_partyBookingFlag, 0);
}

}  // namespace
