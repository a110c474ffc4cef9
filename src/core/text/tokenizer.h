#pragma once
// Splits one line of a text file into white-space separated tokens; "//" ends the line.
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

class CTokenizer {
 public:
  static constexpr size_t kMaxToken = 1023;  // longer tokens are cut
  static constexpr size_t kMaxLine = 1023;   // a longer line takes several ReadLine calls

  // Replaces the tokens with those of the line.
  void Tokenize(const char* line);
  // Reads one line of the stream and tokenizes it; false when nothing could be read.
  bool ReadLine(std::istream& in);
  // The token at index; an index out of range gives an empty token.
  const std::string& operator[](size_t index) const;
  size_t size() const { return m_tokens.size(); }

 private:
  std::vector<std::string> m_tokens;
};
