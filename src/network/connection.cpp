#include "network/connection.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "core/shell/errorbox.h"
#include "core/syslib/singleton.h"
#include "network/packetidkeygen.h"
#include "network/serveraddresscheck.h"
#include "platform/clock.h"

CConnection::CConnection() { ResetQueues(); }

bool ResolveHostText(const std::string& host, std::string& dottedAddress, uint16_t& port) {
  const size_t colon = host.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string name = host.substr(0, colon);
  const char* digits = host.c_str() + colon + 1;
  const char* end = host.c_str() + host.size();
  uint32_t value = 0;
  const auto [stop, error] = std::from_chars(digits, end, value);
  // Digits alone, 1 to 65535: "+1", " 1", "1x" or "70000" are no port.
  if (digits == end || error != std::errc() || stop != end || value < 1 || value > 0xFFFF) return false;
  std::string resolved;
  // The lookup blocks the frame; only a plain name is worth it.
  if (name.empty() || !IsPlainHostText(name) || !plat::ResolveHostIPv4(name, resolved)) return false;
  dottedAddress = resolved;
  port = static_cast<uint16_t>(value);
  return true;
}

bool CConnection::Startup() {
  // POSIX sockets need no library start-up; SIGPIPE is avoided per send.
  InstanceCKesConnection();
  return true;
}

void CConnection::Cleanup() {}

bool CConnection::Connect(const ServerAddress& address) {
  m_hold = false;
  ReleaseHeld();
  ResetQueues();
  m_lostSincePoll = false;

  std::string addressText(address.ip, strnlen(address.ip, sizeof(address.ip)));
  // The record's port comes from 16-bit fields, sign-extended: its low 16 bits are the port.
  uint16_t port = static_cast<uint16_t>(address.port & 0xFFFF);
  const std::string host(address.host, strnlen(address.host, sizeof(address.host)));
  if (host.find(':') != std::string::npos && !ResolveHostText(host, addressText, port)) return false;
  // A name may resolve to this machine's any-address or to a group address: no server is there.
  if (!IsUnicastIPv4(addressText) || port == 0) return false;

  if (!m_socket.Create()) return false;
  if (!m_socket.SetNonBlocking()) {
    ShowErrorBox("Failed to setup select mode");
    return false;
  }
  std::memset(m_serverIp, 0, sizeof(m_serverIp));
  std::memcpy(m_serverIp, addressText.data(), std::min(addressText.size(), sizeof(m_serverIp) - 1));
  m_serverPort = port;

  plat::SocketStatus status = m_socket.Connect(m_serverIp, m_serverPort);
  if (status == plat::SocketStatus::Ok || status == plat::SocketStatus::WouldBlock) return true;
  Disconnect();
  return false;
}

void CConnection::Disconnect() {
  if (!m_socket.IsOpen()) return;
  m_socket.Close();
  ResetQueue(m_sendQueue);
  ResetQueue(m_heldQueue);
}

bool CConnection::Poll() {
  if (m_lostSincePoll) {
    m_lostSincePoll = false;
    return false;
  }
  if (!m_socket.IsOpen()) return true;
  const bool fine = ReceivePump() && FlushSend();
  m_lostSincePoll = false;  // a loss in this call is reported by this call
  return fine;
}

bool CConnection::ReceivePump() {
  uint8_t chunk[net::kReceiveChunkBytes];
  // Unread bytes count against the poll's intake: a reader that takes a bounded number of packets
  // a frame leaves the rest in the socket, and the server's sending slows, instead of the queue
  // growing. A whole packet always fits beside what is unread.
  const size_t unread = static_cast<size_t>(m_recvQueue.Size());
  size_t taken = unread < net::kMaxReceiveBytesPerPoll ? unread : net::kMaxReceiveBytesPerPoll;
  while (taken < net::kMaxReceiveBytesPerPoll) {
    if (m_socket.WaitReadable(0) != plat::SocketReady::Ready) return true;
    // Never past the per-poll limit, so one poll's intake stays bounded exactly.
    size_t want = std::min(sizeof(chunk), net::kMaxReceiveBytesPerPoll - taken);
    plat::SocketResult result = m_socket.Recv(chunk, want);
    if (result.status == plat::SocketStatus::Ok) {
      if (result.bytes == 0) {  // the server closed the connection
        Disconnect();
        return false;
      }
      m_recvQueue.Append(static_cast<int>(result.bytes), chunk);
      taken += result.bytes;
      continue;
    }
    if (result.status == plat::SocketStatus::Failed) {
      Disconnect();
      return false;
    }
    // Still connecting, or the data went away: nothing to take now.
    return true;
  }
  return true;
}

bool CConnection::FlushSend() {
  int retries = 0;
  while (m_socket.IsOpen() && m_sendQueue.Size() > 0 && ResumeTimePassed()) {
    plat::SocketReady ready = m_socket.WaitWritable(0);
    if (ready == plat::SocketReady::NotReady) break;
    if (ready == plat::SocketReady::Failed) {
      if (++retries > net::kSendFlushMaxRetries) break;
      continue;
    }
    plat::SocketResult result = m_socket.Send(m_sendQueue.Data(), static_cast<size_t>(m_sendQueue.Size()));
    if (result.status == plat::SocketStatus::Ok) {
      m_sendQueue.Skip(static_cast<int>(result.bytes));
      continue;
    }
    if (result.status == plat::SocketStatus::Failed) {
      // Found by a send between two polls (a packet handed over after a refused connect): the next
      // Poll still reports the loss, or the mode would wait on a closed socket for its time-out.
      Disconnect();
      m_lostSincePoll = true;
      return false;
    }
    if (++retries > net::kSendFlushMaxRetries) break;
  }
  return true;
}

void CConnection::SetResumeSendTime(uint32_t time) {
  m_resumeSendTime = time;
  m_resumeSetTime = timeGetTime();
}

bool CConnection::ResumeTimePassed() const {
  // Differences from the call: the timer wraps every 49.7 days, the time itself may lie past it.
  const uint32_t wait = m_resumeSendTime - m_resumeSetTime;
  if (wait > 0x7FFFFFFFu) return true;
  return timeGetTime() - m_resumeSetTime > wait;
}

void CConnection::OnFramingError() {
  Disconnect();
  ResetQueue(m_recvQueue);
  m_lostSincePoll = true;
}

int CConnection::ReadBytes(void* destination, int count, bool exact) {
  if (count <= 0 || !destination) return 0;
  if (exact) return m_recvQueue.Read(count, destination) ? count : 0;
  int n = std::min(count, m_recvQueue.Size());
  m_recvQueue.Read(n, destination);
  return n;
}

bool CConnection::SendIdOnly(uint16_t id) {
  uint8_t packet[2];
  StoreLE16(packet, id);
  return SendPacket(2, packet);
}

bool CConnection::SendPacket(int length, uint8_t* packet) {
  if (IsSendingDisabled() || !packet || length < 2) return false;
  CPacketIdKeyGen* keys = InstanceCPacketIdKeyGen();
  uint16_t key = keys ? keys->Next(0) : 0;
  StoreLE16(packet, static_cast<uint16_t>(GetPacketId(packet) ^ key));
  if (!m_socket.IsOpen()) return false;
  if (m_hold) {
    m_heldQueue.Append(length, packet);
    return true;
  }
  m_sendQueue.Append(length, packet);
  return FlushSend();
}

void CConnection::SetHold(bool hold) {
  m_hold = hold;
  if (!hold) ReleaseHeld();
}

void CConnection::ReleaseHeld() {
  if (m_heldQueue.Size() == 0) return;
  m_sendQueue.Append(m_heldQueue.Size(), m_heldQueue.Data());
  m_heldQueue.Skip(m_heldQueue.Size());
  FlushSend();
}

void CConnection::ResetQueues() {
  ResetQueue(m_recvQueue);
  ResetQueue(m_sendQueue);
  ResetQueue(m_heldQueue);
}

void CConnection::ResetHeldQueue() { ResetQueue(m_heldQueue); }

CKesConnection* InstanceCKesConnection() { return CSingleton<CKesConnection>::GetInstance(); }
