#pragma once
// One client of the demo server: what arrived and is not yet a whole packet, what waits to be sent,
// which server it plays (decided by its first packet), whose account and player it is, and the
// limits that end a client that floods or sends garbage while the others go on.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "serverpackets/packetbytes.h"

namespace demoserver {

using serverpackets::Bytes;

// Which server a connection talks to.
enum class Role : uint8_t { kNone, kLogin, kAccount, kChar, kMap, kCount };
const char* RoleName(Role role);

// A line for the operator's terminal: every byte outside printing ASCII as \xNN, so that a name
// or a text a client chose can neither move the cursor, clear the screen nor begin a line.
std::string PrintableText(std::string_view text);
// A name the server may make (an account, a character): not empty, and no control byte.
bool IsNameText(std::string_view name);

// How long a client may take: to open a server with its first whole packet, to finish a packet
// it began, and between two packets once it is on the login road's short steps (login, account:
// one request each) or past them (the character server and the map, where the client sends a
// keep-alive every 12 s).
struct TimeLimits {
  uint32_t firstPacketMs = 5000;
  uint32_t packetMs = 5000;
  uint32_t idleMs = 60000;
};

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

  // The time the connection was made; the limits count from here.
  void Opened(uint32_t nowMs);
  // Why the client has taken longer than the limits allow at nowMs (empty while it has not).
  std::string Overdue(uint32_t nowMs, const TimeLimits& limits) const;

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
  // The times of the time limits: opened, the last bytes, the last whole packet, and when the
  // first bytes of what is pending came.
  uint32_t m_openedAt = 0;
  uint32_t m_lastBytesAt = 0;
  uint32_t m_lastPacketAt = 0;
  uint32_t m_pendingSince = 0;
  bool m_anyPacket = false;
};

}  // namespace demoserver
