// The macro reporter on the real window manager: its rows scroll ten at a time, a remove button
// drops its row at the next frame, the report asks and sends one packet per suspect, the range
// edit takes one digit up to 5, the mode buttons pick what the world hands over, the saved record
// brings the list and place back, and a name shows the suspect's card (window 287).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/macroreporterrecord.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/shop/macroreporterwnd.h"

namespace {

using Reporter = UIMacroReporterWnd;

class MacroReporter : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    MacroReporterRecord.Reset();
    SetMsgStringForTest(Reporter::kMsgConfirmReport, "report %d users?");
  }
  void TearDown() override {
    MacroReporterRecord.Reset();
    DialogWindowTest::TearDown();
  }
  Reporter* OpenReporter() { return Open<Reporter>(kWindowIdMacroReporter); }
  static void AddNumbered(Reporter* w, int count) {
    for (int i = 0; i < count; ++i) w->AddSuspect(1000u + static_cast<uint32_t>(i), "P" + std::to_string(i), 1);
  }
  static std::vector<uint32_t> RowIds(const Reporter* w) {
    std::vector<uint32_t> ids;
    for (const Reporter::Row& row : w->Rows()) ids.push_back(static_cast<uint32_t>(row.name->GetId()));
    return ids;
  }
  static uint32_t U32At(const std::vector<uint8_t>& p, size_t at) {
    return p[at] | p[at + 1] << 8 | p[at + 2] << 16 | static_cast<uint32_t>(p[at + 3]) << 24;
  }
  static uint16_t U16At(const std::vector<uint8_t>& p, size_t at) {
    return static_cast<uint16_t>(p[at] | p[at + 1] << 8);
  }
};

TEST_F(MacroReporter, TwelveSuspectsScrollByTheWheelUpToTheLastTen) {
  Reporter* w = OpenReporter();
  ASSERT_NE(w, nullptr);
  AddNumbered(w, 12);
  EXPECT_TRUE(w->IsScrolling());
  EXPECT_EQ(w->ScrollBar()->GetRange(), 2);
  EXPECT_EQ(w->ScrollBar()->GetPage(), 10);
  EXPECT_EQ(w->ScrollBar()->GetTotal(), 12);
  // Toward the user the wheel moves three rows, clamped at the last first row.
  w->OnMouseWheel(-120);
  EXPECT_EQ(w->FirstVisibleRow(), 2);
  EXPECT_EQ(w->ScrollBar()->GetPos(), 2);
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgScrollVertical, 3, 0, 0, 0), 0);
  // Rows 2..11 are shown in order from the top; rows 0 and 1 are inactive.
  const auto& rows = w->Rows();
  EXPECT_EQ(rows[0].name->GetShow(), 0);
  EXPECT_EQ(rows[1].remove->GetShow(), 0);
  for (int j = 0; j < Reporter::kVisibleRows; ++j) {
    SCOPED_TRACE(j);
    const Reporter::Row& row = rows[static_cast<size_t>(j + 2)];
    EXPECT_EQ(row.name->GetShow(), 1);
    EXPECT_EQ(row.remove->GetY(), 59 + 22 * j);
    EXPECT_EQ(row.name->GetX(), 36);
    EXPECT_EQ(row.name->GetY(), 57 + 22 * j);
  }
  w->OnMouseWheel(120);
  EXPECT_EQ(w->FirstVisibleRow(), 0);
  // A page up from the top moves nothing.
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgScrollUp, 0, 0, 0, 0), 0);
}

TEST_F(MacroReporter, AFewRowsDoNotScroll) {
  Reporter* w = OpenReporter();
  AddNumbered(w, 4);
  EXPECT_FALSE(w->IsScrolling());
  EXPECT_EQ(w->ScrollBar()->GetRange(), 0);
  EXPECT_EQ(w->ScrollBar()->GetTotal(), 4);
  w->OnMouseWheel(-120);
  EXPECT_EQ(w->FirstVisibleRow(), 0);
}

TEST_F(MacroReporter, TheSameActorTwiceKeepsOneSuspectAndOneRow) {
  Reporter* w = OpenReporter();
  w->AddSuspect(7, "Aria", 1);
  w->AddSuspect(7, "Aria", 1);
  EXPECT_EQ(w->Suspects().size(), 1u);
  EXPECT_EQ(w->Rows().size(), 1u);
  // The name is cut to the row and the full name is its tooltip.
  EXPECT_EQ(w->Rows()[0].name->m_toolTip, "Aria");
  EXPECT_EQ(w->Rows()[0].remove->m_userValue, 7);
}

TEST_F(MacroReporter, ARemovedRowLeavesAtTheNextFrameAndTheRowsBelowMoveUp) {
  Reporter* w = OpenReporter();
  AddNumbered(w, 3);
  UIBitmapButton* remove = w->Rows()[1].remove;
  w->HandleMessage(remove, kWndMsgCommand, Reporter::kRemoveButtonId, 1001, 0, 0);
  EXPECT_EQ(RowIds(w), (std::vector<uint32_t>{1000, 1002}));
  ASSERT_EQ(w->Suspects().size(), 2u);
  EXPECT_EQ(w->Suspects()[1].actorId, 1002u);
  EXPECT_EQ(w->PendingDeletions(), 2u);
  EXPECT_EQ(remove->GetShow(), 0);
  EXPECT_EQ(w->Rows()[1].name->GetY(), 57 + 22);
  w->OnProcess();
  EXPECT_EQ(w->PendingDeletions(), 0u);
}

TEST_F(MacroReporter, TheReportAsksThenSendsOnePacketPerSuspect) {
  struct Case {
    int answer;
    size_t packets;
    size_t kept;
  };
  for (const Case c : {Case{kBtnYes, 3, 0}, Case{kBtnNo, 0, 3}}) {
    SCOPED_TRACE(c.answer);
    sent.clear();
    boxes.clear();
    boxAnswer = c.answer;
    InMode([&] {
      Reporter* w = OpenReporter();
      AddNumbered(w, 3);
      Command(w, Reporter::kReportButtonId);
      EXPECT_EQ(w->Suspects().size(), c.kept);
      EXPECT_EQ(w->Rows().size(), c.kept);
      Manager().CloseWindowById(kWindowIdMacroReporter);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "report 3 users?");
    ASSERT_EQ(sent.size(), c.packets);
    for (size_t i = 0; i < sent.size(); ++i) {
      ASSERT_EQ(sent[i].size(), 6u);
      EXPECT_EQ(U16At(sent[i], 0), kPacket0A56);
      EXPECT_EQ(U32At(sent[i], 2), 1000u + i);
    }
    MacroReporterRecord.Reset();
  }
}

TEST_F(MacroReporter, AnEmptyListReportsNothing) {
  Reporter* w = OpenReporter();
  Command(w, Reporter::kReportButtonId);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MacroReporter, TheRangeTakesOneDigitUpToFive) {
  struct Case {
    const char* text;
    int32_t range;
    const char* shown;
  };
  const Case cases[] = {{"3", 3, "3"}, {"9", 5, "5"}, {"a", 5, "5"}, {"0", 0, "0"}, {"", 0, "0"}, {"2", 2, "2"}};
  Reporter* w = OpenReporter();
  EXPECT_EQ(w->Range(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    w->RangeEdit()->SetText(c.text);
    w->HandleMessage(w->RangeEdit(), kWndMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(w->Range(), c.range);
    EXPECT_EQ(std::string(w->RangeEdit()->GetText()), c.shown);
    EXPECT_EQ(w->GetRadius(), c.range);
  }
}

TEST_F(MacroReporter, TheModeButtonsPickWhatTheWorldHandsOver) {
  Reporter* w = OpenReporter();
  EXPECT_EQ(w->RangeEdit()->m_disabled, 1);
  EXPECT_EQ(w->ModeButton(Reporter::kModeCharacters)->IsChecked(), 1);
  EXPECT_FALSE(w->IsWaiting());
  // The selection box turns the picking on and the window half transparent.
  w->SelectionBox()->SetCheck(1);
  EXPECT_TRUE(w->IsWaiting());
  EXPECT_EQ(w->m_targetAlpha, Reporter::kSelectingAlpha);
  EXPECT_EQ(w->GetChoice(), IMacroReporterWindow::Choice::kCharacter);

  w->HandleMessage(w->ModeButton(Reporter::kModeRange), kWndMsgCommand, UIRadioBtn::kWindowId, 1, 0, 0);
  EXPECT_EQ(w->SelectedMode(), Reporter::kModeRange);
  EXPECT_EQ(w->GetChoice(), IMacroReporterWindow::Choice::kArea);
  EXPECT_EQ(w->RangeEdit()->m_disabled, 0);
  EXPECT_EQ(w->ModeButton(Reporter::kModeRange)->IsChecked(), 1);
  EXPECT_EQ(w->ModeButton(Reporter::kModeCharacters)->IsChecked(), 0);

  w->RangeEdit()->SetText("4");
  w->HandleMessage(w->RangeEdit(), kWndMsgEnter, 0, 0, 0, 0);
  w->TakeCell(300, 0x1234);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x6C, 0x0A, 0x2C, 0x01, 0x34, 0x12, 4}));

  w->SelectionBox()->SetCheck(0);
  EXPECT_FALSE(w->IsWaiting());
  EXPECT_EQ(w->m_targetAlpha, UIFrameWnd::kOpaqueAlpha);
}

TEST_F(MacroReporter, AnActorTheWorldDoesNotShowIsNotListed) {
  Reporter* w = OpenReporter();
  w->TakeActor(55);
  EXPECT_TRUE(w->Suspects().empty());
  EXPECT_TRUE(w->Rows().empty());
}

TEST_F(MacroReporter, TheSavedRecordBringsTheListAndPlaceBack) {
  Reporter* w = OpenReporter();
  AddNumbered(w, 11);
  w->SelectionBox()->SetCheck(1);
  w->Move(300, 120);
  Manager().CloseWindowById(kWindowIdMacroReporter);
  // The window is deleted, and saves its layout, at the next frame.
  Frame();
  ASSERT_EQ(MacroReporterRecord.suspects.size(), 11u);

  Reporter* again = OpenReporter();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetX(), 300);
  EXPECT_EQ(again->GetY(), 120);
  EXPECT_TRUE(again->SelectionMode());
  EXPECT_EQ(again->SelectionBox()->IsChecked(), 1);
  EXPECT_EQ(RowIds(again).size(), 11u);
  EXPECT_EQ(again->Suspects().back().name, "P10");
  EXPECT_EQ(again->ScrollBar()->GetRange(), 1);
}

TEST_F(MacroReporter, AnOffScreenRecordTakesTheDefaultPlace) {
  UIRectInfo& record = Manager().GetRectInfo("MACROREPORTER");
  record = UIRectInfo{};
  record.width = 209;
  record.height = 308;
  record.x = kScreenWidth;  // past the right edge
  record.y = 10;
  Reporter* w = OpenReporter();
  EXPECT_EQ(w->GetWidth(), Reporter::kWidth);
  EXPECT_EQ(w->GetHeight(), Reporter::kHeight);
  EXPECT_EQ(w->GetX(), kScreenWidth - 259);
  EXPECT_EQ(w->GetY(), (kScreenHeight - 308) / 2);
}

TEST_F(MacroReporter, ANameShowsTheSuspectsCardAndASecondClickHidesIt) {
  Reporter* w = OpenReporter();
  w->Move(100, 50);
  AddNumbered(w, 3);
  UITextButton* name = w->Rows()[2].name;
  w->HandleMessage(name, kWndMsgTextLeftClick, 1002, 0, 0, 0);
  auto* card = dynamic_cast<UIMacroUserInfoWnd*>(Manager().FindWindowById(kWindowIdMacroUserInfo));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Name(), "P2");
  EXPECT_EQ(card->GetX(), w->GetX() + 15);
  EXPECT_EQ(card->GetY(), w->GetY() + 78 + 22 * 2);
  EXPECT_TRUE(card->IsClickThrough());
  w->HandleMessage(name, kWndMsgTextLeftClick, 1002, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMacroUserInfo), nullptr);
  // An id no suspect has opens nothing.
  w->HandleMessage(name, kWndMsgTextLeftClick, 4242, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMacroUserInfo), nullptr);
}

TEST_F(MacroReporter, TheCardClosesByItsCloseButton) {
  auto* card = Open<UIMacroUserInfoWnd>(kWindowIdMacroUserInfo);
  ASSERT_NE(card, nullptr);
  card->SetInfo("Aria", "Swordsman");
  EXPECT_EQ(card->JobName(), "Swordsman");
  Command(card, UIFrameWnd::kCloseButtonId);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMacroUserInfo), nullptr);
}

struct DragCase {
  bool selecting;
  int pressY;  // in the window
  bool drags;
};

class MacroReporterDrag : public MacroReporter, public testing::WithParamInterface<DragCase> {};

// A press raises and captures the window, which then follows the pointer without fading; while
// suspects are picked only the title strip takes the press.
TEST_P(MacroReporterDrag, APressDragsTheWindowUnlessItPicksBelowTheStrip) {
  const DragCase& c = GetParam();
  Reporter* w = OpenReporter();
  w->Move(300, 200);
  const int x0 = w->GetX(), y0 = w->GetY();
  if (c.selecting) w->SelectionBox()->SetCheck(1);
  const uint32_t alpha = w->m_targetAlpha;
  Manager().m_lastTouchedId = -1;
  w->OnLButtonDown(20, c.pressY);
  w->OnMouseMove(30, c.pressY + 7);
  if (c.drags) {
    EXPECT_EQ(Manager().GetCapture(), w);
    EXPECT_EQ(Manager().m_lastTouchedId, kWindowIdMacroReporter);
    EXPECT_EQ(w->GetX(), x0 + 10);
    EXPECT_EQ(w->GetY(), y0 + 7);
  } else {
    EXPECT_NE(Manager().GetCapture(), w);
    EXPECT_EQ(Manager().m_lastTouchedId, -1);
    EXPECT_EQ(w->GetX(), x0);
    EXPECT_EQ(w->GetY(), y0);
  }
  EXPECT_EQ(w->m_targetAlpha, alpha);
  w->OnLButtonUp(30, c.pressY + 7);
  EXPECT_NE(Manager().GetCapture(), w);
}

INSTANTIATE_TEST_SUITE_P(Presses, MacroReporterDrag,
                         testing::Values(DragCase{false, 40, true}, DragCase{true, Reporter::kDragStripHeight, true},
                                         DragCase{true, Reporter::kDragStripHeight + 1, false}));

}  // namespace
