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
  std::string current = text ? std::string(text) : *textObject;
  if (current.empty() || m_words.empty()) return;
  const std::string original = current;
  std::string lower = current;
  StrToLowerMbcs(lower);
  const plat::CodePage& codePage = plat::ProcessCodePage();
  const int codePageNumber = codePage.Number();
  bool changed = false;
  // Positions advance through the unmasked lower-cased copy while the masking happens in current.
  for (const char* p = lower.c_str(); *p;) {
    p = SkipItemLink(lower.c_str(), original.c_str(), p);
    if (!*p) break;
    const int word = WordAt(p);
    if (word < 0) {
      p = codePage.Next(p);
      continue;
    }
    const size_t chars = CountChars(m_words[word]);
    std::u16string wide = plat::CodePageToUtf16(current, codePageNumber);
    const std::u16string wideWord = plat::CodePageToUtf16(m_words[word], codePageNumber);
    const size_t at = wideWord.empty() ? std::u16string::npos : wide.find(wideWord);
    if (at == std::u16string::npos) {
      p = codePage.Next(p);
      continue;
    }
    wide.replace(at, wideWord.size(), std::u16string(chars, u'*'));
    current = plat::Utf16ToCodePage(wide, codePageNumber);
    changed = true;
    for (size_t i = 0; i < chars && *p; ++i) p = codePage.Next(p);
  }
  if (!changed) return;
  if (text) {
    // Masking never lengthens a text of the code page: every character becomes one '*'.
    const size_t n = std::min(current.size(), original.size());
    std::memcpy(text, current.data(), n);
    text[n] = '\0';
  } else {
    *textObject = current;
  }
}

CForbiddenWordFilter* InstanceCForbiddenWordFilter() { return CSingleton<CForbiddenWordFilter>::GetInstance(); }
