#include "3dlib/dcholder.h"

#include <algorithm>

#include "3dlib/charset.h"
#include "3dlib/charsetescape.h"
#include "3dlib/fontcache.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/hooks/gamehooks.h"
#include "platform/codepage.h"

bool CDCHolder::Acquire(CDC* dc) {
  Release();
  HDC handle = nullptr;
  if (!dc || !dc->GetDC(&handle) || !handle) return false;
  m_owner = dc;
  m_dc = handle;
  m_oldFont = m_dc->GetCurrentFont();
  m_dc->SetBkMode(plat::TRANSPARENT);
  return true;
}

void CDCHolder::Release() {
  if (m_owner && m_dc) {
    m_dc->SelectObject(m_oldFont);
    m_owner->ReleaseDC(m_dc);
  }
  m_owner = nullptr;
  m_dc = nullptr;
}

ResolvedFont ResolveFontRequest(int kind, int height) {
  const int L = ClientInfo.LanguageId, S = ClientInfo.ServiceType;
  // The user's language matters to two languages only: asked for there alone (text is measured often).
  const auto W = [] { return Hooks().userLanguage(); };
  if (kind == 0) {
    switch (L) {
      case 1:
        if (S == kServiceIndonesia) {
          kind = 8;
          height += 2;
        } else {
          height += 3;
          kind = S == kServiceRussia ? 9 : W() == 31 ? 6 : 1;
        }
        break;
      case 2: kind = 2; break;
      case 3: kind = 3; break;
      case 4: kind = 4; break;
      case 5:
        kind = 5;
        height += 3;
        break;
      case 6:
        if (S == kServiceFrance) {
          const bool userKorean = W() == 31;
          kind = userKorean ? 6 : 7;
          height += userKorean ? 3 : 1;
        } else {
          kind = 7;
          height += S == kServiceBrazil ? 1 : 3;
        }
        break;
      case 7:
        kind = 10;
        height += 3;
        break;
      case 11:
        kind = 11;
        height += 3;
        break;
      default: break;  // 8, 9, 10 and any other keep kind 0
    }
  }
  return {kind, height, CharsetOfFontKind(kind)};
}

void CDCHolder::SelectFont(int kind, int height, bool bold) {
  const ResolvedFont font = ResolveFontRequest(kind, height);
  m_kind = font.kind;
  m_height = font.height;
  m_charset = font.charset;
  m_bold = bold ? 1 : 0;
}

COLORREF CDCHolder::SetTextColor(COLORREF color) { return m_dc ? m_dc->SetTextColor(color) : 0; }
COLORREF CDCHolder::SetBkColor(COLORREF color) { return m_dc ? m_dc->SetBkColor(color) : 0; }
int CDCHolder::SetBkMode(int mode) { return m_dc ? m_dc->SetBkMode(mode) : 0; }

bool CDCHolder::Convert(const char* text, int length, int charset) {
  if (!m_dc || !text || length < 1) return false;
  plat::CodePageToUtf32(text, static_cast<size_t>(length), CharsetToCodePage(charset), m_text);
  m_dc->SelectObject(InstanceFontCache()->GetFont(m_kind, m_height, charset, m_bold != 0));
  return true;
}

bool CDCHolder::MeasureRun(const char* text, int length, int charset, SIZE& out) {
  if (!Convert(text, length, charset)) return false;
  return m_dc->GetTextExtentPoint32W(m_text.data(), static_cast<int32_t>(m_text.size()), out);
}

void CDCHolder::DrawRun(int x, int y, const char* text, int length, int charset) {
  if (Convert(text, length, charset)) m_dc->TextOutW(x, y, m_text.data(), static_cast<int32_t>(m_text.size()));
}

void CDCHolder::GetTextExtentEscaped(const char* text, int length, SIZE& out) {
  out = SIZE{};
  const int i = FindCharsetEscape(text, length);
  MeasureRun(text, i, m_charset, out);
  if (i < length) {
    SIZE rest;
    if (MeasureRun(text + i + 3, length - i - 3, ParseCharsetEscape(text + i), rest)) {
      out.cx += rest.cx;
      out.cy = std::max(out.cy, rest.cy);
    }
  }
}

void CDCHolder::TextOutSegment(int x, int y, const char* text, int length) {
  const int i = FindCharsetEscape(text, length);
  DrawRun(x, y, text, i, m_charset);
  if (i < length) {
    SIZE first;
    MeasureRun(text, i, m_charset, first);
    DrawRun(x + first.cx, y, text + i + 3, length - i - 3, ParseCharsetEscape(text + i));
  }
}

void CDCHolder::TextOutEscaped(int x, int y, const char* text, int length) {
  if (!ClientInfo.CharsetPrefixOption) {
    TextOutSegment(x, y, text, length);
    return;
  }
  if (!text) return;
  int pos = 0, charset = m_charset;
  while (pos < length) {
    const int next = pos + FindCharsetEscape(text + pos, length - pos);
    SIZE size;
    if (next > pos && MeasureRun(text + pos, next - pos, charset, size)) {
      DrawRun(x, y, text + pos, next - pos, charset);
      x += size.cx;
    }
    if (next >= length) break;
    charset = ParseCharsetEscape(text + next);
    pos = next + 3;
  }
}
