#pragma once
// Player names by character id.
//
// Names are only kept; sending the queued requests for unknown names is missing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"

class CPlayerNameDictionary : public CSingleton<CPlayerNameDictionary> {
 public:
  void SetName(uint32_t id, const std::string& name);
  // The kept name; an unknown id, or one older than 600,000 ms, is queued for a request. An unknown
  // id answers message 581 meanwhile.
  std::string GetName(uint32_t id);
  // Whether a name came for the id (an empty one does not count); asks for nothing.
  bool IsNameKnown(uint32_t id) const;
  const std::vector<uint32_t>& QueuedRequests() const { return m_queued; }
  // Forgets every name and queued request (a new account logs in).
  void Reset() {
    m_names.clear();
    m_queued.clear();
  }

 private:
  struct Entry {
    std::string name;
    uint32_t time = 0;
  };
  std::map<uint32_t, Entry> m_names;
  std::vector<uint32_t> m_queued;
};

inline CPlayerNameDictionary* InstanceCPlayerNameDictionary() { return CPlayerNameDictionary::GetInstance(); }

std::string GetPlayerNameById(uint32_t id);
// Whether the dictionary holds a name for the id: GetPlayerNameById answers message 581's text for
// an unknown one, which is no name to wait for.
bool IsPlayerNameKnown(uint32_t id);
