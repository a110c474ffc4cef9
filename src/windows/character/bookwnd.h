#pragma once
// The book window (106): the text of a book item, 19 lines a page, with page buttons, a bookmark
// kept in the settings store per server and character, and reading aloud, which hides the window
// and shows one line every 4 seconds as a chat line and in a balloon at the top of the screen.
//
// The book's file is "book\<item number>.txt" (the language's folder first for the service that
// keeps its books by language): the number reaches the path from the server or an item window, so
// it passes the file layer's confinement rule, and a file is read to at most 1 MiB.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UITextViewer;
class UITransBalloonText;

namespace bookfiles {

inline constexpr size_t kMaxBookBytes = size_t{1} << 20;
inline constexpr size_t kMaxBookNameBytes = 100;

// The book's file name, or empty when the number text is refused as a path part.
std::string BookFilePath(std::string_view itemNumberText);
// The file's text (cut at kMaxBookBytes, with a note); false when it cannot be opened.
bool ReadBookText(std::string_view itemNumberText, std::string& text);
// A name as one part of a key path: '%' becomes "%25", '\' "%5C" and a control byte "%XX", so no
// name reaches another key.
std::string EscapeKeyPart(std::string_view part);
// The bookmarks' key of a server and a character, below the client's key.
std::string BookmarkKey(std::string_view server, std::string_view character);
// The key of the current server and character.
std::string CurrentBookmarkKey();
// The page kept for the book under the key; 0 when none is kept.
int32_t ReadBookmark(const std::string& key, const std::string& bookName);
void WriteBookmark(const std::string& key, const std::string& bookName, int32_t page);

}  // namespace bookfiles

class UIBookWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdBook;
  static constexpr int kLinesPerPage = 19;
  static constexpr uint32_t kReadStepMs = 4000;
  static constexpr uint32_t kReadingColour = 0xE1E4FF;
  // Its buttons.
  static constexpr int32_t kBtnBookmark = 339;
  static constexpr int32_t kBtnPreviousPage = 337;
  static constexpr int32_t kBtnNextPage = 338;
  // Its messages (besides 6, 20 and 21).
  static constexpr int kMsgShowPage = 92;       // a1: page, 0 the bookmark
  static constexpr int kMsgToggleReading = 93;  // a1: page, 0 the bookmark
  static constexpr int kMsgOpen = 94;           // a1: item number text, a2: mode, a3: page
  static constexpr int kMsgEndReading = 114;
  // The open modes: read, read aloud.
  static constexpr intptr_t kModeRead = 270;
  static constexpr intptr_t kModeReadAloud = 271;

  ~UIBookWnd() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnProcess() override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const std::string& BookName() const { return m_bookName; }
  int32_t CurrentPage() const { return m_page; }
  int32_t PageCount() const { return m_pageCount; }
  bool IsReadingAloud() const { return m_reading; }
  // The text colour as 0x00BBGGRR.
  uint32_t TextColour() const;
  const std::vector<std::string>& Lines() const { return m_lines; }
  UITextViewer* Viewer() const { return m_viewer; }
  UITransBalloonText* ReadingBalloon() const { return m_balloon; }

 private:
  void OpenBook(const char* itemNumber, intptr_t mode, int32_t page);
  // The lines of a book's text: the colour line taken off, the rest wrapped for the viewer.
  void TakeText(const std::string& text);
  void ShowPage(int32_t page);
  void ToggleReading(int32_t page);
  void StartReading(int32_t page);
  void ReadNextLine(uint32_t now);
  void EndReading();
  void TurnPage(int step);
  // The page asked for: 0 the bookmark; one out of the book (or negative) page 1.
  int32_t ResolvePage(int32_t page);
  void RemoveBalloon();
  void CloseBook();

  UITextViewer* m_viewer = nullptr;         // a child
  UITransBalloonText* m_balloon = nullptr;  // a top-level window while reading aloud
  std::string m_bookName;
  std::string m_itemNumber;
  int32_t m_lineCount = 0;
  int32_t m_pageCount = 0;
  int32_t m_page = 1;
  int32_t m_readPosition = -1;
  uint32_t m_readTime = 0;  // 0 stopped
  bool m_reading = false;
  int32_t m_red = 0;
  int32_t m_green = 0;
  int32_t m_blue = 0;
  std::vector<std::string> m_lines;
};
