// The patch notice on files in a fresh working folder: pages split at "^" lines, change detection
// against the copy last shown, the read byte written on OK and the closing of a notice read to its
// end.
#include "modes/login/uinoticewnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/scrollbar.h"
#include "ui/uiwindowmgr.h"

namespace {

std::string Lines(int count, int markAt = -1) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == markAt ? std::string("^") : "line" + std::to_string(i)) + "\r\n";
  return text;
}

std::vector<uint8_t> NoticeBytes(const std::string& s) { return {s.begin(), s.end()}; }

class NoticeWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    cwd = std::make_unique<kestest::ScopedCwd>(dir.Path());
  }
  void TearDown() override {
    cwd.reset();
    UiHarness::TearDown();
  }
  void Write(const char* name, const std::string& content) { kestest::WriteTextFile(dir.File(name), content); }
  std::string Read(const char* name) { return kestest::ReadTextFile(dir.File(name)); }
  // A notice as last shown, read up to the byte given.
  void Shown(const std::string& notice, uint8_t readByte) {
    Write(UINoticeWnd::kNoticeFile, notice);
    Write(UINoticeWnd::kCheckFile, notice);
    Write(UINoticeWnd::kReadFile, std::string(1, static_cast<char>(readByte)));
  }
  UINoticeWnd* Open() { return dynamic_cast<UINoticeWnd*>(Manager().CreateWindowById(UINoticeWnd::kWindowId)); }
  bool Closing(UIWindow* w) {
    for (UIWindow* p : Manager().PendingDeletes()) {
      if (p == w) return true;
    }
    return false;
  }
  static int64_t Send(UINoticeWnd* w, int message, intptr_t a1 = 0) {
    return w->HandleMessage(nullptr, message, a1, 0, 0, 0);
  }
  uint8_t ReadByteOnDisk() {
    const std::string b = Read(UINoticeWnd::kReadFile);
    return b.empty() ? 0xEE : static_cast<uint8_t>(b[0]);
  }

  kestest::TempDir dir;
  std::unique_ptr<kestest::ScopedCwd> cwd;
};

struct ParseCase {
  const char* name;
  std::string notice;
  std::string copy;
  int lineCount;
  int pageCount;
  std::vector<int> starts;  // of the pages taken
  std::vector<int> ends;
  int changes;
};

class NoticeParse : public testing::TestWithParam<ParseCase> {};

TEST_P(NoticeParse, SplitsLinesAndPagesAndCountsChanges) {
  const ParseCase& c = GetParam();
  const NoticeText t = NoticeText::Parse(NoticeBytes(c.notice), NoticeBytes(c.copy));
  EXPECT_EQ(t.lineCount, c.lineCount);
  EXPECT_EQ(t.pageCount, c.pageCount);
  for (int p = 0; p <= t.pageCount && p < static_cast<int>(c.starts.size()); ++p) {
    EXPECT_EQ(t.pageStart[p], c.starts[p]) << "page " << p;
    EXPECT_EQ(t.pageEnd[p], c.ends[p]) << "page " << p;
  }
  EXPECT_EQ(t.changeCount, c.changes);
}

std::string Changed(std::string s, size_t at) {
  s[at] = 'X';
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeParse,
    testing::Values(ParseCase{"Plain", Lines(40), Lines(40), 40, 0, {0}, {40}, 0},
                    ParseCase{"OneMark", Lines(40, 30), Lines(40, 30), 40, 1, {0, 31}, {29, 40}, 0},
                    ParseCase{"ThirdByteChanged", Lines(10), Changed(Lines(10), 2), 10, 0, {0}, {10}, 1},
                    ParseCase{"EmptyCopy", Lines(3), "", 3, 0, {0}, {3}, 1000},
                    ParseCase{"OnlyGrown", Lines(30), Lines(20), 30, 0, {0}, {30}, 0},
                    ParseCase{"ChangeAfterTheFirstThousandBytes",
                              std::string(1200, 'a'),
                              std::string(1000, 'a') + std::string(200, 'b'),
                              0,
                              0,
                              {0},
                              {0},
                              0},
                    ParseCase{"AtMostTenPages", std::string(12, '^'), "", 0, 9, {0}, {-1}, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoticeWindow, ANoticeReadToItsBottomStaysClosedUntilItChanges) {
  Shown(Lines(40), 0);
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Closing(w));
  EXPECT_EQ(w->VisibleTexts().front(), "line0");
  EXPECT_EQ(Send(w, kWndMsgScrollVertical, 100), 21);  // held at the bottom: 40 - 19
  EXPECT_EQ(w->VisibleTexts().front(), "line21");
  EXPECT_EQ(w->VisibleTexts().back(), "line39");
  EXPECT_EQ(w->m_scrollBar->GetPos(), 21);
  Send(w, kWndMsgEnter);
  EXPECT_EQ(Manager().FindWindowById(UINoticeWnd::kWindowId), nullptr);
  EXPECT_EQ(ReadByteOnDisk(), 255);
  UINoticeWnd* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Closing(again));
}

TEST_F(NoticeWindow, AShortNoticeOpensAgain) {
  Shown(Lines(10), 0);
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  Send(w, kWndMsgCommand, kBtnOk);
  EXPECT_EQ(ReadByteOnDisk(), 0);
  EXPECT_FALSE(Closing(Open()));
}

TEST_F(NoticeWindow, APartlyReadNoticeReopensWhereTheReaderStopped) {
  Shown(Lines(60), 0);
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  Send(w, kWndMsgScrollVertical, 5);
  Send(w, kWndMsgCommand, kBtnOk);
  EXPECT_EQ(ReadByteOnDisk(), 24);  // 5 + 19
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_scrollLine, 24);
  EXPECT_EQ(w->VisibleTexts().front(), "line24");
}

TEST_F(NoticeWindow, AChangeInTheThirdByteShowsFromTheTopAndResetsTheReadByte) {
  const std::string notice = Lines(40);
  Write(UINoticeWnd::kNoticeFile, notice);
  Write(UINoticeWnd::kCheckFile, Changed(notice, 2));
  Write(UINoticeWnd::kReadFile, std::string(1, '\xFF'));
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Closing(w));
  EXPECT_EQ(ReadByteOnDisk(), 0);
  EXPECT_EQ(Read(UINoticeWnd::kCheckFile), notice);
  EXPECT_EQ(w->m_scrollLine, 0);
  EXPECT_EQ(w->VisibleTexts().front(), "line0");
}

TEST_F(NoticeWindow, PagesEndBeforeTheirMarkAndTheLastPageCannotBePassed) {
  Shown(Lines(40, 30), 0);
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  Send(w, kWndMsgScrollVertical, 100);
  EXPECT_EQ(w->m_scrollLine, 10);  // end line 29 - 19
  EXPECT_EQ(w->VisibleTexts()[18], "line28");
  Send(w, kWndMsgCommand, UINoticeWnd::kCmdNext);
  EXPECT_EQ(w->m_currentPage, 1);
  EXPECT_EQ(w->VisibleTexts().front(), "line31");
  EXPECT_EQ(w->VisibleTexts()[8], "line39");
  EXPECT_EQ(w->VisibleTexts()[9], "");
  Send(w, kWndMsgCommand, UINoticeWnd::kCmdNext);
  EXPECT_EQ(w->m_currentPage, 1);
  Send(w, kWndMsgCommand, UINoticeWnd::kCmdBack);
  Send(w, kWndMsgCommand, UINoticeWnd::kCmdBack);
  EXPECT_EQ(w->m_currentPage, 0);
  EXPECT_EQ(w->m_scrollLine, 0);
}

TEST_F(NoticeWindow, ScrollingStaysWithinThePage) {
  Shown(Lines(40), 0);
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Send(w, kWndMsgScrollVertical, -6), 0);
  EXPECT_EQ(w->m_scrollLine, 0);
  w->OnMouseWheel(-120);  // down by six
  EXPECT_EQ(w->m_scrollLine, 6);
  EXPECT_EQ(Send(w, kWndMsgScrollDown), 1);
  EXPECT_EQ(Send(w, kWndMsgScrollUp), -1);
  w->OnMouseWheel(120);
  EXPECT_EQ(w->m_scrollLine, 0);
}

TEST_F(NoticeWindow, MissingFilesAreCreatedWithTheirPlaceholders) {
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Closing(w));
  EXPECT_EQ(Read(UINoticeWnd::kNoticeFile), UINoticeWnd::kMissingNotice);
  // The placeholder check text differs from the notice, which counts as a change.
  EXPECT_EQ(Read(UINoticeWnd::kCheckFile), UINoticeWnd::kMissingNotice);
  EXPECT_EQ(ReadByteOnDisk(), 0);
}

}  // namespace
