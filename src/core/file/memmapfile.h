#pragma once
// The file under a pack archive, seen as byte ranges: a memory mapping with a large window, or
// positioned reads into a buffer when no view can be mapped.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/mappedfile.h"

class CMemFile {
 public:
  virtual ~CMemFile() = default;
  virtual uint32_t GetSize() = 0;
  // The bytes [offset, offset + length), or null when the range is not in the file or cannot be
  // read. Valid until the next Read on the same file.
  virtual const uint8_t* Read(uint32_t offset, uint32_t length) = 0;
};

class CMemMapFile : public CMemFile {
 public:
  static constexpr uint32_t kDefaultWindowSize = 0x20000000;  // 512 MiB, halved when a view fails

  ~CMemMapFile() override;
  // Opens the file by data path (CP949, '\' separators). False when it cannot be opened or mapped;
  // a file that opened but cannot be mapped is still read through the fallback buffer.
  bool Open(const char* path);
  // The same by UTF-8 disk path, taken as it is (tools).
  bool OpenDiskPath(const std::string& path);
  uint32_t GetSize() override { return m_fileSize; }
  const uint8_t* Read(uint32_t offset, uint32_t length) override;

  // Window size 0 reads every range through the fallback buffer (tests and tools).
  void SetWindowSize(uint32_t size);
  uint32_t GetWindowSize() const { return m_windowSize; }
  uint32_t GetViewStart() const { return m_viewStart; }
  uint32_t GetViewLength() const { return m_viewLength; }

 private:
  plat::ReadOnlyFile m_file;
  plat::FileView m_view;
  uint32_t m_fileSize = 0;
  uint32_t m_viewStart = 0;
  uint32_t m_viewLength = 0;
  uint32_t m_windowSize = kDefaultWindowSize;
  uint64_t m_alignMask = ~uint64_t{0};
  std::vector<uint8_t> m_fallback;
};
