// The quest book on the real window manager: its three lists from the quest manager, the tab of a
// selected quest and its first row, scrolling, the lock box's request, the tracker box, and a
// recommended quest moved to the bottom and saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/renewquestmgr.h"
#include "platform/files.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/content/renewquestwnd.h"

namespace {

class QuestBookWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ASSERT_TRUE(CRenewQuestMgr::CreateInstance());
    UIRenewQuestWnd::RecommendedTabSeen() = true;
  }
  void TearDown() override {
    Manager().CloseWindowById(kWindowIdRenewQuest);
    Frame();
    CRenewQuestMgr::DestroyInstance();
    UIRenewQuestWnd::RecommendedTabSeen() = false;
    DialogWindowTest::TearDown();
  }
  static CRenewQuestMgr& Quests() { return *InstanceCRenewQuestMgr(); }
  static void AddQuest(uint32_t id, uint8_t active, uint8_t tracked = 1) {
    QuestInfoRecord& q = Quests().QuestFor(id);
    q.active = active;
    q.trackerFlag = tracked;
    q.title = "quest " + std::to_string(id);
  }
  static void AddRecommended(uint32_t id, uint8_t active) {
    RecommendedQuestRecord& r = Quests().RecommendedFor(id);
    r.active = active;
    r.title = "recommended " + std::to_string(id);
  }
  UIRenewQuestWnd* OpenBook() { return Open<UIRenewQuestWnd>(kWindowIdRenewQuest); }
  std::string Saved(const char* name) {
    std::vector<uint8_t> bytes;
    plat::ReadWholeFile(dir.File(std::string("SaveData/") + name), bytes);
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(QuestBookWindow, TheListsSplitByActiveFlagAndRecommendedFlagOneComesFirst) {
  AddQuest(1003, 1);
  AddQuest(1001, 0);
  AddQuest(1002, 1);
  AddRecommended(7, 0);
  AddRecommended(5, 1);
  AddRecommended(9, 1);
  UIRenewQuestWnd* w = OpenBook();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->List(UIRenewQuestWnd::kTabOngoing), (std::vector<uint32_t>{1002, 1003}));
  EXPECT_EQ(w->List(UIRenewQuestWnd::kTabOnHold), (std::vector<uint32_t>{1001}));
  EXPECT_EQ(w->List(UIRenewQuestWnd::kTabRecommended), (std::vector<uint32_t>{5, 9, 7}));
  // Rows past the list have no boxes and no icon.
  EXPECT_EQ(w->LockBox(1)->GetShow(), 1);
  EXPECT_EQ(w->TrackerBox(1)->GetShow(), 1);
  EXPECT_EQ(w->LockBox(2)->GetShow(), 0);
  EXPECT_EQ(w->Icon(2)->GetShow(), 0);
}

TEST_F(QuestBookWindow, AQuestPickedByIdTakesItsTabAndIsTheLastVisibleRow) {
  for (uint32_t id = 1; id <= 20; ++id) AddQuest(id, 1);
  AddQuest(50, 0);
  UIRenewQuestWnd* w = OpenBook();
  ASSERT_NE(w, nullptr);
  struct PickCase {
    uint32_t quest;
    int tab;
    int selected;
    int firstRow;
  };
  const PickCase cases[] = {
      {13, UIRenewQuestWnd::kTabOngoing, 12, 4},  // index 12: the ninth visible row
      {3, UIRenewQuestWnd::kTabOngoing, 2, 2},    // above the rows shown: the first row
      {5, UIRenewQuestWnd::kTabOngoing, 4, 2},    // already in view: the rows stay
      {20, UIRenewQuestWnd::kTabOngoing, 19, 11}, {50, UIRenewQuestWnd::kTabOnHold, 0, 0},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.quest);
    w->HandleMessage(nullptr, kWndMsgRefreshData, UIRenewQuestWnd::kRebuildAll, c.quest, 0, 0);
    EXPECT_EQ(w->CurrentTab(), c.tab);
    EXPECT_EQ(w->SelectedRow(), c.selected);
    EXPECT_EQ(w->FirstRow(), c.firstRow);
  }
}

TEST_F(QuestBookWindow, AnUnknownQuestShowsTheBoxAndChangesNothing) {
  AddQuest(1, 1);
  AddQuest(2, 0);
  UIRenewQuestWnd* w = OpenBook();
  ASSERT_NE(w, nullptr);
  InMode([&] { w->HandleMessage(nullptr, kWndMsgRefreshData, UIRenewQuestWnd::kRebuildAll, 99, 0, 0); });
  EXPECT_EQ(boxes, std::vector<std::string>{"not found quest info"});
  EXPECT_EQ(w->CurrentTab(), UIRenewQuestWnd::kTabOngoing);
  EXPECT_EQ(w->SelectedRow(), 0);
}

TEST_F(QuestBookWindow, TheFirstRowScrollsOnlyOverWhatTheListHolds) {
  struct ScrollCase {
    uint32_t count;
    bool enabled;
    int afterWheelDown;
    int afterPageDown;
  };
  const ScrollCase cases[] = {{9, false, 0, 0}, {10, true, 1, 1}, {30, true, 3, 11}, {0, false, 0, 0}};
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.count);
    Quests().ClearOngoingQuests();
    for (uint32_t id = 1; id <= c.count; ++id) AddQuest(id, 1);
    UIRenewQuestWnd* w = OpenBook();
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgRefreshData, UIRenewQuestWnd::kRebuildAll, 0, 0, 0);
    EXPECT_EQ(w->ScrollEnabled(), c.enabled);
    w->OnMouseWheel(-120);
    EXPECT_EQ(w->FirstRow(), c.afterWheelDown);
    w->HandleMessage(nullptr, kWndMsgScrollDown, 0, 0, 0, 0);
    EXPECT_EQ(w->FirstRow(), c.afterPageDown);
    w->HandleMessage(nullptr, kWndMsgScrollVertical, -100, 0, 0, 0);
    EXPECT_EQ(w->FirstRow(), 0);
    Manager().CloseWindowById(kWindowIdRenewQuest);
    Frame();
  }
}

TEST_F(QuestBookWindow, TheLockBoxAsksTheServerAndChangesNothingHere) {
  AddQuest(1001, 1);
  AddQuest(1002, 0);
  UIRenewQuestWnd* w = OpenBook();
  ASSERT_NE(w, nullptr);
  w->LockBox(0)->OnLButtonDown(1, 1);  // 1001 goes on hold
  w->HandleMessage(nullptr, kWndMsgTabChosen, UIRenewQuestWnd::kTabOnHold, 0, 0, 0);
  w->LockBox(0)->OnLButtonDown(1, 1);  // 1002 back in progress
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xB6, 0x02, 0xE9, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_EQ(sent[1], (std::vector<uint8_t>{0xB6, 0x02, 0xEA, 0x03, 0x00, 0x00, 0x01}));
  EXPECT_EQ(Quests().FindQuest(1001).active, 1);
  EXPECT_EQ(Quests().FindQuest(1002).active, 0);
  EXPECT_EQ(w->List(UIRenewQuestWnd::kTabOngoing), std::vector<uint32_t>{1001});
  // A box report without a sender is no click.
  w->HandleMessage(nullptr, kWndMsgCommand, UIRenewQuestWnd::kCmdFirstRowBox, 0, 0, 0);
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(QuestBookWindow, TheTrackerBoxMarksTheQuestAndSavesTheList) {
  std::filesystem::create_directories(dir.File("SaveData"));
  AddQuest(1001, 1);
  AddQuest(1004, 1);
  UIRenewQuestWnd* w = OpenBook();
  ASSERT_NE(w, nullptr);
  w->TrackerBox(1)->OnLButtonDown(1, 1);
  EXPECT_EQ(Quests().FindQuest(1004).trackerFlag, 0);
  EXPECT_EQ(Quests().FindQuest(1001).trackerFlag, 1);
  EXPECT_NE(Saved("OngoingSimpleViewList.lua").find("1004"), std::string::npos);
  EXPECT_TRUE(sent.empty());
}

TEST_F(QuestBookWindow, AnUncheckedRecommendedQuestMovesLastAndIsSaved) {
  std::filesystem::create_directories(dir.File("SaveData"));
  AddRecommended(5, 1);
  AddRecommended(6, 1);
  AddRecommended(7, 0);
  AddRecommended(8, 1);
  UIRenewQuestWnd* w = OpenBook();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgTabChosen, UIRenewQuestWnd::kTabRecommended, 0, 0, 0);
  EXPECT_EQ(w->List(UIRenewQuestWnd::kTabRecommended), (std::vector<uint32_t>{5, 6, 8, 7}));
  EXPECT_EQ(w->TrackerBox(0)->GetShow(), 0);
  w->LockBox(0)->OnLButtonDown(1, 1);  // 5 unchecked
  EXPECT_EQ(w->List(UIRenewQuestWnd::kTabRecommended), (std::vector<uint32_t>{6, 8, 5, 7}));
  const std::string file = Saved("RecommendedActiveList.lua");
  EXPECT_NE(file.find("\t5,"), std::string::npos);
  EXPECT_NE(file.find("\t7,"), std::string::npos);
  EXPECT_EQ(file.find("\t6,"), std::string::npos);
  EXPECT_TRUE(sent.empty());
}

TEST_F(QuestBookWindow, AClickBelowTheLastRowSelectsNothing) {
  AddQuest(1, 1);
  AddQuest(2, 1);
  UIRenewQuestWnd* w = OpenBook();
  ASSERT_NE(w, nullptr);
  w->OnLButtonDown(100, UIRenewQuestWnd::kRowTop + UIRenewQuestWnd::kRowHeight + 5);
  EXPECT_EQ(w->SelectedRow(), 1);
  w->OnLButtonUp(100, UIRenewQuestWnd::kRowTop + UIRenewQuestWnd::kRowHeight + 5);
  w->OnLButtonDown(100, UIRenewQuestWnd::kRowTop + 2 * UIRenewQuestWnd::kRowHeight + 5);
  EXPECT_EQ(w->SelectedRow(), 1);
  w->OnLButtonDown(UIRenewQuestWnd::kRowLeft - 1, UIRenewQuestWnd::kRowTop + 5);
  EXPECT_EQ(w->SelectedRow(), 1);
}

}  // namespace
