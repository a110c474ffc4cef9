#include "resources/resourcecache.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/file/file.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/errorbox.h"
#include "core/syslib/keeptime.h"
#include "core/syslib/mainthread.h"
#include "core/syslib/singleton.h"
#include "core/text/textutil.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "resources/actres.h"
#include "resources/animmodelres.h"
#include "resources/attrres.h"
#include "resources/bitmapres.h"
#include "resources/emblemres.h"
#include "resources/ezeffectres.h"
#include "resources/gifres.h"
#include "resources/gndres.h"
#include "resources/grannymodelres.h"
#include "resources/imfres.h"
#include "resources/modelres.h"
#include "resources/paletteres.h"
#include "resources/resourcegeneration.h"
#include "resources/rmares.h"
#include "resources/sprres.h"
#include "resources/wave.h"
#include "resources/worldres.h"

namespace {

// Process-wide, so that a cache made again never repeats a count a holder saw with the old one.
std::atomic<uint32_t> g_resourceCacheGeneration{1};
void NextResourceCacheGeneration() { g_resourceCacheGeneration.fetch_add(1, std::memory_order_release); }

bool EndsWithEmblemExtension(const std::string& path) {
  size_t dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  return EqualsIgnoringAsciiCase(path.c_str() + dot, ".ebm");
}

// The data's names are in the pack's code page; the chat shows its lines in the process's.
constexpr int kPackCodePage = 949;

std::string InShownCodePage(const std::string& name) {
  const plat::CodePage& shown = plat::ProcessCodePage();
  std::string out;
  if (shown.Effective() == kPackCodePage || !plat::ConvertCodePage(name, kPackCodePage, shown.Number(), out)) {
    return name;
  }
  return out;
}

}  // namespace

uint32_t ResourceCacheGeneration() { return g_resourceCacheGeneration.load(std::memory_order_acquire); }

bool CResLoadFailureReporter::ReportLoadFailure(const char* requestedName, const std::string& path) {
  if (EndsWithEmblemExtension(path)) return false;  // missing emblems are normal
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_reported.insert(path).second) return false;
  }
  // The chat lines below are the user's sign; the trace lets a run without eyes see them too.
  plat::LogTrace("resources: loading fail %s", path.c_str());
  std::string name = InShownCodePage(requestedName ? requestedName : "");
  RunOnMainThread([name, path = InShownCodePage(path)] {
    GameHooks& hooks = Hooks();
    hooks.managerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("Resource File Loading fail"), 255, 0, 0);
    hooks.managerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(name.c_str()), 255, 0, 0);
    hooks.managerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(path.c_str()), 255, 0, 0);
  });
  return true;
}

bool CResLoadFailureReporter::WasReported(const std::string& path) {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_reported.count(path) != 0;
}

CResourceCache::~CResourceCache() {
  NextResourceCacheGeneration();
  m_animated.clear();
  for (auto& cache : m_caches) {
    for (auto& entry : cache) {
      entry.second->Reset();
      delete entry.second;
    }
    cache.clear();
  }
}

template <class T>
CRes* CResourceCache::OwnPrototype() {
  m_ownedPrototypes.push_back(std::make_unique<T>());
  return m_ownedPrototypes.back().get();
}

void CResourceCache::RegisterStandardTypes() {
  // The order fixes every type's index.
  RegisterType("act", "sprite\\", OwnPrototype<CActRes>());
  RegisterType("rma", "model\\", OwnPrototype<CRmaRes>());
  RegisterType("gat", "", OwnPrototype<C3dAttr>());
  RegisterType("bmp", "texture\\", OwnPrototype<CBitmapRes>());
  RegisterType("tga", "texture\\", OwnPrototype<CBitmapRes>());
  RegisterType("jpg", "texture\\", OwnPrototype<CBitmapRes>());
  RegisterType("png", "texture\\", OwnPrototype<CBitmapRes>());
  RegisterType("gif", "texture\\", OwnPrototype<CGifRes>());
  RegisterType("ebm", "..\\_tmpEmblem\\", OwnPrototype<CEmblemRes>());
  RegisterType("str", "texture\\effect\\", OwnPrototype<CEZeffectRes>());
  RegisterType("gnd", "", OwnPrototype<CGndRes>());
  RegisterType("imf", "imf\\", OwnPrototype<CImfRes>());
  RegisterType("rsm", "model\\", OwnPrototype<C3dModelRes>());
  RegisterType("rsx", "model\\", OwnPrototype<C3dAnimModelRes>());
  RegisterType("gr2", "model\\3dmob\\", OwnPrototype<C3dGrannyModelRes>());
  RegisterType("pal", "palette\\", OwnPrototype<CPaletteRes>());
  RegisterType("spr", "sprite\\", OwnPrototype<CSprRes>());
  RegisterType("wav", "wav\\", OwnPrototype<CWave>());
  RegisterType("rsw", "", OwnPrototype<C3dWorldRes>());
}

int CResourceCache::RegisterType(const char* extension, const char* folder, CRes* prototype) {
  int index = static_cast<int>(m_prototypes.size());
  m_extensions.emplace(extension, index);
  m_prototypes.push_back(prototype);
  m_folders.push_back(folder ? folder : "");
  m_caches.emplace_back();
  return index;
}

const char* CResourceCache::GetTypeFolder(int type) const {
  return type >= 0 && type < GetTypeCount() ? m_folders[type] : nullptr;
}

int CResourceCache::GetExtIndex(const char* extension) const {
  if (!extension) return -1;
  auto it = m_extensions.find(extension);
  return it == m_extensions.end() ? -1 : it->second;
}

int CResourceCache::Normalize(const char* name, char* buf) const {
  size_t n = 0;
  for (; n < kMaxNameLength && name[n]; ++n) buf[n] = LowerAscii(name[n]);
  buf[n] = '\0';
  const char* dot = std::strrchr(buf, '.');
  return dot ? GetExtIndex(dot + 1) : -1;
}

std::string_view CResourceCache::AliasOf(std::string_view name) const {
  if (m_aliases.empty()) return name;
  auto it = m_aliases.find(name);
  if (it != m_aliases.end()) return it->second;
  // "<stem>xxx?@...": the three characters before the one in front of the '@' are a variant tag
  // that the table leaves out.
  size_t at = name.rfind('@');
  if (at != std::string_view::npos && at >= 4) {
    std::string candidate(name);
    candidate.erase(at - 4, 3);
    it = m_aliases.find(candidate);
    if (it != m_aliases.end()) return it->second;
  }
  return name;
}

std::string CResourceCache::ResolveAlias(const std::string& name) const { return std::string(AliasOf(name)); }

bool CResourceCache::FitsKey(const char* name, const std::string& path) {
  return strnlen(name, kMaxNameLength + 1) <= kMaxNameLength && path.size() <= CResName::kMaxLength;
}

size_t CResourceCache::FolderPartFor(std::string_view name, const char* folder) {
  const size_t length = std::strlen(folder);
  return name.compare(0, length, folder) == 0 ? 0 : length;
}

std::string CResourceCache::MakeFullPath(const std::string& name, const char* folder) {
  return std::string(folder, FolderPartFor(name, folder)) + name;
}

CRes* CResourceCache::FindCached(int type, const char* path) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (type < 0 || type >= GetTypeCount()) return nullptr;
  auto& cache = m_caches[type];
  auto it = cache.find(CResName(path));
  if (it == cache.end()) return nullptr;
  it->second->m_lastUseTime = timeGetTime();
  return it->second;
}

CRes* CResourceCache::GetRes(const char* name) {
  if (!name) return nullptr;
  std::string path;
  {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    char buf[kMaxNameLength + 1];
    int type = Normalize(name, buf);
    if (type < 0) return nullptr;
    // The path is made in a fixed buffer: a cached or recently failed resource, asked for every
    // frame, is answered without making a string.
    const std::string_view alias = AliasOf(buf);
    const char* folder = m_folders[type];
    const size_t prefix = FolderPartFor(alias, folder);
    const size_t length = prefix + alias.size();
    if (length > CResName::kMaxLength || strnlen(name, kMaxNameLength + 1) > kMaxNameLength) {
      // A cut name would be another file's key: the request fails like a file that cannot be read.
      path = MakeFullPath(std::string(alias), folder);
      if (m_reporter.ReportLoadFailure(name, path)) {
        plat::LogWarning("resource name refused, longer than %zu bytes: %s", CResName::kMaxLength,
                     path.c_str());
      }
      return nullptr;
    }
    char full[CResName::kMaxLength + 1];
    std::memcpy(full, folder, prefix);
    std::memcpy(full + prefix, alias.data(), alias.size());
    full[length] = '\0';
    if (CRes* hit = FindCached(type, full)) return hit;
    if (FailedRecently(std::string_view(full, length), timeGetTime())) return nullptr;
    path.assign(full, length);
    CRes* res = m_prototypes[type]->Clone();
    if (!res) return nullptr;
    // A file that failed before is tried again after the keep time, for as long as it is asked
    // for: its box was shown the first time, the later failures are lines of the log.
    std::optional<ErrorBoxesAsLogLines> boxesAsLines;
    if (m_reporter.WasReported(path)) boxesAsLines.emplace();
    if (res->Load(path.c_str())) {
      res->m_name.Set(path.c_str());
      res->m_typeIndex = type;
      res->m_lastUseTime = timeGetTime();
      auto [it, added] = m_caches[type].emplace(res->m_name, res);
      if (!added) {
        // A reader asked for its own path while loading: keep the copy that is cached already.
        delete res;
        return it->second;
      }
      if (res->IsAnimated()) m_animated.push_back(res);
      NextResourceCacheGeneration();
      return res;
    }
    delete res;
    if (!EndsWithEmblemExtension(path)) m_failed[path] = timeGetTime();
  }
  m_reporter.ReportLoadFailure(name, path);
  return nullptr;
}

bool CResourceCache::FailedRecently(std::string_view path, uint32_t now) {
  auto it = m_failed.find(path);
  if (it == m_failed.end()) return false;
  if (!IsPastKeepTime(it->second, now)) return true;
  m_failed.erase(it);
  return false;
}

CRes* CResourceCache::GetResByString(const std::string& name) {
  return name.empty() ? nullptr : GetRes(name.c_str());
}

bool CResourceCache::IsResExist(const char* name) {
  if (!name) return false;
  char buf[kMaxNameLength + 1];
  int type = Normalize(name, buf);
  if (type < 0) return false;
  std::string path = MakeFullPath(buf, m_folders[type]);
  if (!FitsKey(name, path)) return false;
  if (FindCached(type, path)) return true;
  return CFile::IsExist(path.c_str());
}

void CResourceCache::Free(std::map<CResName, CRes*>::iterator it, int type) {
  CRes* res = it->second;
  auto animated = std::find(m_animated.begin(), m_animated.end(), res);
  if (animated != m_animated.end()) m_animated.erase(animated);
  m_caches[type].erase(it);
  res->Reset();
  delete res;
  NextResourceCacheGeneration();
}

template <class Pred>
void CResourceCache::FreeWhere(Pred pred) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  for (int type = 0; type < GetTypeCount(); ++type) {
    auto& cache = m_caches[type];
    for (auto it = cache.begin(); it != cache.end();) {
      auto next = std::next(it);
      if (pred(type, *it->second)) Free(it, type);
      it = next;
    }
  }
}

void CResourceCache::UnloadRes(CRes* res) {
  // Found by address: a resource that is not (or no longer) cached is ignored, never touched.
  FreeWhere([res](int, const CRes& r) { return &r == res; });
}

void CResourceCache::UnloadType(const char* extension) {
  int type = GetExtIndex(extension);
  if (type < 0) return;
  FreeWhere([type](int t, const CRes& r) { return t == type && r.UseCount() == 0; });
}

void CResourceCache::UnloadUnused() {
  FreeWhere([](int, const CRes& r) { return r.UseCount() == 0; });
}

void CResourceCache::UnloadExpired() {
  uint32_t now = timeGetTime();
  FreeWhere([now](int, const CRes& r) { return r.UseCount() == 0 && IsPastKeepTime(r.LastUseTime(), now); });
}

void CResourceCache::UnloadAll() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  m_animated.clear();
  m_failed.clear();
  FreeWhere([](int, const CRes&) { return true; });
}

void CResourceCache::UpdateAnimations() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  for (CRes* res : m_animated) res->UpdateAnimation();
}

size_t CResourceCache::GetCachedCount() const {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  size_t count = 0;
  for (const auto& cache : m_caches) count += cache.size();
  return count;
}

bool CResourceCache::LoadAliasTable(const char* fileName) {
  m_aliases.clear();
  NextResourceCacheGeneration();
  CFile file;
  if (!file.Open(fileName, 0)) return false;
  const char* text = reinterpret_cast<const char*>(file.GetBuffer());
  const size_t size = file.GetSize();
  size_t start = 0;
  std::string key;
  for (size_t i = 0; i < size; ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      start = i + 1;  // a pending key survives the line end
    } else if (c == '#') {
      // A NUL byte in the file ends the token early, as it ends a C string.
      std::string token(text + start, strnlen(text + start, i - start));
      if (key.empty()) {
        key = token;
      } else {
        m_aliases.emplace(key, token);  // the first definition of a name wins
        key.clear();
      }
      start = i + 1;
    }
  }
  return true;
}

std::string CResourceCache::MakeAttrFileName(const char* mapName) {
  std::string text = ResolveAlias(std::string(mapName ? mapName : "") + ".gat");
  size_t pos = text.find(".gat");
  return pos == std::string::npos ? text : text.substr(0, pos);
}

CResourceCache* InstanceCResourceCache() { return CSingleton<CResourceCache>::GetInstance(); }
