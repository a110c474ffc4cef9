// The quest detail: a quest book row opening it beside the book on the row's quest, the objective
// lines for counts, levels and done, the deadline line, the one reserved row of an empty
// description, reward rows without an item, the box for an unknown quest, message 23 after a count
// changed, the recommended pane, and the character sprite's size, name check and navigation.
#include "windows/content/renewdetailquestwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "platform/msgbox.h"
#include "ui/controls/uistatictext.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/content/renewquestwnd.h"

namespace {

constexpr int kDetailTestDoneMsg = 2030;
constexpr int kDetailTestDeadlineMsg = 2195;

class QuestDetailWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ASSERT_TRUE(CRenewQuestMgr::CreateInstance());
    UIRenewQuestWnd::RecommendedTabSeen() = true;
    plat::SetMessageBoxService(&systemBoxes);
  }
  void TearDown() override {
    plat::SetMessageBoxService(nullptr);
    ResetUIHooks();
    Manager().CloseWindowById(kWindowIdRenewQuest);
    if (Manager().FindWindowById(kWindowIdRenewDetailQuestInfo))
      Manager().CloseWindowById(kWindowIdRenewDetailQuestInfo);
    Frame();
    CRenewQuestMgr::DestroyInstance();
    UIRenewQuestWnd::RecommendedTabSeen() = false;
    DialogWindowTest::TearDown();
  }
  static QuestInfoRecord& AddQuest(uint32_t id) {
    QuestInfoRecord& q = InstanceCRenewQuestMgr()->QuestFor(id);
    q.active = 1;
    q.title = "quest " + std::to_string(id);
    return q;
  }
  static void Objective(QuestInfoRecord& q, const char* name, int16_t now, int16_t target, int16_t low = -1,
                        int16_t high = -1) {
    QuestObjective& o = q.objectives[q.objectiveCount++];
    o.targetId = 1002;
    o.name = name;
    o.currentCount = static_cast<uint16_t>(now);
    o.targetCount = static_cast<uint16_t>(target);
    o.lowestLevel = low;
    o.highestLevel = high;
  }
  UIRenewDetailQuestInfoWnd* Detail() {
    return dynamic_cast<UIRenewDetailQuestInfoWnd*>(Manager().FindWindowById(kWindowIdRenewDetailQuestInfo));
  }
  UIRenewDetailQuestInfoWnd* OpenDetail() { return Open<UIRenewDetailQuestInfoWnd>(kWindowIdRenewDetailQuestInfo); }

  plat::ScriptedMessageBox systemBoxes;
};

TEST_F(QuestDetailWindow, AQuestBookRowOpensItsQuestBesideTheBook) {
  AddQuest(1001);
  Objective(AddQuest(1002), "Bloblet", 1, 3);
  auto* book = Open<UIRenewQuestWnd>(kWindowIdRenewQuest);
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(book->List(UIRenewQuestWnd::kTabOngoing), (std::vector<uint32_t>{1001, 1002}));
  book->OnLButtonDown(100, UIRenewQuestWnd::kRowTop + UIRenewQuestWnd::kRowHeight + 10);
  UIRenewDetailQuestInfoWnd* detail = Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->QuestId(), 1002u);
  EXPECT_FALSE(detail->IsRecommended());
  EXPECT_EQ(detail->GetX(), book->GetX() + book->GetWidth());
  EXPECT_EQ(detail->GetY(), book->GetY());
  EXPECT_EQ(detail->OngoingPane()->GetShow(), 1);
  EXPECT_EQ(detail->RecommendedPane()->GetShow(), 0);
  ASSERT_EQ(detail->OngoingPane()->ObjectiveTexts().size(), 1u);
  EXPECT_EQ(detail->OngoingPane()->ObjectiveTexts()[0]->m_fullText, "Bloblet ( 1 / 3 )");
  // The first row shows its own quest in the same window.
  book->OnLButtonDown(100, UIRenewQuestWnd::kRowTop + 10);
  EXPECT_EQ(Detail(), detail);
  EXPECT_EQ(detail->QuestId(), 1001u);
  EXPECT_TRUE(detail->OngoingPane()->ObjectiveTexts().empty());
}

TEST_F(QuestDetailWindow, ObjectiveLinesShowCountsLevelsAndDone) {
  const std::string done = GetMsgString(kDetailTestDoneMsg);
  struct Case {
    int16_t now, target, low, high;
    std::string line;
  };
  const Case cases[] = {
      {3, 3, -1, -1, "Bloblet ( " + done + " )"},
      {1, 3, 50, 0, "Bloblet Lv.50\xA1\xE3 ( 1 / 3 )"},
      {1, 3, 0, 30, "Bloblet Lv.30\xA1\xE5 ( 1 / 3 )"},
      {2, 5, 10, 20, "Bloblet Lv.10~Lv.20 ( 2 / 5 )"},
      {2, 5, 0, 0, "Bloblet ( 2 / 5 )"},
      {2, 5, -1, 20, "Bloblet ( 2 / 5 )"},
      {0, 0, 10, 20, "Bloblet"},
  };
  for (const Case& c : cases) {
    QuestInfoRecord q;
    Objective(q, "Bloblet", c.now, c.target, c.low, c.high);
    EXPECT_EQ(UIOngoingQuestScrollWnd::ObjectiveLine(q, 0), c.line) << c.now << "/" << c.target;
  }
  QuestInfoRecord none;
  EXPECT_EQ(UIOngoingQuestScrollWnd::ObjectiveLine(none, 3), "");
}

TEST_F(QuestDetailWindow, TheDeadlineShowsOnlyAfterNineteenSeventy) {
  struct Case {
    int16_t year;
    std::string text;
  };
  for (const Case& c : {Case{1970, ""}, Case{0, ""},
                        Case{2027, std::string(GetMsgString(kDetailTestDeadlineMsg)) + " [2027/05/06 07:08]"}}) {
    QuestInfoRecord& q = AddQuest(1001);
    q.endYear = c.year;
    q.endMonth = 5;
    q.endDay = 6;
    q.endHour = 7;
    q.endMinute = 8;
    UIRenewDetailQuestInfoWnd* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->SetQuest(1001, false), 1);
    EXPECT_EQ(detail->DeadlineText(), c.text) << c.year;
  }
}

TEST_F(QuestDetailWindow, AnEmptyDescriptionStillTakesOneRow) {
  struct Case {
    std::vector<std::string> lines;
    int separatorY;
  };
  for (const Case& c : {Case{{}, 30 + 18 + 18}, Case{{"Bring the crates.", "Mind the pond."}, 30 + 36 + 18}}) {
    AddQuest(1001).descriptions = c.lines;
    UIRenewDetailQuestInfoWnd* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    detail->SetQuest(1001, false);
    EXPECT_EQ(detail->OngoingPane()->SeparatorY(), c.separatorY) << c.lines.size();
  }
}

TEST_F(QuestDetailWindow, ARewardWithoutAnItemLeavesTheNextOnItsRow) {
  QuestInfoRecord& q = AddQuest(1001);
  q.rewards = {{0, 1}, {501, 2}, {502, 1}};
  UIRenewDetailQuestInfoWnd* detail = OpenDetail();
  ASSERT_NE(detail, nullptr);
  detail->SetQuest(1001, false);
  const std::vector<int>& rows = detail->OngoingPane()->RewardRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], rows[1]);
  EXPECT_GE(rows[2], rows[1]);
}

TEST_F(QuestDetailWindow, AnUnknownQuestShowsABoxAndChangesNothing) {
  AddQuest(1001);
  UIRenewDetailQuestInfoWnd* detail = OpenDetail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->SetQuest(0, false), 0);
  EXPECT_TRUE(systemBoxes.TakeShown().empty());
  ASSERT_EQ(detail->SetQuest(1001, false), 1);
  EXPECT_EQ(detail->SetQuest(77, false), 0);
  const auto shown = systemBoxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Not found Quest Info = 77");
  EXPECT_EQ(shown[0].caption, "Error");
  EXPECT_EQ(detail->QuestId(), 1001u);
}

TEST_F(QuestDetailWindow, MessageTwentyThreeShowsTheNewCounts) {
  QuestInfoRecord& q = AddQuest(1001);
  Objective(q, "Bloblet", 1, 3);
  UIRenewDetailQuestInfoWnd* detail = OpenDetail();
  ASSERT_NE(detail, nullptr);
  detail->SetQuest(1001, false);
  InstanceCRenewQuestMgr()->QuestFor(1001).objectives[0].currentCount = 2;
  detail->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  ASSERT_EQ(detail->OngoingPane()->ObjectiveTexts().size(), 1u);
  EXPECT_EQ(detail->OngoingPane()->ObjectiveTexts()[0]->m_fullText, "Bloblet ( 2 / 3 )");
  // A pane's Close closes the window.
  detail->OngoingPane()->HandleMessage(nullptr, kWndMsgCommand, kBtnClose, 0, 0, 0);
  EXPECT_EQ(Detail(), nullptr);
}

TEST_F(QuestDetailWindow, ARecommendedQuestUsesItsOwnPaneAndPicture) {
  RecommendedQuestRecord& r = InstanceCRenewQuestMgr()->RecommendedFor(9);
  r.title = "Visit the pond";
  r.imageName = "pond.bmp";
  r.textLists[0] = {"A walk."};
  UIRenewDetailQuestInfoWnd* detail = OpenDetail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->SetQuest(9, true), 1);
  EXPECT_TRUE(detail->IsRecommended());
  EXPECT_EQ(detail->RecommendedPane()->GetShow(), 1);
  EXPECT_EQ(detail->OngoingPane()->GetShow(), 0);
  EXPECT_EQ(detail->RecommendedPane()->QuestId(), 9u);
  EXPECT_EQ(detail->ImageName(), "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\renew_questui\\pond.bmp");
  // An id the manager does not know builds from an empty record.
  EXPECT_EQ(detail->SetQuest(10, true), 1);
  EXPECT_EQ(detail->ImageName(), "");
}

TEST_F(QuestDetailWindow, TheCharacterKeepsItsDefaultSizeWithoutASpriteAndNavigatesWhenClicked) {
  std::vector<std::string> navigated;
  GetUIHooks().startNaviByLink = [&](const std::string& map, int32_t kind, int32_t options, int32_t flag, int32_t x,
                                     int32_t y, int32_t link) {
    navigated.push_back(map + " " + std::to_string(kind) + " " + std::to_string(options) + " " + std::to_string(flag) +
                        " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(link));
  };
  for (const char* name : {"maren", "..\\maren", ""}) {
    UINpcSprWnd npc;
    npc.SetNpc(UINpcSprWnd::kDefaultWidth, UINpcSprWnd::kDefaultHeight, name);
    EXPECT_FALSE(npc.HasSprite()) << name;
    EXPECT_EQ(npc.GetWidth(), 75) << name;
    EXPECT_EQ(npc.GetHeight(), 145) << name;
    npc.OnLButtonUp(5, 5);
  }
  EXPECT_TRUE(navigated.empty());
  UINpcSprWnd npc;
  npc.SetNpc(UINpcSprWnd::kDefaultWidth, UINpcSprWnd::kDefaultHeight, "maren");
  npc.SetNaviTarget("demofield", 52, 60);
  npc.OnLButtonUp(5, 5);
  EXPECT_EQ(navigated, (std::vector<std::string>{"demofield 0 5 0 52 60 1002"}));
}

}  // namespace
