#pragma once
// Window classes of a test's own behind window ids: each id's maker is replaced for the test's
// life and the one it had is given back after, so tests of window creation neither need the real
// classes nor leave theirs behind.
#include <functional>
#include <map>
#include <string>

#include "ui/uiwindowfactory.h"

namespace kestest {

class ScopedWindowMakers {
 public:
  ScopedWindowMakers() = default;
  ~ScopedWindowMakers() {
    for (auto& [id, maker] : m_saved) ReplaceWindowMaker(id, std::move(maker));
  }
  ScopedWindowMakers(const ScopedWindowMakers&) = delete;
  ScopedWindowMakers& operator=(const ScopedWindowMakers&) = delete;

  // The id makes windows with this maker (null: nothing) until the object goes.
  void Set(int id, WindowMaker maker) {
    WindowMaker old = ReplaceWindowMaker(id, std::move(maker));
    m_saved.emplace(id, std::move(old));  // the first replacement keeps the original
  }

 private:
  std::map<int, WindowMaker> m_saved;
};

}  // namespace kestest
