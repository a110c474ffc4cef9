// The tip box: the manager's current tip with its title lines, pages, marks and search.
#include "windows/character/uitipboxwnd.h"

#include <gtest/gtest.h>

#include "3dlib/dc.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "data/tipboxmgr.h"
#include "platform/registry.h"
#include "support/ui_harness.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/listbox.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"

namespace {

class TipboxWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ownManager = !InstanceCTipBoxMgr();
    if (ownManager) CSingleton<CTipBoxMgr>::CreateInstance();
  }
  void TearDown() override {
    Manager().CloseWindowById(UITipboxWnd::kWindowId);
    if (ownManager) CSingleton<CTipBoxMgr>::DestroyInstance();
    UiHarness::TearDown();
  }
  CTipBoxMgr& Tips() { return *InstanceCTipBoxMgr(); }
  UITipboxWnd* Open(int32_t tip) {
    if (!ShowTipInTipbox(tip)) return nullptr;
    return dynamic_cast<UITipboxWnd*>(Manager().FindWindowById(UITipboxWnd::kWindowId));
  }
  static void Command(UIWindow& window, int32_t id, intptr_t value = 0) {
    window.HandleMessage(nullptr, kWndMsgCommand, id, value, 0, 0);
  }
  bool ownManager = false;
};

TEST_F(TipboxWindow, TheArrowsStepThroughThePages) {
  Tips().AddTip(4, "Pages", true, "");
  for (const char* page : {"first", "second", "third"}) Tips().AddPage(4, page);
  UITipboxWnd* box = Open(4);
  ASSERT_NE(box, nullptr);
  box->OnProcess();
  EXPECT_EQ(box->GetViewer()->GetRows(), (std::vector<std::string>{"first"}));
  EXPECT_EQ(box->GetPageNumberText()->m_fullText, "1");
  EXPECT_EQ(box->GetPageCountText()->m_fullText, "/3");
  EXPECT_FALSE(box->GetNextArrow()->m_disabled);
  // From a fresh tip (-1) the next arrow goes to page 2.
  Command(*box, UITipboxWnd::kCmdNextPage);
  EXPECT_EQ(Tips().PageIndex(), 1);
  EXPECT_EQ(box->GetPageNumberText()->m_fullText, "2");
  EXPECT_FALSE(box->GetPreviousArrow()->m_disabled);
  box->OnProcess();
  EXPECT_EQ(box->GetViewer()->GetRows(), (std::vector<std::string>{"second"}));
  Command(*box, UITipboxWnd::kCmdPreviousPage);
  EXPECT_EQ(Tips().PageIndex(), 0);
  EXPECT_EQ(box->GetPageNumberText()->m_fullText, "1");
  EXPECT_TRUE(box->GetPreviousArrow()->m_disabled) << "page 1 has no previous page";
  Command(*box, UITipboxWnd::kCmdNextPage);
  Command(*box, UITipboxWnd::kCmdNextPage);
  EXPECT_EQ(Tips().PageIndex(), 2);
  EXPECT_TRUE(box->GetNextArrow()->m_disabled) << "the last page";
  Command(*box, UITipboxWnd::kCmdNextPage);
  EXPECT_EQ(Tips().PageIndex(), 2) << "nothing beyond the last";
}

TEST_F(TipboxWindow, TitlesAreCutAtTheHashAndTakeTwoLinesPastThirtyBytes) {
  EXPECT_EQ(UITipboxWnd::TitleLines("A#b"), (std::vector<std::string>{"A"}));
  // A double-byte character across byte 30 stays whole on the second line.
  const std::string pair = "\xC7\xD1";
  const std::string title = std::string(29, 'x') + pair + "yy";
  EXPECT_EQ(UITipboxWnd::TitleLines(title), (std::vector<std::string>{std::string(29, 'x'), pair + "yy"}));
  struct Case {
    std::string title;
    size_t lines;
    int viewerY;
    int viewerHeight;
  } cases[] = {{"Short#tail", 1, 70, 245}, {std::string(31, 'a'), 2, 90, 225}, {std::string(60, 'a'), 2, 90, 225}};
  int32_t id = 10;
  for (const Case& c : cases) {
    Tips().AddTip(++id, c.title, true, "");
    UITipboxWnd* box = Open(id);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetTitleLine(1)->GetShow(), c.lines == 2 ? 1 : 0) << c.title;
    EXPECT_EQ(box->GetTitleLine(0)->m_fullText, UITipboxWnd::TitleLines(c.title).front());
    EXPECT_EQ(box->GetViewer()->GetX(), 250);
    EXPECT_EQ(box->GetViewer()->GetY(), c.viewerY) << c.title;
    EXPECT_EQ(box->GetViewer()->GetHeight(), c.viewerHeight) << c.title;
  }
}

TEST_F(TipboxWindow, APathOfNoStepsShowsFivePointsOneEveryThreeHundredMs) {
  Tips().AddTip(6, "Path", true, "");
  Tips().AddMark(6, TipMark{TipMark::kKindPath, 0, 0, 0, 100, 50, 0});
  UITipboxWnd* box = Open(6);
  ASSERT_NE(box, nullptr);
  const std::vector<UITipboxWnd::PathPoint>& points = box->PathPoints();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points[1].x, 20);
  EXPECT_EQ(points[4].y, 40);
  auto shown = [&] {
    size_t n = 0;
    for (const UITipboxWnd::PathPoint& p : points) n += p.shown ? 1 : 0;
    return n;
  };
  for (size_t step = 1; step <= 5; ++step) {
    clock.Advance(UITipboxWnd::kPathStepMs - 1);
    box->OnProcess();
    EXPECT_EQ(shown(), step - 1);
    clock.Advance(1);
    box->OnProcess();
    EXPECT_EQ(shown(), step);
  }
  clock.Advance(UITipboxWnd::kPathStepMs);
  box->OnProcess();
  EXPECT_EQ(shown(), 0u) << "all shown, all hidden again";
}

TEST_F(TipboxWindow, MarksMoveBlinkAndAPathHasAtMostSixtyFourPoints) {
  Tips().AddTip(7, "Marks", true, "");
  Tips().AddMark(7, TipMark{1, 0, 0, 0, 100, 0, 2.0f});    // moves over two seconds
  Tips().AddMark(7, TipMark{2, 1, 10, 10, 10, 10, 1.0f});  // blinks in place
  Tips().AddMark(7, TipMark{3, 0, 5, 5, 50, 50, 0.0f});    // no duration: stays put
  Tips().AddMark(7, TipMark{TipMark::kKindPath, 0, 0, 0, 10, 10, 1.0e9f});
  UITipboxWnd* box = Open(7);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->PathPoints().size(), static_cast<size_t>(UITipboxWnd::kMaxPathPoints));
  const std::vector<UITipboxWnd::TimedMarker>& marks = box->Markers();
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_FALSE(marks[1].visible) << "a blinking mark starts hidden";
  clock.Advance(500);
  box->OnProcess();
  EXPECT_FLOAT_EQ(marks[0].x, 25.0f);
  EXPECT_TRUE(marks[1].visible);
  EXPECT_FLOAT_EQ(marks[2].x, 5.0f);
  clock.Advance(500);
  box->OnProcess();
  EXPECT_FALSE(marks[1].visible) << "hidden again at 1,000 ms";
  clock.Advance(1000);
  box->OnProcess();
  EXPECT_FLOAT_EQ(marks[0].x, 0.0f) << "back at the start after its duration";
  EXPECT_FLOAT_EQ(marks[2].y, 5.0f);
}

TEST_F(TipboxWindow, TheSearchListsMatchingTitlesAndARowShowsItsTip) {
  Tips().AddTip(21, "Walking#one", true, "");
  Tips().AddTip(22, "Running", true, "");
  Tips().AddTip(23, "Walking slowly", false, "");
  Tips().AddPage(21, "walk page");
  UITipboxWnd* box = Open(22);
  ASSERT_NE(box, nullptr);
  Command(*box, UITipboxWnd::kCmdSearch);
  EXPECT_FALSE(box->GetResultList()->GetShow()) << "an empty search edit searches nothing";
  box->GetSearchEdit()->SetText("Walk");
  Command(*box, UITipboxWnd::kCmdSearch);
  EXPECT_TRUE(box->GetResultList()->GetShow());
  const auto& rows = box->GetResultList()->GetRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.begin()->second.text, "Walking");
  EXPECT_EQ(rows.begin()->second.id, 21);
  EXPECT_TRUE(box->GetNextArrow()->m_disabled);
  EXPECT_STREQ(box->GetSearchEdit()->GetText(), "");
  Command(*box, UITipboxWnd::kCmdResultRow, 21);
  EXPECT_FALSE(box->GetResultList()->GetShow());
  EXPECT_EQ(Tips().CurrentTip().title, "Walking#one");
  EXPECT_FALSE(box->GetPreviousArrow()->m_disabled);
  box->OnProcess();
  EXPECT_EQ(box->GetViewer()->GetRows(), (std::vector<std::string>{"walk page"}));
}

TEST_F(TipboxWindow, TheCheckBoxWritesTheStartUpSettingAndCloseCloses) {
  UITipboxWnd* box = Open(1);
  ASSERT_NE(box, nullptr);
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  for (DWORD value : {0u, 1u}) {
    Command(*box, UITipboxWnd::kCmdStartupBox, value);
    DWORD stored = 7;
    ASSERT_TRUE(store.GetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, "SHOWTIPSATSTARTUP", stored));
    EXPECT_EQ(stored, value);
  }
  ASSERT_TRUE(ShowTipInTipbox(2));
  EXPECT_EQ(Manager().FindWindowById(UITipboxWnd::kWindowId), box) << "one tip box";
  Command(*box, UITipboxWnd::kCloseButtonId);
  EXPECT_EQ(Manager().FindWindowById(UITipboxWnd::kWindowId), nullptr);
}

}  // namespace
