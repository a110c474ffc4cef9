#include "core/syslib/mainthread.h"

#include <deque>
#include <mutex>
#include <thread>

namespace {

struct MainThreadState {
  std::mutex lock;
  std::thread::id mainThread = std::this_thread::get_id();
  std::deque<std::function<void()>> tasks;
};

MainThreadState& State() {
  static MainThreadState state;
  return state;
}

// Static initialisers run on the process's first thread: make it the main thread from the start.
[[maybe_unused]] const bool kMainThreadCaptured = (State(), true);

}  // namespace

void SetMainThread() {
  std::lock_guard<std::mutex> guard(State().lock);
  State().mainThread = std::this_thread::get_id();
}

bool IsMainThread() {
  std::lock_guard<std::mutex> guard(State().lock);
  return State().mainThread == std::this_thread::get_id();
}

void RunOnMainThread(std::function<void()> task) {
  if (!task) return;
  if (IsMainThread()) {
    task();
    return;
  }
  std::lock_guard<std::mutex> guard(State().lock);
  State().tasks.push_back(std::move(task));
}

int RunMainThreadTasks() {
  if (!IsMainThread()) return 0;
  int ran = 0;
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard<std::mutex> guard(State().lock);
      if (State().tasks.empty()) break;
      task = std::move(State().tasks.front());
      State().tasks.pop_front();
    }
    task();
    ++ran;
  }
  return ran;
}

int DropMainThreadTasks() {
  if (!IsMainThread()) return 0;
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> guard(State().lock);
    dropped.swap(State().tasks);
  }
  return static_cast<int>(dropped.size());
}
