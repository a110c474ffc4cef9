#include "data/playernamedictionary.h"

#include <algorithm>
#include <utility>

#include "core/lebytes.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"

std::string CPlayerNameDictionary::GetName(uint32_t id) {
  auto it = m_names.find(id);
  if (it == m_names.end()) {
    RequestName(id);
    return GetMsgString(kMsgUnknownName);
  }
  // A stale name is still shown while its refresh waits.
  if (IsStale(it->second, timeGetTime())) RequestName(id);
  return it->second.name;
}

void CPlayerNameDictionary::SetName(uint32_t id, std::string name) {
  const uint32_t now = timeGetTime();
  Entry& entry = m_names[id];
  entry.name = std::move(name);
  entry.stamp = now;
  auto flight = std::find_if(m_inFlight.begin(), m_inFlight.end(), [id](const InFlight& f) { return f.id == id; });
  if (flight != m_inFlight.end()) m_inFlight.erase(flight);
}

void CPlayerNameDictionary::RequestName(uint32_t id) {
  if (std::find(m_pending.begin(), m_pending.end(), id) == m_pending.end()) m_pending.push_back(id);
}

const std::string* CPlayerNameDictionary::PeekName(uint32_t id) const {
  auto it = m_names.find(id);
  return it == m_names.end() ? nullptr : &it->second.name;
}

void CPlayerNameDictionary::Clear() {
  m_names.clear();
  m_pending.clear();
  m_inFlight.clear();
}

bool CPlayerNameDictionary::IsInFlight(uint32_t id) const {
  return std::any_of(m_inFlight.begin(), m_inFlight.end(), [id](const InFlight& f) { return f.id == id; });
}

bool CPlayerNameDictionary::NeedsRequest(uint32_t id, uint32_t now) const {
  auto it = m_names.find(id);
  const bool wanted = it == m_names.end() || IsStale(it->second, now);
  return wanted && !IsInFlight(id);
}

void CPlayerNameDictionary::Update() {
  const uint32_t now = timeGetTime();
  while (!m_inFlight.empty() && ElapsedMs(m_inFlight.front().sentAt, now) >= kRequestExpiryMs) m_inFlight.pop_front();

  // Ids that became known or that are asked for already leave the queue without a request.
  uint32_t id = 0;
  bool chosen = false;
  while (!m_pending.empty() && !chosen) {
    id = m_pending.front();
    chosen = NeedsRequest(id, now);
    m_pending.pop_front();
  }
  if (!chosen || id == 0) return;

  uint8_t packet[kRequestLength];
  StoreLE16(packet, kPacketCharacterNameRequest);
  StoreLE32(packet + 2, id);
  // The connection decides whether it may send now; the request counts as sent either way.
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendPacket(kRequestLength, packet);
  m_inFlight.push_back({id, now});
}

std::string GetPlayerNameById(uint32_t id) {
  CPlayerNameDictionary* names = InstanceCPlayerNameDictionary();
  return names ? names->GetName(id) : GetMsgString(kMsgUnknownName);
}

bool IsPlayerNameKnown(uint32_t id) {
  CPlayerNameDictionary* names = InstanceCPlayerNameDictionary();
  const std::string* name = names ? names->PeekName(id) : nullptr;
  return name && !name->empty();
}
