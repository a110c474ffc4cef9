#pragma once
// The process-wide list of forbidden words (made and ended by the singleton table of app): texts
// the player makes public are refused when they hold one (IsClean), texts of other players are
// shown with them masked by '*' (Filter). Matching ignores the case of A to Z, steps by characters
// of the process code page and skips the item links that readers show as items.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/texttable.h"

class CForbiddenWordFilter {
 public:
  // Reads the list: every '#'- or line-ended token that is not only blanks and tabs, lower-cased
  // (A to Z). False, with the list unchanged, when the file cannot be read.
  bool Load(const char* fileName);
  // Appends one word (lower-cased as Load does); for lists built in code.
  void AddWord(const char* word);
  const std::vector<const char*>& GetWords() const { return m_words; }

  // True when no forbidden word begins at any character of the text; a null or empty text is clean.
  bool IsClean(const char* text) const;
  bool HasForbiddenWord(const char* text) const { return !IsClean(text); }
  // Masks the forbidden words of text in place (its length may shrink, never grow), or of
  // textObject when text is null. Any length is accepted.
  void Filter(char* text, std::string* textObject) const;
  void Filter(std::string& text) const { Filter(nullptr, &text); }

 private:
  void Append(const char* word);
  // The first word in list order that begins at p, or -1.
  int WordAt(const char* p) const;
  // p moved past an item link that opens exactly at p and reads as an item; p otherwise.
  static const char* SkipItemLink(const char* lower, const char* original, const char* p);

  TextTableBuffers m_buffers;  // the bytes the words point into, kept for the whole process
  std::deque<std::string> m_addedWords;  // words given by AddWord
  std::vector<const char*> m_words;
  std::vector<uint32_t> m_wordLengths;
  // Indices into m_words, in list order, by their first two bytes (words of one byte by that byte):
  // each position tries only the few words that can begin there.
  std::array<std::vector<uint32_t>, 256> m_oneByteWords;
  std::unordered_map<uint16_t, std::vector<uint32_t>> m_byFirstBytes;
};

CForbiddenWordFilter* InstanceCForbiddenWordFilter();
