#include "data/playernamedictionary.h"

#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"

void CPlayerNameDictionary::SetName(uint32_t id, const std::string& name) { m_names[id] = {name, timeGetTime()}; }

std::string CPlayerNameDictionary::GetName(uint32_t id) {
  auto it = m_names.find(id);
  if (it == m_names.end()) {
    m_queued.push_back(id);
    return GetMsgString(kMsgUnknownName);
  }
  if (timeGetTime() - it->second.time > 600000) m_queued.push_back(id);
  return it->second.name;
}

std::string GetPlayerNameById(uint32_t id) {
  CPlayerNameDictionary* names = InstanceCPlayerNameDictionary();
  return names ? names->GetName(id) : GetMsgString(kMsgUnknownName);
}

bool CPlayerNameDictionary::IsNameKnown(uint32_t id) const {
  auto it = m_names.find(id);
  return it != m_names.end() && !it->second.name.empty();
}

bool IsPlayerNameKnown(uint32_t id) {
  CPlayerNameDictionary* names = InstanceCPlayerNameDictionary();
  return names && names->IsNameKnown(id);
}
