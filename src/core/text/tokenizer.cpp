#include "core/text/tokenizer.h"

#include <cctype>

namespace {

// A separator is ASCII white space; bytes from 0x80 up always belong to a token, so double-byte
// characters are never split.
bool IsTokenSeparator(unsigned char c) { return c < 0x80 && std::isspace(c); }

}  // namespace

void CTokenizer::Tokenize(const char* line) { Split(line, true); }

void CTokenizer::TokenizeWords(const char* line) { Split(line, false); }

void CTokenizer::Split(const char* line, bool commentInsideWord) {
  m_tokens.clear();
  if (!line) return;
  char token[kMaxToken + 1];
  size_t length = 0;
  bool inToken = true;
  for (const char* p = line; *p; ++p) {
    auto c = static_cast<unsigned char>(*p);
    if (inToken) {
      // The token being collected goes with the comment.
      if (p[0] == '/' && p[1] == '/' && (commentInsideWord || length == 0)) return;
      if (IsTokenSeparator(c)) {
        if (p != line) m_tokens.emplace_back(token, length);
        length = 0;
        inToken = false;
      } else if (length < kMaxToken) {
        token[length++] = static_cast<char>(c);
      }
    } else if (!IsTokenSeparator(c)) {
      inToken = true;
      --p;  // handled again in the token state
    }
  }
  if (inToken && length > 0) m_tokens.emplace_back(token, length);
}

bool CTokenizer::ReadLine(std::istream& in) {
  char line[kMaxLine + 1];
  in.getline(line, sizeof(line));
  std::streamsize got = in.gcount();
  if (in.fail() && !in.eof() && got > 0) in.clear();  // an over-long line: the rest comes next
  if (got == 0 && !in) return false;
  Tokenize(line);
  return true;
}

const std::string& CTokenizer::operator[](size_t index) const {
  static const std::string kEmpty;
  return index < m_tokens.size() ? m_tokens[index] : kEmpty;
}
