#include "core/syslib/nthread.h"

#include <chrono>
#include <system_error>

#include "platform/log.h"
#include "platform/thread.h"

void SetThreadName(uint32_t threadId, const char* name) {
  if (threadId == plat::CurrentThreadId()) plat::SetCurrentThreadName(name);
}

NThread::NThread(const std::string& name) : m_name(name) {}

NThread::~NThread() {
  // The owner joins a running thread while its derived part can still answer Stop; what is left
  // here is a thread whose body has returned or is returning.
  if (m_handle.joinable()) m_handle.join();
}

bool NThread::Start() {
  if (m_handle.joinable() || m_state.load() != kNotStarted) return false;
  {
    std::lock_guard<std::mutex> guard(m_endLock);
    m_bodyReturned = false;
  }
  m_state.store(kRunning);
  try {
    m_handle = std::thread(&NThread::Entry, this);
  } catch (const std::system_error&) {
    m_state.store(kNotStarted);
    return false;
  }
  return true;
}

void NThread::Entry(NThread* thread) {
  uint32_t id = plat::CurrentThreadId();
  thread->m_threadId.store(id);
  SetThreadName(id, thread->m_name.c_str());
  thread->Run();
  thread->m_state.store(kFinished);
  std::lock_guard<std::mutex> guard(thread->m_endLock);
  thread->m_bodyReturned = true;
  thread->m_ended.notify_all();
}

void NThread::Join() {
  int32_t state = m_state.load();
  if (state == kNotStarted || !m_handle.joinable()) return;
  if (state == kRunning) {
    Stop();
    std::unique_lock<std::mutex> lock(m_endLock);
    if (!m_ended.wait_for(lock, std::chrono::milliseconds(kJoinNoticeMs), [this] { return m_bodyReturned; })) {
      plat::LogInfo("waiting for thread \"%s\" to end", m_name.c_str());
    }
  }
  m_handle.join();
  m_threadId.store(0);
  m_state.store(kNotStarted);
}
