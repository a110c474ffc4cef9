#include "platform/ziparchive.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <mutex>

#include "platform/clientmodule.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/zip_module.h"

namespace plat {

namespace {

std::mutex g_zipModuleLock;
std::string g_zipModulePath;          // set by tests: the one file to load
const KesZipApi* g_zipApi = nullptr;  // the module found where it is looked for, kept once loaded

// Loaded the first time an archive is opened or written (see zip_module.h for why it is a module);
// null, said on standard error with every path tried, when it cannot be.
const KesZipApi* ZipApi() {
  std::lock_guard<std::mutex> guard(g_zipModuleLock);
  if (g_zipModulePath.empty() && g_zipApi) return g_zipApi;
  const std::vector<std::string> paths = g_zipModulePath.empty()
                                             ? ClientModulePaths(kZipModuleFile, KES_ZIP_MODULE_BUILT)
                                             : std::vector<std::string>{g_zipModulePath};
  const KesZipApi* api = nullptr;
  std::string tried;
  const auto accept = [&api](void* handle) {
    auto entry = reinterpret_cast<KesZipApiFn>(dlsym(handle, kZipApiSymbol));
    api = entry ? entry(kZipApiVersion) : nullptr;
    return api != nullptr;
  };
  if (!LoadClientModule(paths, accept, "not the zip archive module of this client", tried)) {
    LogError("zip archives are unavailable: the module %s was not loaded:%s", kZipModuleFile, tried.c_str());
    return nullptr;
  }
  if (g_zipModulePath.empty()) g_zipApi = api;
  return api;
}

struct ZipReaderCloser {
  const KesZipApi* api;
  void operator()(KesZipReader* archive) const { api->closeRead(archive); }
};
struct ZipEntryCloser {
  const KesZipApi* api;
  void operator()(KesZipEntry* entry) const { api->closeEntry(entry); }
};
using ZipReaderHandle = std::unique_ptr<KesZipReader, ZipReaderCloser>;

// An open archive and the module that reads it.
struct ZipSource {
  const KesZipApi& api;
  KesZipReader* archive;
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

// Writes the entry's bytes into a new file; false (and nothing left behind) on failure.
bool WriteEntry(const ZipSource& zip, uint64_t index, const std::string& path, uint64_t size) {
  std::unique_ptr<KesZipEntry, ZipEntryCloser> in(zip.api.openEntry(zip.archive, index), ZipEntryCloser{&zip.api});
  if (!in) return false;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  char buffer[65536];
  uint64_t written = 0;
  bool ok = true;
  for (;;) {
    const int64_t n = zip.api.readEntry(in.get(), buffer, sizeof(buffer));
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
bool DeclaredSize(const ZipSource& zip, uint64_t index, uint64_t& size) {
  return zip.api.entrySize(zip.archive, index, &size) != 0;
}

// Whether the archive as a whole stays within the limits: its entry count, and the sizes its entries
// declare (an entry is never written beyond what it declares, so these bound what is written).
// Says why not in one line.
bool WithinLimits(const ZipSource& zip, int64_t entries, const std::string& path, const ZipLimits& limits) {
  if (entries < 0 || static_cast<uint64_t>(entries) > limits.entries) {
    LogWarning("archive %s refused: more than %u entries", path.c_str(), limits.entries);
    return false;
  }
  uint64_t total = 0;
  for (int64_t i = 0; i < entries; ++i) {
    uint64_t size = 0;
    // Entries refused on their own (no size, or too large) write nothing and do not count.
    if (!DeclaredSize(zip, static_cast<uint64_t>(i), size) || size > limits.entryBytes) continue;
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

EntryOutcome ExtractEntry(const ZipSource& zip, uint64_t index, const std::string& destination,
                          const ZipLimits& limits) {
  const char* raw = zip.api.entryName(zip.archive, index);
  uint64_t size = 0;
  if (!raw || !DeclaredSize(zip, index, size) || zip.api.entryIsLinkOrUnknown(zip.archive, index)) {
    return EntryOutcome::kRefused;
  }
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
  if (!WriteEntry(zip, index, path, size)) {
    RemoveFolders(made);
    return EntryOutcome::kRefused;
  }
  return EntryOutcome::kExtracted;
}

}  // namespace

void SetZipModulePath(const std::string& path) {
  std::lock_guard<std::mutex> guard(g_zipModuleLock);
  g_zipModulePath = path;
}

bool ExtractZipArchive(const std::string& archivePath, const std::string& destination, ZipExtractResult* result,
                       const ZipLimits& limits) {
  ZipExtractResult counts;
  const KesZipApi* api = ZipApi();
  if (!api) return false;
  ZipReaderHandle archive(api->openRead(archivePath.c_str()), ZipReaderCloser{api});
  if (!archive) return false;
  const ZipSource zip{*api, archive.get()};
  const int64_t entries = api->entryCount(archive.get());
  if (!WithinLimits(zip, entries, archivePath, limits)) {
    counts.overLimit = true;
    if (result) *result = counts;
    return false;
  }
  for (int64_t i = 0; i < entries; ++i) {
    switch (ExtractEntry(zip, static_cast<uint64_t>(i), destination, limits)) {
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
  const KesZipApi* api = ZipApi();
  if (!api) return false;
  KesZipWriter* archive = api->create(path.c_str());
  if (!archive) return false;
  for (const ZipEntry& entry : entries) {
    const int64_t index = entry.directory
                              ? api->addFolder(archive, entry.name.c_str())
                              : api->addFile(archive, entry.name.c_str(), entry.data.data(), entry.data.size());
    if (index < 0) {
      api->discard(archive);
      return false;
    }
    const uint32_t mode = entry.symlink ? (S_IFLNK | 0777) : entry.directory ? (S_IFDIR | 0755) : (S_IFREG | 0644);
    api->setUnixMode(archive, static_cast<uint64_t>(index), mode);
  }
  return api->finish(archive) != 0;
}

}  // namespace plat
