#pragma once
// The status-icon names the client context answered (CClientContext::m_statusIcons): the status-icon
// effect asks for every status in five passes on every frame, so each answer is kept per status,
// pass and element-icon choice, and the script is asked once. The usual statuses and passes sit in a
// flat array (a look-up is an index); the rest in a map. The element-icon choice follows the job
// the player is drawn as, kept with the job and option word it was worked out from.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct StatusIconCache {
  static constexpr int32_t kDenseStatuses = 1024;
  static constexpr int32_t kDensePasses = 6;

  // The kept answer of the status in the pass (null: no icon), or null when none is kept yet, or
  // the job or option word changed since the element-icon choice was worked out. Nothing is kept
  // before the first choice, so a cache without one finds nothing.
  const char* const* Find(int32_t statusId, int32_t pass, int32_t job, uint32_t optionWord) const {
    if (job != m_job || optionWord != m_optionWord) return nullptr;
    if (static_cast<uint32_t>(statusId) < kDenseStatuses && static_cast<uint32_t>(pass) < kDensePasses) {
      const char* const* slots = ChoiceSlots();
      if (!slots) return nullptr;
      const char* const* slot = &slots[static_cast<size_t>(pass) * kDenseStatuses + static_cast<size_t>(statusId)];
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
      if (!m_dense) {
        m_dense = std::make_unique<const char*[]>(kDenseSlots * 2);
        std::fill_n(m_dense.get(), kDenseSlots * 2, NotKept());
      }
      ChoiceSlots()[static_cast<size_t>(pass) * kDenseStatuses + static_cast<size_t>(statusId)] = name;
    } else {
      m_sparse[{statusId, pass, m_elementIcon}] = name;
    }
    return name;
  }
  void SetChoice(int32_t job, uint32_t optionWord, bool elementIcon) {
    m_job = job;
    m_optionWord = optionWord;
    m_elementIcon = elementIcon;
  }
  bool ElementIcon() const { return m_elementIcon; }
  void Reset() { *this = StatusIconCache(); }

 private:
  static const char* NotKept() {
    static const char kNotKept = 0;
    return &kNotKept;
  }
  static constexpr size_t kDenseSlots = size_t{kDenseStatuses} * kDensePasses;
  // The half of the flat array that holds the answers under the current element-icon choice.
  const char** ChoiceSlots() const { return m_dense ? m_dense.get() + (m_elementIcon ? kDenseSlots : 0) : nullptr; }

  std::unique_ptr<const char*[]> m_dense;  // both choices' halves, by pass then status
  std::map<std::tuple<int32_t, int32_t, bool>, const char*> m_sparse;
  std::deque<std::string> m_scriptNames;  // the script's answers, at fixed places
  int32_t m_job = 0;
  uint32_t m_optionWord = 0;
  bool m_elementIcon = false;
};
