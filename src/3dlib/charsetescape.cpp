#include "3dlib/charsetescape.h"

#include <cstring>

#include "core/config/clientinfo.h"
#include "core/text/textutil.h"

int FindCharsetEscape(const char* text, int length) {
  if (!ClientInfo.CharsetPrefixOption || !text || length <= 0) return length;
  const int n = static_cast<int>(strnlen(text, static_cast<size_t>(length)));
  for (int i = 0; i < n - 2; ++i) {
    if (text[i] == '|' && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) return i;
  }
  return length;
}

bool IsCharsetEscapeAt(const char* text) {
  return ClientInfo.CharsetPrefixOption && text && text[0] == '|' && IsHexDigit(text[1]) && IsHexDigit(text[2]);
}

bool IsRgbColorTag(const char* text, const char* end) {
  if (!text || !end || end - text < 7 || text[0] != '^') return false;
  for (int i = 1; i <= 6; ++i) {
    if (!IsHexDigit(text[i])) return false;
  }
  return true;
}

int ParseCharsetEscape(const char* text) { return 16 * HexValue(text[1]) + HexValue(text[2]); }
