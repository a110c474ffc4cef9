#include "actors/actornamecardholder.h"

#include "core/lebytes.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"

namespace {

constexpr int kStoredTexts = 4;  // name, party, guild, position: the rest is asked for again

void SendToServer(std::span<const uint8_t> packet) {
  CKesConnection* connection = InstanceCKesConnection();
  if (!connection) return;
  std::vector<uint8_t> bytes(packet.begin(), packet.end());
  connection->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}

bool ReadText(LEReader& in, std::string& text) {
  int32_t length = 0;
  if (!in.I32(length)) return false;
  if (length <= 0) return true;
  const uint8_t* bytes = in.Take(static_cast<size_t>(length));
  if (!bytes) return false;
  text.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
  return true;
}

}  // namespace

CActorNameCardHolder::CActorNameCardHolder() : m_sink(SendToServer) {}

const CActorNameCard& CActorNameCardHolder::EmptyCard() {
  static const CActorNameCard empty;
  return empty;
}

const CActorNameCard& CActorNameCardHolder::GetCard(uint32_t id) {
  const auto found = m_cards.find(id);
  if (found != m_cards.end() && found->second.m_isComplete) return found->second;
  if (m_queuedIds.insert(id).second) m_requestQueue.push_back(id);
  return EmptyCard();
}

std::string CActorNameCardHolder::GetName(uint32_t id) { return m_cards[id].m_texts[CActorNameCard::kName]; }

uint32_t CActorNameCardHolder::FindIdByName(const std::string& name) const {
  for (const auto& [id, card] : m_cards) {
    if (card.m_texts[CActorNameCard::kName] == name) return id;
  }
  return 0;
}

void CActorNameCardHolder::ReadNameList(uint32_t id, const std::array<std::string, CActorNameCard::kTextCount>& texts,
                                        int32_t groupEmblemNo) {
  CActorNameCard& card = m_cards[id];
  card.m_texts = texts;
  card.m_value = groupEmblemNo;
  card.m_isComplete = 1;
}

void CActorNameCardHolder::UpdateName(uint32_t id, const std::string& name) {
  m_cards[id].m_texts[CActorNameCard::kName] = name;
}

void CActorNameCardHolder::SetGuildPosition(uint32_t id, const std::string& text) {
  m_cards[id].m_texts[CActorNameCard::kGuildPosition] = text;
}

void CActorNameCardHolder::SetTitleText(uint32_t id, const std::string& text) {
  m_cards[id].m_texts[CActorNameCard::kTitleText] = text;
}

void CActorNameCardHolder::Clear() {
  m_cards.clear();
  m_requestQueue.clear();
  m_sentRequests.clear();
  m_queuedIds.clear();
  m_sentCounts.clear();
}

bool CActorNameCardHolder::WasSent(uint32_t id) const { return m_sentCounts.count(id) != 0; }

void CActorNameCardHolder::ForgetOldestSent() {
  const auto count = m_sentCounts.find(m_sentRequests.front().id);
  if (count != m_sentCounts.end() && --count->second == 0) m_sentCounts.erase(count);
  m_sentRequests.pop_front();
}

uint32_t CActorNameCardHolder::TakeQueued() {
  const uint32_t id = m_requestQueue.front();
  m_requestQueue.pop_front();
  m_queuedIds.erase(id);
  return id;
}

void CActorNameCardHolder::ProcessRequests() {
  const uint32_t now = timeGetTime();
  while (!m_sentRequests.empty() && now - m_sentRequests.front().time >= kRequestMemoryMs) ForgetOldestSent();
  while (!m_requestQueue.empty()) {
    const uint32_t id = TakeQueued();
    const auto found = m_cards.find(id);
    if ((found != m_cards.end() && found->second.m_isComplete) || WasSent(id)) continue;
    if (id == 0) return;
    uint8_t packet[6];
    StoreLE16(packet, kPacketNameRequest);
    StoreLE32(packet + 2, id);
    if (m_sink) m_sink(packet);
    m_sentRequests.push_back({id, now});
    ++m_sentCounts[id];
    return;
  }
}

int32_t CActorNameCardHolder::Serialize(std::vector<uint8_t>& out) const {
  if (m_cards.empty()) return 0;
  out.clear();
  LEWriter w(out);
  w.U32(static_cast<uint32_t>(m_cards.size()));
  for (const auto& [id, card] : m_cards) {
    w.U32(id);
    for (int i = 0; i < kStoredTexts; ++i) {
      const std::string& text = card.m_texts[static_cast<size_t>(i)];
      w.U32(static_cast<uint32_t>(text.size()));
      w.Bytes(text.data(), text.size());
    }
  }
  return static_cast<int32_t>(m_cards.size());
}

int32_t CActorNameCardHolder::Deserialize(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return 0;
  m_cards.clear();
  LEReader in(bytes.data(), bytes.size());
  uint32_t count = 0;
  if (!in.U32(count)) return 0;
  for (uint32_t n = 0; n < count; ++n) {
    uint32_t id = 0;
    CActorNameCard card;
    bool whole = in.U32(id);
    for (int i = 0; whole && i < kStoredTexts; ++i) whole = ReadText(in, card.m_texts[static_cast<size_t>(i)]);
    if (!whole) break;
    m_cards[id] = std::move(card);
  }
  return static_cast<int32_t>(m_cards.size());
}
