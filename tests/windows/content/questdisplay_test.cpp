// The quest tracker on the real window manager: which quests it shows and where, the summary's cut,
// the objective lines, the right click on a title and the hold request from its menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/content/questdisplay.h"

namespace {

class QuestTrackerWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ASSERT_TRUE(CRenewQuestMgr::CreateInstance());
    SetMsgStringForTest(2030, "\xBF\xCF\xB7\xE1");  // "완료"
  }
  void TearDown() override {
    SetMsgStringForTest(2030, nullptr);
    CRenewQuestMgr::DestroyInstance();
    DialogWindowTest::TearDown();
  }
  static QuestInfoRecord& AddQuest(uint32_t id, uint8_t active, uint8_t tracked, int8_t objectives) {
    QuestInfoRecord& q = InstanceCRenewQuestMgr()->QuestFor(id);
    q.active = active;
    q.trackerFlag = tracked;
    q.objectiveCount = objectives;
    q.title = "quest " + std::to_string(id);
    return q;
  }
  // The tracker is kept, not listed by id.
  UIQuestDisplay* OpenTracker() {
    Manager().CreateWindowById(kWindowIdQuestDisplay);
    return Manager().GetKept<UIQuestDisplay>(kWindowIdQuestDisplay);
  }
};

TEST_F(QuestTrackerWindow, ItShowsTheFiveLowestTrackedActiveQuestsWithTopsByObjectives) {
  AddQuest(10, 1, 1, 1);
  AddQuest(11, 0, 1, 2);  // on hold
  AddQuest(12, 1, 0, 2);  // not tracked
  AddQuest(13, 1, 1, 0);
  AddQuest(14, 1, 1, 3);
  AddQuest(15, 1, 1, 2);
  AddQuest(16, 1, 1, 1);
  AddQuest(17, 1, 1, 1);  // the sixth shown one
  UIQuestDisplay* w = OpenTracker();
  ASSERT_NE(w, nullptr);
  const std::vector<std::pair<uint32_t, int>> expected = {{10, 0}, {13, 50}, {14, 90}, {15, 170}, {16, 250}};
  EXPECT_EQ(w->ShownQuests(), expected);
}

TEST_F(QuestTrackerWindow, ARightClickHitsOnlyATitlesTenPixels) {
  AddQuest(10, 1, 1, 1);
  AddQuest(11, 1, 0, 0);  // not shown, yet counted in the index
  AddQuest(12, 1, 1, 0);
  UIQuestDisplay* w = OpenTracker();
  ASSERT_NE(w, nullptr);
  struct HitCase {
    int y;
    int selected;
  };
  const HitCase cases[] = {{0, 0}, {10, 0}, {11, -1}, {49, -1}, {50, 2}, {60, 2}, {61, -1}};
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.y);
    w->OnRButtonUp(5, c.y);
    EXPECT_EQ(w->Selected(), c.selected);
    // A miss opens no menu: the entries of the last one stay.
    if (c.selected >= 0) {
      EXPECT_EQ(w->MenuEntries().size(), 2u);
    }
    Manager().CloseWindowById(kWindowIdMenu);
    Frame();
  }
}

TEST_F(QuestTrackerWindow, TheHoldEntrySendsTheRequestAndNothingChangesHere) {
  AddQuest(1001, 1, 1, 0);
  UIQuestDisplay* w = OpenTracker();
  ASSERT_NE(w, nullptr);
  w->OnRButtonUp(5, 3);
  ASSERT_EQ(w->MenuEntries().size(), 2u);
  ASSERT_EQ(w->MenuEntries()[1].m_id, UIQuestDisplay::kMenuHold);
  w->HandleMessage(nullptr, kWndMsgMenuChosen, 1, 0, 0, 0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xB6, 0x02, 0xE9, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_EQ(InstanceCRenewQuestMgr()->FindQuest(1001).active, 1);
  // The quest gone from the map: the old selection names nothing.
  InstanceCRenewQuestMgr()->ClearOngoingQuests();
  w->HandleMessage(nullptr, kWndMsgMenuChosen, 1, 0, 0, 0);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(QuestTrackerWindow, TheSummaryIsCutOnACharacterBoundary) {
  UIQuestDisplay* w = OpenTracker();
  ASSERT_NE(w, nullptr);
  struct SummaryCase {
    std::string text;
    std::string shown;
  };
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += "\xB0\xA1";  // "가", 30 bytes
  const SummaryCase cases[] = {
      {fifteen, fifteen},                                    // 30 bytes stay whole
      {"a" + fifteen, "a" + fifteen.substr(0, 28) + "..."},  // 31: the split character goes
      {std::string(31, 'x'), std::string(30, 'x') + "..."},
      {"^ff0000red^000000 line", "red line"},
  };
  for (const SummaryCase& c : cases) {
    QuestInfoRecord record;
    record.descriptions = {"d"};
    record.subtitle = c.text;
    const std::string shown = QuestTrackerSummary(*w, record);
    EXPECT_EQ(shown, c.shown) << c.text;
    EXPECT_LE(shown.size(), 33u);
  }
  QuestInfoRecord bare;
  bare.subtitle = "no descriptions";
  EXPECT_EQ(QuestTrackerSummary(*w, bare), "");
}

TEST_F(QuestTrackerWindow, ObjectiveLinesNameTheLevelsAndTheCount) {
  UIQuestDisplay* w = OpenTracker();
  ASSERT_NE(w, nullptr);
  struct LineCase {
    int16_t low;
    int16_t high;
    uint16_t current;
    uint16_t target;
    std::string line;
  };
  const LineCase cases[] = {
      {50, 0, 1, 3, "Bloblet Lv.50\xA1\xE3 ( 1 / 3 )"},
      {0, 60, 0, 2, "Bloblet Lv.60\xA1\xE5 ( 0 / 2 )"},
      {10, 20, 5, 9, "Bloblet Lv.10~Lv.20 ( 5 / 9 )"},
      {0, 0, 1, 3, "Bloblet ( 1 / 3 )"},
      {-1, 20, 1, 3, "Bloblet ( 1 / 3 )"},
      {0, 0, 3, 3, "Bloblet ( \xBF\xCF\xB7\xE1 )"},
      {0, 0, 0, 0, ""},  // no target: no line
  };
  for (const LineCase& c : cases) {
    QuestObjective o;
    o.targetId = 1002;
    o.name = "Bloblet";
    o.lowestLevel = c.low;
    o.highestLevel = c.high;
    o.currentCount = c.current;
    o.targetCount = c.target;
    EXPECT_EQ(QuestTrackerObjectiveLine(*w, o), c.line) << c.low << " " << c.high;
  }
}

}  // namespace
