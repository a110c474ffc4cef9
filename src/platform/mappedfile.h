#pragma once
// Read-only files for the pack reader: views mapped into memory, and positioned reads for when a
// view cannot be mapped.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// The granularity that a view's start offset must be a multiple of.
size_t AllocationGranularity();

class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Opens a regular file by UTF-8 path.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return m_fd >= 0; }
  uint64_t Size() const { return m_size; }
  // Reads exactly length bytes at offset; false on an error or a short read.
  bool ReadAt(uint64_t offset, void* destination, size_t length) const;
  int Descriptor() const { return m_fd; }

 private:
  int m_fd = -1;
  uint64_t m_size = 0;
};

// One read-only view of a file.
class FileView {
 public:
  FileView() = default;
  ~FileView();
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;

  // Maps [offset, offset + length); offset must be a multiple of AllocationGranularity().
  bool Map(const ReadOnlyFile& file, uint64_t offset, size_t length);
  void Unmap();
  const uint8_t* Data() const { return m_data; }
  size_t Length() const { return m_length; }

 private:
  const uint8_t* m_data = nullptr;
  size_t m_length = 0;
};

}  // namespace plat
