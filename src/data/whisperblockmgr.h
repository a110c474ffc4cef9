#pragma once
// The names whose whispers the player refuses. The whisper and chat windows and the game mode's
// chat commands add and remove names; the incoming-whisper handler asks whether a sender is
// blocked. The account-linked user data saves the set in the account's document when it changed
// (the change count) and fills it again from a loaded one.
#include <cstdint>
#include <set>
#include <string>

#include "core/syslib/singleton.h"

class CWhisperBlockMgr : public CSingleton<CWhisperBlockMgr> {
 public:
  virtual ~CWhisperBlockMgr() = default;

  // Each counts one change while tracking, whether or not the set changes. A name is taken up to
  // its first zero byte, as it is: case and blanks count.
  void Add(const std::string& name);
  void Remove(const std::string& name);
  void Clear();
  bool IsBlocked(const std::string& name) const;
  // Empties the set and stops tracking with a count of 0.
  void Reset();

  // The names in byte order (unsigned bytes, a name before the longer ones it begins).
  const std::set<std::string>& GetNames() const { return m_names; }

  // Set once an account document has been applied; every changing call counts while it is.
  uint8_t m_trackChanges = 0;
  uint64_t m_changeCount = 0;

 private:
  void CountChange() {
    if (m_trackChanges) ++m_changeCount;
  }

  std::set<std::string> m_names;
};

inline CWhisperBlockMgr* InstanceCWhisperBlockMgr() { return CWhisperBlockMgr::GetInstance(); }
