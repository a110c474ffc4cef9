#pragma once
// One typed chat line split into words, with the tests of its command word and the argument
// builders the chat words' rules use. Word 1 is the command word, lower-cased.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text/tokenizer.h"

class ChatCommandLine {
 public:
  explicit ChatCommandLine(const char* line);

  size_t Count() const { return m_words.size(); }
  const std::string& Word1() const { return m_word1; }
  // Word i, counting word 1 as the command word; a word past the last is empty.
  const std::string& Word(size_t i) const { return m_words[i - 1]; }
  // The bytes of the line from byte k to its end, unchanged.
  std::string Rest(size_t k) const;
  // Byte k, then past the blanks that follow: where a message text begins.
  int32_t TextFrom(size_t k) const;
  // Words first to n, each followed by one blank.
  std::string WordsEachWithBlank(size_t first) const;
  // Words first to n joined by one blank.
  std::string WordsJoined(size_t first) const;
  // The bytes after the first blank, or null when the line has none.
  const char* AfterFirstBlank() const;

 private:
  const char* m_line;
  size_t m_length;
  CTokenizer m_words;
  std::string m_word1;
};
