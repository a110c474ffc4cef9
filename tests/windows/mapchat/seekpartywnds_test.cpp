// The player's own booking window: its elapsed-time text, the time it starts from, its one-second
// steps on the clock, the title's level range, minimising, the cancel button's request and the flag
// that brings it back on the next map.
#include "windows/mapchat/seekpartywnds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "context/externalsettings.h"
#include "context/partybookedjobs.h"
#include "context/partystate.h"
#include "core/shell/messagenumbers.h"
#include "data/bookingjobs.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/textviewer.h"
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

class JobUpdate : public OwnBooking {
 protected:
  // Keys 7, 9 and 30 booked, all checked.
  void SetUp() override {
    OwnBooking::SetUp();
    BookedJobs().SetBookedJobs(std::array<int16_t, 6>{7, 9, 30, -1, -1, -1});
  }
  UIJobListWnd* OpenJobs() {
    auto* jobs = Open<UIJobListWnd>(kWindowIdJobList);
    if (jobs) jobs->FillFromBookedJobs();
    return jobs;
  }
};

TEST_F(JobUpdate, OneBoxPerBookedJobByItsFlag) {
  BookedJobs().m_bookedJobs[9] = 0;
  UIJobListWnd* jobs = OpenJobs();
  ASSERT_NE(jobs, nullptr);
  const int32_t keys[] = {7, 9, 30};
  for (int n = 0; n < UIJobListWnd::kBoxCount; ++n) {
    if (n >= 3) {
      EXPECT_EQ(jobs->Box(n), nullptr) << n;
      continue;
    }
    ASSERT_NE(jobs->Box(n), nullptr) << n;
    EXPECT_EQ(jobs->Box(n)->GetX(), UIJobListWnd::kBoxX);
    EXPECT_EQ(jobs->Box(n)->GetY(), UIJobListWnd::kBoxFirstY + UIJobListWnd::kBoxStep * n);
    EXPECT_EQ(jobs->Box(n)->IsChecked(), keys[n] == 9 ? 0 : 1) << n;
    EXPECT_EQ(jobs->Box(n)->m_caption, GetMsgString(BookingJobNameMessage(keys[n]))) << n;
  }
  // A refill replaces the boxes: one box for one booked job.
  BookedJobs().SetBookedJobs(std::array<int16_t, 6>{43, -1, -1, -1, -1, -1});
  jobs->FillFromBookedJobs();
  EXPECT_NE(jobs->Box(0), nullptr);
  EXPECT_EQ(jobs->Box(1), nullptr);
}

TEST_F(JobUpdate, OkSendsTheCheckedKeysInTheirSlotsAndKeepsEveryEntry) {
  UIJobListWnd* jobs = OpenJobs();
  ASSERT_NE(jobs, nullptr);
  jobs->Box(1)->SetCheckQuiet(0);
  InMode([&] { Command(jobs, kBtnOk); });
  Frame();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x08, 0x08, 7, 0, 0xFF, 0xFF, 30, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  const std::map<int32_t, uint8_t> kept = {{7, 1}, {9, 0}, {30, 1}};
  EXPECT_EQ(BookedJobs().m_bookedJobs, kept);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdJobList), nullptr);
}

TEST_F(JobUpdate, NothingCheckedAsksAgainAndSendsNothing) {
  UIJobListWnd* jobs = OpenJobs();
  ASSERT_NE(jobs, nullptr);
  for (int n = 0; n < 3; ++n) jobs->Box(n)->SetCheckQuiet(0);
  boxAnswer = kBtnOk;
  SetMsgStringForTest(UIJobListWnd::kMsgNoneChecked, "tick one");
  InMode([&] { Command(jobs, kBtnOk); });
  SetMsgStringForTest(UIJobListWnd::kMsgNoneChecked, nullptr);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(boxes, std::vector<std::string>{"tick one"});
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdJobList), jobs);
}

TEST_F(JobUpdate, TheBookingsRewriteOpensAndRefillsTheJobList) {
  UISeekPartyWnd* booking = OpenBooking();
  ASSERT_NE(booking, nullptr);
  Command(booking, UISeekPartyWnd::kCmdRewrite);
  auto* jobs = dynamic_cast<UIJobListWnd*>(Manager().GetOpenWindow(kWindowIdJobList));
  ASSERT_NE(jobs, nullptr);
  ASSERT_NE(jobs->Box(2), nullptr);
  BookedJobs().SetBookedJobs(std::array<int16_t, 6>{5, -1, -1, -1, -1, -1});
  Command(booking, UISeekPartyWnd::kCmdRewrite);
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdJobList), jobs);
  EXPECT_NE(jobs->Box(0), nullptr);
  EXPECT_EQ(jobs->Box(1), nullptr);
}

// Texts of the refusals, each its own, so that a test tells them apart.
const std::pair<int, const char*> kRegistrationTexts[] = {
    {UISeekPartyMBWnd::kMsgNoJob, "no job"},
    {UISeekPartyMBWnd::kMsgTooManyJobs, "%d jobs"},
    {UISeekPartyMBWnd::kMsgNotDigits, "digits"},
    {UISeekPartyMBWnd::kMsgLevelRange, "1 to %d"},
};

class Registration : public OwnBooking {
 protected:
  void SetUp() override {
    OwnBooking::SetUp();
    ContextExternalSettings()->BaseLevel3rd = 99;
    SeekPartyInfo& store = ContextParty()->m_seekPartyInfo;
    store.m_regionNames = {"North", "South"};
    store.m_regionMaps[2] = {{"Harbour", 0x112233}};
    store.m_regionMaps[3] = {{"Field", 0}, {"Cave", 0}, {"Ruins", 0}};
    for (const auto& [id, text] : kRegistrationTexts) SetMsgStringForTest(id, text);
    form = Open<UISeekPartyMBWnd>(kWindowIdSeekPartyMB);
    ASSERT_NE(form, nullptr);
  }
  void TearDown() override {
    SeekPartyInfo& store = ContextParty()->m_seekPartyInfo;
    store.m_regionNames.clear();
    store.m_regionMaps.clear();
    for (const auto& entry : kRegistrationTexts) SetMsgStringForTest(entry.first, nullptr);
    OwnBooking::TearDown();
  }
  // As the player does: the key's group is chosen, then its box checked.
  void Check(const std::vector<int32_t>& keys) {
    for (const int32_t key : keys) {
      form->HandleMessage(form->GroupChooser(), kWndMsgEntryPicked, BookingJobGroupOf(key), 0, 0, 0);
      form->JobBox(key)->SetCheckQuiet(1);
    }
  }
  std::vector<std::string> Press() {
    InMode([&] { Command(form, kBtnOk); });
    return boxes;
  }
  UISeekPartyMBWnd* form = nullptr;
};

TEST_F(Registration, EveryKeyHasOneBoxAndOnlyTheShownGroupIsLive) {
  for (int32_t key = kBookingFirstJobKey; key <= kBookingLastJobKey; ++key) {
    UICheckBox* box = form->JobBox(key);
    ASSERT_NE(box, nullptr) << key;
    const bool shown = BookingJobGroupOf(key) == 0;
    EXPECT_EQ(box->m_hidden, shown ? 0 : 1) << key;
    EXPECT_EQ(box->m_inactive, shown ? 0 : 1) << key;
  }
  form->HandleMessage(form->GroupChooser(), kWndMsgEntryPicked, 6, 0, 0, 0);
  EXPECT_EQ(form->ShownGroup(), 6);
  EXPECT_EQ(form->JobBox(1)->m_hidden, 1);
  EXPECT_EQ(form->JobBox(43)->m_hidden, 0);
  // The ninth key of a group goes to the second column.
  EXPECT_GT(form->JobBox(43 + 8)->GetX(), form->JobBox(43)->GetX());
  EXPECT_EQ(form->JobBox(43 + 8)->GetY(), form->JobBox(43)->GetY());
}

struct RegistrationCase {
  const char* name;
  const char* level;
  std::vector<int32_t> keys;
  const char* box;  // the refusal shown
};

class RegistrationRefusals : public Registration, public testing::WithParamInterface<RegistrationCase> {};

TEST_P(RegistrationRefusals, NothingIsSentAndTheReasonIsShown) {
  const RegistrationCase& c = GetParam();
  form->LevelEdit()->SetText(c.level);
  Check(c.keys);
  const std::vector<std::string> shown = Press();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(shown, std::vector<std::string>{c.box});
}

INSTANTIATE_TEST_SUITE_P(Forms, RegistrationRefusals,
                         testing::Values(RegistrationCase{"NoJob", "20", {}, "no job"},
                                         RegistrationCase{"SevenJobs", "20", {1, 5, 11, 24, 30, 37, 43}, "7 jobs"},
                                         RegistrationCase{"LevelZero", "0", {5}, "1 to 99"},
                                         RegistrationCase{"LevelAboveTheHighest", "100", {5}, "1 to 99"},
                                         RegistrationCase{"PastSixteenBits", "65537", {5}, "1 to 99"},
                                         RegistrationCase{"PastThirtyTwoBits", "4294967297", {5}, "1 to 99"},
                                         RegistrationCase{"Empty", "", {5}, "1 to 99"},
                                         RegistrationCase{"NotDigits", "12a", {5}, "digits"},
                                         RegistrationCase{"Signed", "-3", {5}, "digits"}),
                         [](const testing::TestParamInfo<RegistrationCase>& info) { return info.param.name; });

TEST_F(Registration, SixKeysGoInGroupAndKeyOrderWithThePlace) {
  form->LevelEdit()->SetText("45");
  Check({63, 2, 30, 12, 5, 24});
  form->HandleMessage(form->RegionChooser(), kWndMsgEntryPicked, 1, 0, 0, 0);
  form->HandleMessage(form->MapChooser(), kWndMsgEntryPicked, 2, 0, 0, 0);
  const std::vector<std::string> shown = Press();
  EXPECT_TRUE(shown.empty()) << (shown.empty() ? "" : shown[0]);
  ASSERT_EQ(sent.size(), 1u);
  const std::array<int16_t, 6> ordered = {2, 5, 12, 24, 30, 63};
  EXPECT_EQ(sent[0], bookingrequests::RegisterPacket(45, BookingPlaceId(3, 2), ordered));
  EXPECT_EQ(form->LastRequest().jobs, ordered);
  EXPECT_EQ(form->LastRequest().place, 0x0202);
  EXPECT_EQ(BookedJobs().m_bookedLevel, 45);
}

TEST_F(Registration, ARegionFillsItsMapsFromTheStore) {
  EXPECT_EQ(form->RegionChooser()->GetSelectedText(), "North");
  EXPECT_EQ(form->MapChooser()->GetSelectedText(), "Harbour");
  form->HandleMessage(form->MapChooser(), kWndMsgEntryPicked, 0, 0, 0, 0);
  form->HandleMessage(form->RegionChooser(), kWndMsgEntryPicked, 1, 0, 0, 0);
  EXPECT_EQ(form->RegionRow(), 1);
  EXPECT_EQ(form->MapRow(), 0);
  EXPECT_EQ(form->MapChooser()->GetSelectedText(), "Field");
}

TEST_F(Registration, CancelClosesTheFormAndTheJobList) {
  AddWindowOfId(kWindowIdJobList, "jobs", 0, 0, 10, 10);
  Command(form, kBtnCancel);
  Frame();
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdSeekPartyMB), nullptr);
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdJobList), nullptr);
}

// ---- the help window (173) ----

struct BookingHelpCase {
  const char* name;
  const char* script;
  bool shown;  // the script's text reaches the viewer
};

class BookingHelp : public OwnBooking, public testing::WithParamInterface<BookingHelpCase> {};

TEST_P(BookingHelp, TheViewerShowsTheScriptsTextOnly) {
  ASSERT_TRUE(kestest::UseContextScript(*context, GetParam().script));
  auto* help = Open<UIPartyBookingHelpWnd>(kWindowIdPartyBookingHelp);
  ASSERT_NE(help, nullptr);
  ASSERT_NE(help->Viewer(), nullptr);
  EXPECT_EQ(help->Viewer()->GetX(), UIPartyBookingHelpWnd::kViewerX);
  EXPECT_EQ(help->Viewer()->GetWidth(), help->GetWidth() - UIPartyBookingHelpWnd::kViewerNarrower);
  std::string shown;
  for (const std::string& row : help->Viewer()->GetRows()) shown += row;
  EXPECT_EQ(shown.find("Pick a level") != std::string::npos, GetParam().shown) << shown;
  if (!GetParam().shown) {
    EXPECT_EQ(help->Viewer()->GetRowCount(), 0);
  }
  // Asked again while open, nothing new is made.
  EXPECT_EQ(Manager().CreateWindowById(kWindowIdPartyBookingHelp), nullptr);
  Command(help, UIFrameWnd::kCloseButtonId);
  Frame();
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdPartyBookingHelp), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BookingHelp,
    testing::Values(BookingHelpCase{"Text", "function GetPartyBookingHelp(page) return 'Pick a level, then Find.' end",
                                    true},
                    BookingHelpCase{"Empty", "function GetPartyBookingHelp(page) return '' end", false},
                    BookingHelpCase{"NoFunction", "x = 1", false}),
    [](const testing::TestParamInfo<BookingHelpCase>& info) { return info.param.name; });

}  // namespace
