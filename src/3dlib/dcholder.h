#pragma once
// The scoped holder through which all text is measured and drawn on a drawing context: it takes
// the context's device context, picks the font by kind, height and weight from the font cache,
// converts the multibyte text with the code page of its charset, and honours charset prefixes
// (charsetescape.h).
#include <cstdint>
#include <string>

#include "3dlib/dc.h"
#include "platform/gdi.h"

// The real font a request stands for: the language type may change kind and height (font kind 0),
// and the kind gives the charset.
struct ResolvedFont {
  int kind = 0;
  int height = 12;
  int charset = 129;
};
ResolvedFont ResolveFontRequest(int kind, int height);

class CDCHolder {
 public:
  CDCHolder() = default;
  explicit CDCHolder(CDC* dc) { Acquire(dc); }
  ~CDCHolder() { Release(); }
  CDCHolder(const CDCHolder&) = delete;
  CDCHolder& operator=(const CDCHolder&) = delete;

  bool Acquire(CDC* dc);
  void Release();
  // Records the font; the language type may change kind and height (font kind 0).
  void SelectFont(int kind, int height, bool bold);
  COLORREF SetTextColor(COLORREF color);
  COLORREF SetBkColor(COLORREF color);
  int SetBkMode(int mode);

  // Size of a text with at most one charset prefix.
  void GetTextExtentEscaped(const char* text, int length, SIZE& out);
  // Draws a text with any number of charset prefixes.
  void TextOutEscaped(int x, int y, const char* text, int length);
  // Draws a text with at most one charset prefix.
  void TextOutSegment(int x, int y, const char* text, int length);
  // Size of a text whose colour tags ("^RRGGBB") are not drawn.
  void GetTextExtentColored(const char* text, int length, SIZE& out);
  // Draws a text in its colour tags' colours, from the selected text colour up to the first tag.
  void TextOutColored(int x, int y, const char* text, int length);
  // Draws a text in the holder's charset as it stands (prefixes included).
  void TextOutA(int x, int y, const char* text, int length) { DrawRun(x, y, text, length, m_charset); }

  HDC GetHDC() const { return m_dc; }
  int GetKind() const { return m_kind; }
  int GetHeight() const { return m_height; }
  int GetCharset() const { return m_charset; }

 private:
  bool MeasureRun(const char* text, int length, int charset, SIZE& out);
  void DrawRun(int x, int y, const char* text, int length, int charset);
  bool Convert(const char* text, int length, int charset);

  HDC m_dc = nullptr;
  plat::HFONT m_oldFont = nullptr;
  CDC* m_owner = nullptr;
  int32_t m_kind = 0;
  int32_t m_height = 12;
  int32_t m_charset = 129;
  uint8_t m_bold = 0;
  std::u32string m_text;  // the converted run
};
