#include "windows/character/bookwnd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "context/snapshotstate.h"
#include "core/config/clientinfo.h"
#include "core/file/confinedname.h"
#include "core/file/file.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "ui/colorcodes.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uispritebutton.h"
#include "ui/language.h"
#include "ui/skinmgr.h"
#include "ui/textlayout.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIBookWnd::kWindowId, UIBookWnd);

namespace {

// The viewer's place and what the wrap leaves free of its width.
constexpr int kBookViewerX = 30;
constexpr int kBookViewerY = 45;
constexpr int kBookViewerMargin = 60;
constexpr int kBookWrapMargin = 10;
constexpr int kBookLineBytes = 100;
// The title's place left of the middle, the body's frame and the title height without bitmaps.
constexpr int kBookTitleLeftOfMiddle = 72;
constexpr int kBookTitleY = 2;
constexpr int kBookFontHeight = 12;
constexpr int kBookFrameBottom = 18;
constexpr int kBookDefaultTitleHeight = 17;
// Only presses on the top strip drag the window.
constexpr int kBookDragStrip = 16;
// The balloon of reading aloud.
constexpr int kBookBalloonY = 81;
constexpr int kBookBalloonSize = 8;
constexpr int kBookDesignHalfWidth = 320;
constexpr int kBookDesignWidth = 640;
// "%" and six hexadecimal digits RRGGBB on the first line.
constexpr size_t kBookColourDigits = 6;

struct BookButtonSpec {
  int32_t id;
  const char* name;  // CP949
  int fromRight;     // 0: from the left edge
  int x;
  int fromBottom;  // 0: from the top
  int y;
  int tip;
};

// 책갈피, 책왼쪽, 책오른쪽, 책닫기.
constexpr BookButtonSpec kBookButtons[4] = {
    {UIBookWnd::kBtnBookmark, "\xC3\xA5\xB0\xA5\xC7\xC7", 0, 10, 0, 25, 1296},
    {UIBookWnd::kBtnPreviousPage, "\xC3\xA5\xBF\xDE\xC2\xCA", 1, 57, 0, 25, 1297},
    {UIBookWnd::kBtnNextPage, "\xC3\xA5\xBF\xC0\xB8\xA5\xC2\xCA", 1, 35, 0, 25, 1298},
    {kBtnClose, "\xC3\xA5\xB4\xDD\xB1\xE2", 1, 25, 1, 25, 1299},
};

int BookHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The RRGGBB of a first line "%RRGGBB...", or false.
bool ReadBookColourLine(const std::string& text, int32_t& r, int32_t& g, int32_t& b) {
  if (text.size() < 1 + kBookColourDigits || text[0] != '%') return false;
  int value = 0;
  for (size_t i = 1; i <= kBookColourDigits; ++i) {
    const int digit = BookHexDigit(text[i]);
    if (digit < 0) return false;
    value = value * 16 + digit;
  }
  r = (value >> 16) & 0xFF;
  g = (value >> 8) & 0xFF;
  b = value & 0xFF;
  return true;
}

// A CP949 text cut to at most that many bytes without splitting a two-byte character.
std::string CutBookName(const char* name, size_t most) {
  std::string out;
  for (size_t i = 0; name[i] != '\0';) {
    const size_t step = (static_cast<unsigned char>(name[i]) >= 0x80 && name[i + 1] != '\0') ? 2 : 1;
    if (out.size() + step > most) break;
    out.append(name + i, step);
    i += step;
  }
  return out;
}

}  // namespace

// ---- files and bookmarks ----

namespace bookfiles {

namespace {
// The service that keeps its books under the language's folder.
constexpr int32_t kServiceTypeLanguageBooks = 10;
}  // namespace

std::string BookFilePath(std::string_view itemNumberText) {
  if (itemNumberText.empty() || !AcceptConfinedName(itemNumberText, "book")) return {};
  std::string folder;
  if (ClientInfo.ServiceType == kServiceTypeLanguageBooks) {
    if (const CLanguage* language = CurrentLanguage()) folder = language->GetLanguageFolder();
  }
  return folder + "book\\" + std::string(itemNumberText) + ".txt";
}

bool ReadBookText(std::string_view itemNumberText, std::string& text) {
  const std::string path = BookFilePath(itemNumberText);
  if (path.empty()) return false;
  CFile file;
  if (!file.Open(path.c_str(), 0)) return false;
  size_t size = file.GetSize();
  if (size > kMaxBookBytes) {
    plat::LogWarning("book %s holds %zu bytes; read to %zu", path.c_str(), size, kMaxBookBytes);
    size = kMaxBookBytes;
  }
  const uint8_t* bytes = file.GetBuffer();
  text.assign(bytes ? reinterpret_cast<const char*>(bytes) : "", bytes ? size : 0);
  file.Close();
  return true;
}

std::string EscapeKeyPart(std::string_view part) {
  std::string out;
  for (const char c : part) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '%' || c == '\\' || byte < 0x20 || byte == 0x7F) {
      char code[4];
      std::snprintf(code, sizeof(code), "%%%02X", byte);
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

std::string BookmarkKey(std::string_view server, std::string_view character) {
  return ClientInfo.ClientRegistryKey + "\\BookMark\\" + EscapeKeyPart(server) + "\\" + EscapeKeyPart(character);
}

std::string CurrentBookmarkKey() {
  // The server of a replay is its recorded one; live, the one chosen at login.
  std::string server;
  if (const SnapshotValues* snapshot = ContextSnapshot()) server = snapshot->m_serverName;
  if (server.empty()) {
    if (const LoginContextValues* login = ContextLogin()) {
      const char* chosen = login->serverName;
      server.assign(chosen, strnlen(chosen, sizeof(login->serverName)));
    }
  }
  const PlayerState* player = ContextPlayer();
  return BookmarkKey(server, player ? player->GetCharacterName() : std::string());
}

int32_t ReadBookmark(const std::string& key, const std::string& bookName) {
  DWORD page = 0;
  if (!plat::CRegistryStore::Instance().GetDword(HKEY_LOCAL_MACHINE, key, bookName, page)) return 0;
  return static_cast<int32_t>(page);
}

void WriteBookmark(const std::string& key, const std::string& bookName, int32_t page) {
  if (bookName.empty()) return;
  plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, key, bookName, static_cast<DWORD>(page));
}

}  // namespace bookfiles

// ---- the window ----

UIBookWnd::~UIBookWnd() { RemoveBalloon(); }

void UIBookWnd::OnCreate(int width, int height) {
  m_viewer = new UITextViewer();
  m_viewer->Init(kBookViewerX, kBookViewerY, width - kBookViewerMargin, height - kBookViewerMargin, 0);
  AddChild(m_viewer);
  const uint32_t chip = ColorChipRef(2, 2);
  m_red = static_cast<int32_t>(chip & 0xFF);
  m_green = static_cast<int32_t>((chip >> 8) & 0xFF);
  m_blue = static_cast<int32_t>((chip >> 16) & 0xFF);
  for (const BookButtonSpec& spec : kBookButtons) {
    const std::string base = std::string("book\\") + spec.name;
    auto* button = new UISpriteButton();
    button->SetSpriteName((base + ".spr").c_str());
    button->SetActName((base + ".act").c_str());
    button->Create(std::max(button->GetFrameWidth(0, 0), 1), std::max(button->GetFrameHeight(0, 0), 1));
    button->Move(spec.fromRight ? width - spec.x : spec.x, spec.fromBottom ? height - spec.y : spec.y);
    button->SetId(spec.id);
    button->SetToolTip(GetMsgString(spec.tip));
    AddChild(button);
  }
}

uint32_t UIBookWnd::TextColour() const {
  return static_cast<uint32_t>(m_blue) << 16 | static_cast<uint32_t>(m_green) << 8 | static_cast<uint32_t>(m_red);
}

void UIBookWnd::OnDraw() {
  int titleHeight = DrawTitleBar(false, "", 0);
  if (titleHeight <= 0) titleHeight = kBookDefaultTitleHeight;
  DrawBackground(titleHeight, 0, nullptr);
  char title[160];
  std::snprintf(title, sizeof(title), "%s ( %d / %d )", m_bookName.c_str(), m_page, m_pageCount);
  TextOut(m_w / 2 - kBookTitleLeftOfMiddle, kBookTitleY, title, static_cast<int>(std::strlen(title)), 0,
          kBookFontHeight, 0, 0);
  // The cover: the rectangle from (1, title height) to (w - 2, h - 18) in the text colour.
  FillRect(1, titleHeight, m_w - 3, m_h - kBookFrameBottom - titleHeight, 0xFF000000u | TextColour());
  if (m_viewer) {
    m_viewer->m_textColor = 0xFF000000u | TextColour();
    m_viewer->Invalidate();
  }
}

void UIBookWnd::OnLButtonDown(int x, int y) {
  if (y < kBookDragStrip) UIFrameWnd::OnLButtonDown(x, y);
}

int64_t UIBookWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnClose) {
        HandleMessage(this, kWndMsgCommand, kBtnBookmark, 0, 0, 0);
        CloseBook();
      } else if (a1 == kBtnPreviousPage) {
        TurnPage(-1);
      } else if (a1 == kBtnNextPage) {
        TurnPage(1);
      } else if (a1 == kBtnBookmark) {
        bookfiles::WriteBookmark(bookfiles::CurrentBookmarkKey(), m_bookName, m_page);
      }
      return 0;
    case kWndMsgLeft: TurnPage(-1); return 0;
    case kWndMsgRight: TurnPage(1); return 0;
    case kMsgShowPage: ShowPage(static_cast<int32_t>(a1)); return 0;
    case kMsgToggleReading: ToggleReading(static_cast<int32_t>(a1)); return 0;
    case kMsgOpen: OpenBook(reinterpret_cast<const char*>(a1), a2, static_cast<int32_t>(a3)); return 0;
    case kMsgEndReading: EndReading(); return 0;
    case kWndMsgEnter:
    case kWndMsgEsc: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
    default: return 0;
  }
}

void UIBookWnd::OpenBook(const char* itemNumber, intptr_t mode, int32_t page) {
  if (!itemNumber) return;
  const char* name = GetItemTextEntry(std::atoi(itemNumber)).identifiedName;
  const std::string bookName = CutBookName(name ? name : itemNumber, bookfiles::kMaxBookNameBytes);
  if (bookName == m_bookName) {
    if (!m_reading && mode == kModeRead) return;
    page = m_page;
  }
  std::string text;
  if (!bookfiles::ReadBookText(itemNumber, text)) return;
  m_bookName = bookName;
  m_itemNumber = itemNumber;
  TakeText(text);
  HandleMessage(this, mode == kModeRead ? kMsgShowPage : kMsgToggleReading, page, 0, 0, 0);
}

void UIBookWnd::TakeText(const std::string& text) {
  m_lines.clear();
  const uint32_t chip = ColorChipRef(2, 2);
  m_red = static_cast<int32_t>(chip & 0xFF);
  m_green = static_cast<int32_t>((chip >> 8) & 0xFF);
  m_blue = static_cast<int32_t>((chip >> 16) & 0xFF);
  std::string body = text;
  if (ReadBookColourLine(text, m_red, m_green, m_blue)) {
    const size_t end = text.find('\n');
    body = end == std::string::npos ? std::string() : text.substr(end + 1);
  }
  const int width = m_viewer ? m_viewer->GetWidth() : m_w - kBookViewerMargin;
  WrapColorCodedText(body.c_str(), width - kBookWrapMargin, m_lines);
  m_lineCount = static_cast<int32_t>(m_lines.size());
  m_pageCount = m_lineCount / kLinesPerPage + (m_lineCount % kLinesPerPage != 0 ? 1 : 0);
}

int32_t UIBookWnd::ResolvePage(int32_t page) {
  if (page == 0) page = bookfiles::ReadBookmark(bookfiles::CurrentBookmarkKey(), m_bookName);
  if (page < 1 || page > m_pageCount) page = 1;
  return page;
}

void UIBookWnd::ShowPage(int32_t page) {
  m_reading = false;
  SetShow(1);
  RemoveBalloon();
  m_page = ResolvePage(page);
  if (m_viewer) {
    m_viewer->ResetContent();
    CLanguage* language = CurrentLanguage();
    const std::string prefix = language ? language->GetFontPrefix(true) : "";
    for (int i = 0; i < kLinesPerPage; ++i) {
      const int32_t index = (m_page - 1) * kLinesPerPage + i;
      if (index >= m_lineCount) break;
      const std::string line = prefix + m_lines[static_cast<size_t>(index)];
      m_viewer->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(line.c_str()), kBookLineBytes, 0, 0);
    }
  }
  plat::LogTrace("book: %s page %d of %d", m_itemNumber.c_str(), m_page, m_pageCount);
  Invalidate();
  if (UIWindows* manager = InstanceUIWindows()) manager->BringToFront(this);
}

void UIBookWnd::TurnPage(int step) {
  if (m_reading) return;
  const int32_t page = std::clamp(m_page + step, 1, std::max(m_pageCount, 1));
  HandleMessage(this, kMsgShowPage, page, 0, 0, 0);
}

void UIBookWnd::ToggleReading(int32_t page) {
  if (m_reading) {
    EndReading();
    return;
  }
  StartReading(page);
}

void UIBookWnd::StartReading(int32_t page) {
  m_reading = true;
  SetShow(0);
  // The first line comes at once.
  m_readTime = timeGetTime() - kReadStepMs;
  if (m_readTime == 0) m_readTime = 1;
  m_page = ResolvePage(page);
  m_readPosition = (m_page - 1) * kLinesPerPage;
  if (m_readPosition > m_lineCount) m_readPosition = 0;
  plat::LogTrace("book: %s reads aloud from page %d", m_itemNumber.c_str(), m_page);
}

void UIBookWnd::OnProcess() {
  if (!m_reading || m_readTime == 0) return;
  const uint32_t now = timeGetTime();
  if (now - m_readTime < kReadStepMs) return;
  ReadNextLine(now);
}

void UIBookWnd::ReadNextLine(uint32_t now) {
  if (m_readPosition < 0 || m_readPosition >= m_lineCount) {
    m_readTime = 0;
    m_reading = false;
    RemoveBalloon();
    CloseBook();
    return;
  }
  const auto blank = [](const std::string& line) { return line.empty() || line == " "; };
  if (blank(m_lines[static_cast<size_t>(m_readPosition)]) && m_readPosition + 1 < m_lineCount) ++m_readPosition;
  const std::string text = StripColorCodesKeepEscape(m_lines[static_cast<size_t>(m_readPosition)]);
  UIWindows* manager = InstanceUIWindows();
  if (manager) {
    manager->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    manager->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kReadingColour, 0, 0);
    if (!m_balloon) {
      m_balloon = new UITransBalloonText();
      m_balloon->Create(kBookBalloonSize, kBookBalloonSize);
      manager->AddTopLevelWindow(m_balloon);
    }
    m_balloon->SetText(text, kBookLineBytes);
    m_balloon->Move((manager->ScreenWidth() - kBookDesignWidth) / 2 - m_balloon->GetWidth() / 2 + kBookDesignHalfWidth,
                    kBookBalloonY);
    m_balloon->m_textColor = kReadingColour;
    m_balloon->m_outlineColor = 0;
  }
  ++m_readPosition;
  m_readTime = now == 0 ? 1 : now;
}

void UIBookWnd::EndReading() {
  m_reading = false;
  m_readTime = 0;
  RemoveBalloon();
  CloseBook();
}

void UIBookWnd::RemoveBalloon() {
  if (!m_balloon) return;
  if (UIWindows* manager = InstanceUIWindows()) manager->DestroyTopLevelWindow(m_balloon);
  m_balloon = nullptr;
}

void UIBookWnd::CloseBook() { wndparts::CloseWindowOf(kWindowId); }
