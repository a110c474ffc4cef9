#include "platform/mappedfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

size_t AllocationGranularity() {
  static const size_t granularity = [] {
    long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<size_t>(page) : size_t{4096};
  }();
  return granularity;
}

ReadOnlyFile::~ReadOnlyFile() { Close(); }

bool ReadOnlyFile::Open(const std::string& path) {
  Close();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  m_fd = fd;
  m_size = static_cast<uint64_t>(st.st_size);
  return true;
}

void ReadOnlyFile::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  m_size = 0;
}

bool ReadOnlyFile::ReadAt(uint64_t offset, void* destination, size_t length) const {
  if (m_fd < 0) return false;
  auto* out = static_cast<uint8_t*>(destination);
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::pread(m_fd, out + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

FileView::~FileView() { Unmap(); }

bool FileView::Map(const ReadOnlyFile& file, uint64_t offset, size_t length) {
  Unmap();
  if (!file.IsOpen() || length == 0 || offset % AllocationGranularity() != 0) return false;
  void* p = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, file.Descriptor(), static_cast<off_t>(offset));
  if (p == MAP_FAILED) return false;
  m_data = static_cast<const uint8_t*>(p);
  m_length = length;
  return true;
}

void FileView::Unmap() {
  if (m_data) ::munmap(const_cast<uint8_t*>(m_data), m_length);
  m_data = nullptr;
  m_length = 0;
}

}  // namespace plat
