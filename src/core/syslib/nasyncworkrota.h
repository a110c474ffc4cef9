#pragma once
// Who of the workers runs items and whether they keep finishing them.
//
// Short items posted in a burst run fastest on one worker: two taking the items by turns spend
// their time handing the request queue's lock and memory to and fro, and finish the burst three
// to four times later than one alone. So a worker stands back while a worker numbered before it
// runs and keeps finishing items, and comes back as soon as that one is held up by a long item or
// stops running: a long item never holds up the items behind it for longer than one look.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "core/syslib/nsemaphore.h"

class NAsyncWorkRota {
 public:
  // How long a standing-back worker waits before it looks again.
  static constexpr std::chrono::microseconds kLookInterval{100};

  explicit NAsyncWorkRota(uint32_t workers, std::chrono::microseconds lookInterval = kLookInterval);

  void SetRunning(uint32_t worker, bool running);
  void CountFinished(uint32_t worker);

  // The items finished so far by the workers numbered before this one.
  uint64_t FinishedAhead(uint32_t worker) const;
  bool AnyRunningAhead(uint32_t worker) const;

  // Returns at once for the first worker; for another, once no worker before it runs, or one
  // look found none of them finishing an item, or a message waits for this worker.
  void StandBackWhileAheadKeepsUp(uint32_t worker, const NSemaphore& messages) const;

 private:
  // One cache line a worker: each writes only its own.
  struct alignas(64) Slot {
    std::atomic<uint64_t> finished{0};
    std::atomic<bool> running{false};
  };
  uint32_t m_workers;
  std::chrono::microseconds m_lookInterval;
  std::unique_ptr<Slot[]> m_slots;
};
