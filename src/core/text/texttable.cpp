#include "core/text/texttable.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "core/file/file.h"
#include "core/file/filebuffers.h"
#include "core/file/filesystem.h"
#include "core/hooks/gamehooks.h"
#include "platform/largepages.h"
#include "platform/msgbox.h"

namespace {

// The whole file with a zero byte after it, or null. The file's own buffer is taken over (it ends
// in zero bytes): tables of megabytes are neither copied nor cleared first.
TextTableBuffers::Buffer ReadWholeDataFile(const char* fileName, uint32_t& size) {
  fileName = Hooks().localizePath(fileName);
  CFile file;
  if (file.Open(fileName, 0)) {
    size = file.GetSize();
    return TextTableBuffers::Buffer(reinterpret_cast<char*>(file.ReleaseBuffer()), {true});
  }
  // The file layer reports an empty loose file as missing; for a table it is one without rows.
  CFileSystem* files = InstanceCFileSystem();
  if (!files || !files->IsEmptyLooseFile(MakeDataPath(fileName).c_str())) return nullptr;
  size = 0;
  return TextTableBuffers::Buffer(new char[1]{}, {false});
}

bool StartsWithComment(const char* text, size_t length) { return length >= 2 && text[0] == '/' && text[1] == '/'; }

}  // namespace

TextTableBuffers::~TextTableBuffers() { FreeStringVector(*this); }

void FreeStringVector(TextTableBuffers& store) { store.m_buffers.clear(); }

void TextTableBuffers::BufferFree::operator()(char* bytes) const {
  if (fileBuffer) CFileBuffers::FreeUnkept(reinterpret_cast<uint8_t*>(bytes));
  else delete[] bytes;
}

namespace {

// At most how many entries cutting the bytes gives: a record mark and a token for every '#', a
// line token for every CR. Counted first so that the token list grows once: a table of megabytes
// has a million entries, and growing by doubling copies them over and over.
size_t MostTokens(const char* text, size_t size, TextTableMode mode) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const unsigned markWeight = mode == WithRecordMarks ? 2 : 1;
  const unsigned lineWeight = mode == TokensOnly ? 0 : 1;
  auto weight = [&](unsigned char c) { return (c == '#') * markWeight + (c == '\r') * lineWeight; };
  // Summed a block at a time into a byte-wide count (a block's weight stays under 256): a loop
  // of fixed length without a branch, which the compiler turns into wide compares.
  constexpr size_t kBlock = 64;
  size_t total = 0, i = 0;
  for (; i + kBlock <= size; i += kBlock) {
    unsigned char blockTotal = 0;
    for (size_t k = 0; k < kBlock; ++k) blockTotal = static_cast<unsigned char>(blockTotal + weight(bytes[i + k]));
    total += blockTotal;
  }
  for (; i < size; ++i) total += weight(bytes[i]);
  return total;
}

class TokenCutter {
 public:
  TokenCutter(char* bytes, std::vector<char*>& tokens, TextTableMode mode)
      : m_bytes(bytes), m_tokens(tokens), m_mode(mode) {}

  // The separator at i: LF, CR or '#'.
  void At(size_t i) {
    const char c = m_bytes[i];
    if (c == '\n') {
      m_start = i + 1;
    } else if (c == '\r') {
      m_bytes[i] = 0;
      const size_t length = i - m_start;
      if (length > 0 && m_mode != TokensOnly && !StartsWithComment(m_bytes + m_start, length)) {
        m_tokens.push_back(m_bytes + m_start);
      }
      m_start = i + 1;
    } else {
      // A token that begins with "//" runs on to its line end and is dropped there.
      if (StartsWithComment(m_bytes + m_start, i - m_start)) return;
      m_bytes[i] = 0;
      m_tokens.push_back(m_bytes + m_start);
      if (m_mode == WithRecordMarks) m_tokens.push_back(nullptr);
      m_start = i + 1;
    }
  }

 private:
  char* m_bytes;
  std::vector<char*>& m_tokens;
  TextTableMode m_mode;
  size_t m_start = 0;
};

// Which bytes end a token, looked up: a table's text holds blanks and digits below '#', so a
// compare against the separators' range would mispredict at nearly every word.
struct TableSeparators {
  bool is[256] = {};
  constexpr TableSeparators() {
    for (unsigned char c : {'\n', '\r', '#'}) is[c] = true;
  }
};
constexpr TableSeparators kTableSeparators;

// The same for two bytes at once (the first byte low): bit 0 for the first, bit 1 for the second.
struct PairSeparators {
  uint8_t bits[65536] = {};
  constexpr PairSeparators() {
    for (unsigned pair = 0; pair < 65536; ++pair) {
      bits[pair] = static_cast<uint8_t>(kTableSeparators.is[pair & 0xFF] | (kTableSeparators.is[pair >> 8] << 1));
    }
  }
};
constexpr PairSeparators kPairSeparators;

// Cuts the bytes in place into tokens (see TextTableMode).
void CutTokens(char* bytes, size_t size, std::vector<char*>& tokens, TextTableMode mode) {
  tokens.reserve(tokens.size() + MostTokens(bytes, size, mode));
  // The list of a large table is fresh memory, written once from start to end.
  plat::PreferHugePages(tokens.data() + tokens.size(), (tokens.capacity() - tokens.size()) * sizeof(char*));
  TokenCutter cutter(bytes, tokens, mode);
  // 64 bytes at a time, the separators' places are first marked in a word without a branch, two
  // bytes a lookup, then cut in order: a branch per byte would mispredict at nearly every
  // separator, one in eight bytes of a table. Cutting writes only bytes already marked.
  constexpr size_t kBlock = 64;
  const auto* text = reinterpret_cast<const unsigned char*>(bytes);
  size_t from = 0;
  for (; from + kBlock <= size; from += kBlock) {
    uint64_t marks = 0;
    // Eight bytes a step: their marks are put together by fixed shifts, and only the step's
    // byte of marks is moved to its place (a shift by a variable costs more than by a constant).
    for (size_t k = 0; k < kBlock; k += 8) {
      const unsigned char* at = text + from + k;
      const auto pair = [at](size_t i) { return unsigned{kPairSeparators.bits[at[i] | (unsigned{at[i + 1]} << 8)]}; };
      const unsigned eight = pair(0) | (pair(2) << 2) | (pair(4) << 4) | (pair(6) << 6);
      marks |= uint64_t{eight} << k;
    }
    for (; marks != 0; marks &= marks - 1) cutter.At(from + static_cast<size_t>(std::countr_zero(marks)));
  }
  for (; from < size; ++from) {
    if (kTableSeparators.is[text[from]]) cutter.At(from);
  }
}

}  // namespace

bool TextTableBuffers::LoadTextTable(std::vector<char*>& tokens, const char* fileName, TextTableMode mode) {
  tokens.clear();
  if (tokens.capacity() < 4096) tokens.reserve(4096);
  uint32_t size = 0;
  Buffer buffer = ReadWholeDataFile(fileName, size);
  if (!buffer) return false;
  CutTokens(buffer.get(), size, tokens, mode);
  m_buffers.push_back(std::move(buffer));
  return true;
}

void TextTableBuffers::ParseTextTable(std::vector<char*>& tokens, const char* data, size_t size, TextTableMode mode) {
  tokens.clear();
  Buffer buffer(new char[size + 1]);
  if (size > 0) std::memcpy(buffer.get(), data, size);
  buffer[size] = 0;
  CutTokens(buffer.get(), size, tokens, mode);
  m_buffers.push_back(std::move(buffer));
}

bool LoadIntegerList(std::vector<int32_t>& values, const char* fileName) {
  values.clear();
  uint32_t size = 0;
  TextTableBuffers::Buffer buffer = ReadWholeDataFile(fileName, size);
  if (!buffer) {
    MessageBoxA(nullptr, "Can't open file", "ErrorMessage", MB_OK);
    return false;
  }
  values.reserve(size);
  char* bytes = buffer.get();
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    char c = bytes[i];
    if (c == '/' && i + 1 < size && bytes[i + 1] == '/') {
      while (i < size && bytes[i] != '\r' && bytes[i] != '\n') ++i;
      start = i;
      --i;  // the line end is handled next
    } else if (c == '\t' || c == ' ') {
      bytes[i] = 0;
      values.push_back(std::atoi(bytes + start));
      start = i + 1;
    } else if (c == '\r' || c == '\n') {
      start = i + 1;
    }
  }
  values.shrink_to_fit();
  return true;
}
