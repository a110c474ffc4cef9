#pragma once
// One client of the demo server: what arrived and is not yet a whole packet, what waits to be sent,
// which server it plays (decided by its first packet), whose account and player it is, and the
// limits that end a client that floods or sends garbage while the others go on.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "serverpackets/packetbytes.h"

namespace demoserver {

using serverpackets::Bytes;

// Which server a connection talks to.
enum class Role : uint8_t { kNone, kLogin, kAccount, kChar, kMap, kCount };
const char* RoleName(Role role);

class Connection {
 public:
  // The longest packet a client may send: its requests are short (a whisper of 221 bytes and its
  // name, a login token); a longer length field is garbage.
  static constexpr size_t kMaxPacketBytes = 1024;
  // Packets a client may send within one second (a person clicking fast sends a few dozen).
  static constexpr int kMaxPacketsPerSecond = 200;
  // What may wait unsent for a client that does not read before it is dropped.
  static constexpr size_t kMaxOutboxBytes = size_t{1} << 20;

  Connection(uint32_t number, std::string peer) : m_number(number), m_peer(std::move(peer)) {}

  uint32_t Number() const { return m_number; }
  const std::string& Peer() const { return m_peer; }

  // Queues whole packets for the client (nothing once the connection is closing); bytes the client
  // would frame otherwise are not sent, as they would desync everything after them.
  void Send(const Bytes& packet);
  // Queues bytes outside the packet framing: the account id the character server opens with.
  void SendUnframed(const Bytes& bytes);
  // The bytes waiting to be sent; the server takes what the socket took.
  const Bytes& Outbox() const { return m_outbox; }
  void Sent(size_t count);
  Bytes TakeOutbox();

  // Ends the connection: nothing more is read or queued; the reason is logged once.
  void Close(const std::string& reason);
  bool Closing() const { return m_closing; }
  // Packets Send refused as the client would frame them otherwise.
  int MisframedSends() const { return m_misframedSends; }
  const std::string& CloseReason() const { return m_closeReason; }

  // Appends received bytes: false (and the connection closing) when the client sends too much.
  bool Append(const uint8_t* data, size_t size, uint32_t nowMs);
  // The next whole packet of what arrived, by the packet list's lengths: 0 while it is incomplete,
  // its length when one is there (at the front of Pending()), -1 for garbage (the connection closes).
  int NextPacket();
  const Bytes& Pending() const { return m_pending; }
  void DropFront(size_t count);

  // True the first time an id arrives on this connection (each id is logged once).
  bool FirstOfId(uint16_t id) { return m_seenIds.insert(id).second; }

  Role role = Role::kNone;
  uint32_t accountId = 0;  // once the account is known (account, character and map servers)

 private:
  void Queue(const Bytes& bytes);
  uint32_t m_number;
  std::string m_peer;
  Bytes m_pending;
  Bytes m_outbox;
  std::set<uint16_t> m_seenIds;
  bool m_closing = false;
  int m_misframedSends = 0;
  std::string m_closeReason;
  // The packets counted in the current second of the flood check.
  uint32_t m_windowStart = 0;
  int m_windowPackets = 0;
};

}  // namespace demoserver
