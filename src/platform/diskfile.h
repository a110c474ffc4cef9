#pragma once
// A file on disk that one owner creates and then writes, seeks in and reads back; closed when the
// owner is destroyed. (Files read whole, as the data files are, go through ReadWholeFile.)
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

enum class SeekOrigin { kBegin, kCurrent, kEnd };

class DiskFile {
 public:
  DiskFile() = default;
  ~DiskFile();
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  // Creates the file, or empties one that exists, for reading and writing (owner read-write,
  // others read). Closes what was open before.
  bool Create(const std::string& path);
  bool IsOpen() const { return m_fd >= 0; }
  // One transfer of count bytes; true only when all of them moved.
  bool Read(void* destination, size_t count);
  bool Write(const void* data, size_t count);
  bool Seek(int64_t offset, SeekOrigin origin);
  void Close();

 private:
  int m_fd = -1;
};

}  // namespace plat
