#include "context/chatcommandline.h"

#include <cstring>

#include "core/text/textutil.h"

ChatCommandLine::ChatCommandLine(const char* line) : m_line(line), m_length(std::strlen(line)) {
  m_words.TokenizeWords(line);
  m_word1 = m_words[0];
  StrToLowerMbcs(m_word1);
}

std::string ChatCommandLine::Rest(size_t k) const { return k < m_length ? std::string(m_line + k) : std::string(); }

int32_t ChatCommandLine::TextFrom(size_t k) const {
  size_t at = k < m_length ? k : m_length;
  while (m_line[at] == ' ') ++at;
  return static_cast<int32_t>(at);
}

std::string ChatCommandLine::WordsEachWithBlank(size_t first) const {
  std::string out;
  for (size_t i = first; i <= Count(); ++i) out += Word(i) + " ";
  return out;
}

std::string ChatCommandLine::WordsJoined(size_t first) const {
  std::string out;
  for (size_t i = first; i <= Count(); ++i) {
    if (i > first) out += ' ';
    out += Word(i);
  }
  return out;
}

const char* ChatCommandLine::AfterFirstBlank() const {
  const char* blank = std::strchr(m_line, ' ');
  return blank ? blank + 1 : nullptr;
}
