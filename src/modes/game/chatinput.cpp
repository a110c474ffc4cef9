// The chat input: a typed line arrives as request 42 with its command id and arguments. Id 0 (and
// 50, a chat room's own line) is plain chat, routed by the chat mode, two prefix characters and
// two modifier keys; every other id runs the action its command family registered.
#include <array>
#include <cstddef>
#include <string>

#include "context/chatstate.h"
#include "context/partyqueries.h"
#include "context/socialstate.h"
#include "core/config/clientinfo.h"
#include "data/claninfomgr.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemode.h"
#include "modes/game/requests/requestservices.h"
#include "ui/uiwindows.h"

namespace {

constexpr int kChatReqNormal = 6;
constexpr int kChatReqParty = 66;
constexpr int kChatReqGuild = 129;
constexpr int kChatReqBattle = 254;
constexpr int kChatReqClan = 287;
constexpr int kChatWrongCommandMsg = 95;
constexpr uint32_t kChatWrongCommandColour = 0x00FFFF;
constexpr int32_t kWhoRefusingService = 4;

std::array<ChatCommandAction, kChatCommandCount>& ChatCommandTable() {
  static std::array<ChatCommandAction, kChatCommandCount> table{};
  return table;
}

void RunWrongCommand(CGameMode&, const ChatCommandArgs&) {
  requests::ChatMessage(kChatWrongCommandMsg, kChatWrongCommandColour);
}

// Which request a plain line goes as, once the prefix and the keys have been read.
int RouteLine(const ChatState& chat, bool partyKey, bool guildKey) {
  if (chat.m_isBattleChatOn) return kChatReqBattle;
  const bool inParty = ContextGetPartyMemberCount() > 0;
  switch (chat.m_chatMode) {
    case 2:
      if (ContextSocial()->m_guildId > 0) return guildKey ? kChatReqNormal : kChatReqGuild;
      break;
    case 1:
      if (partyKey) return kChatReqNormal;
      return inParty ? kChatReqParty : kChatReqNormal;
    case 3: {
      const CClanInfoMgr* clan = InstanceCClanInfoMgr();
      if (clan && clan->hasClan == 1) return kChatReqClan;
      break;
    }
    default: break;
  }
  if (partyKey && inParty) return kChatReqParty;
  return guildKey ? kChatReqGuild : kChatReqNormal;
}

}  // namespace

int RegisterChatCommands(std::initializer_list<ChatCommandRow> rows) {
  int taken = 0;
  for (const ChatCommandRow& row : rows) {
    if (row.id < 0 || row.id >= kChatCommandCount) continue;
    ChatCommandTable()[static_cast<size_t>(row.id)] = row.run;
    ++taken;
  }
  return taken;
}

ChatCommandAction FindChatCommandAction(int32_t id) {
  if (id < 0 || id >= kChatCommandCount) return nullptr;
  return ChatCommandTable()[static_cast<size_t>(id)];
}

void CGameMode::HandleChatInput(uint32_t id, const ChatCommandArgs* args) {
  if (ClientInfo.ServiceType == kWhoRefusingService && id == static_cast<uint32_t>(kChatCommandWho)) {
    id = kChatCommandWrong;
  }
  if (id >= static_cast<uint32_t>(kChatCommandCount)) return;
  if (id == static_cast<uint32_t>(kChatCommandPlainLine) || id == static_cast<uint32_t>(kChatCommandRoomLine)) {
    SendPlainChatLine(id == static_cast<uint32_t>(kChatCommandRoomLine));
    return;
  }
  const ChatCommandAction action = FindChatCommandAction(static_cast<int32_t>(id));
  if (!action) return;
  static const ChatCommandArgs kNoArgs;
  action(*this, args ? *args : kNoArgs);
}

void CGameMode::SendPlainChatLine(bool roomLine) {
  UIWindows* manager = InstanceUIWindows();
  ChatState* chat = ContextChat();
  if (!manager || !chat) return;
  const std::string line = manager->GetChatInputText();
  bool partyKey = false;
  bool guildKey = false;
  if (!line.empty() && (line[0] == '%' || line[0] == '$')) {
    if (line.size() == 1) return;
    manager->SetChatInputText(line.c_str() + 1);
    (line[0] == '%' ? partyKey : guildKey) = true;
  }
  if (IsCtrlHeld()) partyKey = true;
  if (IsAltHeld()) guildKey = true;
  const int request = roomLine ? kChatReqNormal : RouteLine(*chat, partyKey, guildKey);
  HandleMessage(request, 0, 0, 0, 0);
}

REGISTER_CHAT_COMMANDS(WrongCommand, {{kChatCommandWrong, &RunWrongCommand}});
