#include "ui/controls/richtext.h"

#include <algorithm>
#include <cstdlib>

#include "context/itempaths.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/text/textutil.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr std::string_view kLineEnd = "<\\end>";
constexpr int kLineFeedRunSize = 5;
constexpr int kCursorHand = 2;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The tag part's words, one at a time: a quoted value is one word without its quotes.
class TagWords {
 public:
  explicit TagWords(std::string_view text) : m_text(text) {}
  bool Next(std::string& word) {
    while (m_at < m_text.size() && IsBlank(m_text[m_at])) ++m_at;
    if (m_at >= m_text.size()) return false;
    if (m_text[m_at] == '"') {
      const size_t close = m_text.find('"', m_at + 1);
      const size_t end = close == std::string_view::npos ? m_text.size() : close;
      word.assign(m_text.substr(m_at + 1, end - m_at - 1));
      m_at = close == std::string_view::npos ? m_text.size() : close + 1;
      return true;
    }
    const size_t start = m_at;
    while (m_at < m_text.size() && !IsBlank(m_text[m_at])) ++m_at;
    word.assign(m_text.substr(start, m_at - start));
    return true;
  }

 private:
  std::string_view m_text;
  size_t m_at = 0;
};

}  // namespace

// ---- UIString ----

uint32_t UIString::GetColor() const {
  return static_cast<uint32_t>(m_red & 0xFF) | (static_cast<uint32_t>(m_green & 0xFF) << 8) |
         (static_cast<uint32_t>(m_blue & 0xFF) << 16);
}

void UIString::ParseRichText(const std::string& run, bool trim) {
  std::string_view text = run;
  if (trim) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  }
  if (text.empty() || text.front() != '<') {
    m_text.assign(text);
    return;
  }
  const size_t close = text.find('>');
  const std::string_view tags = text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  TagWords words(tags);
  std::string word, value;
  while (words.Next(word)) {
    if (word == "image") {
      if (words.Next(value)) m_picture = value;
    } else if (word == "color") {
      if (words.Next(value) && value.size() >= 6) {
        m_red = HexValue(value[0]) * 16 + HexValue(value[1]);
        m_green = HexValue(value[2]) * 16 + HexValue(value[3]);
        m_blue = HexValue(value[4]) * 16 + HexValue(value[5]);
      }
    } else if (word == "link") {
      if (words.Next(value)) m_link = value;
      m_red = kLinkRed;
      m_green = kLinkGreen;
      m_blue = kLinkBlue;
    } else if (word == "font") {
      if (words.Next(value)) m_fontName = value;
    } else if (word == "size") {
      if (words.Next(value)) m_fontSize = std::atoi(value.c_str());
    }
    // "bold" and words of no meaning are taken and left.
  }
  if (close == std::string_view::npos) {
    m_text.clear();
    return;
  }
  const std::string_view shown = text.substr(close + 1);
  m_text.assign(shown.substr(0, shown.find('<')));
}

void UIString::SetContent(int width, int height, const std::string& run) {
  Create(std::max(width, 1), std::max(height, 1));
  if (run == "\n") {
    m_text = run;
    Resize(kLineFeedRunSize, kLineFeedRunSize);
    return;
  }
  ParseRichText(run, false);
  const SIZE size = GetTextExtent(m_text.c_str(), 0, 0, kFontHeight, 0);
  if (!m_picture.empty()) {
    Resize(static_cast<int>(size.cx) + kPictureSize, kPictureSize);
  } else {
    Resize(std::max<int>(static_cast<int>(size.cx), 1), std::max<int>(static_cast<int>(size.cy), 1));
  }
}

void UIString::OnDraw() {
  ClearDC(kColorKey);
  if (!m_picture.empty()) {
    std::string path;
    ItemPaths::GetItemIconPath(m_picture.c_str(), path, true);
    DrawBitmap(0, 0, LoadControlBitmap(path), true);
    TextOut(kPictureSize, kTextTopBesidePicture, m_text.c_str(), 0, 0, kFontHeight, GetColor(), 0);
  } else {
    TextOut(0, 0, m_text.c_str(), 0, 0, kFontHeight, GetColor(), 0);
  }
}

void UIString::OnLButtonUp(int, int) {
  UIWindows* manager = InstanceUIWindows();
  if (!m_link.empty()) {
    UIWindow* monster = manager->CreateWindowById(kWindowIdMonsterDisplay);
    if (!monster) return;
    monster->HandleMessage(this, kWndMsgShowTarget, reinterpret_cast<intptr_t>(m_link.c_str()), 1, 0, 0);
    if (UIWindow* quest = manager->FindWindowById(kWindowIdRenewQuest)) {
      monster->Move(quest->GetX() + quest->GetWidth(), quest->GetY());
    }
    return;
  }
  if (!m_picture.empty()) {
    m_shownItem.Clear();
    m_shownItem.SetItemNumber(std::atoi(m_picture.c_str()));
    m_shownItem.m_isIdentified = 1;
    if (UIWindow* description = manager->CreateWindowById(kWindowIdItemCollection)) {
      description->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&m_shownItem), 0, 0, 0);
    }
  }
}

void UIString::OnSetCursor(int x, int y) {
  if (m_link.empty() && m_picture.empty()) {
    UIWindow::OnSetCursor(x, y);
    return;
  }
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(kCursorHand);
}

// ---- UITextViewEX ----

UITextViewEX::~UITextViewEX() { DeleteStrings(); }

void UITextViewEX::Init(int x, int y, int width, int height, int transparent) {
  UITextViewer::Init(x, y, width, height, transparent);
  m_rowHeight = kRowHeight;
}

void UITextViewEX::DeleteStrings() {
  for (UIString* run : m_strings) RemoveChild(run, true);
  m_strings.clear();
  m_docLines.clear();
}

void UITextViewEX::ResetContent() {
  DeleteStrings();
  UITextViewer::ResetContent();
}

void UITextViewEX::UpdateScrollBar() { FitScrollBar(static_cast<int>(m_docLines.size())); }

void UITextViewEX::SetDocument(const std::string& text) {
  DeleteStrings();
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find(kLineEnd, from);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    const std::string line = text.substr(from, end - from);
    from = last ? text.size() : end + kLineEnd.size();
    if (last && line.empty()) break;
    std::vector<UIString*> runs;
    // A run begins at each '<'; text before the first one is a run of its own.
    size_t start = 0;
    while (start < line.size()) {
      size_t next = line.find('<', start + 1);
      if (next == std::string::npos) next = line.size();
      auto* run = new UIString();
      run->SetContent(m_w, kRowHeight, line.substr(start, next - start));
      run->SetShow(0);
      AddChild(run);
      m_strings.push_back(run);
      runs.push_back(run);
      start = next;
    }
    m_docLines.push_back(std::move(runs));
  }
  UpdateScrollBar();
  LayoutRuns();
  Invalidate();
}

void UITextViewEX::LayoutRuns() {
  const int first = std::max(0, m_vertScrollPos);
  for (size_t line = 0; line < m_docLines.size(); ++line) {
    const int index = static_cast<int>(line);
    const int y = kFirstLineY + (index - first) * kRowHeight;
    const bool shown = index >= first && y < m_h;
    int x = 0;
    for (UIString* run : m_docLines[line]) {
      if (!shown || run->m_text.find('\n') != std::string::npos) {
        run->SetShow(0);
        continue;
      }
      if (run->m_join) x = std::max(0, x - kRunGap);
      run->Move(x, run->m_picture.empty() ? y : y - kPictureRaise);
      run->SetShow(1);
      x += run->GetWidth() + kRunGap;
    }
  }
}

void UITextViewEX::OnDraw() {
  FillBackground();
  LayoutRuns();
}

int64_t UITextViewEX::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kWndMsgSetText) {
    SetDocument(a1 ? reinterpret_cast<const char*>(a1) : "");
    return 0;
  }
  return UITextViewer::HandleMessage(sender, message, a1, a2, a3, a4);
}
