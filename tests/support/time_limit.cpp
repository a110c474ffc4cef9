#include "support/time_limit.h"

#include <cstdio>
#include <future>
#include <thread>

namespace kestest {

void RunWithin(std::chrono::milliseconds limit, const char* what, const std::function<void()>& body) {
  std::packaged_task<void()> task(body);
  std::future<void> done = task.get_future();
  std::thread runner(std::move(task));
  const auto scaled = std::chrono::milliseconds(ScaledMs(static_cast<int>(limit.count())));
  if (done.wait_for(scaled) == std::future_status::ready) {
    runner.join();
    done.get();
    return;
  }
  std::fprintf(stderr, "FAILED: %s still runs after %lld ms; the test program ends here\n", what,
               static_cast<long long>(scaled.count()));
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace kestest
