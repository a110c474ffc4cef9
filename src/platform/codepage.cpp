#include "platform/codepage.h"

#include <errno.h>
#include <iconv.h>

#include <map>

namespace plat {

namespace {

const char* IconvName(int codePage) {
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
    case 12000: return "UTF-32LE";
    default: return nullptr;
  }
}

// Converts with iconv; an unconvertible or incomplete sequence costs one input byte and writes '?'.
bool Convert(const std::string& in, const char* from, const char* to, std::string& out, const std::string& replacement) {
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
      ++src;
      --srcLeft;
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
  if (fromCodePage == toCodePage) {
    out = in;
    return true;
  }
  std::string replacement = "?";
  if (toCodePage == 12000) replacement = std::string("?\0\0\0", 4);
  return Convert(in, from, to, out, replacement);
}

std::string Cp949ToUtf8(const std::string& text) {
  bool ascii = true;
  for (unsigned char c : text) ascii = ascii && c < 0x80;
  if (ascii) return text;
  std::string out;
  ConvertCodePage(text, 949, 65001, out);
  return out;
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

// Converters to UTF-32 by code page, opened once per thread.
class Utf32Converters {
 public:
  ~Utf32Converters() {
    for (auto& entry : m_open) iconv_close(entry.second);
  }
  iconv_t Get(int codePage) {
    auto it = m_open.find(codePage);
    if (it != m_open.end()) return it->second;
    const char* name = IconvName(codePage);
    iconv_t cd = name ? iconv_open("UTF-32LE", name) : reinterpret_cast<iconv_t>(-1);
    if (cd != reinterpret_cast<iconv_t>(-1)) m_open.emplace(codePage, cd);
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
  thread_local Utf32Converters converters;
  iconv_t cd = converters.Get(codePage);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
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
      ++src;
      --srcLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return true;
}

}  // namespace plat
