#include "modes/game/requests/requestservices.h"

#include <algorithm>

#include "context/contextaccess.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "platform/log.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindows.h"

namespace requests {

namespace {

// "메시지" (CP949).
constexpr const char* kBoxCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";

bool Send(std::span<uint8_t> packet, size_t length) {
  CKesConnection* connection = InstanceCKesConnection();
  if (!connection || length < 2 || length > packet.size()) return false;
  return connection->SendPacket(static_cast<int>(length), packet.data());
}

}  // namespace

CClientContext& Context() { return *InstanceCClientContext(); }
UIWindows& Windows() { return *InstanceUIWindows(); }

bool SendFixed(std::span<uint8_t> packet) {
  if (packet.size() < 2) return false;
  return Send(packet, static_cast<size_t>(CConnection::GetPacketLength(LoadLE16(packet.data()))));
}

bool SendVariable(std::span<uint8_t> packet) {
  // A packet longer than its 16-bit length can say would go out cut at the wrapped length.
  if (packet.size() < 4 || !FitsPacketLimit(packet, kVariablePacketLimit)) return false;
  const size_t length = LoadLE16(packet.data() + 2);
  return length >= 4 && Send(packet, length);
}

bool FitsPacketLimit(std::span<const uint8_t> packet, size_t limit) {
  if (packet.size() <= limit) return true;
  plat::LogWarning("request packet 0x%04X of %zu bytes is longer than %zu: not sent",
                   packet.size() >= 2 ? LoadLE16(packet.data()) : 0u, packet.size(), limit);
  return false;
}

bool SendVariableWithin(std::vector<uint8_t> packet, size_t limit) {
  return FitsPacketLimit(packet, std::min(limit, kVariablePacketLimit)) && SendVariable(packet);
}

void ChatLine(const char* text, uint32_t colour) {
  InstanceUIWindows()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text), colour, 0, 0);
}

void ChatMessage(int messageId, uint32_t colour) { ChatLine(GetMsgString(messageId), colour); }

int MessageBox(const char* text) {
  return InstanceUIWindows()->MessageBox(text, 0, 0, 0, 0, kBoxCaption, kBoxWidth, kBoxHeight, 0);
}

int AskYesNo(const char* text) {
  return InstanceUIWindows()->MessageBox(text, UIMessageBox::kKindYesNo, 0, 0, 0, kBoxCaption, kBoxWidth, kBoxHeight,
                                         0);
}

}  // namespace requests
