#pragma once
// The process-wide font cache: fonts by kind, height, charset and weight, made on first request.
//
// Kinds 0-11 are system faces chosen by the charset's installed families (first choice, else a
// second, else the default face); 20-28 the embedded decorative fonts by their file names (always
// 13 pixels); 29 the private font "system\font\SCDream6.otf" (bold) or "SCDream4.otf", loaded
// from the file into this process.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gdi.h"

class CCharWidths;

struct FontCacheEntry {
  int32_t kind = 0;
  int32_t height = 0;
  int32_t charset = 0;
  uint8_t bold = 0;
  plat::HFONT font = nullptr;
  int32_t addedCount = 0;     // fonts the private font file added (kind 29)
  std::string privateFamily;  // what to remove again at exit
};

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  plat::HFONT GetFont(int kind, int height, int charset, bool bold);
  // Deletes every font and removes the private fonts it added; the character widths learnt of
  // them go first, as fonts made again may measure otherwise.
  void Clear();
  const std::vector<FontCacheEntry>& Entries() const { return m_entries; }
  // The place of the character widths of a real font (the kind, height and charset a request
  // resolves to, and the weight); empty until the text services learn them (CharWidthsOf).
  std::unique_ptr<CCharWidths>& CharWidthsSlot(int kind, int height, int charset, bool bold);

 private:
  FontCacheEntry CreateEntry(int kind, int height, int charset, bool bold);
  std::vector<FontCacheEntry> m_entries;
  using WidthsKey = std::tuple<int, int, int, bool>;
  std::map<WidthsKey, std::unique_ptr<CCharWidths>> m_charWidths;
  // The slot asked for last (map nodes stay put): text is measured in one font many times running.
  WidthsKey m_lastWidthsKey;
  std::unique_ptr<CCharWidths>* m_lastWidths = nullptr;
};

FontCache* InstanceFontCache();

// The charset of a font kind (kinds 0-11 by their table; others the Korean charset 129 for language
// kind 0, else 1, the default charset).
int32_t CharsetOfFontKind(int kind);
// The face of a system font kind 0-11: its first choice when the charset has such a family, else
// its second, else empty (the default face).
std::string SystemFaceOfFontKind(int kind, int charset);
