#pragma once
// Splits one line of a text file into white-space separated tokens; "//" ends the line. A typed
// chat line is split by the word rule instead, where "//" inside a word (an address) belongs to it.
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

class CTokenizer {
 public:
  static constexpr size_t kMaxToken = 1023;  // longer tokens are cut
  static constexpr size_t kMaxLine = 1023;   // a longer line takes several ReadLine calls

  // Replaces the tokens with those of the line. A "//" anywhere ends the line, and the token it
  // follows directly is dropped with it.
  void Tokenize(const char* line);
  // The same for a typed line: only a word that would begin with "//" ends the split; inside a
  // word ("http://a") the slashes are part of it.
  void TokenizeWords(const char* line);
  // Reads one line of the stream and tokenizes it; false when nothing could be read.
  bool ReadLine(std::istream& in);
  // The token at index; an index out of range gives an empty token.
  const std::string& operator[](size_t index) const;
  size_t size() const { return m_tokens.size(); }

 private:
  void Split(const char* line, bool commentInsideWord);
  std::vector<std::string> m_tokens;
};
