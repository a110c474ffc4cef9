#pragma once
// Window classes of a test's own behind window ids: each id's maker is replaced for the test's
// life and the one it had is given back after, so tests of window creation neither need the real
// classes nor leave theirs behind. The same for a row of the table of window ids.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ui/uiwindowfactory.h"
#include "ui/windowidtable.h"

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

// A row of the test's own in the table of window ids for the object's life; the id's old row (or
// none) comes back after.
class ScopedWindowIdRow {
 public:
  explicit ScopedWindowIdRow(const WindowIdRow& row) : m_id(row.id), m_old(ReplaceWindowIdRow(row.id, &row)) {}
  ~ScopedWindowIdRow() { ReplaceWindowIdRow(m_id, m_old ? &*m_old : nullptr); }
  ScopedWindowIdRow(const ScopedWindowIdRow&) = delete;
  ScopedWindowIdRow& operator=(const ScopedWindowIdRow&) = delete;

 private:
  int m_id;
  std::optional<WindowIdRow> m_old;
};

}  // namespace kestest
