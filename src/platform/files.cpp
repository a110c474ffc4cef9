#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace plat {

namespace fs = std::filesystem;

bool PathExists(const std::string& path) {
  struct stat st;
  return !path.empty() && lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateDirectory(const std::string& path) {
  if (path.empty()) return false;
  if (mkdir(path.c_str(), 0755) == 0) return true;
  return errno == EEXIST && IsDirectory(path);
}

bool CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return IsDirectory(path);
}

bool RenamePath(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool DeletePathRecursive(const std::string& path) {
  if (!PathExists(path)) return false;
  std::error_code ec;
  // remove_all removes a symbolic link itself and does not descend through it.
  fs::remove_all(fs::path(path), ec);
  return !ec && !PathExists(path);
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool ListDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  entries.clear();
  DIR* dir = opendir(path.empty() ? "." : path.c_str());
  if (!dir) return false;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    DirEntry entry;
    entry.name = name;
    unsigned char type = e->d_type;
    if (type == DT_UNKNOWN) {
      struct stat st;
      std::string full = (path.empty() ? std::string(".") : path) + "/" + name;
      if (lstat(full.c_str(), &st) == 0) type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
    }
    entry.isDirectory = type == DT_DIR;
    entry.isSymlink = type == DT_LNK;
    entries.push_back(std::move(entry));
  }
  closedir(dir);
  return true;
}

bool MakeWritable(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  return chmod(path.c_str(), st.st_mode | S_IWUSR) == 0;
}

std::string CurrentDirectory() {
  std::error_code ec;
  auto p = fs::current_path(ec);
  return ec ? std::string() : p.string();
}

bool SetCurrentDirectory(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string ExecutablePath() {
  std::error_code ec;
  auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

std::string ExecutableFolder() {
  std::error_code ec;
  auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? CurrentDirectory() : p.parent_path().string();
}

bool ReadFileHead(const std::string& path, size_t count, std::vector<uint8_t>& bytes, uint64_t& fileSize) {
  bytes.clear();
  fileSize = 0;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  bytes.resize(std::min(count, static_cast<size_t>(st.st_size)));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  if (done != bytes.size()) {
    bytes.clear();
    return false;
  }
  fileSize = static_cast<uint64_t>(st.st_size);
  return true;
}

std::string UserCacheFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/kestrune";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/kestrune";
  return {};
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  uint64_t size = 0;
  return ReadFileHead(path, std::numeric_limits<size_t>::max(), bytes, size);
}

bool CopyFileIfAbsent(const std::string& from, const std::string& to) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(from, bytes)) return false;
  // O_EXCL makes the existence test and the creation one step: a file that appears in between is
  // left alone as well.
  const int fd = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = close(fd) == 0 && done == bytes.size();
  if (!ok) unlink(to.c_str());
  return ok;
}

bool WriteFileAtomically(const std::string& path, const void* data, size_t size, size_t crashAfterBytes) {
  // A temporary name of this writer's own: two writers of one file (two clients) must never write
  // into the same temporary file, or the one renamed last could be torn.
  static std::atomic<uint32_t> counter{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(counter.fetch_add(1));
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  const auto* p = static_cast<const uint8_t*>(data);
  size_t limit = size < crashAfterBytes ? size : crashAfterBytes;
  size_t done = 0;
  while (done < limit) {
    ssize_t n = write(fd, p + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (limit < size) {
    close(fd);  // the simulated crash: the temporary file stays, the target is untouched
    return false;
  }
  bool ok = done == size && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

namespace {

mode_t NewFileMode(NewFileAccess access) { return access == NewFileAccess::kOwnerOnly ? 0600 : 0644; }

// Writes all bytes to the open file and closes it; false when a write or the close failed.
bool WriteAllAndClose(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, p + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool closed = close(fd) == 0;
  return closed && done == size;
}

}  // namespace

bool AppendToFile(const std::string& path, const void* data, size_t size, NewFileAccess access) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, NewFileMode(access));
  return fd >= 0 && WriteAllAndClose(fd, data, size);
}

NewFileResult CreateNewFile(const std::string& path, const void* data, size_t size, NewFileAccess access) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode(access));
  if (fd < 0) return errno == EEXIST ? NewFileResult::kExists : NewFileResult::kFailed;
  if (WriteAllAndClose(fd, data, size)) return NewFileResult::kCreated;
  unlink(path.c_str());
  return NewFileResult::kFailed;
}

namespace {
constexpr size_t kWriterBuffer = size_t{1} << 20;
}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path) : m_path(path), m_temp(path + ".tmp") {
  m_fd = open(m_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  m_buffer.reserve(kWriterBuffer);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (m_committed) return;
  if (m_fd >= 0) {
    close(m_fd);
    unlink(m_temp.c_str());
  }
}

bool AtomicFileWriter::WriteAll(const uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = write(m_fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return m_ok = false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool AtomicFileWriter::FlushBuffer() {
  bool ok = WriteAll(m_buffer.data(), m_buffer.size());
  m_buffer.clear();
  return ok;
}

bool AtomicFileWriter::Append(const void* data, size_t size) {
  if (!Ok()) return false;
  const auto* p = static_cast<const uint8_t*>(data);
  if (m_buffer.size() + size > kWriterBuffer && !FlushBuffer()) return false;
  // Large pieces go straight to the file; small ones gather in the buffer.
  if (size >= kWriterBuffer) return WriteAll(p, size);
  m_buffer.insert(m_buffer.end(), p, p + size);
  return true;
}

bool AtomicFileWriter::Commit() {
  if (!Ok() || m_committed) return false;
  bool ok = FlushBuffer() && fsync(m_fd) == 0;
  ok = close(m_fd) == 0 && ok;
  m_fd = -1;
  if (!ok || std::rename(m_temp.c_str(), m_path.c_str()) != 0) {
    unlink(m_temp.c_str());
    m_ok = false;
    return false;
  }
  m_committed = true;
  return true;
}

}  // namespace plat
