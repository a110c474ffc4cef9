#include "data/whisperblockmgr.h"

namespace {

// The name up to its first zero byte.
std::string CutAtZero(const std::string& name) { return std::string(name.c_str()); }

}  // namespace

void CWhisperBlockMgr::Add(const std::string& name) {
  CountChange();
  m_names.insert(CutAtZero(name));
}

void CWhisperBlockMgr::Remove(const std::string& name) {
  CountChange();
  m_names.erase(CutAtZero(name));
}

void CWhisperBlockMgr::Clear() {
  CountChange();
  m_names.clear();
}

bool CWhisperBlockMgr::IsBlocked(const std::string& name) const { return m_names.count(CutAtZero(name)) != 0; }

void CWhisperBlockMgr::Reset() {
  m_names.clear();
  m_trackChanges = 0;
  m_changeCount = 0;
}
