#include "platform/codepage.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace plat {

namespace {

const char* IconvName(int codePage) {
  if (codePage == 0) codePage = AnsiCodePage();
  switch (codePage) {
    case 65001: return "UTF-8";
    case 949: return "CP949";
    case 932: return "CP932";
    case 936: return "GBK";
    case 950: return "BIG5";
    case 874: return "CP874";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1252: return "CP1252";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case 1145: return "IBM1145";
    case 1200: return "UTF-16LE";
    case 12000: return "UTF-32LE";
    default: return nullptr;
  }
}

// Converts with iconv; an unconvertible or incomplete sequence costs one input unit (a byte, or a
// whole UTF-16 or UTF-32 unit) and writes the replacement.
bool Convert(const std::string& in, const char* from, const char* to, std::string& out, const std::string& replacement,
             size_t inputUnit) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.reserve(in.size() * 2);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buffer[1024];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof(buffer);
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, sizeof(buffer) - dstLeft);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one byte and mark it.
      out += replacement;
      const size_t skip = std::min(inputUnit, srcLeft);
      src += skip;
      srcLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return true;
}

}  // namespace

bool ConvertCodePage(const std::string& in, int fromCodePage, int toCodePage, std::string& out) {
  const char* from = IconvName(fromCodePage);
  const char* to = IconvName(toCodePage);
  out.clear();
  if (!from || !to) return false;
  if (std::strcmp(from, to) == 0) {
    out = in;
    return true;
  }
  std::string replacement = "?";
  if (toCodePage == 12000) replacement = std::string("?\0\0\0", 4);
  if (toCodePage == 1200) replacement = std::string("?\0", 2);
  const size_t inputUnit = fromCodePage == 1200 ? 2 : fromCodePage == 12000 ? 4 : 1;
  return Convert(in, from, to, out, replacement, inputUnit);
}

std::string Cp949ToUtf8(const std::string& text) {
  bool ascii = true;
  for (unsigned char c : text) ascii = ascii && c < 0x80;
  if (ascii) return text;
  std::string out;
  ConvertCodePage(text, 949, 65001, out);
  return out;
}

bool IsWellFormedUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if (c >= 0xE0 && c <= 0xEF) extra = 2;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3;
    else if (c >= 0x80) return false;
    if (text.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string Utf8ToCp949(const std::string& text) {
  bool ascii = true;
  for (unsigned char c : text) ascii = ascii && c < 0x80;
  if (ascii) return text;
  std::string out;
  ConvertCodePage(text, 65001, 949, out);
  return out;
}

std::u32string CodePageToUtf32(const std::string& text, int codePage) {
  std::string bytes;
  if (!ConvertCodePage(text, codePage, 12000, bytes)) return {};
  std::u32string out(bytes.size() / 4, U'\0');
  for (size_t i = 0; i < out.size(); ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
    out[i] = static_cast<char32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
  }
  return out;
}

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// What iconv makes of one character standing alone: the code point, or an error after `consumed`
// bytes; a lone lead byte of a double-byte code page is incomplete.
struct Cell {
  char32_t code = U'?';
  uint8_t consumed = 0;
  bool valid = false;
  bool incomplete = false;
};

// The characters of a double-byte code page, found with iconv once (the single bytes when the
// table is made, the pairs of a lead byte when one is first met) and kept for the process: a text
// is then converted by looking its characters up, without an iconv call. Every thread reads the
// same tables; a row is filled under the lock and published whole.
class Utf32Table {
 public:
  explicit Utf32Table(const char* name) : m_converter(iconv_open("UTF-32LE", name)) {
    if (m_converter == kNoConverter) return;
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      m_sound = Look(&byte, 1, m_single[b]) && m_sound;
    }
  }
  Utf32Table(const Utf32Table&) = delete;
  Utf32Table& operator=(const Utf32Table&) = delete;

  // False when iconv is missing the code page, or makes of some single byte what a table cannot
  // hold (a character written before an error).
  bool Usable() const { return m_converter != kNoConverter && m_sound; }

  // The same text iconv would make, error marks included: an unconvertible character becomes '?'
  // and costs one byte, or, where iconv took the whole sequence, that sequence and the byte after.
  void Convert(const unsigned char* p, const unsigned char* end, std::u32string& out) {
    out.resize(static_cast<size_t>(end - p));  // never more characters than bytes
    char32_t* const first = out.data();
    char32_t* to = first;
    while (p < end) {
      const Cell* cell = &m_single[*p];
      if (cell->incomplete) {
        if (end - p < 2) {
          *to++ = U'?';
          break;
        }
        cell = &Row(*p)[p[1]];
      }
      p += cell->consumed;
      *to++ = cell->code;  // '?' for an error
      if (cell->valid) continue;
      if (p >= end) break;
      ++p;
    }
    out.resize(static_cast<size_t>(to - first));
  }

 private:
  using Cells = std::array<Cell, 256>;

  // What iconv makes of the bytes alone; false when it wrote a character and then failed, which
  // the table does not keep (the cell says an error at the start). Called with the lock held, or
  // before the table is shared.
  bool Look(const char* bytes, size_t length, Cell& cell) {
    iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(bytes);
    size_t srcLeft = length;
    unsigned char code[4] = {};
    char* dst = reinterpret_cast<char*>(code);
    size_t dstLeft = sizeof(code);
    const size_t r = iconv(m_converter, &src, &srcLeft, &dst, &dstLeft);
    cell = Cell{};
    cell.consumed = static_cast<uint8_t>(length - srcLeft);
    if (r != static_cast<size_t>(-1) && srcLeft == 0 && dstLeft == 0) {
      cell.valid = true;
      cell.code = static_cast<char32_t>(code[0] | code[1] << 8 | code[2] << 16 | static_cast<uint32_t>(code[3]) << 24);
      return true;
    }
    if (r == static_cast<size_t>(-1) && errno == EINVAL && length == 1) {
      cell.incomplete = true;
      cell.consumed = 0;
      return true;
    }
    if (dstLeft == sizeof(code)) return true;
    cell.consumed = 0;
    return false;
  }

  const Cells& Row(unsigned char lead) {
    if (const Cells* row = m_rows[lead].load(std::memory_order_acquire)) return *row;
    std::lock_guard<std::mutex> guard(m_lock);
    if (const Cells* row = m_rows[lead].load(std::memory_order_relaxed)) return *row;
    auto* row = new Cells;  // kept with the table, for the process
    for (int t = 0; t < 256; ++t) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(t)};
      Look(pair, 2, (*row)[t]);
    }
    m_rows[lead].store(row, std::memory_order_release);
    return *row;
  }

  iconv_t m_converter;
  bool m_sound = true;
  Cells m_single{};
  std::array<std::atomic<const Cells*>, 256> m_rows{};
  std::mutex m_lock;
};

// The table of a double-byte code page, made on first use and kept for the process (threads may
// still convert while it exits); null for the other code pages.
template <int CodePage>
Utf32Table* KeptTable() {
  static Utf32Table* const table = new Utf32Table(IconvName(CodePage));
  return table;
}

Utf32Table* TableOf(int codePage) {
  Utf32Table* table = nullptr;
  switch (codePage == 0 ? AnsiCodePage() : codePage) {
    case 949: table = KeptTable<949>(); break;
    case 932: table = KeptTable<932>(); break;
    case 936: table = KeptTable<936>(); break;
    case 950: table = KeptTable<950>(); break;
    default: return nullptr;
  }
  return table->Usable() ? table : nullptr;
}

// Converters to UTF-32 of the other code pages, opened once per thread.
class Utf32Converters {
 public:
  ~Utf32Converters() {
    for (auto& entry : m_open) iconv_close(entry.second);
  }
  iconv_t Get(int codePage) {
    auto it = m_open.find(codePage);
    if (it != m_open.end()) return it->second;
    const char* name = IconvName(codePage);
    iconv_t cd = name ? iconv_open("UTF-32LE", name) : kNoConverter;
    if (cd != kNoConverter) m_open.emplace(codePage, cd);
    return cd;
  }

 private:
  std::map<int, iconv_t> m_open;
};

}  // namespace

bool CodePageToUtf32(const char* text, size_t length, int codePage, std::u32string& out) {
  out.clear();
  if (!text || length == 0) return IconvName(codePage) != nullptr;
  bool ascii = codePage != 12000;
  for (size_t i = 0; i < length && ascii; ++i) ascii = static_cast<unsigned char>(text[i]) < 0x80;
  if (ascii && IconvName(codePage)) {
    out.assign(text, text + length);
    return true;
  }
  if (Utf32Table* table = TableOf(codePage)) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    table->Convert(bytes, bytes + length, out);
    return true;
  }
  thread_local Utf32Converters converters;
  iconv_t cd = converters.Get(codePage);
  if (cd == kNoConverter) return false;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(text);
  size_t srcLeft = length;
  char32_t buffer[256];
  while (srcLeft > 0) {
    char* dst = reinterpret_cast<char*>(buffer);
    size_t dstLeft = sizeof(buffer);
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, (sizeof(buffer) - dstLeft) / sizeof(char32_t));
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out.push_back(U'?');
      // glibc's CP949 reports some sequences (A2 E8) as invalid after consuming them whole.
      if (srcLeft == 0) break;
      ++src;
      --srcLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return true;
}

std::u16string CodePageToUtf16(const std::string& text, int codePage) {
  std::string bytes;
  if (!ConvertCodePage(text, codePage, 1200, bytes)) return {};
  std::u16string out(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < out.size(); ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + i * 2);
    out[i] = static_cast<char16_t>(p[0] | (p[1] << 8));
  }
  return out;
}

std::string Utf16ToCodePage(const std::u16string& text, int codePage) {
  std::string bytes(text.size() * 2, '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    bytes[i * 2] = static_cast<char>(text[i] & 0xFF);
    bytes[i * 2 + 1] = static_cast<char>(text[i] >> 8);
  }
  std::string out;
  ConvertCodePage(bytes, 1200, codePage, out);
  return out;
}

CodePage::CodePage(int number) : m_number(number), m_effective(number == 0 ? AnsiCodePage() : number) {
  for (int b = 0; b < 256; ++b) {
    bool lead = false;
    switch (m_effective) {
      case 932: lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); break;
      case 936:
      case 949:
      case 950: lead = b >= 0x81 && b <= 0xFE; break;
      default: break;
    }
    m_lead[b] = lead;
  }
}

const char* CodePage::Prev(const char* start, const char* p) const {
  if (!start || p <= start) return start;
  const char* at = start;
  for (;;) {
    const char* next = Next(at, p);
    if (next >= p) return at;
    at = next;
  }
}

const char* CodePage::Find(const char* text, const char* end, char c) const {
  const char* p = text;
  while (p < end) {
    if (*p == c) return p;
    p = Next(p, end);
  }
  return end;
}

size_t CodePage::FitBytes(const char* text, size_t length, size_t maxBytes) const {
  const char* end = text + length;
  const char* p = text;
  while (p < end) {
    const char* next = Next(p, end);
    if (static_cast<size_t>(next - text) > maxBytes) break;
    p = next;
  }
  return static_cast<size_t>(p - text);
}

const CodePage& CodePageOf(int number) {
  static std::mutex lock;
  static std::map<int, std::unique_ptr<CodePage>> pages;
  std::lock_guard<std::mutex> guard(lock);
  auto& page = pages[number];
  if (!page) page = std::make_unique<CodePage>(number);
  return *page;
}

namespace {
const CodePage* g_processCodePage = nullptr;
}  // namespace

const CodePage& ProcessCodePage() { return g_processCodePage ? *g_processCodePage : CodePageOf(949); }

void SetProcessCodePage(int number) { g_processCodePage = &CodePageOf(number); }

namespace {

struct LocaleLanguage {
  const char* code;  // the locale's language (and, where it matters, territory)
  uint16_t langId;
  int ansiCodePage;
};

// Longer codes first, so that "zh_TW" is found before "zh".
constexpr LocaleLanguage kLocaleLanguages[] = {
    {"zh_TW", 0x0404, 950}, {"zh_HK", 0x0C04, 950}, {"zh_MO", 0x1404, 950}, {"zh_SG", 0x1004, 936},
    {"zh", 0x0804, 936},    {"ar", 0x0401, 1256},   {"bg", 0x0402, 1251},   {"cs", 0x0405, 1250},
    {"da", 0x0406, 1252},   {"de", 0x0407, 1252},   {"el", 0x0408, 1253},   {"en", 0x0409, 1252},
    {"es", 0x0C0A, 1252},   {"fi", 0x040B, 1252},   {"fr", 0x040C, 1252},   {"he", 0x040D, 1255},
    {"hu", 0x040E, 1250},   {"is", 0x040F, 1252},   {"it", 0x0410, 1252},   {"ja", 0x0411, 932},
    {"ko", 0x0412, 949},    {"nl", 0x0413, 1252},   {"nb", 0x0414, 1252},   {"nn", 0x0814, 1252},
    {"no", 0x0414, 1252},   {"pl", 0x0415, 1250},   {"pt", 0x0416, 1252},   {"ro", 0x0418, 1250},
    {"ru", 0x0419, 1251},   {"hr", 0x041A, 1250},   {"sk", 0x041B, 1250},   {"sv", 0x041D, 1252},
    {"th", 0x041E, 874},    {"tr", 0x041F, 1254},   {"id", 0x0421, 1252},   {"uk", 0x0422, 1251},
    {"be", 0x0423, 1251},   {"sl", 0x0424, 1250},   {"et", 0x0425, 1257},   {"lv", 0x0426, 1257},
    {"lt", 0x0427, 1257},   {"vi", 0x042A, 1258},   {"mk", 0x042F, 1251},   {"ms", 0x043E, 1252},
    {"sr", 0x081A, 1250},
};

const LocaleLanguage& LocaleLanguageOf(const char* locale) {
  static const LocaleLanguage english = {"en", 0x0409, 1252};
  if (!locale) return english;
  for (const LocaleLanguage& l : kLocaleLanguages) {
    const size_t n = std::strlen(l.code);
    if (std::strncmp(locale, l.code, n) != 0) continue;
    // The code must end there: "zh" matches "zh_CN", "ko" does not match "kok".
    const char after = locale[n];
    if (after == 0 || after == '_' || after == '.' || after == '@' || after == '-') return l;
  }
  return english;
}

// The first of the variables that is set and not empty.
const char* LocaleVariable(const char* first, const char* second, const char* third) {
  for (const char* name : {first, second, third}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return nullptr;
}

}  // namespace

uint16_t LangIdOfLocaleName(const char* locale) { return LocaleLanguageOf(locale).langId; }

int AnsiCodePageOfLocaleName(const char* locale) { return LocaleLanguageOf(locale).ansiCodePage; }

int AnsiCodePage() { return AnsiCodePageOfLocaleName(LocaleVariable("LC_ALL", "LC_CTYPE", "LANG")); }

uint16_t UserDefaultLangId() { return LangIdOfLocaleName(LocaleVariable("LC_ALL", "LC_MESSAGES", "LANG")); }

uint16_t KeyboardLangId() { return LangIdOfLocaleName(LocaleVariable("LC_ALL", "LC_CTYPE", "LANG")); }

}  // namespace plat
