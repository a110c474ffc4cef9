// The mini map's notes: a line read as the reader splits it and written back equal, the limits of
// 20 points and 39 lines, lines not read kept through a rewrite, map names that are no plain file
// name touching nothing, a failed write leaving the file, and the entry window's placement, empty
// Enter and full map.
#include "windows/content/memofile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "platform/files.h"
#include "support/context_fixture.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uibutton.h"
#include "ui/uihooks.h"
#include "windows/content/memownds.h"
#include "windows/content/minimapwnd.h"

namespace {

std::string MemoFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

void WriteMemoText(const std::string& path, const std::string& text) {
  ASSERT_TRUE(plat::WriteFileAtomically(path, text.data(), text.size()));
}

std::string ValidMemoLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i)
    text += std::to_string(10 + i) + "\t" + std::to_string(20 + i) + "\tn" + std::to_string(i) + "\r\n";
  return text;
}

TEST(MemoFile, ALineIsSplitAndWrittenBackEqual) {
  const MemoFileContents read = memofile::Parse("100\t200\ta, b  c\r\n", 516, 559);
  ASSERT_EQ(read.points.size(), 1u);
  EXPECT_EQ(read.points[0], (MemoPoint{100, 200, " a b c"}));
  EXPECT_TRUE(read.keptLines.empty());
  const std::string written = memofile::Format(read);
  EXPECT_EQ(written, "100\t200\t a b c\r\n");
  EXPECT_EQ(memofile::Parse(written, 516, 559).points, read.points);
}

TEST(MemoFile, TheLimitsLeaveLaterLinesUnreadButKept) {
  const MemoFileContents twentyOne = memofile::Parse(ValidMemoLines(21), 516, 559);
  EXPECT_EQ(twentyOne.points.size(), 20u);
  EXPECT_EQ(twentyOne.keptLines, (std::vector<std::string>{"31\t41\tn21"}));
  std::string lines;
  for (int i = 0; i < 40; ++i) lines += "only-one-token\r\n";
  lines += "5\t5\tlate\r\n";
  const MemoFileContents tooMany = memofile::Parse(lines, 516, 559);
  EXPECT_TRUE(tooMany.points.empty()) << "39 lines are read at most";
  EXPECT_EQ(tooMany.keptLines.back(), "5\t5\tlate");
  const MemoFileContents longLine = memofile::Parse("5\t5\t" + std::string(2000, 'x') + "\r\n", 516, 559);
  EXPECT_TRUE(longLine.points.empty());
  EXPECT_EQ(longLine.keptLines.size(), 1u);
}

// A rewrite reads back the same: blank lines count among the 39 lines read, and a rewrite that
// dropped them would pull the lines after them into the lines read, where a line the first read
// left unread would become a point; nor may a rewritten line outgrow the line limit.
TEST(MemoFile, ARewriteReadsBackTheSamePointsAndLines) {
  struct Case {
    std::string text;
    size_t points;
  } cases[] = {
      {std::string(39, '\n') + "5\t5\tlate\r\n", 0},
      {"10\t10\ta\r\n\r\n\r\n" + std::string(36, '\n') + "20\t20\tb\r\n", 1},
      {"\r\n10\t10\ta\r\n\r\n", 1},
      // Lines measured as the rewrite writes them: a long word is cut to fit, a line that would
      // outgrow the limit with CR LF is not read in the first place.
      {"1 1 " + std::string(1018, 'a') + "\n", 1},
      {std::string(1023, 'k') + "\n" + std::string(38, '\n') + "5\t5\tlate\r\n", 1},
  };
  for (const Case& c : cases) {
    const MemoFileContents read = memofile::Parse(c.text, 516, 559);
    EXPECT_EQ(read.points.size(), c.points) << c.text;
    const std::string written = memofile::Format(read);
    const MemoFileContents again = memofile::Parse(written, 516, 559);
    EXPECT_EQ(again.points, read.points) << c.text;
    EXPECT_EQ(again.keptLines, read.keptLines) << c.text;
    EXPECT_EQ(memofile::Format(again), written) << "a second rewrite changes nothing";
  }
}

TEST(MemoFile, AnOutOfRangeLineEndsReadingAndSurvivesARewrite) {
  MemoFileContents read = memofile::Parse("10\t10\ta\r\n0\t5\tedge\r\n20\t20\tb\r\n", 516, 559);
  ASSERT_EQ(read.points.size(), 1u);
  EXPECT_EQ(read.keptLines, (std::vector<std::string>{"0\t5\tedge", "20\t20\tb"}));
  read.points.clear();
  EXPECT_EQ(memofile::Format(read), "0\t5\tedge\r\n20\t20\tb\r\n");
}

TEST(MemoFile, MapNamesThatAreNoPlainFileNameTouchNothing) {
  kestest::TempDir dir;
  for (const char* name : {"../x", "a\\b", "a/b", ""}) {
    EXPECT_EQ(memofile::PathOf(dir.Path(), name), "") << name;
    EXPECT_FALSE(memofile::Save(memofile::PathOf(dir.Path(), name), MemoFileContents{})) << name;
  }
  EXPECT_EQ(memofile::PathOf(dir.Path(), "prt_fild08"), dir.File("$$prt_fild08.txt"));
}

TEST(MemoFile, AFailedWriteLeavesTheFile) {
  kestest::TempDir dir;
  const std::string path = dir.File("$$m.txt");
  WriteMemoText(path, "1\t1\tkeep\r\n");
  EXPECT_FALSE(memofile::Save(dir.File("missing/$$m.txt"), MemoFileContents{{{2, 2, "x"}}, {}}));
  EXPECT_EQ(MemoFileText(path), "1\t1\tkeep\r\n");
}

class MemoEntryWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    MemoEntry().folder = dir.Path();
    context->m_currentMapName = "field";
    GetUIHooks().mapCells = [](int32_t& w, int32_t& h) {
      w = h = 256;
      return true;
    };
  }
  void TearDown() override {
    MemoEntry().Reset();
    ResetUIHooks();
    UiHarness::TearDown();
  }
  UIMiniMapWnd* OpenMap() { return dynamic_cast<UIMiniMapWnd*>(Manager().CreateWindowById(kWindowIdMiniMap)); }
  // The memo button, then a press on the map at (x, y): the entry window it opens.
  UIEditctrlWnd* Place(UIMiniMapWnd* map, int x, int y) {
    map->HandleMessage(nullptr, kWndMsgCommand, UIMiniMapWnd::kCmdMemo, 0, 0, 0);
    map->OnLButtonDown(x, y);
    return dynamic_cast<UIEditctrlWnd*>(Manager().GetOpenWindow(kWindowIdEditCtrl));
  }
  std::string Path() const { return dir.File("$$field.txt"); }

  kestest::TempDir dir;
  kestest::ScopedClientContext context;
};

TEST_F(MemoEntryWindow, ANoteAtTheLeftEdgeIsSavedAtXOne) {
  UIMiniMapWnd* map = OpenMap();
  ASSERT_NE(map, nullptr);
  UIEditctrlWnd* entry = Place(map, 3, 100);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(map->MemoArmed());
  entry->Edit()->SetText("pond");
  entry->HandleMessage(entry->Edit(), kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_EQ(MemoFileText(Path()), "1\t94\tpond\r\n");
  EXPECT_EQ(Manager().GetOpenWindow(kWindowIdEditCtrl), nullptr);
  ASSERT_EQ(map->Memos().points.size(), 1u);
  EXPECT_EQ(map->MemoButton(0)->m_toolTip, " pond");
  EXPECT_EQ(map->MemoButton(0)->GetX(), 1);
}

TEST_F(MemoEntryWindow, AnEmptyEnterSavesNothing) {
  UIMiniMapWnd* map = OpenMap();
  ASSERT_NE(map, nullptr);
  UIEditctrlWnd* entry = Place(map, 50, 100);
  ASSERT_NE(entry, nullptr);
  entry->HandleMessage(entry->Edit(), kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_FALSE(plat::PathExists(Path()));
  EXPECT_NE(Manager().GetOpenWindow(kWindowIdEditCtrl), nullptr);
}

TEST_F(MemoEntryWindow, ATwentyFirstNoteIsRefusedAndTheEntryStays) {
  WriteMemoText(Path(), ValidMemoLines(20));
  UIMiniMapWnd* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Memos().points.size(), 20u);
  UIEditctrlWnd* entry = Place(map, 50, 100);
  ASSERT_NE(entry, nullptr);
  entry->Edit()->SetText("one more");
  const size_t lines = Manager().ChatLines().size();
  entry->HandleMessage(nullptr, kWndMsgCommand, UIEditctrlWnd::kCmdSave, 0, 0, 0);
  EXPECT_EQ(Manager().ChatLines().size(), lines + 1);
  EXPECT_EQ(MemoFileText(Path()), ValidMemoLines(20));
  EXPECT_NE(Manager().GetOpenWindow(kWindowIdEditCtrl), nullptr);
}

}  // namespace
