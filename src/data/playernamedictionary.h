#pragma once
// Character names by character id. Many places show a name for an id that the server sends without
// one; the dictionary answers at once from what it holds and queues an id it does not know (or
// knows only from long ago). The game frame's Update sends at most one name request a frame, and
// the name packets' handlers store the answers with SetName.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "core/syslib/singleton.h"
#include "platform/tickelapsed.h"

class CPlayerNameDictionary : public CSingleton<CPlayerNameDictionary> {
 public:
  // An in-flight request is forgotten once this long has passed since it was sent.
  static constexpr uint32_t kRequestExpiryMs = 10000;
  // A name is stale once more than this has passed since its stamp.
  static constexpr uint32_t kNameAgeLimitMs = 600000;
  static constexpr int kRequestLength = 6;  // {u16 0x0369, u32 character id}

  struct Entry {
    std::string name;
    uint32_t stamp = 0;
  };
  struct InFlight {
    uint32_t id = 0;
    uint32_t sentAt = 0;
    bool operator==(const InFlight&) const = default;
  };

  virtual ~CPlayerNameDictionary() = default;

  // The kept name, a stale one included (its refresh is queued meanwhile); message 581's text for an
  // id the dictionary does not hold, which is queued.
  std::string GetName(uint32_t id);
  // Stores or replaces the name, stamped now, and forgets the id's request in flight.
  void SetName(uint32_t id, std::string name);
  // Queues the id unless it waits already.
  void RequestName(uint32_t id);
  // Whether a name is held for the id, whatever its age.
  bool HasName(uint32_t id) const { return m_names.count(id) != 0; }
  // The held name without asking for anything; null when none is held.
  const std::string* PeekName(uint32_t id) const;
  // Forgets every name, queued id and request in flight (a new account logs in).
  void Clear();
  // The frame's step: drops expired requests, then sends one request for the oldest queued id that
  // still needs one.
  void Update();

  const std::deque<uint32_t>& GetPendingIds() const { return m_pending; }
  const std::deque<InFlight>& GetInFlight() const { return m_inFlight; }
  size_t GetNameCount() const { return m_names.size(); }

 private:
  static bool IsStale(const Entry& entry, uint32_t now) { return ElapsedMs(entry.stamp, now) > kNameAgeLimitMs; }
  bool IsInFlight(uint32_t id) const;
  // Whether a queued id still needs a request now.
  bool NeedsRequest(uint32_t id, uint32_t now) const;

  // Looked up by id every time a name is drawn: keyed, not ordered.
  std::unordered_map<uint32_t, Entry> m_names;
  std::deque<uint32_t> m_pending;
  std::deque<InFlight> m_inFlight;
};

inline CPlayerNameDictionary* InstanceCPlayerNameDictionary() { return CPlayerNameDictionary::GetInstance(); }

// The name every caller asks for: the dictionary's GetName (message 581's text without one).
std::string GetPlayerNameById(uint32_t id);
// Whether the dictionary holds a name that is not empty for the id, asking for nothing:
// GetPlayerNameById answers message 581's text for an unknown one, which is no name to wait for.
bool IsPlayerNameKnown(uint32_t id);
