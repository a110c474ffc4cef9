#pragma once
// A critical section: a mutex that spins briefly before it sleeps, as a Windows critical section
// does. The system library's short queue operations are contended by a few threads at once, and a
// sleeping mutex would turn each collision into a pair of system calls.
#include <pthread.h>

namespace plat {

class CriticalSection {
 public:
  CriticalSection() {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ADAPTIVE_NP);
    pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
  }
  ~CriticalSection() { pthread_mutex_destroy(&m_mutex); }
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  void lock() { pthread_mutex_lock(&m_mutex); }
  void unlock() { pthread_mutex_unlock(&m_mutex); }
  bool try_lock() { return pthread_mutex_trylock(&m_mutex) == 0; }

 private:
  pthread_mutex_t m_mutex;
};

}  // namespace plat
