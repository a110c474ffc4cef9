#include "context/clientcontext.h"

#include "network/connection.h"

int32_t g_isFullScreenMode = 0;
int32_t g_screenWidth = 1024;
int32_t g_screenHeight = 768;
int32_t g_oldScreenWidth = 0;
int32_t g_oldScreenHeight = 0;
int32_t g_bitPerPixel = 16;
int32_t g_trilinearFilter = 0;
int32_t g_clientWidth = 1024;
int32_t g_clientHeight = 768;

bool CClientContext::Init() {
  g_clientWidth = g_screenWidth;
  g_clientHeight = g_screenHeight;
  return true;
}

int CClientContext::GetOptionValue(const std::string& name, int defaultValue) const {
  auto it = m_options.find(name);
  return it == m_options.end() ? defaultValue : it->second;
}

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

std::string CClientContext::UnderscoreToBlank(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '_') c = ' ';
  }
  return out;
}

CClientContext* InstanceCClientContext() {
  static CClientContext context;
  return &context;
}
