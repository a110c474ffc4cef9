#pragma once
// The patch notice: a plain text file beside the program shown in pages of 19 lines, with two
// small files that remember the notice as last shown and how far it was read, so that a notice
// read to its end does not open again until it changes, and a partly read one reopens where the
// reader stopped.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIScrollBar;
class UIStaticText;

// The notice split into lines and pages, and how much of it differs from the copy last shown.
struct NoticeText {
  static constexpr int kMaxPages = 10;
  static constexpr size_t kComparedBytes = 1000;
  static constexpr int kChangedWhenNoCopy = 1000;

  std::vector<std::string> lines;  // the texts between "\n", without "\r"
  int32_t lineCount = 0;           // the "\n" of the notice
  int32_t pageCount = 0;           // the page marks taken (pages are 0 .. pageCount)
  std::array<int32_t, kMaxPages> pageStart{};
  std::array<int32_t, kMaxPages> pageEnd{};
  int32_t changeCount = 0;

  // The notice and the copy last shown, byte for byte.
  static NoticeText Parse(const std::vector<uint8_t>& notice, const std::vector<uint8_t>& shownCopy);
  // A line holding "^" marks a page and is never shown.
  bool IsPageMark(int line) const;
};

class UINoticeWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNotice;
  static constexpr int kVisibleLines = 19;
  static constexpr int kWheelLines = 6;
  static constexpr int kReadToTheEnd = 255;
  static constexpr int kCmdNext = 201;
  static constexpr int kCmdBack = 229;
  static constexpr const char* kNoticeFile = "notice_patch.txt";
  static constexpr const char* kCheckFile = "notice_check.txt";
  static constexpr const char* kReadFile = "notice_read.txt";
  // The placeholders of missing files, in the system's code page.
  static constexpr const char* kMissingNotice = "\xB0\xF8\xC1\xF6\xBB\xE7\xC7\xD7\xC6\xC4\xC0\xCF\xBE\xF8\xC0\xBD";
  static constexpr const char* kMissingCheck = "\xBE\xF8\xC0\xB8\xB4\xCF\xB8\xB8\xB5\xE9\xC0\xDA";

  UINoticeWnd();
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The byte OK writes into the read file.
  uint8_t ReadByte() const;
  // The visible lines' texts as shown.
  std::vector<std::string> VisibleTexts() const;

  std::array<UIStaticText*, kVisibleLines> m_lineTexts{};
  NoticeText m_notice;
  int32_t m_currentPage = 0;
  int32_t m_scrollLine = 0;
  UIScrollBar* m_scrollBar = nullptr;
  const char* m_noticeFileName = kNoticeFile;

 private:
  // Moves the scroll line by delta within the current page, refreshes; answers the change.
  int32_t ScrollBy(int32_t delta);
  void TurnPage(int32_t step);
  void UpdateScrollBar();
  void Refresh();
  void ShowFirstLines();
};
