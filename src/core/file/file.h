#pragma once
// A file that a reader opens, reads and seeks (read mode: the whole file in memory), or writes.
#include <cstdint>
#include <string>

#include "platform/diskfile.h"

class CFile {
 public:
  CFile() = default;
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Mode 0 reads (the name under "data\" when useDataPath is set); a mode with bit 0 set (0x1001)
  // creates the file for writing; any other mode fails.
  bool Open(const char* name, uint32_t mode, bool useDataPath = true, bool looseOnly = false);
  bool Read(void* destination, uint32_t count);
  bool Seek(int32_t offset, int origin);
  bool Write(const void* data, uint32_t count);
  const uint8_t* GetPtrAndSkip(uint32_t count);
  void Close();
  // Hands a read file's bytes (GetSize() of them, then 8 zero bytes) to the caller, who gives them
  // back with CFileBuffers::FreeUnkept; the file is closed then. Null when nothing was read.
  uint8_t* ReleaseBuffer();
  static bool IsExist(const char* name, bool looseOnly = false);

  uint32_t GetSize() const { return m_size; }
  uint32_t GetPosition() const { return m_position; }
  const uint8_t* GetBuffer() const { return m_buffer; }
  const std::string& GetName() const { return m_name; }

 private:
  plat::DiskFile m_disk;  // a file created for writing
  uint8_t* m_buffer = nullptr;
  uint32_t m_position = 0;
  uint32_t m_size = 0;
  std::string m_name;
};

// The path of a data file: "data\" + name (a name with a drive letter is kept as it is), with
// every "//" made "/".
std::string MakeDataPath(const char* name);
