#include "demoserver/connection.h"

#include <algorithm>
#include <cstdio>

#include "core/lebytes.h"
#include "network/packetlengthtable.h"

namespace demoserver {

const char* RoleName(Role role) {
  switch (role) {
    case Role::kLogin: return "login";
    case Role::kAccount: return "account";
    case Role::kChar: return "character";
    case Role::kMap: return "map";
    default: return "new";
  }
}

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out;
}

bool IsNameText(std::string_view name) {
  return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

namespace {

// True when the bytes are whole packets as the client frames them: each of a fixed length or of the
// length it says, none cut. A packet the client would frame differently desyncs its whole stream.
bool FramesAsTheClientReads(const Bytes& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at < 2) return false;
    const std::pair<int, int> kind = InstanceCPacketLengthTable()->Lookup(LoadLE16(bytes.data() + at));
    size_t length = 0;
    if (kind.first == CPacketLengthTable::kFixed) {
      length = static_cast<size_t>(kind.second < 2 ? 2 : kind.second);
    } else if (kind.first == CPacketLengthTable::kVariable) {
      if (bytes.size() - at < 4) return false;
      length = LoadLE16(bytes.data() + at + 2);
      if (length < 4) return false;
    } else {
      return false;
    }
    if (bytes.size() - at < length) return false;
    at += length;
  }
  return true;
}

}  // namespace

void Connection::SendUnframed(const Bytes& bytes) { Queue(bytes); }

void Connection::Send(const Bytes& packet) {
  if (!FramesAsTheClientReads(packet)) {
    std::fprintf(stderr, "demoserver: a packet of %zu bytes (id 0x%04X) frames otherwise at the client; not sent\n",
                 packet.size(), packet.size() >= 2 ? LoadLE16(packet.data()) : 0u);
    ++m_misframedSends;
    return;
  }
  Queue(packet);
}

void Connection::Queue(const Bytes& bytes) {
  if (m_closing) return;
  if (m_outbox.size() + bytes.size() > kMaxOutboxBytes) {
    Close("it reads nothing of what it is sent");
    return;
  }
  m_outbox.insert(m_outbox.end(), bytes.begin(), bytes.end());
}

void Connection::Sent(size_t count) {
  m_outbox.erase(m_outbox.begin(), m_outbox.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_outbox.size())));
}

Bytes Connection::TakeOutbox() {
  Bytes out;
  out.swap(m_outbox);
  return out;
}

void Connection::Close(const std::string& reason) {
  if (m_closing) return;
  m_closing = true;
  m_closeReason = reason;
}

void Connection::Opened(uint32_t nowMs) {
  m_openedAt = nowMs;
  m_lastBytesAt = nowMs;
  m_lastPacketAt = nowMs;
}

std::string Connection::Overdue(uint32_t nowMs, const TimeLimits& limits) const {
  const auto seconds = [](uint32_t ms) { return std::to_string((ms + 999) / 1000) + " s"; };
  if (!m_pending.empty() && nowMs - m_pendingSince > limits.packetMs) {
    return "it took longer than " + seconds(limits.packetMs) + " to send one packet";
  }
  if (!m_anyPacket) {
    if (nowMs - m_openedAt > limits.firstPacketMs) return "it sent no packet within " + seconds(limits.firstPacketMs);
    return "";
  }
  // The login and account servers answer one request: the client leaves after it.
  const bool shortStep = role == Role::kLogin || role == Role::kAccount;
  const uint32_t idle = shortStep ? limits.firstPacketMs : limits.idleMs;
  if (nowMs - m_lastPacketAt > idle) return "it sent nothing for " + seconds(idle);
  return "";
}

bool Connection::Append(const uint8_t* data, size_t size, uint32_t nowMs) {
  if (m_closing) return false;
  m_lastBytesAt = nowMs;
  if (m_pending.empty() && size > 0) m_pendingSince = nowMs;
  if (nowMs - m_windowStart >= 1000) {
    m_windowStart = nowMs;
    m_windowPackets = 0;
  }
  // Whole packets are cut as they come, so more than one longest packet waiting is garbage.
  if (m_pending.size() + size > 2 * kMaxPacketBytes) {
    Close("it sent more than a packet can hold");
    return false;
  }
  m_pending.insert(m_pending.end(), data, data + size);
  return true;
}

int Connection::NextPacket() {
  if (m_closing || m_pending.size() < 2) return 0;
  const uint16_t id = LoadLE16(m_pending.data());
  const std::pair<int, int> kind = InstanceCPacketLengthTable()->Lookup(id);
  char idText[8];
  std::snprintf(idText, sizeof idText, "0x%04X", id);
  size_t length = 0;
  if (kind.first == CPacketLengthTable::kFixed) {
    length = static_cast<size_t>(kind.second < 2 ? 2 : kind.second);
  } else if (kind.first == CPacketLengthTable::kVariable) {
    if (m_pending.size() < 4) return 0;
    length = LoadLE16(m_pending.data() + 2);
    if (length < static_cast<size_t>(kind.second) || length < 4) {
      Close(std::string("packet ") + idText + " says it is " + std::to_string(length) + " bytes, below its least");
      return -1;
    }
  } else {
    Close(std::string("packet ") + idText + " is no packet of the protocol");
    return -1;
  }
  if (length > kMaxPacketBytes) {
    Close(std::string("packet ") + idText + " of " + std::to_string(length) + " bytes is longer than any request");
    return -1;
  }
  if (m_pending.size() < length) return 0;
  if (++m_windowPackets > kMaxPacketsPerSecond) {
    Close("it floods the server with packets");
    return -1;
  }
  m_anyPacket = true;
  m_lastPacketAt = m_lastBytesAt;
  return static_cast<int>(length);
}

void Connection::DropFront(size_t count) {
  m_pending.erase(m_pending.begin(),
                  m_pending.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_pending.size())));
  // What is left came with the last bytes.
  m_pendingSince = m_lastBytesAt;
}

}  // namespace demoserver
