#include "ui/controls/tagmgr.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/msgstringtable.h"
#include "platform/codepage.h"

namespace {

constexpr const char* kMsgOpen = "<MSG>";
constexpr const char* kMsgClose = "</MSG>";
constexpr const char* kTagNaviOpen = "<NAVIL>";
constexpr const char* kTagNaviClose = "</NAVIL>";
constexpr const char* kTagItemOpen = "<ITEML>";
constexpr const char* kTagItemClose = "</ITEML>";
constexpr const char* kNewRecord = "<NR>";
constexpr const char* kBase62Digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Width and precision of a conversion are kept to this: nothing wider survives the head's cut.
constexpr int kMaxFieldWidth = static_cast<int>(CTagMgr::kMaxHeadBytes);

bool Contains(const std::string& text, const char* tag) { return text.find(tag) != std::string::npos; }

// The longest start of the text of whole characters that has at most maxBytes bytes.
std::string CutWhole(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  return text.substr(0, plat::ProcessCodePage().FitBytes(text.data(), text.size(), maxBytes));
}

// A decimal number as atoi reads it (leading blanks, a sign, digits), kept to 32 bits.
int32_t ReadDecimal(const std::string& text) {
  errno = 0;
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT32_MAX) value = INT32_MAX;
  if (value < INT32_MIN) value = INT32_MIN;
  return static_cast<int32_t>(value);
}

// One printf conversion, given its text from the '%' through the letter, formatted by our own rules:
// flags "-+ #0", a width and a precision; the letters s, d and f. Any other character
// inside the conversion is left out; a conversion that opens with "%%" prints one '%' and the rest
// as it stands, as printf would.
std::string FormatConversion(const std::string& spec, char letter, const std::string& parameter) {
  if (spec.size() >= 2 && spec[1] == '%') return "%" + spec.substr(2);
  std::string flags;
  int width = -1, precision = -1;
  size_t i = 1;
  while (i + 1 < spec.size() && std::strchr("-+ #0", spec[i])) {
    if (flags.find(spec[i]) == std::string::npos) flags += spec[i];
    ++i;
  }
  auto readNumber = [&](int& out) {
    out = 0;
    while (i + 1 < spec.size() && spec[i] >= '0' && spec[i] <= '9') {
      out = std::min(out * 10 + (spec[i] - '0'), kMaxFieldWidth);
      ++i;
    }
  };
  if (i + 1 < spec.size() && spec[i] >= '0' && spec[i] <= '9') readNumber(width);
  if (i + 1 < spec.size() && spec[i] == '.') {
    ++i;
    readNumber(precision);
  }
  std::string format = "%" + flags;
  if (width >= 0) format += std::to_string(width);
  if (precision >= 0) format += "." + std::to_string(precision);
  char out[1024];
  switch (letter) {
    case 's': {
      std::string text = parameter;
      if (Contains(parameter, "MsgStr(")) {
        // "MsgStr(" id ")": the text of that message.
        const std::string id = parameter.size() >= 8 ? parameter.substr(7, parameter.size() - 8) : std::string();
        text = GetMsgString(ReadDecimal(id));
      }
      if (precision >= 0) text = CutWhole(text, static_cast<size_t>(precision));
      const size_t pad = width > 0 && text.size() < static_cast<size_t>(width) ? width - text.size() : 0;
      return flags.find('-') != std::string::npos ? text + std::string(pad, ' ') : std::string(pad, ' ') + text;
    }
    case 'd':
      format += 'd';
      std::snprintf(out, sizeof(out), format.c_str(), ReadDecimal(parameter));
      return out;
    case 'f': {
      format += 'f';
      const double value = std::strtod(parameter.c_str(), nullptr);
      std::snprintf(out, sizeof(out), format.c_str(), value);
      return out;
    }
    default: return std::string();
  }
}

}  // namespace

void SplitByComma(const std::string& text, std::vector<std::string>& list) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t comma = text.find(',', start);
    if (comma == std::string::npos) {
      list.push_back(text.substr(start));
      return;
    }
    list.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

bool CTagMgr::HasLinkTag(const std::string& text) { return HasItemLink(text) || HasNaviLink(text); }

bool CTagMgr::HasItemLink(const std::string& text) {
  return Contains(text, kTagItemOpen) || Contains(text, kTagItemClose);
}

bool CTagMgr::StartsLinkTag(std::string_view at) {
  for (const char* tag : {kTagItemOpen, kTagItemClose, kTagNaviOpen, kTagNaviClose}) {
    if (at.substr(0, std::char_traits<char>::length(tag)) == tag) return true;
  }
  return false;
}

bool CTagMgr::HasNaviLink(const std::string& text) {
  return Contains(text, kTagNaviOpen) || Contains(text, kTagNaviClose);
}

std::string CTagMgr::ExpandMsgTags(const std::string& text) {
  std::string working = text;
  for (int expansions = 0;; ++expansions) {
    const size_t open = working.find(kMsgOpen);
    if (open == std::string::npos) return expansions == 0 ? text : working;
    const size_t close = working.find(kMsgClose, open);
    if (close == std::string::npos) return text;  // an unclosed reference cancels the whole expansion
    if (expansions == kMaxExpansions) return working;
    const size_t contentStart = open + std::strlen(kMsgOpen);
    const std::string content = working.substr(contentStart, close - contentStart);
    working = working.substr(0, open) + FormatMsgStr(content, ReadDecimal(content)) +
              working.substr(close + std::strlen(kMsgClose));
  }
}

std::string CTagMgr::FormatMsgStr(const std::string& content, int id) {
  std::string result = GetMsgString(id);
  const size_t comma = content.find(',');
  if (comma == std::string::npos) return result;
  std::vector<std::string> parameters;
  SplitByComma(content.substr(comma + 1), parameters);
  // Conversions are looked for only after what earlier parameters filled in.
  size_t searchFrom = 0;
  for (const std::string& parameter : parameters) {
    const size_t percent = result.find('%', searchFrom);
    if (percent == std::string::npos) break;
    size_t letter = percent + 1;
    while (letter < result.size() && static_cast<signed char>(result[letter]) < 'A') ++letter;
    if (letter >= result.size()) break;  // a '%' that no letter follows: the rest stays unfilled
    const std::string filled =
        FormatConversion(result.substr(percent, letter - percent + 1), result[letter], parameter);
    const char l = result[letter];
    std::string head = (l == 's' || l == 'd' || l == 'f') ? result.substr(0, percent) + filled : std::string();
    if (head.size() > kMaxHeadBytes) head = CutWhole(head, kMaxHeadBytes);
    searchFrom = head.size();
    result = head + result.substr(letter + 1);
  }
  return result;
}

std::string CTagMgr::Base62Encode(int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  std::string reversed;
  while (v >= 62) {
    reversed += kBase62Digits[v % 62];
    v /= 62;
  }
  reversed += kBase62Digits[v];
  if (reversed.size() < 2) reversed += '0';
  return std::string(reversed.rbegin(), reversed.rend());
}

int32_t CTagMgr::Base62Decode(std::string_view text) {
  // Every item link is decoded as its line arrives: a digit's value from its range, not a search of
  // the alphabet.
  uint32_t value = 0;
  for (const char c : text) {
    uint32_t digit = 0;
    if (c >= '0' && c <= '9') digit = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'z') digit = static_cast<uint32_t>(c - 'a') + 10u;
    else if (c >= 'A' && c <= 'Z') digit = static_cast<uint32_t>(c - 'A') + 36u;
    value = value * 62u + digit;
  }
  return static_cast<int32_t>(value);
}

void CTagMgr::ParseNaviLink(const std::string& span, std::string& name, int32_t& x, int32_t& y) {
  const size_t close = span.find(kTagNaviClose);
  if (close == std::string::npos || close < 4) return;
  x = Base62Decode(span.substr(close - 4, 2));
  y = Base62Decode(span.substr(close - 2, 2));
  const std::string front = span.substr(0, close - 4);
  const size_t open = front.find(kTagNaviOpen);
  if (open != std::string::npos) name = front.substr(open + std::strlen(kTagNaviOpen));
}

std::string CTagMgr::FormatNaviLink(const std::string& span, bool withBrackets) {
  std::string name;
  int32_t x = 0, y = 0;
  ParseNaviLink(span, name, x, y);
  std::string text = withBrackets ? "<" + name : name;
  if (!(x > 999 && y > 999)) text += " " + std::to_string(x) + "," + std::to_string(y);
  if (withBrackets) text += ">";
  return CutWhole(text, kMaxNaviTextBytes);
}

std::string CTagMgr::ExpandNaviLinks(const std::string& text) {
  const size_t open = text.find(kTagNaviOpen);
  if (open == std::string::npos) return text;
  const size_t close = text.find(kTagNaviClose, open);
  if (close == std::string::npos) return text;
  const size_t end = close + std::strlen(kTagNaviClose);
  return text.substr(0, open) + FormatNaviLink(text.substr(open, end - open), true) + text.substr(end);
}

std::string CTagMgr::GetNaviLinkSpan(const std::string& text) {
  const size_t open = text.find(kTagNaviOpen);
  if (open == std::string::npos) return text;
  const size_t close = text.find(kTagNaviClose, open);
  if (close == std::string::npos) return text.substr(open);
  return text.substr(open, close + std::strlen(kTagNaviClose) - open);
}

std::pair<bool, std::string> CTagMgr::StripNR(const std::string& text) {
  const size_t at = text.find(kNewRecord);
  if (at == std::string::npos) return {false, text};
  return {true, text.substr(0, at) + text.substr(at + std::strlen(kNewRecord))};
}
