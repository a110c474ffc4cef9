#pragma once
// The status-icon names the client context answered (CClientContext::m_statusIcons): the status-icon
// effect asks for every status in five passes on every frame, so each answer is kept per status,
// pass and element-icon choice, and the script is asked once. The usual statuses and passes sit in a
// flat array (a look-up is an index); the rest in a map. The element-icon choice follows the job
// the player is drawn as, kept with the job and option word it was worked out from.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct StatusIconCache {
  static constexpr int32_t kDenseStatuses = 1024;
  static constexpr int32_t kDensePasses = 6;

  // The kept answer of the status in the pass (null: no icon), or null when none is kept yet, or
  // the job or option word changed since the element-icon choice was worked out.
  const char* const* Find(int32_t statusId, int32_t pass, int32_t job, uint32_t optionWord) const {
    if (job != m_job || optionWord != m_optionWord || !m_choiceKnown) return nullptr;
    if (static_cast<uint32_t>(statusId) < kDenseStatuses && static_cast<uint32_t>(pass) < kDensePasses) {
      if (m_dense.empty()) return nullptr;
      const char* const* slot = &m_dense[DenseIndex(statusId, pass, m_elementIcon)];
      return *slot == NotKept() ? nullptr : slot;
    }
    auto it = m_sparse.find({statusId, pass, m_elementIcon});
    return it == m_sparse.end() ? nullptr : &it->second;
  }
  // Keeps the answer under the current element-icon choice; a script's text is copied.
  const char* Keep(int32_t statusId, int32_t pass, const char* builtIn, const std::string* scriptName) {
    const char* name = builtIn;
    if (scriptName) name = m_scriptNames.emplace_back(*scriptName).c_str();
    if (static_cast<uint32_t>(statusId) < kDenseStatuses && static_cast<uint32_t>(pass) < kDensePasses) {
      if (m_dense.empty()) m_dense.assign(size_t{kDenseStatuses} * kDensePasses * 2, NotKept());
      m_dense[DenseIndex(statusId, pass, m_elementIcon)] = name;
    } else {
      m_sparse[{statusId, pass, m_elementIcon}] = name;
    }
    return name;
  }
  void SetChoice(int32_t job, uint32_t optionWord, bool elementIcon) {
    m_job = job;
    m_optionWord = optionWord;
    m_elementIcon = elementIcon;
    m_choiceKnown = true;
  }
  bool ElementIcon() const { return m_elementIcon; }
  void Reset() { *this = StatusIconCache(); }

 private:
  static const char* NotKept() {
    static const char kNotKept = 0;
    return &kNotKept;
  }
  static size_t DenseIndex(int32_t statusId, int32_t pass, bool elementIcon) {
    return (static_cast<size_t>(elementIcon) * kDensePasses + static_cast<size_t>(pass)) * kDenseStatuses +
           static_cast<size_t>(statusId);
  }

  std::vector<const char*> m_dense;
  std::map<std::tuple<int32_t, int32_t, bool>, const char*> m_sparse;
  std::deque<std::string> m_scriptNames;  // the script's answers, at fixed places
  int32_t m_job = 0;
  uint32_t m_optionWord = 0;
  bool m_elementIcon = false;
  bool m_choiceKnown = false;
};
