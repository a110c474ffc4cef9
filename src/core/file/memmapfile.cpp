#include "core/file/memmapfile.h"

#include <algorithm>

#include "core/file/diskpath.h"

CMemMapFile::~CMemMapFile() = default;

bool CMemMapFile::Open(const char* path) { return OpenDiskPath(DiskPathOf(path ? path : "")); }

bool CMemMapFile::OpenDiskPath(const std::string& path) {
  m_view.Unmap();
  m_viewStart = 0;
  m_viewLength = 0;
  m_alignMask = ~static_cast<uint64_t>(plat::AllocationGranularity() - 1);
  m_windowSize = kDefaultWindowSize;
  if (!m_file.Open(path)) {
    m_fileSize = 0;
    m_windowSize = 0;
    return false;
  }
  // Sizes and offsets of the format are 32-bit: a larger file is seen up to 4 GiB.
  m_fileSize = static_cast<uint32_t>(std::min<uint64_t>(m_file.Size(), UINT32_MAX));
  // An empty file cannot be mapped.
  if (m_fileSize == 0) {
    m_windowSize = 0;
    return false;
  }
  return true;
}

void CMemMapFile::SetWindowSize(uint32_t size) {
  m_view.Unmap();
  m_viewStart = 0;
  m_viewLength = 0;
  m_windowSize = size;
}

const uint8_t* CMemMapFile::Read(uint32_t offset, uint32_t length) {
  static const uint8_t kNothing = 0;
  uint64_t end = static_cast<uint64_t>(offset) + length;
  if (!m_file.IsOpen() || end > m_fileSize) return nullptr;
  if (length == 0) return &kNothing;
  if (m_windowSize != 0) {
    if (m_view.Data() && offset >= m_viewStart && end <= static_cast<uint64_t>(m_viewStart) + m_viewLength) {
      return m_view.Data() + (offset - m_viewStart);
    }
    m_view.Unmap();
    m_viewLength = 0;
    while (m_windowSize >= length) {
      uint64_t start = offset & m_alignMask;
      // The view reaches at least to the end of the range, and never past the end of the file.
      uint64_t want = std::max<uint64_t>(m_windowSize, end - start);
      uint64_t viewLength = std::min<uint64_t>(want, m_fileSize - start);
      if (m_view.Map(m_file, start, static_cast<size_t>(viewLength))) {
        m_viewStart = static_cast<uint32_t>(start);
        m_viewLength = static_cast<uint32_t>(viewLength);
        return m_view.Data() + (offset - m_viewStart);
      }
      m_windowSize /= 2;
    }
    m_windowSize = 0;
  }
  if (m_fallback.size() < length) m_fallback.resize(length);
  if (!m_file.ReadAt(offset, m_fallback.data(), length)) return nullptr;
  return m_fallback.data();
}
