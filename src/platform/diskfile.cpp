#include "platform/diskfile.h"

#include <fcntl.h>
#include <unistd.h>

namespace plat {

DiskFile::~DiskFile() { Close(); }

bool DiskFile::Create(const std::string& path) {
  Close();
  m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  return m_fd >= 0;
}

bool DiskFile::Read(void* destination, size_t count) {
  return m_fd >= 0 && ::read(m_fd, destination, count) == static_cast<ssize_t>(count);
}

bool DiskFile::Write(const void* data, size_t count) {
  return m_fd >= 0 && ::write(m_fd, data, count) == static_cast<ssize_t>(count);
}

bool DiskFile::Seek(int64_t offset, SeekOrigin origin) {
  if (m_fd < 0) return false;
  const int whence = origin == SeekOrigin::kCurrent ? SEEK_CUR : origin == SeekOrigin::kEnd ? SEEK_END : SEEK_SET;
  return ::lseek(m_fd, static_cast<off_t>(offset), whence) >= 0;
}

void DiskFile::Close() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

}  // namespace plat
