#pragma once
// Pooled objects: a pool hands out objects of one kind and takes them back for reuse; the pool
// manager finds a pool by its name.
#include <cstdint>
#include <deque>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/syslib/nsyncobject.h"

// Logs an object handed to a pool that did not make it (it stays with its owner).
void LogForeignRecycleObject(const std::string& poolName);

// The base of pooled objects; each carries the name of the pool it belongs to.
class NRecycleObject {
 public:
  explicit NRecycleObject(std::string poolName) : m_poolName(std::move(poolName)) {}
  virtual void Reset() = 0;
  virtual ~NRecycleObject() = default;
  const std::string& GetPoolName() const { return m_poolName; }

 private:
  template <class T>
  friend class NRecycleObjectPool;
  std::string m_poolName;
  const void* m_madeBy = nullptr;  // the pool that made the object
};

class NRecycleObjectPoolInter {
 public:
  // A reset object, reused or new; null when no new object can be made.
  virtual NRecycleObject* GetObject() = 0;
  // Takes back an object that this pool made; any other is ignored.
  virtual void ReturnObject(NRecycleObject* object) = 0;
  virtual ~NRecycleObjectPoolInter() = default;
};

// A pool of objects of class T (constructed with the pool's name). It owns every object it made
// and deletes them with itself. Returned objects wait first in, first out; while fewer than the
// reserve wait, a request gets a new object, so an object just returned rests before it is reused.
template <class T>
class NRecycleObjectPool final : public NRecycleObjectPoolInter {
 public:
  static constexpr uint32_t kDefaultReserve = 2;
  explicit NRecycleObjectPool(std::string name, uint32_t reserve = kDefaultReserve)
      : m_name(std::move(name)), m_reserve(reserve) {}
  ~NRecycleObjectPool() override {
    for (NRecycleObject* object : m_made) delete object;
  }

  NRecycleObject* GetObject() override {
    NSyncObject lock(m_section);
    NRecycleObject* object = nullptr;
    if (m_free.size() >= m_reserve && !m_free.empty()) {
      object = m_free.front();
      m_free.pop_front();
    } else {
      object = new (std::nothrow) T(m_name);
      if (!object) return nullptr;
      object->m_madeBy = this;
      m_made.push_back(object);
    }
    object->Reset();
    return object;
  }

  void ReturnObject(NRecycleObject* object) override {
    if (!object) return;
    NSyncObject lock(m_section);
    if (object->m_madeBy == this) {
      m_free.push_back(object);
    } else {
      LogForeignRecycleObject(m_name);
    }
  }

  const std::string& GetName() const { return m_name; }
  size_t MadeCount() {
    NSyncObject lock(m_section);
    return m_made.size();
  }
  size_t FreeCount() {
    NSyncObject lock(m_section);
    return m_free.size();
  }

 private:
  std::string m_name;
  uint32_t m_reserve;
  NCriticalSection m_section;
  std::vector<NRecycleObject*> m_made;
  std::deque<NRecycleObject*> m_free;
};

// Pools by name. The pools belong to the derived manager that enters them.
class NRecycleObjectPoolMgr {
 public:
  NRecycleObjectPoolMgr() = default;
  virtual ~NRecycleObjectPoolMgr() = default;
  NRecycleObjectPoolMgr(const NRecycleObjectPoolMgr&) = delete;
  NRecycleObjectPoolMgr& operator=(const NRecycleObjectPoolMgr&) = delete;

  // Null when no pool has that name.
  NRecycleObject* GetRecycleObject(std::string_view poolName);
  // Nothing happens when no pool has that name (the object is neither returned nor freed).
  void ReturnRecycleObject(std::string_view poolName, NRecycleObject* object);
  // The pool of that name, null when none: a holder that takes and gives back many objects asks
  // once.
  NRecycleObjectPoolInter* FindPool(std::string_view poolName) const;
  bool IsReady() const { return m_ready; }

 protected:
  // Names are looked up as they are written (a view), without making a string of each.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, NRecycleObjectPoolInter*, NameHash, std::equal_to<>> m_pools;  // not owned here
  bool m_ready = true;
};
