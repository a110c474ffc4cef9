#include "core/text/texttable.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
size_t MostTokens(const char* bytes, size_t size, TextTableMode mode) {
  size_t marks = 0, lineEnds = 0, i = 0;
#if defined(__SSE2__)
  // Per byte lane a count that a match lowers by one (a comparison gives -1), summed into the
  // totals before any lane could wrap.
  const __m128i cr = _mm_set1_epi8('\r'), hash = _mm_set1_epi8('#'), zero = _mm_setzero_si128();
  auto total = [&zero](__m128i lanes) {
    const __m128i sums = _mm_sad_epu8(_mm_sub_epi8(zero, lanes), zero);
    return static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
  };
  while (i + 16 <= size) {
    __m128i markLanes = zero, lineLanes = zero;
    for (int block = 0; block < 255 && i + 16 <= size; ++block, i += 16) {
      const __m128i bytes16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      markLanes = _mm_add_epi8(markLanes, _mm_cmpeq_epi8(bytes16, hash));
      lineLanes = _mm_add_epi8(lineLanes, _mm_cmpeq_epi8(bytes16, cr));
    }
    marks += total(markLanes);
    lineEnds += total(lineLanes);
  }
#endif
  for (; i < size; ++i) {
    marks += bytes[i] == '#';
    lineEnds += bytes[i] == '\r';
  }
  return marks * (mode == WithRecordMarks ? 2 : 1) + (mode == TokensOnly ? 0 : lineEnds);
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

bool IsTableSeparator(char c) { return c == '\n' || c == '\r' || c == '#'; }

// Cuts the bytes in place into tokens (see TextTableMode). Most bytes of a table are text, so the
// separators are looked for 16 bytes at a time where the processor allows.
void CutTokens(char* bytes, size_t size, std::vector<char*>& tokens, TextTableMode mode) {
  tokens.reserve(tokens.size() + MostTokens(bytes, size, mode));
  // The list of a large table is fresh memory, written once from start to end.
  plat::PreferHugePages(tokens.data() + tokens.size(), (tokens.capacity() - tokens.size()) * sizeof(char*));
  TokenCutter cutter(bytes, tokens, mode);
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), hash = _mm_set1_epi8('#');
  for (; i + 16 <= size; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const __m128i found =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr)), _mm_cmpeq_epi8(block, hash));
    // Cutting writes only the separators of this block, which the mask was made from already.
    for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(found)); mask != 0; mask &= mask - 1) {
      cutter.At(i + static_cast<size_t>(std::countr_zero(mask)));
    }
  }
#endif
  for (; i < size; ++i) {
    if (IsTableSeparator(bytes[i])) cutter.At(i);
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
