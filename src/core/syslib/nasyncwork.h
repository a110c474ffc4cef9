#pragma once
// A work item of the background work and the handle that owns it.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/syslib/nrecycleobject.h"

class NAsyncWorkInbox;

// Items with equal keys never run at the same time.
struct NAsyncWorkKey {
  uint32_t first = 0;
  uint32_t second = 0;
  bool operator==(const NAsyncWorkKey&) const = default;
};

class NAsyncWork : public NRecycleObject {
 public:
  explicit NAsyncWork(std::string poolName) : NRecycleObject(std::move(poolName)) {}
  ~NAsyncWork() override = default;
  // Runs on a worker thread; true asks to be run again later.
  virtual bool Execute() { return false; }
  // Runs on the main thread once Execute has returned false.
  virtual void OnComplete() {}

  const NAsyncWorkKey& GetKey() const { return m_key; }
  void SetKey(uint32_t first, uint32_t second) { m_key = {first, second}; }

 private:
  friend class NAsyncWorkInbox;
  NAsyncWorkKey m_key;
  // While the item waits in an inbox: the next older item and the pool its handle gives it back to.
  NAsyncWork* m_inboxNext = nullptr;
  NRecycleObjectPoolInter* m_inboxPool = nullptr;
};

// Owns one work item taken from a pool; gives it back to its pool when destroyed. Moving a handle
// moves the item, so an item belongs to exactly one place at a time.
class NAsyncWorkPtr {
 public:
  NAsyncWorkPtr() = default;
  // The item is the pool manager's object of that pool, or none when the manager is null or has
  // no such pool. The handle keeps the pool, and gives the item back to it without a look-up.
  NAsyncWorkPtr(NRecycleObjectPoolMgr* poolMgr, std::string_view poolName);
  NAsyncWorkPtr(NAsyncWorkPtr&& other) noexcept;
  NAsyncWorkPtr& operator=(NAsyncWorkPtr&& other) noexcept;
  NAsyncWorkPtr(const NAsyncWorkPtr&) = delete;
  NAsyncWorkPtr& operator=(const NAsyncWorkPtr&) = delete;
  ~NAsyncWorkPtr();

  NAsyncWork* Get() const { return m_work; }
  NAsyncWork* operator->() const { return m_work; }
  explicit operator bool() const { return m_work != nullptr; }
  // Gives the item back to its pool now.
  void Reset();

 private:
  friend class NAsyncWorkInbox;
  NAsyncWorkPtr(NRecycleObjectPoolInter* pool, NAsyncWork* work) : m_pool(pool), m_work(work) {}

  NRecycleObjectPoolInter* m_pool = nullptr;  // not owned
  NAsyncWork* m_work = nullptr;
};
