#pragma once
// One operating-system thread with a fixed start and join protocol. A derived class supplies the
// body (Run) and the way to ask it to return (Stop).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class NThread {
 public:
  enum State : int32_t { kNotStarted = 0, kRunning = 1, kFinished = 3 };

  explicit NThread(const std::string& name);
  virtual ~NThread();
  NThread(const NThread&) = delete;
  NThread& operator=(const NThread&) = delete;

  // Starts the thread; false when it was started already or cannot be created.
  bool Start();
  // Asks a running thread to stop and waits until it has ended, then forgets it (state 0). A thread
  // is never abandoned while it runs, since its owner frees what it uses right after the join; a
  // join that takes longer than kJoinNoticeMs is noted on standard error.
  void Join();

  virtual int32_t Run() = 0;
  virtual void Stop() = 0;

  int32_t GetState() const { return m_state.load(); }
  uint32_t GetThreadId() const { return m_threadId.load(); }
  const std::string& GetName() const { return m_name; }
  bool HasHandle() const { return m_handle.joinable(); }

  static constexpr uint32_t kJoinNoticeMs = 3000;

 private:
  static void Entry(NThread* thread);

  std::atomic<uint32_t> m_threadId{0};
  std::atomic<int32_t> m_state{kNotStarted};
  std::thread m_handle;
  std::string m_name;
  std::mutex m_endLock;
  std::condition_variable m_ended;
  bool m_bodyReturned = false;
};

// Names a thread for debuggers; only the calling thread can be named here, so a thread names itself
// when it starts.
void SetThreadName(uint32_t threadId, const char* name);
