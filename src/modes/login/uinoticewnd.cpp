#include "modes/login/uinoticewnd.h"

#include <algorithm>
#include <string>

#include "core/shell/messagenumbers.h"
#include "modes/login/loginwndparts.h"
#include "platform/files.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uistatictext.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UINoticeWnd::kWindowId, UINoticeWnd);

namespace {

constexpr int kMaxLines = 2499;
constexpr int kLineLeft = 30;
constexpr int kLineTop = 22;
constexpr int kLineStep = 18;
constexpr int kLineWidth = 540;
constexpr int kLineHeight = 16;

std::vector<uint8_t> ReadAll(const char* name) {
  std::vector<uint8_t> bytes;
  plat::ReadWholeFile(name, bytes);
  return bytes;
}

void WriteAll(const char* name, const void* data, size_t size) { plat::WriteFileAtomically(name, data, size); }

void WriteReadByte(uint8_t value) { WriteAll(UINoticeWnd::kReadFile, &value, 1); }

// Creates a missing file with its placeholder bytes; answers whether it was missing.
bool EnsureFile(const char* name, const void* placeholder, size_t size) {
  if (plat::PathExists(name)) return false;
  WriteAll(name, placeholder, size);
  return true;
}

uint32_t ChipColour(int x, int y) {
  int red = 0, green = 0, blue = 0;
  GetColorChip(x, y, red, green, blue);
  return 0xFF000000u | static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
         (static_cast<uint32_t>(blue & 0xFF) << 16);
}

}  // namespace

NoticeText NoticeText::Parse(const std::vector<uint8_t>& notice, const std::vector<uint8_t>& shownCopy) {
  NoticeText t;
  t.changeCount = shownCopy.empty() ? kChangedWhenNoCopy : 0;
  std::string line;
  int32_t current = 0;
  for (size_t i = 0; i < notice.size(); ++i) {
    const char c = static_cast<char>(notice[i]);
    if (c == '\n') {
      if (static_cast<int>(t.lines.size()) < kMaxLines) t.lines.push_back(line);
      line.clear();
      ++t.lineCount;
      continue;
    }
    if (c == '\r') continue;
    line.push_back(c);
    if (c == '^') {
      // Marks past the last page are ignored: a notice has at most ten pages.
      if (t.pageCount + 1 < kMaxPages) {
        t.pageEnd[current] = t.lineCount - 1;
        ++t.pageCount;
        current = t.pageCount;
        t.pageStart[current] = t.lineCount + 1;
      }
      continue;
    }
    if (i < shownCopy.size() && i < kComparedBytes && notice[i] != shownCopy[i]) ++t.changeCount;
  }
  if (static_cast<int>(t.lines.size()) < kMaxLines) t.lines.push_back(line);
  t.pageEnd[current] = t.lineCount;
  return t;
}

bool NoticeText::IsPageMark(int line) const {
  return line >= 0 && line < static_cast<int>(lines.size()) && lines[line].find('^') != std::string::npos;
}

UINoticeWnd::UINoticeWnd() { m_enterCommandId = kBtnOk; }

void UINoticeWnd::OnCreate(int, int height) {
  AddNamedButton("btn_ok", kBtnOk, 534, 376);
  AddNamedButton("btn_back", kCmdBack, 244, 376);
  AddNamedButton("btn_next", kCmdNext, 294, 376);
  InstanceUIWindows()->SetFocus(this);

  const bool noNotice = EnsureFile(kNoticeFile, kMissingNotice, 16);
  EnsureFile(kCheckFile, kMissingCheck, 12);
  const uint8_t zero = 0;
  EnsureFile(kReadFile, &zero, 1);
  if (noNotice) InstanceUIWindows()->PostDeleteWindow(this);

  const std::vector<uint8_t> notice = ReadAll(m_noticeFileName);
  m_notice = NoticeText::Parse(notice, ReadAll(kCheckFile));
  const std::vector<uint8_t> read = ReadAll(kReadFile);
  const int readByte = read.empty() ? 0 : read[0];
  if (m_notice.changeCount != 0) WriteReadByte(0);
  else if (readByte == kReadToTheEnd) InstanceUIWindows()->PostDeleteWindow(this);

  for (int k = 0; k < kVisibleLines; ++k) {
    auto* text = new UIStaticText();
    text->Create(kLineWidth, kLineHeight);
    text->Move(kLineLeft, kLineTop + kLineStep * k);
    text->SetFont(0, kLineHeight, 0);
    AddChild(text);
    m_lineTexts[k] = text;
  }
  ShowFirstLines();

  m_scrollBar = new UIScrollBar();
  m_scrollBar->Create(583, 18, UIScrollBar::kVertical, height - 48);
  AddChild(m_scrollBar);
  m_scrollLine = 0;
  UpdateScrollBar();
  WriteAll(kCheckFile, notice.data(), notice.size());
  if (m_notice.changeCount == 0) {
    if (readByte != kReadToTheEnd) m_scrollLine = std::max(0, std::min(readByte, m_notice.pageEnd[0] - kVisibleLines));
    Refresh();
  }
}

void UINoticeWnd::ShowFirstLines() {
  int k = 0;
  for (int line = 0; line < static_cast<int>(m_notice.lines.size()) && k < kVisibleLines; ++line) {
    if (!m_notice.IsPageMark(line)) m_lineTexts[k++]->SetText(m_notice.lines[line].c_str(), 0);
  }
  for (; k < kVisibleLines; ++k) m_lineTexts[k]->SetText("", 0);
}

void UINoticeWnd::UpdateScrollBar() {
  if (!m_scrollBar) return;
  const int32_t start = m_notice.pageStart[m_currentPage];
  const int32_t n = m_notice.pageEnd[m_currentPage] - start;
  if (n < kVisibleLines) m_scrollBar->SetRange(0, kVisibleLines, kVisibleLines);
  else m_scrollBar->SetRange(n - kVisibleLines, kVisibleLines, n);
  m_scrollBar->SetPos(m_scrollLine - start);
}

void UINoticeWnd::Refresh() {
  UpdateScrollBar();
  const int32_t end = m_notice.pageEnd[m_currentPage];
  // The last page runs to the notice's last line; the others stop before their end line.
  const int32_t stop = m_currentPage == m_notice.pageCount ? end + 1 : end;
  for (int k = 0; k < kVisibleLines; ++k) {
    const int32_t line = m_scrollLine + k;
    const bool shown = line >= 0 && line < stop && line < static_cast<int32_t>(m_notice.lines.size());
    if (m_lineTexts[k]) m_lineTexts[k]->SetText(shown ? m_notice.lines[line].c_str() : "", 0);
  }
  Invalidate();
}

int32_t UINoticeWnd::ScrollBy(int32_t delta) {
  const int32_t before = m_scrollLine;
  int32_t line = std::min(m_scrollLine + delta, m_notice.pageEnd[m_currentPage] - kVisibleLines);
  m_scrollLine = std::max(line, m_notice.pageStart[m_currentPage]);
  Refresh();
  return m_scrollLine - before;
}

void UINoticeWnd::TurnPage(int32_t step) {
  const int32_t page = m_currentPage + step;
  if (page < 0 || page > m_notice.pageCount) return;
  m_currentPage = page;
  m_scrollLine = m_notice.pageStart[page];
  Refresh();
}

uint8_t UINoticeWnd::ReadByte() const {
  const int32_t bottom = m_notice.pageEnd[0] - kVisibleLines;
  if (m_currentPage > 0 || m_scrollLine > kReadToTheEnd || m_scrollLine == bottom || m_scrollLine == kReadToTheEnd)
    return kReadToTheEnd;
  if (bottom < 0) return 0;
  return static_cast<uint8_t>(std::min(m_scrollLine + kVisibleLines, bottom));
}

std::vector<std::string> UINoticeWnd::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const UIStaticText* text : m_lineTexts) texts.push_back(text ? text->m_shownText : "");
  return texts;
}

void UINoticeWnd::OnMouseWheel(int delta) {
  HandleMessage(m_scrollBar, kWndMsgScrollVertical, delta < 0 ? kWheelLines : -kWheelLines, 0, 0, 0);
}

int64_t UINoticeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgEnter: return HandleMessage(this, kWndMsgCommand, kBtnOk, 0, 0, 0);
    case kWndMsgCommand:
      if (a1 == kBtnOk) {
        loginwnd::PlayButtonSound();
        WriteReadByte(ReadByte());
        InstanceUIWindows()->CloseWindowById(kWindowId);
      } else if (a1 == kCmdNext) {
        TurnPage(1);
      } else if (a1 == kCmdBack) {
        TurnPage(-1);
      }
      return 0;
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int32_t>(a1));
    case kWndMsgScrollUp: return ScrollBy(-1);
    case kWndMsgScrollDown: return ScrollBy(1);
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UINoticeWnd::OnDraw() {
  const int width = GetWidth();
  const int height = GetHeight();
  DrawTitleBar(false, "", width);
  const std::string folder = std::string(kUIFolder) + "basic_interface\\";
  CBitmapRes* left = LoadUIBitmap(folder + "itemwin_left.bmp");
  CBitmapRes* right = LoadUIBitmap(folder + "itemwin_right.bmp");
  const int body = height - 38;
  for (int i = 0; i < (body + 7) / 8; ++i) {
    if (left) DrawBitmap(0, 17 + 8 * i, left, false);
    if (right) DrawBitmap(width - right->GetWidth(), 17 + 8 * i, right, false);
  }
  const uint32_t colour = ChipColour(2, 2);
  FillRect(20, 17, width - 40, body, colour);
  FillRect(20, 17 + 32 * (body / 32), width - 24, body % 32, colour);
  DrawButtonBar(2, width, 1);
}
