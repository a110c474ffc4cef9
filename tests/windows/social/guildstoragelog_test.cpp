// The guild storage log window: paging by the next record and row, the page text of each tab,
// red rows, the tab switch back to page 1, the direction arrows and the lists emptied on close.
#include "windows/social/guildstoragelog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "context/guildstoragelog.h"
#include "core/shell/messagenumbers.h"
#include "support/ui_harness.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowmgr.h"

namespace {

// A log of that many records put in and taken out, each its own minute so the order is known, the
// listed ones marked red.
void MakeStorageLog(int putIn, int takenOut, const std::vector<int>& red = {}) {
  GuildStorageLog.Reset();
  std::vector<GuildStorageLogEntry> entries;
  for (int i = 0; i < putIn + takenOut; ++i) {
    GuildStorageLogEntry e;
    e.action = i < putIn ? GuildStorageLogState::kActionPutIn : 2;
    e.amount = 100 + i;
    char time[32];
    std::snprintf(time, sizeof time, "2026-12-19 %02d:%02d", i / 60, i % 60);
    e.timeText = time;
    e.itemName = "item " + std::to_string(i);
    e.characterName = "who " + std::to_string(i);
    for (int r : red) {
      if (r == i) e.lastByte = 1;
    }
    entries.push_back(e);
  }
  GuildStorageLog.AddPart(std::move(entries));
  GuildStorageLog.Finish();
}

class GuildStorageLogWnd : public kestest::UiHarness {
 protected:
  void TearDown() override {
    GuildStorageLog.Reset();
    kestest::UiHarness::TearDown();
  }
  UIGuild_Storage_Log* Open() {
    return dynamic_cast<UIGuild_Storage_Log*>(Manager().CreateWindowById(UIGuild_Storage_Log::kWindowId));
  }
  static void Command(UIGuild_Storage_Log& w, int command) {
    w.HandleMessage(nullptr, kWndMsgCommand, command, 0, 0, 0);
  }
  static void Tab(UIGuild_Storage_Log& w, int tab) { w.HandleMessage(nullptr, kWndMsgTabChosen, tab, 0, 0, 0); }
  // The rows with an item text, from the top.
  static int FilledRows(const UIGuild_Storage_Log& w) {
    int rows = 0;
    for (int row = 0; row < UIGuild_Storage_Log::kRowsPerPage; ++row) {
      if (!w.GetCell(row, 0)->m_fullText.empty()) ++rows;
    }
    return rows;
  }
};

TEST_F(GuildStorageLogWnd, PagesTenRecordsAtATimeAndStepsBackToTheRecordsBefore) {
  MakeStorageLog(25, 3);
  UIGuild_Storage_Log* w = Open();
  ASSERT_NE(w, nullptr);
  Tab(*w, UIGuild_Storage_Log::kTabPutIn);
  struct Page {
    const char* text;
    int rows;
    size_t firstRecord;
  };
  const Page pages[] = {{"01 / 03", 10, 0}, {"02 / 03", 10, 10}, {"03 / 03", 5, 20}};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.text);
    w->FillPage();
    EXPECT_EQ(w->PageText(), p.text);
    EXPECT_EQ(FilledRows(*w), p.rows);
    EXPECT_EQ(w->GetCell(0, 0)->m_fullText, GuildStorageLog.putIn[p.firstRecord].itemName);
    EXPECT_EQ(w->GetShownDirections(), std::vector<uint8_t>(p.rows, GuildStorageLogState::kActionPutIn));
    Command(*w, UIGuild_Storage_Log::kCmdNextPage);
  }
  // Next on the last page does nothing; a second fill of a shown page adds nothing.
  EXPECT_EQ(w->GetPage(), 3);
  w->FillPage();
  EXPECT_EQ(w->GetShownDirections().size(), 5u);
  Command(*w, UIGuild_Storage_Log::kCmdPreviousPage);
  w->FillPage();
  EXPECT_EQ(w->PageText(), "02 / 03");
  for (int row = 0; row < UIGuild_Storage_Log::kRowsPerPage; ++row) {
    const GuildStorageLogEntry& e = GuildStorageLog.putIn[10 + static_cast<size_t>(row)];
    EXPECT_EQ(w->GetCell(row, 0)->m_fullText, e.itemName);
    EXPECT_EQ(w->GetCell(row, 1)->m_fullText, std::to_string(e.amount));
    EXPECT_EQ(w->GetCell(row, 2)->m_fullText, e.characterName);
    EXPECT_EQ(w->GetCell(row, 3)->m_fullText, e.timeText);
  }
  // From a full page back to the first.
  Command(*w, UIGuild_Storage_Log::kCmdPreviousPage);
  w->FillPage();
  EXPECT_EQ(w->GetCell(0, 0)->m_fullText, GuildStorageLog.putIn[0].itemName);
  Command(*w, UIGuild_Storage_Log::kCmdPreviousPage);
  EXPECT_EQ(w->GetPage(), 1);
}

TEST_F(GuildStorageLogWnd, EachTabShowsItsPageCountAndStartsAtPageOne) {
  struct Case {
    int putIn, takenOut, tab;
    const char* text;
    int rows;
  };
  const Case cases[] = {
      {25, 0, UIGuild_Storage_Log::kTabTakenOut, "01 / 01", 0}, {0, 4, UIGuild_Storage_Log::kTabPutIn, "01 / 01", 0},
      {0, 4, UIGuild_Storage_Log::kTabTakenOut, "01 / 01", 4},  {25, 6, UIGuild_Storage_Log::kTabAll, "01 / 04", 10},
      {0, 0, UIGuild_Storage_Log::kTabAll, "01 / 00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.putIn) + " in, " + std::to_string(c.takenOut) + " out, tab " + std::to_string(c.tab));
    MakeStorageLog(c.putIn, c.takenOut);
    UIGuild_Storage_Log* w = Open();
    ASSERT_NE(w, nullptr);
    // A page turned on another tab is left behind by the switch.
    w->FillPage();
    Command(*w, UIGuild_Storage_Log::kCmdNextPage);
    Tab(*w, c.tab);
    EXPECT_EQ(w->GetPage(), 1);
    EXPECT_EQ(w->GetNextRecord(), 0);
    EXPECT_TRUE(w->GetShownDirections().empty());
    w->OnDraw();
    EXPECT_EQ(w->PageText(), c.text);
    EXPECT_EQ(FilledRows(*w), c.rows);
    Manager().CloseWindowById(UIGuild_Storage_Log::kWindowId);
    Frame();
  }
}

TEST_F(GuildStorageLogWnd, MarkedRecordsShowTheirWholeRowInRed) {
  MakeStorageLog(3, 0, {1});
  UIGuild_Storage_Log* w = Open();
  ASSERT_NE(w, nullptr);
  w->FillPage();
  for (int row = 0; row < 3; ++row) {
    const bool red = GuildStorageLog.all[static_cast<size_t>(row)].lastByte == 1;
    for (int column = 0; column < UIGuild_Storage_Log::kColumns; ++column) {
      EXPECT_EQ(w->GetCell(row, column)->GetTextColorRef(), red ? 0x0000FFu : 0u) << row << " " << column;
    }
  }
}

TEST_F(GuildStorageLogWnd, PagesTurnedFasterThanDrawnNeverStepBeforeTheFirstRecord) {
  MakeStorageLog(30, 0);
  UIGuild_Storage_Log* w = Open();
  ASSERT_NE(w, nullptr);
  w->FillPage();
  Command(*w, UIGuild_Storage_Log::kCmdNextPage);
  Command(*w, UIGuild_Storage_Log::kCmdNextPage);
  w->FillPage();
  Command(*w, UIGuild_Storage_Log::kCmdPreviousPage);
  EXPECT_EQ(w->GetNextRecord(), 0);
  w->FillPage();
  EXPECT_EQ(w->GetCell(0, 0)->m_fullText, GuildStorageLog.all[0].itemName);
}

TEST_F(GuildStorageLogWnd, ClosingEmptiesTheListsAndClearsTheRows) {
  MakeStorageLog(2, 2);
  UIGuild_Storage_Log* w = Open();
  ASSERT_NE(w, nullptr);
  w->FillPage();
  EXPECT_EQ(FilledRows(*w), 4);
  w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  EXPECT_EQ(FilledRows(*w), 0);
  Command(*w, UIGuild_Storage_Log::kCmdClose);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UIGuild_Storage_Log::kWindowId), nullptr);
  EXPECT_TRUE(GuildStorageLog.all.empty());
  EXPECT_TRUE(GuildStorageLog.putIn.empty());
  EXPECT_TRUE(GuildStorageLog.takenOut.empty());
  EXPECT_FALSE(GuildStorageLog.complete);
}

}  // namespace
