#pragma once
// Every resource by file name. The extension picks the registered type, the alias table may name
// another file, the type's default folder completes the path, and the object already loaded under
// that path is returned; otherwise a clone of the type's prototype reads the file.
//
// The cache owns every loaded resource. Holders count their use (CRes::AddRef / Release); resources
// that nobody counts are freed only at fixed points: UnloadExpired when the game mode ends and when
// the world clears its map (unused for longer than the keep time), UnloadUnused when the login mode
// ends, UnloadAll at shutdown.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/pack/resname.h"
#include "resources/res.h"

// The three chat lines of a failed load, once per path and never for emblems. Lines raised on
// another thread are shown by the main thread. True when the path was reported now, the first time.
class CResLoadFailureReporter {
 public:
  bool ReportLoadFailure(const char* requestedName, const std::string& path);
  // Whether a failed load of the path was reported in this run.
  bool WasReported(const std::string& path);

 private:
  std::mutex m_lock;
  std::set<std::string> m_reported;
};

class CResourceCache {
 public:
  // The longest request (a 260-byte name buffer with its terminator). A longer request, or one
  // whose path with its type folder is longer than a cache key holds (CResName::kMaxLength), is
  // refused as a failed load: cut, it would name another file.
  static constexpr size_t kMaxNameLength = 259;

  CResourceCache() = default;
  ~CResourceCache();
  CResourceCache(const CResourceCache&) = delete;
  CResourceCache& operator=(const CResourceCache&) = delete;

  // Registers the client's resource types in their fixed order (type index = position).
  void RegisterStandardTypes();
  // extension and folder must stay valid for the cache's life; the prototype is not owned. Returns the
  // new type index.
  int RegisterType(const char* extension, const char* folder, CRes* prototype);
  int GetTypeCount() const { return static_cast<int>(m_prototypes.size()); }
  const char* GetTypeFolder(int type) const;

  // Null for an unregistered extension, a name without one, or a file that cannot be loaded.
  CRes* GetRes(const char* name);
  CRes* GetResByString(const std::string& name);
  // True when the resource is cached (its last-use time is refreshed) or its file exists. Loads
  // nothing and does not resolve aliases.
  bool IsResExist(const char* name);
  bool IsResExist(const std::string& name) { return IsResExist(name.c_str()); }

  void UnloadRes(CRes* res);
  void UnloadType(const char* extension);
  void UnloadUnused();
  void UnloadExpired();
  void UnloadAll();
  void UpdateAnimations();

  // Reads the "name#alias#" table; true when the file was read.
  bool LoadAliasTable(const char* fileName = "ResNameTable.txt");
  // The attribute-grid file name of a map, without extension.
  std::string MakeAttrFileName(const char* mapName);

  int GetExtIndex(const char* extension) const;
  std::string ResolveAlias(const std::string& name) const;
  static std::string MakeFullPath(const std::string& name, const char* folder);
  // How much of the folder goes in front of the name in its full path: none when the name starts
  // with it already.
  static size_t FolderPartFor(std::string_view name, const char* folder);
  // Whether the request and its full path fit the name buffer and a cache key whole.
  static bool FitsKey(const char* name, const std::string& path);
  CRes* FindCached(int type, const std::string& path) { return FindCached(type, path.c_str()); }
  CRes* FindCached(int type, const char* path);

  size_t GetCachedCount() const;
  // The cache's lock, held for a whole load. The texture cache holds it too: a model load asks the
  // texture cache for its textures, which asks this cache for their images, so one lock serves both
  // and the map loader thread and the main thread never wait on each other in opposite orders.
  std::recursive_mutex& GetLock() const { return m_lock; }
  size_t GetAnimatedCount() const { return m_animated.size(); }

 private:
  // Lower-cases the name into buf (kMaxNameLength + 1 bytes); returns its type index or -1.
  int Normalize(const char* name, char* buf) const;
  // ResolveAlias without a copy: the table's alias, or the name itself.
  std::string_view AliasOf(std::string_view name) const;
  // Removes res from the animated list and its type's cache, then resets and deletes it.
  void Free(std::map<CResName, CRes*>::iterator it, int type);
  template <class Pred>
  void FreeWhere(Pred pred);
  // A prototype of the standard types, owned by the cache.
  template <class T>
  CRes* OwnPrototype();

  std::map<std::string, int> m_extensions;
  std::vector<const char*> m_folders;
  std::vector<CRes*> m_prototypes;
  std::vector<std::unique_ptr<CRes>> m_ownedPrototypes;
  std::vector<std::map<CResName, CRes*>> m_caches;
  // Held for a whole load; re-entrant because readers ask for companion files.
  mutable std::recursive_mutex m_lock;
  std::map<std::string, std::string, std::less<>> m_aliases;
  std::vector<CRes*> m_animated;
  CResLoadFailureReporter m_reporter;
  // Paths whose load failed, with the time: asked for again within the keep time they fail at once,
  // without a new attempt (and its box). A missing or damaged archive would otherwise make every
  // frame try, and show, the same files. Emblems, which arrive while the client runs, are left out.
  std::map<std::string, uint32_t, std::less<>> m_failed;
  bool FailedRecently(std::string_view path, uint32_t now);
};

CResourceCache* InstanceCResourceCache();
