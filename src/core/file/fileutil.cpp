#include "core/file/fileutil.h"

#include <cstring>

#include "core/file/diskpath.h"
#include "core/text/textutil.h"
#include "platform/files.h"

namespace {

template <class Container>
void Collect(Container& names, const char* folder, const char* pattern) {
  std::string full = std::string(folder ? folder : "") + (pattern ? pattern : "");
  size_t slash = full.find_last_of("\\/");
  std::string dir = slash == std::string::npos ? std::string(".") : full.substr(0, slash);
  std::string mask = slash == std::string::npos ? full : full.substr(slash + 1);
  std::vector<plat::DirEntry> entries;
  if (!plat::ListDirectory(DiskPathOf(dir.empty() ? std::string("\\") : dir), entries)) return;
  for (const plat::DirEntry& e : entries) {
    std::string name = DataNameOf(e.name);
    if (mask == "*.*" || MatchWildcard(mask.c_str(), name.c_str())) names.push_back(name);
  }
}

}  // namespace

bool MatchWildcard(const char* pattern, const char* name) {
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' || (*pattern && LowerAscii(*pattern) == LowerAscii(*name))) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == 0;
}

void DeleteFilesRecursive(const char* folder) {
  if (!folder || !*folder) return;
  std::string path = DiskPathOf(folder);
  // Without a trailing '/', a link to a folder names the link: it goes, the folder it points to stays.
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  plat::DeletePathRecursive(path);
}

void CollectFileNames(std::list<std::string>& names, const char* folder, const char* pattern) {
  Collect(names, folder, pattern);
}

void CollectFileNames(std::vector<std::string>& names, const char* folder, const char* pattern) {
  Collect(names, folder, pattern);
}

bool MakeDirectories(const char* path) {
  if (!path || !*path) return false;
  std::string text = path;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\\' && text[i] != '/') continue;
    std::string prefix = text.substr(0, i);
    if (prefix.empty()) continue;  // the root of an absolute path
    std::string disk = DiskPathOf(prefix);
    if (!plat::PathExists(disk) && !plat::CreateDirectory(disk)) return false;
  }
  return true;
}
