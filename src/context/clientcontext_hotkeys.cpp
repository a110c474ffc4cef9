// Hot keys and the shortcut notice.
#include "context/clientcontext.h"
#include "network/connection.h"

int CClientContext::GetHotKeyState(int entry) const {
  auto it = m_hotKeyState.find(entry);
  return it == m_hotKeyState.end() ? 0 : it->second;
}

void CClientContext::SendPendingShortcutPacket() {
  if (GetHotKeyState(2) == 0) return;
  uint8_t packet[4] = {0x11, 0x0B, 0xF4, 0x07};  // id 0x0B11, value 0x07F4
  InstanceCKesConnection()->SendPacket(4, packet);
  m_hotKeyState[2] = 0;
}

// Not built yet: the hot-key layout script is asked nothing.
void CClientContext::ResetTheHotKey() {}
