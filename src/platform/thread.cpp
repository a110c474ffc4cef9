#include "platform/thread.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace plat {

void SetCurrentThreadName(const char* name) {
  char shortName[16] = {};
  std::strncpy(shortName, name ? name : "", sizeof(shortName) - 1);
  pthread_setname_np(pthread_self(), shortName);
}

void GetCurrentThreadName(char* out, int capacity) {
  if (!out || capacity <= 0) return;
  char name[16] = {};
  if (pthread_getname_np(pthread_self(), name, sizeof(name)) != 0) name[0] = '\0';
  std::strncpy(out, name, static_cast<size_t>(capacity) - 1);
  out[capacity - 1] = '\0';
}

uint32_t CurrentThreadId() { return static_cast<uint32_t>(syscall(SYS_gettid)); }

}  // namespace plat
