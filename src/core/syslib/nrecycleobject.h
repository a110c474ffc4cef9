#pragma once
// Pooled objects: a pool hands out objects of one kind and takes them back for reuse; the pool
// manager finds a pool by its name.
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/syslib/nsyncobject.h"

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
// and deletes them with itself.
template <class T>
class NRecycleObjectPool final : public NRecycleObjectPoolInter {
 public:
  explicit NRecycleObjectPool(std::string name) : m_name(std::move(name)) {}
  ~NRecycleObjectPool() override {
    for (NRecycleObject* object : m_made) delete object;
  }

  NRecycleObject* GetObject() override {
    NSyncObject lock(m_section);
    NRecycleObject* object = nullptr;
    if (!m_free.empty()) {
      object = m_free.back();
      m_free.pop_back();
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
    NSyncObject lock(m_section);
    if (object && object->m_madeBy == this) m_free.push_back(object);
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
  NCriticalSection m_section;
  std::vector<NRecycleObject*> m_made;
  std::vector<NRecycleObject*> m_free;
};

// Pools by name. The pools belong to the derived manager that enters them.
class NRecycleObjectPoolMgr {
 public:
  NRecycleObjectPoolMgr() = default;
  virtual ~NRecycleObjectPoolMgr() = default;
  NRecycleObjectPoolMgr(const NRecycleObjectPoolMgr&) = delete;
  NRecycleObjectPoolMgr& operator=(const NRecycleObjectPoolMgr&) = delete;

  // Null when no pool has that name.
  NRecycleObject* GetRecycleObject(const std::string& poolName);
  // Nothing happens when no pool has that name (the object is neither returned nor freed).
  void ReturnRecycleObject(const std::string& poolName, NRecycleObject* object);
  bool IsReady() const { return m_ready; }

 protected:
  std::unordered_map<std::string, NRecycleObjectPoolInter*> m_pools;  // not owned here
  bool m_ready = true;
};
