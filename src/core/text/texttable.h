#pragma once
// The reader of every '#'-separated text table: a whole data file cut in place into tokens that
// point into its bytes, which stay alive in a buffer store owned by whoever loads the table.
#include <cstdint>
#include <memory>
#include <vector>

enum TextTableMode {
  TokensOnly = 0,       // tokens ended by '#'
  WithLineTokens = 1,   // also the non-empty text between the last '#' (or the line start) and a CR
  WithRecordMarks = 2,  // as 1, and a null entry after every '#'-ended token
};

class TextTableBuffers {
 public:
  TextTableBuffers() = default;
  ~TextTableBuffers();
  TextTableBuffers(const TextTableBuffers&) = delete;
  TextTableBuffers& operator=(const TextTableBuffers&) = delete;

  // Reads a data file (relative to the data folder) into tokens (emptied first). True when the
  // file was read, also when it held no token; false, silently, when it could not be opened.
  bool LoadTextTable(std::vector<char*>& tokens, const char* fileName, TextTableMode mode);
  // The same for a table already in memory (tables built into the program); the bytes are copied.
  void ParseTextTable(std::vector<char*>& tokens, const char* data, size_t size, TextTableMode mode);
  size_t GetBufferCount() const { return m_buffers.size(); }

  // A file's buffer as read (given back to the file buffers) or a copy of a table in memory.
  struct BufferFree {
    bool fileBuffer = false;
    void operator()(char* bytes) const;
  };
  using Buffer = std::unique_ptr<char[], BufferFree>;

 private:
  friend void FreeStringVector(TextTableBuffers& store);
  std::vector<Buffer> m_buffers;  // one whole file and a zero byte each
};

// Frees every buffer of the store; every token taken from it becomes invalid.
void FreeStringVector(TextTableBuffers& store);

// Reads a file of blank- or tab-separated integers ("//" comments to the line end); a missing file
// shows "Can't open file".
bool LoadIntegerList(std::vector<int32_t>& values, const char* fileName);
