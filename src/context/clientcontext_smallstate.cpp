// Small pieces of the context's state: the companions' current target, forgetting the pet, the
// text-keyed entries and a console helper.
#include <cstdio>

#include "context/clientcontext.h"
#include "context/contexthooks.h"

int32_t CompanionState::GetCompanionTargetId() const {
  const ContextHooks& hooks = GetContextHooks();
  int32_t target = 0;
  if (!hooks.actorTargetId(m_mercId, target) && !hooks.actorTargetId(m_homunId, target)) return 0;
  if (target <= 0) return target;
  int32_t unused = 0;
  return hooks.actorTargetId(target, unused) ? target : 0;
}

// The pet goes back into its egg: no egg is out and no pet job is kept.
void CompanionState::ResetPetValues() {
  m_pet.eggIndex = -1;
  m_pet.job = -1;
}

const char* CClientContext::FindNamedValueEntry(const std::string& name, int32_t number) const {
  const auto [first, last] = m_namedValues.equal_range(name);
  for (auto it = first; it != last; ++it) {
    if (it->second.number == number) return it->second.text.c_str();
  }
  return nullptr;
}

void TextRules::PrintUpper(char* text) {
  if (!text) return;
  for (char* c = text; *c != '\0'; ++c) {
    if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
  }
  std::puts(text);
}
