#pragma once
// The base of every cached resource. The cache owns the object; holders only count their use with
// AddRef and Release, and the cache frees it at its release points (see resourcecache.h).
#include <cstdint>

#include "core/pack/resname.h"

class CResourceCache;

class CRes {
 public:
  CRes() = default;
  virtual ~CRes() = default;
  CRes(const CRes&) = delete;
  CRes& operator=(const CRes&) = delete;

  // Advances an animation (animated GIFs); called once a frame for resources that are animated.
  virtual void UpdateAnimation() {}
  virtual bool IsAnimated() { return false; }
  // A new, empty object of the same class: the cache clones its prototype for every load.
  virtual CRes* Clone() const = 0;
  // Reads and parses the file; true only on success. Runs under the cache lock, on whichever thread
  // asked, so a reader shows boxes through ShowErrorBox only (it defers off the main thread).
  virtual bool Load(const char* path) = 0;
  // Frees the loaded data.
  virtual void Reset() {}
  // The generic "file not found" box of a reader.
  virtual void OnLoadError(const char* path);

  int32_t AddRef() { return ++m_useCount; }
  // Stamps the last-use time and lowers the use count; frees nothing.
  void Release();

  int32_t UseCount() const { return m_useCount; }
  uint32_t LastUseTime() const { return m_lastUseTime; }
  int32_t TypeIndex() const { return m_typeIndex; }
  const char* GetName() const { return m_name.c_str(); }

 private:
  friend class CResourceCache;

  int32_t m_useCount = 0;
  uint32_t m_lastUseTime = 0;
  int32_t m_typeIndex = 0;
  CResName m_name;
};
