// The book window: a book's file in pages of 19 lines with its colour line, the page buttons, the
// bookmark per server and character in the settings store, and reading aloud on the fake clock.
#include "windows/character/bookwnd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "context/clientcontext.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "dialog_fixture.h"
#include "platform/registry.h"
#include "support/request_checks.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/balloontext.h"
#include "ui/windowids.h"

namespace {

class BookWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    std::filesystem::create_directories(dir.File("data/book"));
    if (CClientContext* context = InstanceCClientContext()) {
      std::snprintf(context->m_login.serverName, sizeof(context->m_login.serverName), "%s", "North");
    }
    ContextPlayer()->SetCharacterName("Reader");
  }

  // A book file of that many short numbered lines after the first text.
  static std::string Lines(int count, const std::string& first = "") {
    std::string text = first;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
  }
  void WriteBook(const std::string& number, const std::string& text) {
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/book/" + number + ".txt"), text));
  }
  UIBookWnd* Open(const std::string& number, intptr_t mode, intptr_t page) {
    auto* book = dynamic_cast<UIBookWnd*>(Manager().CreateWindowById(kWindowIdBook));
    if (book) book->HandleMessage(nullptr, UIBookWnd::kMsgOpen, kestest::TextArg(number), mode, page, 0);
    return book;
  }
  UIBookWnd* OpenBook() { return Manager().GetKept<UIBookWnd>(kWindowIdBook); }
  void Command(UIBookWnd* book, int32_t id) { book->HandleMessage(nullptr, kWndMsgCommand, id, 0, 0, 0); }
};

TEST_F(BookWindow, AColourLineColoursTheTextAndIsNotPartOfIt) {
  WriteBook("42", Lines(3, "%FF0000\r\n"));
  UIBookWnd* book = Open("42", UIBookWnd::kModeRead, 1);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->TextColour(), 0x0000FFu);  // red as 0x00BBGGRR
  ASSERT_EQ(book->Lines().size(), 3u);
  EXPECT_EQ(book->Lines()[0], "line 1");
  // Without it the text keeps the chip's colour and every line.
  WriteBook("43", Lines(2, "%XYZ123\r\n"));
  Open("43", UIBookWnd::kModeRead, 1);
  EXPECT_EQ(book->Lines().size(), 3u);
  EXPECT_EQ(book->Lines()[0], "%XYZ123");
}

TEST_F(BookWindow, PagesHoldNineteenLines) {
  struct Case {
    int lines;
    int pages;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{19, 1}, Case{38, 2}, Case{39, 3}}) {
    SCOPED_TRACE(c.lines);
    const std::string number = std::to_string(100 + c.lines);
    WriteBook(number, Lines(c.lines));
    UIBookWnd* book = Open(number, UIBookWnd::kModeRead, 1);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->PageCount(), c.pages);
    EXPECT_EQ(book->CurrentPage(), 1);
  }
}

TEST_F(BookWindow, PageButtonsStopAtTheBooksEnds) {
  WriteBook("42", Lines(39));
  UIBookWnd* book = Open("42", UIBookWnd::kModeRead, 1);
  ASSERT_NE(book, nullptr);
  Command(book, UIBookWnd::kBtnPreviousPage);
  EXPECT_EQ(book->CurrentPage(), 1);
  Command(book, UIBookWnd::kBtnNextPage);
  book->HandleMessage(nullptr, kWndMsgRight, 0, 0, 0, 0);
  EXPECT_EQ(book->CurrentPage(), 3);
  Command(book, UIBookWnd::kBtnNextPage);
  EXPECT_EQ(book->CurrentPage(), 3);
  book->HandleMessage(nullptr, kWndMsgLeft, 0, 0, 0, 0);
  EXPECT_EQ(book->CurrentPage(), 2);
}

TEST_F(BookWindow, PagesOutOfTheBookShowTheFirst) {
  WriteBook("42", Lines(39));
  for (const intptr_t page : {intptr_t{-5}, intptr_t{4}, intptr_t{0x7FFFFFFF}, intptr_t{2}}) {
    SCOPED_TRACE(page);
    Manager().CloseWindowById(kWindowIdBook);
    Frame();
    UIBookWnd* book = Open("42", UIBookWnd::kModeRead, page);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->CurrentPage(), page == 2 ? 2 : 1);
  }
}

TEST_F(BookWindow, TheSameBookAgainReadsOnlyAloud) {
  WriteBook("42", Lines(39));
  UIBookWnd* book = Open("42", UIBookWnd::kModeRead, 2);
  ASSERT_NE(book, nullptr);
  Open("42", UIBookWnd::kModeRead, 3);
  EXPECT_EQ(book->CurrentPage(), 2);
  EXPECT_FALSE(book->IsReadingAloud());
  Open("42", UIBookWnd::kModeReadAloud, 3);
  EXPECT_TRUE(book->IsReadingAloud());
  EXPECT_EQ(book->CurrentPage(), 2);  // from the page it was on
  EXPECT_EQ(book->GetShow(), 0);
}

TEST_F(BookWindow, NumbersThatLeaveTheBookFolderOpenNothing) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/secret.txt"), "secret"));
  for (const char* number : {"../secret", "..\\secret", "\\secret", "C:secret", ""}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(bookfiles::BookFilePath(number), "");
    UIBookWnd* book = Open(number, UIBookWnd::kModeRead, 1);
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->Lines().empty());
  }
  EXPECT_EQ(bookfiles::BookFilePath("7001"), "book\\7001.txt");
}

TEST_F(BookWindow, ABookIsReadToOneMebibyte) {
  WriteBook("42", std::string(bookfiles::kMaxBookBytes + 100, 'a'));
  std::string text;
  ASSERT_TRUE(bookfiles::ReadBookText("42", text));
  EXPECT_EQ(text.size(), bookfiles::kMaxBookBytes);
}

TEST_F(BookWindow, BookmarkKeysKeepEveryNameInItsOwnPart) {
  EXPECT_EQ(bookfiles::EscapeKeyPart("a\\b%c\x01"), "a%5Cb%25c%01");
  const std::string first = bookfiles::BookmarkKey("a\\b", "c");
  const std::string second = bookfiles::BookmarkKey("a", "b\\c");
  EXPECT_NE(first, second);
  EXPECT_EQ(first, ClientInfo.ClientRegistryKey + "\\BookMark\\a%5Cb\\c");
  bookfiles::WriteBookmark(first, "Tale", 2);
  bookfiles::WriteBookmark(second, "Tale", 3);
  EXPECT_EQ(bookfiles::ReadBookmark(first, "Tale"), 2);
  EXPECT_EQ(bookfiles::ReadBookmark(second, "Tale"), 3);
  EXPECT_EQ(bookfiles::ReadBookmark(first, "Other"), 0);
}

TEST_F(BookWindow, CloseKeepsThePageThatTheBookmarkReopens) {
  WriteBook("42", Lines(39));
  UIBookWnd* book = Open("42", UIBookWnd::kModeRead, 1);
  ASSERT_NE(book, nullptr);
  Command(book, UIBookWnd::kBtnNextPage);
  Command(book, kBtnClose);
  Frame();
  EXPECT_EQ(OpenBook(), nullptr);
  const std::string key = ClientInfo.ClientRegistryKey + "\\BookMark\\North\\Reader";
  EXPECT_EQ(bookfiles::ReadBookmark(key, "42"), 2);
  book = Open("42", UIBookWnd::kModeRead, 0);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->CurrentPage(), 2);
  // A bookmark beyond a shorter text shows page 1.
  bookfiles::WriteBookmark(key, "42", 9);
  Manager().CloseWindowById(kWindowIdBook);
  Frame();
  book = Open("42", UIBookWnd::kModeRead, 0);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->CurrentPage(), 1);
}

TEST_F(BookWindow, ReadingAloudShowsALineEveryFourSeconds) {
  WriteBook("42", "first\r\n \r\n^FF0000third\r\n");
  // The chat window the lines go to, open before (its own notes come first).
  Manager().CreateWindowById(kWindowIdNewChat);
  Frame();
  UIBookWnd* book = Open("42", UIBookWnd::kModeReadAloud, 1);
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(book->Lines().size(), 3u);
  Frame();
  EXPECT_EQ(kestest::LastChatLine(Manager()), (std::pair<std::string, uint32_t>{"first", UIBookWnd::kReadingColour}));
  ASSERT_NE(book->ReadingBalloon(), nullptr);
  EXPECT_EQ(book->ReadingBalloon()->Text(), "first");
  const size_t lines = kestest::ChatLineCount(Manager());
  clock.Advance(UIBookWnd::kReadStepMs - 2 * kFrameMs);
  Frame();
  EXPECT_EQ(kestest::ChatLineCount(Manager()), lines);
  clock.Advance(kFrameMs);
  Frame();
  // The blank line is passed over, the colour code left out.
  EXPECT_EQ(kestest::LastChatLine(Manager()).first, "third");
  EXPECT_EQ(book->ReadingBalloon()->Text(), "third");
  clock.Advance(UIBookWnd::kReadStepMs);
  Frame();
  Frame();
  EXPECT_EQ(OpenBook(), nullptr);
  EXPECT_EQ(kestest::ChatLineCount(Manager()), lines + 1);
}

TEST_F(BookWindow, ShowingAPageEndsReadingAloud) {
  WriteBook("42", Lines(39));
  UIBookWnd* book = Open("42", UIBookWnd::kModeReadAloud, 2);
  ASSERT_NE(book, nullptr);
  Frame();
  ASSERT_NE(book->ReadingBalloon(), nullptr);
  EXPECT_EQ(book->ReadingBalloon()->Text(), "line 20");
  // The page buttons do nothing while it reads.
  Command(book, UIBookWnd::kBtnNextPage);
  EXPECT_TRUE(book->IsReadingAloud());
  book->HandleMessage(nullptr, UIBookWnd::kMsgShowPage, 3, 0, 0, 0);
  EXPECT_FALSE(book->IsReadingAloud());
  EXPECT_EQ(book->ReadingBalloon(), nullptr);
  EXPECT_EQ(book->GetShow(), 1);
  EXPECT_EQ(book->CurrentPage(), 3);
  // Toggling twice ends the book.
  book->HandleMessage(nullptr, UIBookWnd::kMsgToggleReading, 1, 0, 0, 0);
  book->HandleMessage(nullptr, UIBookWnd::kMsgToggleReading, 1, 0, 0, 0);
  Frame();
  EXPECT_EQ(OpenBook(), nullptr);
}

}  // namespace
