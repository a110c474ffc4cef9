#include "platform/ziparchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <memory>

#include "platform/codepage.h"
#include "platform/log.h"

namespace plat {

namespace {

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

bool IsUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    const size_t extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
    if (extra == 0 || i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// The entry's parts below the destination, or false for a name that must not be written.
bool SafeParts(const std::string& name, std::vector<std::string>& parts, bool& isFolder) {
  parts.clear();
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
  isFolder = name.back() == '/' || name.back() == '\\';
  std::string part;
  for (size_t i = 0; i <= name.size(); ++i) {
    const char c = i < name.size() ? name[i] : '/';
    if (c == '\0') return false;
    if (c != '/' && c != '\\') {
      part += c;
      continue;
    }
    if (part == "..") return false;
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  }
  return !parts.empty();
}

// Removes the folders an entry made, deepest first, while they are empty: a refused entry leaves no
// chain of empty folders behind.
void RemoveFolders(std::vector<std::string>& made) {
  while (!made.empty()) {
    if (rmdir(made.back().c_str()) != 0) break;
    made.pop_back();
  }
  made.clear();
}

// Makes each missing folder of the parts below root (the last part too when withLast), noting the
// ones it made; an existing part must be a real folder, never a link. On failure the folders it
// made are gone again.
bool MakeFolders(const std::string& root, const std::vector<std::string>& parts, bool withLast, std::string& path,
                 std::vector<std::string>& made) {
  path = root;
  made.clear();
  const size_t folders = withLast ? parts.size() : parts.size() - 1;
  for (size_t i = 0; i < folders; ++i) {
    path += "/" + parts[i];
    struct stat st;
    if (lstat(path.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) continue;
      RemoveFolders(made);
      return false;
    }
    if (mkdir(path.c_str(), 0755) != 0) {
      RemoveFolders(made);
      return false;
    }
    made.push_back(path);
  }
  if (!withLast) path += "/" + parts.back();
  return true;
}

bool IsSymlinkEntry(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Writes the entry's bytes into a new file; false (and nothing left behind) on failure.
bool WriteEntry(zip_t* archive, zip_uint64_t index, const std::string& path, uint64_t size) {
  std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(archive, index, 0));
  if (!in) return false;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  char buffer[65536];
  uint64_t written = 0;
  bool ok = true;
  for (;;) {
    const zip_int64_t n = zip_fread(in.get(), buffer, sizeof(buffer));
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    written += static_cast<uint64_t>(n);
    if (written > size || write(fd, buffer, static_cast<size_t>(n)) != n) {
      ok = false;
      break;
    }
  }
  close(fd);
  if (!ok) unlink(path.c_str());
  return ok;
}

// The unpacked size an entry says it has, or none (an entry without one is refused).
bool DeclaredSize(zip_t* archive, zip_uint64_t index, uint64_t& size) {
  zip_stat_t st;
  if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
  size = st.size;
  return true;
}

// Whether the archive as a whole stays within the limits: its entry count, and the sizes its entries
// declare (an entry is never written beyond what it declares, so these bound what is written).
// Says why not in one line.
bool WithinLimits(zip_t* archive, zip_int64_t entries, const std::string& path, const ZipLimits& limits) {
  if (entries < 0 || static_cast<uint64_t>(entries) > limits.entries) {
    LogWarning("archive %s refused: more than %u entries", path.c_str(), limits.entries);
    return false;
  }
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < entries; ++i) {
    uint64_t size = 0;
    // Entries refused on their own (no size, or too large) write nothing and do not count.
    if (!DeclaredSize(archive, static_cast<zip_uint64_t>(i), size) || size > limits.entryBytes) continue;
    total += size;
    if (total > limits.totalBytes) {
      LogWarning("archive %s refused: it unpacks to more than %llu bytes", path.c_str(),
                 static_cast<unsigned long long>(limits.totalBytes));
      return false;
    }
  }
  return true;
}

// Extracts one entry below destination; what it counts as.
enum class EntryOutcome { kExtracted, kFolder, kKept, kRefused };

EntryOutcome ExtractEntry(zip_t* archive, zip_uint64_t index, const std::string& destination, const ZipLimits& limits) {
  const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
  uint64_t size = 0;
  if (!raw || !DeclaredSize(archive, index, size) || IsSymlinkEntry(archive, index)) return EntryOutcome::kRefused;
  std::string name = raw;
  if (!IsUtf8(name)) name = Cp949ToUtf8(name);
  std::vector<std::string> parts;
  bool isFolder = false;
  if (!SafeParts(name, parts, isFolder)) return EntryOutcome::kRefused;
  if (!isFolder && size > limits.entryBytes) return EntryOutcome::kRefused;
  std::string path;
  std::vector<std::string> made;
  if (!MakeFolders(destination, parts, isFolder, path, made)) return EntryOutcome::kRefused;
  if (isFolder) return EntryOutcome::kFolder;
  struct stat existing;
  if (lstat(path.c_str(), &existing) == 0) return EntryOutcome::kKept;
  if (!WriteEntry(archive, index, path, size)) {
    RemoveFolders(made);
    return EntryOutcome::kRefused;
  }
  return EntryOutcome::kExtracted;
}

}  // namespace

bool ExtractZipArchive(const std::string& archivePath, const std::string& destination, ZipExtractResult* result,
                       const ZipLimits& limits) {
  ZipExtractResult counts;
  int error = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
  if (!archive) return false;
  const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
  if (!WithinLimits(archive.get(), entries, archivePath, limits)) {
    counts.overLimit = true;
    if (result) *result = counts;
    return false;
  }
  for (zip_int64_t i = 0; i < entries; ++i) {
    switch (ExtractEntry(archive.get(), static_cast<zip_uint64_t>(i), destination, limits)) {
      case EntryOutcome::kExtracted: ++counts.extracted; break;
      case EntryOutcome::kKept: ++counts.kept; break;
      case EntryOutcome::kRefused: ++counts.refused; break;
      case EntryOutcome::kFolder: break;
    }
  }
  if (result) *result = counts;
  return true;
}

bool WriteZipArchive(const std::string& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  for (const ZipEntry& entry : entries) {
    zip_int64_t index = -1;
    if (entry.directory) {
      index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
      if (!source) break;
      index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
      if (index < 0) zip_source_free(source);
      // An empty entry is stored: a compressor made and freed for nothing costs more than the rest
      // of the entry (archives of ten thousand of them are written to test the limits).
      else if (entry.data.empty()) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (index < 0) {
      zip_discard(archive);
      return false;
    }
    const zip_uint32_t mode = entry.symlink ? (S_IFLNK | 0777) : entry.directory ? (S_IFDIR | 0755) : (S_IFREG | 0644);
    zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode << 16);
  }
  return zip_close(archive) == 0;
}

}  // namespace plat
