#include "3dlib/fontcache.h"

#include <algorithm>

#include "3dlib/charwidths.h"

#include "core/config/clientinfo.h"
#include "core/file/file.h"
#include "core/syslib/singleton.h"

namespace {

struct SystemFace {
  const char* first;
  const char* second;
  int32_t charset;
};

// Kinds 0-11.
constexpr SystemFace kSystemFaces[] = {
    {"굴림", "Gulim", 129},           {"Arial", "Arial", 0},       {"ＭＳ Ｐゴシック", "MS Gothic", 128},
    {"宋体", "SimSun", 134},          {"細明體", "MingLiU", 136},  {"Tahoma", "Tahoma", 222},
    {"Arial", "Arial", 162},          {"Verdana", "Verdana", 0},   {"Verdana", "Verdana", 0},
    {"Arial", "Arial", 204},          {"Arial", "Arial", 163},     {"Tahoma", "Tahoma", 178},
};

// Kinds 20-28: the embedded fonts, selected by their file names.
constexpr const char* kEmbeddedFaces[] = {
    "RixSquirrel_10.eot", "RixLoveangel_10.eot", "RixNHCgogo_10.eot", "RixDiary_10.eot", "RixMiniHeart_10.eot",
    "RixFreshman_10.eot", "RixKid_10.eot",       "RixMagic_10.eot",   "RixJJangu_10.eot",
};

constexpr int kEmbeddedHeight = -13;

}  // namespace

int32_t CharsetOfFontKind(int kind) {
  if (kind >= 0 && kind < 12) return kSystemFaces[kind].charset;
  return ClientInfo.LanguageId == 0 ? kSystemFaces[0].charset : 1;
}

std::string SystemFaceOfFontKind(int kind, int charset) {
  const SystemFace& face = kSystemFaces[kind >= 0 && kind < 12 ? kind : 0];
  if (plat::FontFamilyExists(face.first, charset)) return face.first;
  if (plat::FontFamilyExists(face.second, charset)) return face.second;
  return {};
}

FontCache::FontCache() = default;

FontCache::~FontCache() { Clear(); }

void FontCache::Clear() {
  m_charWidths.clear();
  m_lastWidths = nullptr;
  for (FontCacheEntry& e : m_entries) {
    plat::DeleteFont(e.font);
    if (e.addedCount > 0) plat::RemovePrivateFont(e.privateFamily);
  }
  m_entries.clear();
}

std::unique_ptr<CCharWidths>& FontCache::CharWidthsSlot(int kind, int height, int charset, bool bold) {
  const WidthsKey key{kind, height, charset, bold};
  if (!m_lastWidths || key != m_lastWidthsKey) {
    m_lastWidths = &m_charWidths[key];
    m_lastWidthsKey = key;
  }
  return *m_lastWidths;
}

FontCacheEntry FontCache::CreateEntry(int kind, int height, int charset, bool bold) {
  FontCacheEntry e{kind, height, charset, static_cast<uint8_t>(bold ? 1 : 0), nullptr, 0, {}};
  plat::FontRequest request;
  request.weight = bold ? 700 : 400;
  if (kind >= 20 && kind <= 28) {
    request.height = kEmbeddedHeight;
    request.weight = 400;
    request.charset = 1;
    request.antialiased = true;
    request.faceName = kEmbeddedFaces[kind - 20];
    e.font = plat::CreateFont(request);
    return e;
  }
  request.height = height;
  request.charset = charset;
  request.antialiased = false;
  if (kind == 29) {
    CFile file;
    const char* path = bold ? "system\\font\\SCDream6.otf" : "system\\font\\SCDream4.otf";
    if (file.Open(path, 0, false, true)) {
      e.addedCount = plat::AddPrivateFont(file.GetBuffer(), file.GetSize(), {}, &e.privateFamily);
    }
    if (e.addedCount > 0) {
      request.faceName = e.privateFamily;
      request.height = -height;
      request.antialiased = true;
      e.font = plat::CreateFont(request);
      return e;
    }
  }
  request.faceName = SystemFaceOfFontKind(kind, charset);
  e.font = plat::CreateFont(request);
  return e;
}

plat::HFONT FontCache::GetFont(int kind, int height, int charset, bool bold) {
  const uint8_t b = bold ? 1 : 0;
  for (const FontCacheEntry& e : m_entries) {
    if (e.kind == kind && e.height == height && e.charset == charset && e.bold == b) return e.font;
  }
  m_entries.push_back(CreateEntry(kind, height, charset, bold));
  plat::HFONT font = m_entries.back().font;
  std::sort(m_entries.begin(), m_entries.end(), [](const FontCacheEntry& a, const FontCacheEntry& c) {
    if (a.kind != c.kind) return a.kind < c.kind;
    if (a.height != c.height) return a.height < c.height;
    return a.charset < c.charset;
  });
  return font;
}

FontCache* InstanceFontCache() { return CSingleton<FontCache>::GetInstance(); }
