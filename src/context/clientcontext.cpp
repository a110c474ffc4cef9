#include "context/clientcontext.h"

#include "context/screenstate.h"
#include "network/connection.h"
#include "core/lebytes.h"
#include "core/syslib/singleton.h"

bool CClientContext::Init() {
  ScreenState.g_clientWidth = ScreenState.g_screenWidth;
  ScreenState.g_clientHeight = ScreenState.g_screenHeight;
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

SkillInfoRecord* CClientContext::FindSkillTreeRecord(int32_t skillId) {
  for (auto& list : m_skillTreeLists) {
    for (auto& record : list) {
      if (record.id == skillId) return &record;
    }
  }
  return nullptr;
}

const CClientContext::ChatCommand* CClientContext::FindChatCommand(const std::string& name) const {
  auto it = m_chatCommands.find(name);
  return it == m_chatCommands.end() ? nullptr : &it->second;
}

std::string CClientContext::UnderscoreToBlank(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '_') c = ' ';
  }
  return out;
}

std::vector<uint8_t> CClientContext::BuildListPacket(int id) const {
  if (id != 271 && id != 565 && id != 669) return {};
  std::vector<uint8_t> packet(4);
  StoreLE16(packet.data(), static_cast<uint16_t>(id));
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  return packet;
}

std::vector<uint8_t> CClientContext::BuildStatusPacket() const {
  std::vector<uint8_t> packet(29, 0);
  uint8_t* p = packet.data();
  StoreLE16(p, 0x983);
  StoreLE16(p + 2, 673);
  StoreLE32(p + 4, m_snapValue1010);
  p[8] = 1;
  StoreLE32(p + 9, 9999);
  StoreLE32(p + 13, 9999);
  StoreLE32(p + 17, static_cast<uint32_t>(ScreenState.ClientStatusValue));
  return packet;
}

CClientContext* InstanceCClientContext() { return CSingleton<CClientContext>::GetInstance(); }
