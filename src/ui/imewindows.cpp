#include "ui/imewindows.h"

#include <algorithm>
#include <cstdio>

#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "ui/language.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

REGISTER_WINDOW(kWindowIdCandidate, UICandidateWnd);
REGISTER_WINDOW(kWindowIdComposition, UICompositionWnd);
REGISTER_WINDOW(kWindowIdKeyStroke, UIKeyStrokeWnd);

namespace {

// Language kinds the windows draw by.
constexpr int32_t kKindKorea = 0;
constexpr int32_t kKindJapan = 2;
constexpr int32_t kKindChina = 3;
constexpr int32_t kKindTaiwan = 4;

constexpr int kFontHeight = 12;

uint32_t ChipColor(int x, int y) {
  int red = 0, green = 0, blue = 0;
  GetColorChip(x, y, red, green, blue);
  return static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) | (static_cast<uint32_t>(blue) << 16);
}

}  // namespace

std::string UICandidateWnd::EntryText(int i) const {
  char buffer[300];
  std::snprintf(buffer, sizeof buffer, "%d %s", i + 1, m_texts[i].c_str());
  return buffer;
}

std::string UICandidateWnd::PageText() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d / %d", m_info.page + 1, m_info.lastPage + 1);
  return buffer;
}

int64_t UICandidateWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  if (message != kWndMsgCandidates) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  const auto* texts = reinterpret_cast<const std::string*>(a1);
  const auto* info = reinterpret_cast<const CandidatePageInfo*>(a2);
  if (texts) std::copy(texts, texts + kPageSize, m_texts);
  if (info) {
    m_info = *info;
    m_info.count = std::clamp(m_info.count, 0, kPageSize);
  }
  int extent = 0;
  for (int i = 0; i < m_info.count; ++i) {
    const std::string entry = EntryText(i);
    const int width = GetTextWidth(entry.c_str(), 0, 0, kFontHeight, 0);
    extent = ClientInfo.LanguageId == kKindJapan ? std::max(extent, width + 8) : extent + width + 8;
  }
  if (ClientInfo.LanguageId == kKindJapan) {
    Resize(extent + 22, m_info.count * 20 + 14);
  } else {
    Resize(extent + 22, m_h);
  }
  Invalidate();
  return 0;
}

void UICandidateWnd::DrawArrows() {
  DrawTriangle(POINT{8, 18}, POINT{14, 10}, POINT{14, 26}, LeftArrowColor());
  DrawTriangle(POINT{m_w - 8, 18}, POINT{m_w - 14, 10}, POINT{m_w - 14, 26}, RightArrowColor());
}

void UICandidateWnd::OnDraw() {
  DrawTiledBackground(0, 0, m_w, m_h);
  switch (ClientInfo.LanguageId) {
    case kKindKorea:
    case kKindChina:
    case kKindTaiwan: {
      int x = 14;
      for (int i = 0; i < m_info.count; ++i) {
        const std::string entry = EntryText(i);
        const uint32_t colour = ClientInfo.LanguageId != kKindKorea && i == m_info.selectionInPage ? 255 : 0;
        TextOut(x, 12, entry.c_str(), 0, 0, kFontHeight, colour, 0);
        x += GetTextWidth(entry.c_str(), 0, 0, kFontHeight, 0) + 8;
      }
      DrawArrows();
      break;
    }
    case kKindJapan: {
      for (int i = 0; i < m_info.count; ++i) {
        const std::string entry = EntryText(i);
        const int y = 12 + i * 20;
        if (i == m_info.selectionInPage) {
          FillRect(8, y - 2, GetTextWidth(entry.c_str(), 0, 0, kFontHeight, 0) + 4, 16, ChipColor(6, 2));
        }
        TextOut(10, y, entry.c_str(), 0, 0, kFontHeight, 0, 0);
      }
      const std::string page = PageText();
      TextOutRight(110, 192, page.c_str(), 0, 0, kFontHeight, 0, 0);
      break;
    }
    default: break;
  }
}

int UICompositionWnd::WidthForText(int textWidth) {
  int width = textWidth + 20;
  if (width % kWidthStep != 0) width = (width / kWidthStep + 1) * kWidthStep;
  return std::max(width, kMinWidth);
}

int64_t UICompositionWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message != kWndMsgComposition) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  const char* text = reinterpret_cast<const char*>(a1);
  if (!text) return 0;
  m_text = text;
  const int width = WidthForText(GetTextWidth(m_text.c_str(), 0, 0, kFontHeight, 0));
  if (width != m_w) Resize(width, 34);
  Invalidate();
  return 0;
}

void UICompositionWnd::OnDraw() {
  DrawTiledBackground(0, 0, m_w, m_h);
  TextOut(10, 12, m_text.c_str(), 0, 0, kFontHeight, 0, 0);
}

void UIKeyStrokeWnd::OnDraw() {
  if (ClientInfo.LanguageId != kKindTaiwan) return;
  FillRect(1, 1, m_w - 2, m_h - 2, ChipColor(2, 2));
  DrawRectFrame(0, 0, m_w, m_h, ChipColor(22, 2));
  const std::string& strokes = CurrentLanguage()->GetKeyStrokeText();
  const int xs[4] = {2, 16, 30, 44};
  for (int cell = 0; cell < 4; ++cell) {
    const size_t at = static_cast<size_t>(cell) * 2;
    if (at + 2 > strokes.size() || (strokes[at] == 0 && strokes[at + 1] == 0)) continue;
    const std::string two = strokes.substr(at, 2);
    TextOut(xs[cell], 2, two.c_str(), 2, 0, kFontHeight, 0, 0);
  }
}

void ShowInputMethodWindows(CLanguage& language) {
  UIWindows* manager = InstanceUIWindows();
  const int count = language.GetCandidateCount();
  if (count > 0) {
    const int selected = language.GetCandidateSelection();
    const int start = selected / UICandidateWnd::kPageSize * UICandidateWnd::kPageSize;
    std::string texts[UICandidateWnd::kPageSize];
    CandidatePageInfo info;
    info.count = std::clamp(std::min(start + UICandidateWnd::kPageSize, count) - start, 0, UICandidateWnd::kPageSize);
    for (int i = 0; i < info.count; ++i) texts[i] = language.GetCandidateText(start + i);
    info.selectionInPage = selected % UICandidateWnd::kPageSize;
    info.page = selected / UICandidateWnd::kPageSize;
    info.lastPage = (count - 1) / UICandidateWnd::kPageSize;
    if (UIWindow* window = manager->CreateWindowById(kWindowIdCandidate)) {
      window->HandleMessage(nullptr, kWndMsgCandidates, reinterpret_cast<intptr_t>(texts),
                            reinterpret_cast<intptr_t>(&info), 0, 0);
    }
  } else {
    manager->CloseWindowById(kWindowIdCandidate);
  }
  if (language.GetKeyStrokeCount() != 0) {
    if (UIWindow* window = manager->CreateWindowById(kWindowIdKeyStroke)) window->Invalidate();
  } else {
    manager->CloseWindowById(kWindowIdKeyStroke);
  }
}
