#include "platform/pathcase.h"

#include <sys/stat.h>
#include <time.h>

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/files.h"

namespace plat {

namespace {

// One listing of a folder, valid while the folder's identity and change time stay the same.
struct FolderListing {
  dev_t device = 0;
  ino_t inode = 0;
  struct timespec changed = {};
  struct timespec scanned = {};
  std::unordered_map<std::string, std::string> byFoldedName;
};

std::mutex g_caseLock;
std::unordered_map<std::string, FolderListing> g_listings;

std::string FoldCase(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool SameStamp(const FolderListing& listing, const struct stat& st) {
  return listing.device == st.st_dev && listing.inode == st.st_ino && listing.changed.tv_sec == st.st_mtim.tv_sec &&
         listing.changed.tv_nsec == st.st_mtim.tv_nsec;
}

// Lists a folder into its cache entry.
bool Scan(const std::string& folder, const struct stat& st, FolderListing& listing) {
  std::vector<DirEntry> entries;
  listing = FolderListing{};
  if (!ListDirectory(folder, entries)) return false;
  listing.device = st.st_dev;
  listing.inode = st.st_ino;
  listing.changed = st.st_mtim;
  clock_gettime(CLOCK_REALTIME, &listing.scanned);
  for (const DirEntry& e : entries) {
    // Names that differ only in case: the smallest spelling wins, whatever order the listing had.
    auto [it, inserted] = listing.byFoldedName.emplace(FoldCase(e.name), e.name);
    if (!inserted && e.name < it->second) it->second = e.name;
  }
  return true;
}

// The change time has a coarse clock: a listing taken within a second or so of the folder's last
// change may miss a file added in the same tick, so a miss in such a listing lists again.
bool MayBeStale(const FolderListing& listing) { return listing.scanned.tv_sec - listing.changed.tv_sec <= 1; }

// The on-disk name in folder whose folded form is folded.
bool FindFolded(const std::string& folder, const std::string& folded, std::string& found) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  std::lock_guard<std::mutex> lock(g_caseLock);
  FolderListing& listing = g_listings[folder];
  bool fresh = !SameStamp(listing, st);
  if (fresh && !Scan(folder, st, listing)) {
    g_listings.erase(folder);
    return false;
  }
  auto it = listing.byFoldedName.find(folded);
  if (it == listing.byFoldedName.end() && !fresh && MayBeStale(listing)) {
    if (!Scan(folder, st, listing)) {
      g_listings.erase(folder);
      return false;
    }
    it = listing.byFoldedName.find(folded);
  }
  if (it == listing.byFoldedName.end()) return false;
  found = it->second;
  return true;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

std::string ResolvePathCase(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  std::string current = path[0] == '/' ? "/" : "";
  bool missing = false;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t slash = path.find('/', pos);
    if (slash == std::string::npos) slash = path.size();
    std::string component = path.substr(pos, slash - pos);
    pos = slash + 1;
    if (component.empty()) continue;
    std::string candidate = Join(current, component);
    if (!missing && component != "." && component != ".." && !Exists(candidate)) {
      std::string found;
      if (FindFolded(current.empty() ? "." : current, FoldCase(component), found)) {
        candidate = Join(current, found);
      } else {
        missing = true;
      }
    }
    current = candidate;
  }
  if (path.back() == '/' && !current.empty() && current.back() != '/') current += '/';
  return current;
}

void ForgetPathCaseCache() {
  std::lock_guard<std::mutex> lock(g_caseLock);
  g_listings.clear();
}

}  // namespace plat
