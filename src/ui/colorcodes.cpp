#include "ui/colorcodes.h"

#include <cstdlib>
#include <cstring>

#include "3dlib/charsetescape.h"
#include "core/text/textutil.h"
#include "platform/codepage.h"

const char* ParseColorCode(const char* position, uint32_t& colour) {
  if (!position || *position != '^') return position;
  uint32_t rgb = 0;
  const char* p = position + 1;
  for (int i = 0; i < 6; ++i) {
    rgb <<= 4;
    if (*p) {
      rgb |= static_cast<uint32_t>(HexValue(*p));
      ++p;
    }
  }
  colour = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  return p;
}

const char* FindColorCode(const char* position, const char* end) {
  if (!position) return end;
  const plat::CodePage& page = plat::ProcessCodePage();
  for (const char* p = position; p < end; p = page.Next(p, end)) {
    if (*p != '^' || end - p < 7) continue;
    bool digits = true;
    for (int i = 1; i <= 6 && digits; ++i) digits = IsHexDigit(p[i]);
    if (digits) return p;
  }
  return end;
}

std::string StripColorCodes(const std::string& text) {
  std::string out;
  const char* p = text.c_str();
  const char* end = p + text.size();
  while (p < end) {
    const char* code = FindColorCode(p, end);
    out.append(p, code);
    p = code < end ? code + 7 : end;
  }
  return out;
}

std::string StripColorCodesKeepEscape(const std::string& text) {
  const int length = static_cast<int>(text.size());
  const int at = FindCharsetEscape(text.c_str(), length);
  if (at >= length) return StripColorCodes(text);
  const std::string escape = text.substr(static_cast<size_t>(at), 3);
  std::string out;
  const char* p = text.c_str();
  const char* end = p + text.size();
  while (p < end) {
    const char* code = FindColorCode(p, end);
    if (code > p) {
      const std::string piece(p, code);
      if (piece.compare(0, 3, escape) != 0) out += escape;
      out += piece;
    }
    p = code < end ? code + 7 : end;
  }
  return out;
}

bool ReadMarkupColorCode(const char* position, const char* end, uint32_t& colour) {
  if (!position || end - position < 7 || position[0] != '^') return false;
  char digits[7];
  for (int i = 0; i < 6; ++i) {
    digits[i] = position[1 + i];
    if (digits[i] == 0) return false;
  }
  digits[6] = 0;
  char* stop = nullptr;
  const long value = std::strtol(digits, &stop, 16);
  if (stop != digits + 6) return false;
  const auto rgb = static_cast<uint32_t>(value) & 0xFFFFFFu;
  colour = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  return true;
}

NumberColors GetNumberColors(int64_t amount) {
  if (amount >= 1000000000) return {0x7F00FF, 0x0000FF};
  if (amount >= 100000000) return {0x64C8C8, 0};
  if (amount >= 10000000) return {0x0000FF, -1};
  if (amount >= 1000000) return {0x00FF00, 0};
  if (amount >= 100000) return {0xFF0000, -1};
  if (amount >= 10000) return {0xFF1EFF, -1};
  if (amount >= 1000) return {0x00FFFF, 0x0000FF};
  if (amount >= 100) return {0xFFFF00, 0xFF0000};
  if (amount >= 10) return {0xC800C8, 0xFF0000};
  return {0xFFFF00, 0};
}
