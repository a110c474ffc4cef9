#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/font_faces.h"
#include "platform/gdi.h"
#include "platform/gdi_glyphs.h"
#include "platform/log.h"

namespace plat {

namespace {

std::mutex g_lock;  // the FreeType library, fontconfig and the private font list
std::atomic<bool> g_fixedMetrics{false};

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return library;
}

FcConfig* Fontconfig() {
  static FcConfig* config = [] {
    FcInit();
    return FcConfigGetCurrent();
  }();
  return config;
}

struct PrivateFace {
  std::string family;
  std::shared_ptr<const std::vector<uint8_t>> data;
  int index = 0;
};
std::vector<PrivateFace> g_private;
// Fonts registered to be read when their family is first asked for.
struct LaterFace {
  std::string family;
  PrivateFontLoader load;
};
std::vector<LaterFace> g_later;

bool SameFamily(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

int AddPrivateFontLocked(std::vector<uint8_t>&& data, const std::string& familyOverride, std::string* family);

const PrivateFace* FindPrivate(const std::string& family) {
  for (const PrivateFace& p : g_private) {
    if (SameFamily(p.family, family)) return &p;
  }
  auto later =
      std::find_if(g_later.begin(), g_later.end(), [&](const LaterFace& l) { return SameFamily(l.family, family); });
  if (later == g_later.end()) return nullptr;
  const std::string name = later->family;
  PrivateFontLoader load = std::move(later->load);
  g_later.erase(later);
  std::vector<uint8_t> data;
  if (!load || !load(data) || AddPrivateFontLocked(std::move(data), name, nullptr) == 0) {
    LogWarning("the font %s could not be loaded", name.c_str());
    return nullptr;
  }
  return FindPrivate(family);
}

// Installed fonts of that family that cover the language (any language when null).
bool InstalledFamilyExists(const std::string& family, const char* language) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (language) {
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
  }
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(Fontconfig(), pattern, objects);
  bool found = false;
  for (int i = 0; set && i < set->nfont && !found; ++i) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n) {
      if (SameFamily(reinterpret_cast<const char*>(name), family)) found = true;
    }
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

struct FaceFile {
  std::string path;
  int index = 0;
};

// The installed face fontconfig picks for a family (or a generic name), weight and language; when
// character is not 0 the face must contain it.
bool MatchInstalled(const char* family, bool bold, const char* language, char32_t character, FaceFile& out) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  if (language) {
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
  }
  if (character) {
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcCharSetDestroy(chars);
  }
  FcConfigSubstitute(Fontconfig(), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(Fontconfig(), pattern, &result);
  bool ok = false;
  if (match) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      out.path = reinterpret_cast<const char*>(file);
      out.index = index;
      ok = true;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return ok;
}

// Sizes the face the GDI way; returns the metrics.
FontMetrics SizeFace(FT_Face face, int32_t requested) {
  FontMetrics m;
  const int32_t cell = requested == 0 ? 12 : requested;
  if (!FT_IS_SCALABLE(face)) {
    if (face->num_fixed_sizes > 0) FT_Select_Size(face, 0);
    m.ascent = static_cast<int32_t>(face->size->metrics.ascender >> 6);
    m.descent = static_cast<int32_t>(-(face->size->metrics.descender >> 6));
    m.height = m.ascent + m.descent;
    m.emHeight = m.height;
    return m;
  }
  const double upem = face->units_per_EM ? face->units_per_EM : 1000;
  double winAscent = face->ascender, winDescent = -face->descender;
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
    if (os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      winAscent = os2->usWinAscent;
      winDescent = os2->usWinDescent;
    }
  }
  if (winAscent + winDescent <= 0) winAscent = upem, winDescent = 0;
  int32_t ppem = cell < 0 ? -cell : static_cast<int32_t>(std::lround(cell * upem / (winAscent + winDescent)));
  ppem = std::max(ppem, 1);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem));
  m.emHeight = ppem;
  m.ascent = static_cast<int32_t>(std::lround(winAscent * ppem / upem));
  m.descent = cell > 0 ? cell - m.ascent : static_cast<int32_t>(std::lround(winDescent * ppem / upem));
  m.height = m.ascent + m.descent;
  return m;
}

}  // namespace

// One FreeType face with the bytes it reads from (a file path or private font data).
struct LoadedFace {
  FT_Face face = nullptr;
  std::shared_ptr<const std::vector<uint8_t>> data;
  std::string key;  // path, or "@" + family for private fonts
  bool synthBold = false;
  ~LoadedFace() {
    if (face) {
      std::lock_guard<std::mutex> guard(g_lock);
      FT_Done_Face(face);
    }
  }
};

class Font {
 public:
  std::unique_ptr<LoadedFace> primary;
  std::vector<std::unique_ptr<LoadedFace>> fallbacks;
  std::unordered_map<char32_t, int> fallbackOf;  // character -> index in fallbacks (-1: primary)
  FontMetrics metrics;
  std::string family;
  int32_t requestedHeight = 0;
  bool bold = false;
  bool mono = false;
  CGlyphCache glyphs;

  // The face that holds the character, primary when none does.
  LoadedFace& FaceFor(char32_t c);
  bool LoadGlyph(LoadedFace& face, char32_t c, bool render, FT_Int32 extraFlags);
};

namespace {

std::unique_ptr<LoadedFace> OpenFace(const std::string& path, int index,
                                     std::shared_ptr<const std::vector<uint8_t>> data, const std::string& key) {
  auto loaded = std::make_unique<LoadedFace>();
  std::lock_guard<std::mutex> guard(g_lock);
  FT_Library library = Library();
  if (!library) return nullptr;
  FT_Error error = data ? FT_New_Memory_Face(library, data->data(), static_cast<FT_Long>(data->size()), index,
                                             &loaded->face)
                        : FT_New_Face(library, path.c_str(), index, &loaded->face);
  if (error != 0) {
    loaded->face = nullptr;
    return nullptr;
  }
  loaded->data = std::move(data);
  loaded->key = key;
  return loaded;
}

std::unique_ptr<LoadedFace> OpenFaceFor(const std::string& faceName, int32_t charset, bool bold, std::string& family) {
  {
    std::unique_lock<std::mutex> guard(g_lock);
    if (!faceName.empty()) {
      if (const PrivateFace* p = FindPrivate(faceName)) {
        auto data = p->data;
        int index = p->index;
        family = p->family;
        guard.unlock();
        return OpenFace({}, index, std::move(data), "@" + family);
      }
    }
  }
  const char* language = CharsetLanguage(charset);
  std::string wanted = faceName;
  bool installed = false;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    installed = !wanted.empty() && InstalledFamilyExists(wanted, nullptr);
  }
  if (!installed) {
    std::string substitute;
    for (const FaceSubstitute& s : kFaceSubstitutes) {
      if (!wanted.empty() && SameFamily(s.windowsFace, wanted)) substitute = s.installed;
    }
    wanted = substitute.empty() ? DefaultFaceOfCharset(charset) : substitute;
  }
  FaceFile file;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    if (!MatchInstalled(wanted.c_str(), bold, language, 0, file)) return nullptr;
  }
  auto face = OpenFace(file.path, file.index, nullptr, file.path);
  if (face && face->face->family_name) family = face->face->family_name;
  return face;
}

}  // namespace

LoadedFace& Font::FaceFor(char32_t c) {
  if (FT_Get_Char_Index(primary->face, c) != 0) return *primary;
  auto known = fallbackOf.find(c);
  if (known != fallbackOf.end()) return known->second < 0 ? *primary : *fallbacks[static_cast<size_t>(known->second)];
  int chosen = -1;
  FaceFile file;
  bool matched = false;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    matched = MatchInstalled(kFallbackFamily, bold, nullptr, c, file);
  }
  if (matched) {
    for (size_t i = 0; i < fallbacks.size(); ++i) {
      if (fallbacks[i]->key == file.path) chosen = static_cast<int>(i);
    }
    if (chosen < 0 && file.path != primary->key) {
      if (auto face = OpenFace(file.path, file.index, nullptr, file.path)) {
        SizeFace(face->face, metrics.emHeight > 0 ? -metrics.emHeight : requestedHeight);
        face->synthBold = bold && !(face->face->style_flags & FT_STYLE_FLAG_BOLD);
        fallbacks.push_back(std::move(face));
        chosen = static_cast<int>(fallbacks.size() - 1);
      }
    }
    if (chosen >= 0 && FT_Get_Char_Index(fallbacks[static_cast<size_t>(chosen)]->face, c) == 0) chosen = -1;
  }
  fallbackOf[c] = chosen;
  return chosen < 0 ? *primary : *fallbacks[static_cast<size_t>(chosen)];
}

bool Font::LoadGlyph(LoadedFace& face, char32_t c, bool render, FT_Int32 extraFlags) {
  const FT_UInt index = FT_Get_Char_Index(face.face, c);
  FT_Int32 flags = (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL) | extraFlags;
  if (FT_Load_Glyph(face.face, index, flags) != 0) return false;
  if (face.synthBold) FT_GlyphSlot_Embolden(face.face->glyph);
  if (render && FT_Render_Glyph(face.face->glyph, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
    return false;
  }
  return true;
}

namespace {

// A glyph of a font with fixed metrics (no face).
CGlyph FixedGlyph(const Font& font, char32_t c) {
  CGlyph g;
  const int32_t cell = font.metrics.height;
  g.advance = c < 0x80 ? cell / 2 : cell;
  g.hasBitmap = true;
  if (c <= 0x20) return g;
  g.left = 0;
  g.top = font.metrics.ascent;
  g.width = std::max(g.advance - 1, 1);
  g.rows = font.metrics.ascent;
  g.coverage.assign(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows), 255);
  return g;
}

}  // namespace

void SetFixedTextMetrics(bool on) { g_fixedMetrics.store(on); }

bool FixedTextMetrics() { return g_fixedMetrics.load(); }

const CGlyph* GetGlyph(HFONT font, char32_t c, bool withBitmap) {
  if (!font) return nullptr;
  CGlyph* glyph = font->glyphs.Find(c);
  if (glyph && (glyph->hasBitmap || !withBitmap)) return glyph;
  if (!font->primary) return font->glyphs.Store(c, FixedGlyph(*font, c));
  LoadedFace& face = font->FaceFor(c);
  CGlyph fresh;
  if (font->LoadGlyph(face, c, withBitmap, 0)) {
    FT_GlyphSlot slot = face.face->glyph;
    fresh.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
    if (withBitmap) {
      const FT_Bitmap& b = slot->bitmap;
      fresh.left = slot->bitmap_left;
      fresh.top = slot->bitmap_top;
      fresh.width = static_cast<int32_t>(b.width);
      fresh.rows = static_cast<int32_t>(b.rows);
      fresh.coverage.resize(static_cast<size_t>(fresh.width) * static_cast<size_t>(fresh.rows));
      for (int32_t r = 0; r < fresh.rows; ++r) {
        const uint8_t* row = b.buffer + static_cast<ptrdiff_t>(r) * b.pitch;
        for (int32_t col = 0; col < fresh.width; ++col) {
          uint8_t v = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[col >> 3] >> (7 - (col & 7))) & 1 ? 255 : 0)
                                                         : row[col];
          fresh.coverage[static_cast<size_t>(r) * static_cast<size_t>(fresh.width) + static_cast<size_t>(col)] = v;
        }
      }
      fresh.hasBitmap = true;
    }
  }
  return font->glyphs.Store(c, std::move(fresh));
}

HFONT CreateFont(const FontRequest& request) {
  const bool bold = request.weight >= 600;
  if (FixedTextMetrics()) {
    auto* font = new Font();
    const int32_t cell = request.height > 0 ? request.height : request.height < 0 ? -request.height : 12;
    font->family = "fixed";
    font->bold = bold;
    font->requestedHeight = request.height;
    font->metrics.height = font->metrics.emHeight = cell;
    font->metrics.ascent = cell - cell / 6;
    font->metrics.descent = cell / 6;
    return font;
  }
  std::string family;
  auto face = OpenFaceFor(request.faceName, request.charset, bold, family);
  if (!face) {
    face = OpenFaceFor({}, 0, bold, family);
    if (!face) return nullptr;
  }
  auto* font = new Font();
  font->family = family;
  font->bold = bold;
  font->mono = !request.antialiased;
  font->requestedHeight = request.height;
  face->synthBold = bold && !(face->face->style_flags & FT_STYLE_FLAG_BOLD);
  font->metrics = SizeFace(face->face, request.height);
  font->primary = std::move(face);
  return font;
}

void DeleteFont(HFONT font) { delete font; }

FontMetrics GetFontMetrics(HFONT font) { return font ? font->metrics : FontMetrics{}; }

std::string GetFontFamily(HFONT font) { return font ? font->family : std::string(); }

int32_t QueryGlyphAdvance(HFONT font, char32_t character) {
  if (!font) return 0;
  if (!font->primary) return FixedGlyph(*font, character).advance;
  LoadedFace& face = font->FaceFor(character);
  if (!font->LoadGlyph(face, character, false, 0)) return 0;
  return static_cast<int32_t>((face.face->glyph->advance.x + 32) >> 6);
}

bool FontFamilyExists(const std::string& family, int32_t charset) {
  if (family.empty()) return false;
  std::lock_guard<std::mutex> guard(g_lock);
  if (FindPrivate(family)) return true;
  return InstalledFamilyExists(family, CharsetLanguage(charset));
}

int AddPrivateFont(const void* data, size_t size, const std::string& familyOverride, std::string* family) {
  if (!data || size == 0) return 0;
  const auto* first = static_cast<const uint8_t*>(data);
  return AddPrivateFont(std::vector<uint8_t>(first, first + size), familyOverride, family);
}

int AddPrivateFont(std::vector<uint8_t>&& data, const std::string& familyOverride, std::string* family) {
  std::lock_guard<std::mutex> guard(g_lock);
  return AddPrivateFontLocked(std::move(data), familyOverride, family);
}

void AddPrivateFontLater(const std::string& family, PrivateFontLoader load) {
  if (family.empty() || !load) return;
  std::lock_guard<std::mutex> guard(g_lock);
  g_later.push_back({family, std::move(load)});
}

namespace {

int AddPrivateFontLocked(std::vector<uint8_t>&& data, const std::string& familyOverride, std::string* family) {
  if (data.empty()) return 0;
  auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(data));
  FT_Library library = Library();
  if (!library) return 0;
  FT_Face probe = nullptr;
  if (FT_New_Memory_Face(library, bytes->data(), static_cast<FT_Long>(bytes->size()), -1, &probe) != 0) return 0;
  const int faces = static_cast<int>(probe->num_faces);
  FT_Done_Face(probe);
  int added = 0;
  std::string first;
  for (int i = 0; i < faces; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes->data(), static_cast<FT_Long>(bytes->size()), i, &face) != 0) continue;
    std::string name = !familyOverride.empty() ? familyOverride : face->family_name ? face->family_name : "";
    FT_Done_Face(face);
    if (name.empty()) continue;
    g_private.push_back({name, bytes, i});
    if (first.empty()) first = name;
    ++added;
  }
  if (family) *family = first;
  return added;
}

}  // namespace

bool RemovePrivateFont(const std::string& family) {
  std::lock_guard<std::mutex> guard(g_lock);
  auto end = std::remove_if(g_private.begin(), g_private.end(),
                            [&](const PrivateFace& p) { return SameFamily(p.family, family); });
  auto laterEnd =
      std::remove_if(g_later.begin(), g_later.end(), [&](const LaterFace& l) { return SameFamily(l.family, family); });
  const bool any = end != g_private.end() || laterEnd != g_later.end();
  g_private.erase(end, g_private.end());
  g_later.erase(laterEnd, g_later.end());
  return any;
}

}  // namespace plat
