#pragma once
// The one server connection: a non-blocking TCP socket polled once per frame, a receive queue cut
// into whole packets by the packet length table, a send queue (and a held queue for packets that
// must wait for the server's answer), and packet ids XOR-ed with the packet-id key on sending.
//
// Framing: every packet starts with its 16-bit little-endian id; a fixed-length packet has the
// table's length, any other packet carries its total length (header included) at offset 2.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "network/bytequeue.h"
#include "core/lebytes.h"
#include "network/netconstants.h"
#include "network/packetlengthtable.h"
#include "platform/socket.h"

// A server to connect to, as the server lists give it.
struct ServerAddress {
  char ip[16] = {};     // dotted IPv4 address
  int32_t port = 0;
  char host[129] = {};  // empty, or "name:port" (then the name is resolved and the port taken from it)
};

// A host text "name:port": the name's first IPv4 address as dotted text and the port. False (the
// outputs unchanged) for a name that does not resolve (it blocks while it is looked up), an empty
// name, or a port that is not a number from 1 to 65535.
bool ResolveHostText(const std::string& host, std::string& dottedAddress, uint16_t& port);

// The first 16-bit word of a packet.
inline uint16_t GetPacketId(const uint8_t* packet) { return LoadLE16(packet); }

// The length to send for a packet id: 12 and 4 for the two ids that the table leaves out, else
// the table's length (fixed), minimum (variable) or 4 (unknown), and never below 2.
inline int PacketLengthOfId(int id) {
  if (id == 0x2BF) return 12;
  if (id == 0x2C0) return 4;
  int value = InstanceCPacketLengthTable()->Lookup(id).second;
  return value <= 2 ? 2 : value;
}

// How many bytes the packet at the front of `bytes` takes: the table's length for a fixed-length
// id, else the 16-bit length at offset 2. 0 while fewer bytes are there than that; -1 for a length
// field below 4, shorter than the packet's own header (such a stream could never advance).
inline int FramePacket(const uint8_t* bytes, int available) {
  if (available < 2) return 0;
  const int id = GetPacketId(bytes);
  const std::pair<int, int> kind = InstanceCPacketLengthTable()->Lookup(id);
  int length;
  if (kind.first == CPacketLengthTable::kFixed) {
    length = kind.second <= 2 ? 2 : kind.second;
  } else {
    if (available < 4) return 0;
    length = LoadLE16(bytes + 2);
    if (length < 4) return -1;
  }
  return available < length ? 0 : length;
}

class CConnection {
 public:
  CConnection();
  virtual ~CConnection() = default;
  CConnection(const CConnection&) = delete;
  CConnection& operator=(const CConnection&) = delete;

  // Readies sockets and builds the connection object; false ends the start-up.
  static bool Startup();
  static void Cleanup();

  // True when the connection is established or under way. Offers the held packets to the old
  // socket first, then discards every queue. A host text with ':' is where the server is: when it
  // does not resolve to a port of 1..65535 (ResolveHostText) the connect fails; a host text
  // without ':' is ignored, and the dotted address is used with the port's low 16 bits.
  bool Connect(const ServerAddress& address);
  // Closes the socket and empties the send and held queues; received bytes stay readable.
  void Disconnect();
  // Moves received bytes (a bounded amount per call) into the receive queue and queued bytes to
  // the socket. False when the connection was lost in this call, or since the last call by a
  // framing error of ReadPacket or a failed send.
  bool Poll();

  // One whole packet into the buffer (kPacketBufferSize bytes, or `capacity`); false, with nothing
  // consumed, while it is incomplete. A length field below 4 (or above the buffer) is a framing
  // error: the connection is closed and the received bytes discarded.
  bool ReadPacket(uint8_t* buffer, uint16_t* length, size_t capacity = net::kPacketBufferSize) {
    const int available = m_recvQueue.Size();
    if (available < 2) return false;
    int size = FramePacket(m_recvQueue.Data(), available);
    if (size == 0) return false;
    if (size < 0 || static_cast<size_t>(size) > capacity) {
      OnFramingError();
      return false;
    }
    if (!m_recvQueue.Read(size, buffer)) return false;
    if (length) *length = static_cast<uint16_t>(size);
    return true;
  }
  // Raw bytes of the receive queue: exactly count or nothing (exact), or as many as there are.
  int ReadBytes(void* destination, int count, bool exact);
  // The length to send for a fixed-length id (at least 2; the minimum of a variable-length id).
  static int GetPacketLength(int id) { return PacketLengthOfId(id); }
  // Hands a packet over; its id is XOR-ed with the next key in the caller's buffer. False when
  // the packet was dropped (sending disabled, no connection, or the connection failed on it).
  bool SendPacket(int length, uint8_t* packet);
  // A packet that is its id alone (a request or notice with no fields).
  bool SendIdOnly(uint16_t id);

  // True: later packets wait in the held queue. False: the held packets are released in order.
  void SetHold(bool hold);
  bool IsHeld() const { return m_hold; }
  void ResetQueues();
  void ResetHeldQueue();
  // Puts bytes in front of the unread received bytes (several packets: pass them last first).
  void PrependReceived(int count, const uint8_t* bytes) { m_recvQueue.Prepend(count, bytes); }

  // Nothing in the send queue goes out before the millisecond timer has passed this value.
  // The wait counts from the call, so that it holds across the timer's wrap; a time before the
  // call is no wait.
  void SetResumeSendTime(uint32_t time);
  uint32_t GetResumeSendTime() const { return m_resumeSendTime; }

  bool IsConnected() const { return m_socket.IsOpen(); }
  int ReceivedSize() const { return m_recvQueue.Size(); }
  int SendQueueSize() const { return m_sendQueue.Size(); }
  int HeldQueueSize() const { return m_heldQueue.Size(); }

 protected:
  // True when packets must be dropped (the replay player's connection).
  virtual bool IsSendingDisabled() const { return false; }

 private:
  bool ReceivePump();
  bool FlushSend();
  // Moves the held bytes behind the queued ones and offers them to the socket.
  void ReleaseHeld();
  void ResetQueue(CByteQueue& queue) { queue.Reset(net::kQueueCapacity); }
  void OnFramingError();
  bool ResumeTimePassed() const;

  plat::TcpSocket m_socket;
  char m_serverIp[16] = {};
  uint16_t m_serverPort = 0;
  bool m_hold = false;
  bool m_lostSincePoll = false;
  uint32_t m_resumeSendTime = 0;
  uint32_t m_resumeSetTime = 0;
  CByteQueue m_sendQueue;
  CByteQueue m_recvQueue;
  CByteQueue m_heldQueue;
};

class CKesConnection : public CConnection {
 public:
  // Set when a replay starts playing; every packet sent afterwards is dropped unchanged.
  void SetDisabled(bool disabled) { m_disabled = disabled; }
  bool IsDisabled() const { return m_disabled; }

 protected:
  bool IsSendingDisabled() const override { return m_disabled; }

 private:
  bool m_disabled = false;
};

CKesConnection* InstanceCKesConnection();
