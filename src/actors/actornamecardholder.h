#pragma once
// The name cards of the actors on the shown map, by server id. The server sends names apart from
// the actors: a card that is wanted but missing is asked for once, one request a frame, and an id
// asked for is not asked again for 10 seconds. Replays keep the cards' first four texts.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "context/actornamecard.h"

class CActorNameCardHolder {
 public:
  static constexpr uint32_t kRequestMemoryMs = 10000;
  using PacketSink = std::function<void(std::span<const uint8_t> packet)>;

  CActorNameCardHolder();
  virtual ~CActorNameCardHolder() = default;

  // The complete card of id; otherwise the shared empty card, and id is queued (once).
  const CActorNameCard& GetCard(uint32_t id);
  // The name of id's card, made empty when missing (without a request).
  std::string GetName(uint32_t id);
  bool HasCard(uint32_t id) const { return m_cards.count(id) != 0; }
  // The name of id's card; empty when there is none (no card is made).
  std::string FindName(uint32_t id) const {
    auto it = m_cards.find(id);
    return it == m_cards.end() ? std::string() : it->second.m_texts[CActorNameCard::kName];
  }
  // The lowest id whose card has exactly that name; 0 when none has.
  uint32_t FindIdByName(const std::string& name) const;

  // A whole answer: the six texts and the group emblem number; the card is complete.
  void ReadNameList(uint32_t id, const std::array<std::string, CActorNameCard::kTextCount>& texts,
                    int32_t groupEmblemNo);
  void UpdateName(uint32_t id, const std::string& name);
  void SetGuildPosition(uint32_t id, const std::string& text);
  void SetTitleText(uint32_t id, const std::string& text);
  void RemoveCard(uint32_t id) { m_cards.erase(id); }
  void Clear();

  // Once a frame: at most one name request, for the first queued id not complete and not asked
  // for within the last 10 seconds.
  void ProcessRequests();

  // The cards' ids and first four texts; returns the count (nothing written without cards).
  int32_t Serialize(std::vector<uint8_t>& out) const;
  // Replaces the cards by those of the bytes (every one incomplete) and returns the count; empty
  // bytes change nothing. A record that runs past the end ends the reading: the whole cards before
  // it are kept.
  int32_t Deserialize(std::span<const uint8_t> bytes);

  // Where the name requests go: the game connection unless a test says otherwise.
  void SetPacketSink(PacketSink sink) { m_sink = std::move(sink); }
  size_t QueuedCount() const { return m_requestQueue.size(); }

 private:
  struct SentRequest {
    uint32_t id = 0;
    uint32_t time = 0;
  };
  static const CActorNameCard& EmptyCard();
  bool WasSent(uint32_t id) const;
  void ForgetOldestSent();
  uint32_t TakeQueued();

  std::map<uint32_t, CActorNameCard> m_cards;
  std::deque<uint32_t> m_requestQueue;
  std::deque<SentRequest> m_sentRequests;
  // What the two queues hold, for asking without a walk along them: a crowd asks for every name
  // at once, and the queue drains one name a frame.
  std::unordered_set<uint32_t> m_queuedIds;
  std::unordered_map<uint32_t, uint32_t> m_sentCounts;
  PacketSink m_sink;
};
