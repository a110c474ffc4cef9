#pragma once
// A small GDI-like text layer: fonts picked by face name, height, weight and charset, and a device
// context that measures and draws UTF-32 text into a 32-bit pixel buffer (0xAARRGGBB, rows
// top-down). Backed by FreeType and fontconfig.
//
// Semantics kept from GDI, because the client's layout code was tuned against them:
// - a positive height is the cell height (ascent + descent), a negative one the em size;
// - text is placed by the top-left corner of its cell, advances are whole pixels;
// - text pixels are written with alpha byte 0 (the canvases make them opaque when shown);
// - a font made non-antialiased draws with hard edges.
// Faces are looked up among the private fonts first (loaded from memory), then installed fonts;
// Windows face names map to installed ones (font_faces.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace plat {

struct FontRequest {
  int32_t height = 0;  // > 0 cell height, < 0 em height, 0 a default of 12
  int32_t weight = 400;
  int32_t charset = 1;      // GDI charset number (picks the language of the default face)
  bool antialiased = true;  // false: hard-edged glyphs
  std::string faceName;     // UTF-8; empty: the default face of the charset
};

class Font;
using HFONT = Font*;

// Null only when not even a default face can be loaded.
HFONT CreateFont(const FontRequest& request);

// Fixed text metrics, for checking layouts without the installed fonts: while on, fonts made from
// then on read no face. Their cell is the requested height (12 by default), ascent five sixths of
// it; a character below 0x80 (one byte in the client's code pages) advances half the cell, any
// other character (two bytes) the whole cell: 6 and 12 pixels at height 12. Glyphs are filled boxes
// from the baseline up to the ascent, one pixel narrower than the advance; spaces draw nothing.
void SetFixedTextMetrics(bool on);
bool FixedTextMetrics();
void DeleteFont(HFONT font);

struct FontMetrics {
  int32_t height = 0;  // ascent + descent
  int32_t ascent = 0;
  int32_t descent = 0;
  int32_t emHeight = 0;
};
FontMetrics GetFontMetrics(HFONT font);
// The family of the face the font was made from.
std::string GetFontFamily(HFONT font);
// The advance of one character straight from FreeType, no cache (for checks); 0 when missing.
int32_t QueryGlyphAdvance(HFONT font, char32_t character);

// True when an installed or private font of that family exists (case ignored) that covers the
// language of the charset; what the font enumeration of a screen answers.
bool FontFamilyExists(const std::string& family, int32_t charset);

// Private fonts, visible to this process only. Registers every face of the font data under
// familyOverride, or under the face's own family when empty. Returns the number of faces added
// (0 for data that is no font) and the family registered in family (may be null).
int AddPrivateFont(const void* data, size_t size, const std::string& familyOverride, std::string* family);
// The same for data the caller hands over, kept without a copy.
int AddPrivateFont(std::vector<uint8_t>&& data, const std::string& familyOverride, std::string* family);
// Registers a private font under family whose data `load` gives the first time a font of that
// family is asked for (CreateFont, FontFamilyExists), so that fonts a run never uses are never
// read. Data that then cannot be loaded or is no font leaves the family absent, with a note in the
// log. The loader runs under the font lock: it must not call these functions.
using PrivateFontLoader = std::function<bool(std::vector<uint8_t>& data)>;
void AddPrivateFontLater(const std::string& family, PrivateFontLoader load);
// Removes the private fonts registered under that family, loaded or not; true when there were some.
bool RemovePrivateFont(const std::string& family);

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// The device context of a drawing context: a pixel target, the selected font, text and background
// colours. Drawing is clipped to the target.
class DeviceContext {
 public:
  // pitch in pixels; null pixels make a context that measures only.
  void SetTarget(uint32_t* pixels, int32_t width, int32_t height, int32_t pitch);
  HFONT SelectObject(HFONT font);
  HFONT GetCurrentFont() const { return m_font; }
  COLORREF SetTextColor(COLORREF color);
  COLORREF SetBkColor(COLORREF color);
  int SetBkMode(int mode);
  COLORREF GetTextColor() const { return m_textColor; }

  bool GetTextExtentPoint32W(const char32_t* text, int32_t count, SIZE& size);
  bool TextOutW(int32_t x, int32_t y, const char32_t* text, int32_t count);

  // Set by every TextOutW that wrote into the target; the owner clears it.
  bool m_drawn = false;

 private:
  uint32_t* m_pixels = nullptr;
  int32_t m_width = 0, m_height = 0, m_pitch = 0;
  HFONT m_font = nullptr;
  COLORREF m_textColor = 0;
  COLORREF m_bkColor = 0xFFFFFF;
  int m_bkMode = OPAQUE;
};

}  // namespace plat
