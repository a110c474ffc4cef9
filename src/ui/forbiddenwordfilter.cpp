#include "ui/forbiddenwordfilter.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/syslib/singleton.h"
#include "core/text/textutil.h"
#include "platform/codepage.h"
#include "ui/controls/itemlinkcode.h"

namespace {

constexpr std::string_view kLinkOpen = "<iteml>";
constexpr std::string_view kLinkClose = "</iteml>";

size_t CountChars(const char* text) {
  const plat::CodePage& codePage = plat::ProcessCodePage();
  size_t count = 0;
  for (const char* p = text; *p; p = codePage.Next(p)) ++count;
  return count;
}

}  // namespace

bool CForbiddenWordFilter::Load(const char* fileName) {
  std::vector<char*> tokens;
  if (!m_buffers.LoadTextTable(tokens, fileName, WithLineTokens)) return false;
  for (char* token : tokens) {
    bool blank = true;
    for (const char* c = token; *c && blank; ++c) blank = *c == ' ' || *c == '\t';
    if (blank) continue;
    StrToLowerMbcs(token);  // trail bytes of double-byte characters stay as they are
    Append(token);
  }
  return true;
}

void CForbiddenWordFilter::AddWord(const char* word) {
  if (!word || !*word) return;
  std::string& kept = m_addedWords.emplace_back(word);
  StrToLowerMbcs(kept);
  Append(kept.c_str());
}

void CForbiddenWordFilter::Append(const char* word) {
  const uint32_t index = static_cast<uint32_t>(m_words.size());
  m_words.push_back(word);
  m_wordLengths.push_back(static_cast<uint32_t>(std::strlen(word)));
  const auto first = static_cast<unsigned char>(word[0]);
  if (word[1] == '\0') m_oneByteWords[first].push_back(index);
  else m_byFirstBytes[static_cast<uint16_t>(first << 8 | static_cast<unsigned char>(word[1]))].push_back(index);
}

int CForbiddenWordFilter::WordAt(const char* p) const {
  // The first word in list order: a one-byte word matches wherever its byte stands, so it is the
  // answer unless a longer word that matches comes before it.
  const auto first = static_cast<unsigned char>(p[0]);
  const std::vector<uint32_t>& oneByte = m_oneByteWords[first];
  const uint32_t limit = oneByte.empty() ? UINT32_MAX : oneByte.front();
  if (p[1] != '\0') {
    const auto bucket = m_byFirstBytes.find(static_cast<uint16_t>(first << 8 | static_cast<unsigned char>(p[1])));
    if (bucket != m_byFirstBytes.end()) {
      for (uint32_t index : bucket->second) {
        if (index > limit) break;
        if (std::strncmp(p, m_words[index], m_wordLengths[index]) == 0) return static_cast<int>(index);
      }
    }
  }
  return limit == UINT32_MAX ? -1 : static_cast<int>(limit);
}

const char* CForbiddenWordFilter::SkipItemLink(const char* lower, const char* original, const char* p) {
  // Back-to-back links are all skipped. Only a link whose code reads as an item is skipped: any
  // other span is shown raw, so its words are tested like any text.
  while (std::string_view(p).starts_with(kLinkOpen)) {
    const char* codeStart = p + kLinkOpen.size();
    const char* close = std::strstr(codeStart, kLinkClose.data());
    if (!close) break;
    // The code's digits are read from the text itself: lower-casing changed its letters.
    const std::string_view code(original + (codeStart - lower), static_cast<size_t>(close - codeStart));
    if (!IsReadableItemLink(code)) break;
    p = close + kLinkClose.size();
  }
  return p;
}

bool CForbiddenWordFilter::IsClean(const char* text) const {
  if (!text || !*text || m_words.empty()) return true;
  std::string lower = text;
  StrToLowerMbcs(lower);
  const plat::CodePage& codePage = plat::ProcessCodePage();
  for (const char* p = lower.c_str(); *p; p = codePage.Next(p)) {
    p = SkipItemLink(lower.c_str(), text, p);
    if (!*p) break;
    if (WordAt(p) >= 0) return false;
  }
  return true;
}

void CForbiddenWordFilter::Filter(char* text, std::string* textObject) const {
  if (!text && !textObject) return;
  // The working text is sized to the input, whatever its length.
  const std::string original = text ? std::string(text) : *textObject;
  if (original.empty() || m_words.empty()) return;
  std::string lower = original;
  StrToLowerMbcs(lower);
  const plat::CodePage& codePage = plat::ProcessCodePage();
  // The text is rebuilt as the scan walks it: a word is masked where the scan finds it (the same
  // bytes as in the lower-cased copy), so links the scan skips stay byte for byte and every visible
  // occurrence is masked, whatever the case of its letters.
  std::string masked;
  masked.reserve(original.size());
  bool changed = false;
  const char* begin = lower.c_str();
  for (const char* p = begin; *p;) {
    const char* after = SkipItemLink(begin, original.c_str(), p);
    masked.append(original, static_cast<size_t>(p - begin), static_cast<size_t>(after - p));
    p = after;
    if (!*p) break;
    const int word = WordAt(p);
    const size_t chars = word < 0 ? 1 : CountChars(m_words[word]);
    const char* end = p;
    for (size_t i = 0; i < chars && *end; ++i) end = codePage.Next(end);
    if (word < 0) {
      masked.append(original, static_cast<size_t>(p - begin), static_cast<size_t>(end - p));
    } else {
      // One '*' per character stepped over: a masked text is never longer than the text.
      for (const char* c = p; c < end; c = codePage.Next(c)) masked += '*';
      changed = true;
    }
    p = end;
  }
  if (!changed) return;
  if (text) {
    const size_t n = std::min(masked.size(), original.size());
    std::memcpy(text, masked.data(), n);
    text[n] = '\0';
  } else {
    *textObject = masked;
  }
}

CForbiddenWordFilter* InstanceCForbiddenWordFilter() { return CSingleton<CForbiddenWordFilter>::GetInstance(); }
