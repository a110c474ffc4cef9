// The lists the login mode keeps: server groups from the client configuration, the character
// records by slot, the character menu's queued choices, the server rows.
#include <algorithm>

#include "core/config/clientinfo.h"
#include "data/msgstringtable.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

namespace {

ServerGroupEntry GroupOf(CXmlNode* element) {
  ServerGroupEntry entry;
  if (CXmlNode* n = element->FindChild("display")) entry.display = n->GetText();
  if (CXmlNode* n = element->FindChild("desc")) entry.desc = n->GetText();
  if (CXmlNode* n = element->FindChild("balloon")) entry.balloon = n->GetText();
  return entry;
}

// At most `limit` bytes of a text in the client's code page, never half a double-byte character.
std::string CutText(const std::string& text, size_t limit) {
  size_t end = 0;
  while (end < text.size()) {
    const size_t step = static_cast<uint8_t>(text[end]) >= 0x81 && end + 1 < text.size() ? 2 : 1;
    if (end + step > limit) break;
    end += step;
  }
  return text.substr(0, end);
}

}  // namespace

bool CLoginMode::LoadServerGroups() {
  if (!m_groups.empty()) return !ClientInfo.HideAccountList;
  CXmlNode* root = GetClientInfoRoot();
  if (!root) return false;
  for (CXmlNode* c = root->FindChild("connection"); c; c = c->FindNextSibling("connection"))
    m_groups.push_back(GroupOf(c));
  if (m_groups.empty()) return false;
  return !ClientInfo.HideAccountList;
}

bool CLoginMode::LoadSubServerGroups(int group) {
  if (!m_subGroups.empty()) return !ClientInfo.HideAccountList;
  CXmlNode* root = GetClientInfoRoot();
  if (!root) return false;
  CXmlNode* connection = group >= 0 ? root->FindChild("connection") : nullptr;
  for (int i = 0; connection && i < group; ++i) connection = connection->FindNextSibling("connection");
  if (!connection) return !ClientInfo.HideAccountList;
  CXmlNode* sub = connection->FindChild("subconnection");
  if (!sub) m_subGroups.push_back(GroupOf(connection));
  for (; sub; sub = sub->FindNextSibling("subconnection")) m_subGroups.push_back(GroupOf(sub));
  return !ClientInfo.HideAccountList;
}

int CLoginMode::GetHighestSlot() const {
  int highest = -1;
  for (const CharacterRecord& record : m_chars) {
    if (record.charId == 0) break;
    highest = std::max<int>(highest, record.slot);
  }
  return highest;
}

CharacterRecord* CLoginMode::FindRecordOfSlot(int slot) {
  for (int i = 0; i < m_charCount && i < loginrec::kMaxCharacters; ++i) {
    if (m_chars[static_cast<size_t>(i)].slot == slot) return &m_chars[static_cast<size_t>(i)];
  }
  return nullptr;
}

bool CLoginMode::AddCharacterMenuEntry(char action, bool keep) {
  ILoginScreens& screens = LoginScreens();
  if (!keep) {
    m_pendingListCommands.clear();
    screens.CloseWindow(kWindowIdMenu);
    screens.OpenWindow(kWindowIdMenu);
  }
  const int messageId = action == '-' ? 2163 : action == '.' ? 2164 : action == '/' ? 2165 : 0;
  if (messageId) {
    screens.SendToWindow(kWindowIdMenu, kWndMsgAddEntry, reinterpret_cast<intptr_t>(GetMsgString(messageId)));
    screens.SendToWindow(kWindowIdMenu, kWndMsgFitMenu);
    m_pendingListCommands.push_back(action);
  }
  UIWindow* menu = screens.FindWindow(kWindowIdMenu);
  if (m_pendingListCommands.empty() || !menu) return false;
  int x = 0, y = 0, width = 0, height = 0;
  screens.GetMouse(x, y);
  screens.GetScreenSize(width, height);
  x = std::max(0, std::min(x + 1, width - menu->GetWidth()));
  y = std::max(0, std::min(y + 1, height - menu->GetHeight()));
  screens.MoveWindow(kWindowIdMenu, x, y);
  return true;
}

std::string CLoginMode::MakeServerRowText(const ServerEntry& entry) {
  std::string text;
  if (entry.isNew == 1) text = GetMsgString(482);
  text += entry.name;
  static constexpr const char* kLoadColors[4] = {"^00B509", "^FF7800", "^FF0000", "^BA00FF"};
  if (entry.load <= 3) {
    text = std::string(kLoadColors[entry.load]) + GetMsgString(3261 + entry.load) + "  ^000000" + text;
  }
  if (entry.kind == 2) text += GetMsgString(3258);
  else if (entry.kind == 3) text += GetMsgString(3259);
  else if (entry.kind == 4) text += GetMsgString(3260);
  return CutText(text, 63);
}

const char* CLoginMode::GetPopulationText(uint16_t count) {
  if (count <= 1000) return GetMsgString(825);
  if (count <= 3000) return GetMsgString(826);
  if (count <= 6000) return GetMsgString(827);
  if (count <= 10000) return GetMsgString(828);
  return GetMsgString(829);
}
