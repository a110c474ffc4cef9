#include "core/text/texttable.h"

#include <cstdlib>
#include <cstring>

#include "core/file/file.h"
#include "core/hooks/gamehooks.h"
#include "platform/msgbox.h"

namespace {

// The whole file with a zero byte after it, or null.
std::unique_ptr<char[]> ReadWholeDataFile(const char* fileName, uint32_t& size) {
  fileName = Hooks().localizePath(fileName);
  CFile file;
  if (!file.Open(fileName, 0)) return nullptr;
  size = file.GetSize();
  auto bytes = std::make_unique<char[]>(static_cast<size_t>(size) + 1);
  if (!file.Read(bytes.get(), size)) return nullptr;
  bytes[size] = 0;
  return bytes;
}

bool StartsWithComment(const char* text, size_t length) { return length >= 2 && text[0] == '/' && text[1] == '/'; }

}  // namespace

TextTableBuffers::~TextTableBuffers() { FreeStringVector(*this); }

void FreeStringVector(TextTableBuffers& store) { store.m_buffers.clear(); }

namespace {

// Cuts the bytes in place into tokens (see TextTableMode).
void CutTokens(char* bytes, size_t size, std::vector<char*>& tokens, TextTableMode mode) {
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    char c = bytes[i];
    if (c == '\n') {
      start = i + 1;
    } else if (c == '\r') {
      bytes[i] = 0;
      size_t length = i - start;
      if (length > 0 && mode != TokensOnly && !StartsWithComment(bytes + start, length)) tokens.push_back(bytes + start);
      start = i + 1;
    } else if (c == '#') {
      // A token that begins with "//" runs on to its line end and is dropped there.
      if (StartsWithComment(bytes + start, i - start)) continue;
      bytes[i] = 0;
      tokens.push_back(bytes + start);
      if (mode == WithRecordMarks) tokens.push_back(nullptr);
      start = i + 1;
    }
  }
}

}  // namespace

bool TextTableBuffers::LoadTextTable(std::vector<char*>& tokens, const char* fileName, TextTableMode mode) {
  tokens.clear();
  if (tokens.capacity() < 4096) tokens.reserve(4096);
  uint32_t size = 0;
  std::unique_ptr<char[]> buffer = ReadWholeDataFile(fileName, size);
  if (!buffer) return false;
  CutTokens(buffer.get(), size, tokens, mode);
  m_buffers.push_back(std::move(buffer));
  return true;
}

void TextTableBuffers::ParseTextTable(std::vector<char*>& tokens, const char* data, size_t size, TextTableMode mode) {
  tokens.clear();
  auto buffer = std::make_unique<char[]>(size + 1);
  if (size > 0) std::memcpy(buffer.get(), data, size);
  buffer[size] = 0;
  CutTokens(buffer.get(), size, tokens, mode);
  m_buffers.push_back(std::move(buffer));
}

bool LoadIntegerList(std::vector<int32_t>& values, const char* fileName) {
  values.clear();
  uint32_t size = 0;
  std::unique_ptr<char[]> buffer = ReadWholeDataFile(fileName, size);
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
