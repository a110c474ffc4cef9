// Chat, whisper and broadcast requests. They send the window manager's chat line (not an argument):
// checked against the chat prohibition and the word filter, passed through the flood guard
// (chatflood.cpp), formatted with the character name in front and sent as one chat packet.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "core/config/clientinfo.h"
#include "core/file/file.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "data/claninfomgr.h"
#include "data/msgstringtable.h"
#include "modes/game/chatfloodstate.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/whisperstate.h"
#include "network/packetids.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/language.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using A = intptr_t;

// The fixed buffers the chat texts are built in, less their final NUL.
constexpr size_t kChatCopyBytes = 246;
constexpr size_t kChatFormattedBytes = 360;
constexpr size_t kWhisperTextBytes = 222;
constexpr size_t kWhisperPrefixedBytes = 219;
constexpr size_t kWhisperMaxSent = 221;
constexpr size_t kClanMaxSent = 220;
constexpr size_t kBroadcastBytes = 246;
constexpr size_t kPhraseLineBytes = 255;
constexpr size_t kChatNameBytes = 24;
constexpr int32_t kPhraseServiceEnglish = 10;

std::string ChatFontPrefix() {
  CLanguage* language = CurrentLanguage();
  return language ? language->GetFontPrefix(false) : "";
}

std::string CutChat(std::string text, size_t bytes) {
  if (text.size() > bytes) text.resize(bytes);
  return text;
}

void ClearChatLine() { InstanceUIWindows()->SetChatInputText(""); }

// The chat packet: id, total length, the text (and its NUL when asked).
void SendChatPacket(uint16_t id, const std::string& text, bool withNul) {
  const size_t length = 4 + text.size() + (withNul ? 1 : 0);
  std::vector<uint8_t> packet(length, 0);
  StoreLE16(packet.data(), id);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(length));
  for (size_t i = 0; i < text.size(); ++i) packet[4 + i] = static_cast<uint8_t>(text[i]);
  requests::SendVariable(packet);
}

// The chat line as the common steps take it: empty, or the chat prohibited, gives nothing; a line
// with forbidden words is masked, and the masked text becomes the chat line.
bool TakeChatLine(std::string& copy, size_t bytes) {
  UIWindows* manager = InstanceUIWindows();
  const bool context = HasClientContext();
  if (!manager || !context || manager->GetChatInputText().empty()) return false;
  if (IdRules::HasStatusIcon107()) return false;
  copy = CutChat(manager->GetChatInputText(), bytes);
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(copy.c_str())) {
    filter->Filter(copy);
    manager->SetChatInputText(copy.c_str());
  }
  return true;
}

// The common steps of the public, party, guild, battlefield and clan requests: the formatted text,
// or false when the line is refused.
bool PrepareChat(CGameMode& mode, bool publicChat, std::string& formatted) {
  std::string copy;
  if (!TakeChatLine(copy, kChatCopyBytes)) return false;
  GameModeChatFlood(mode).m_chatRepeatCount =
      copy == GameModeChatFlood(mode).m_lastChatText ? GameModeChatFlood(mode).m_chatRepeatCount + 1 : 0;
  if (GameModeRefuseRepeatedChat(mode, GameModeChatFlood(mode).m_chatRepeatCount)) return false;
  GameModeChatFlood(mode).m_lastChatText = copy;
  if (publicChat) GameModeCheckChatHistory(mode, copy);
  formatted =
      CutChat(ContextPlayer()->GetCharacterName() + " : " + ChatFontPrefix() + InstanceUIWindows()->GetChatInputText(),
              kChatFormattedBytes);
  ClearChatLine();
  return true;
}

// Sends the chat line on the request once it is ready and holds at most `most` bytes.
A SendPreparedChat(CGameMode& mode, uint16_t id, bool publicChat, bool withLength, size_t most = SIZE_MAX) {
  std::string text;
  if (PrepareChat(mode, publicChat, text) && text.size() <= most) SendChatPacket(id, text, withLength);
  return 0;
}

A ReqPublicChat(CGameMode& mode, A, A, A, A) { return SendPreparedChat(mode, kPacketPublicChatRequest, true, false); }

A ReqPartyChat(CGameMode& mode, A, A, A, A) { return SendPreparedChat(mode, kPacketPartyChatRequest, false, false); }

A ReqGuildChat(CGameMode& mode, A, A, A, A) {
  const SocialState* context = ContextSocial();
  if (!context || context->m_guildId == 0) return 0;
  return SendPreparedChat(mode, kPacketGuildChatRequest, false, false);
}

A ReqBattleChat(CGameMode& mode, A, A, A, A) { return SendPreparedChat(mode, kPacket02DB, false, true); }

A ReqClanChat(CGameMode& mode, A, A, A, A) {
  const CClanInfoMgr* clan = InstanceCClanInfoMgr();
  if (!clan || clan->clanName.empty()) return 0;
  return SendPreparedChat(mode, kPacketClanChatRequest, false, true, kClanMaxSent);
}

A ReqWhisper(CGameMode& mode, A a1, A, A, A) {
  const char* target = reinterpret_cast<const char*>(a1);
  std::string copy;
  if (!target || !TakeChatLine(copy, kWhisperTextBytes)) return 0;
  ChatState* chatState = ContextChat();
  PlayerState* playerState = ContextPlayer();
  if (GameModeWhispers(mode).m_whisperBurstCount == 0) {
    GameModeChatFlood(mode).m_chatRepeatCount =
        copy == GameModeChatFlood(mode).m_lastChatText ? GameModeChatFlood(mode).m_chatRepeatCount + 1 : 0;
  }
  if (!chatState->m_isAutoReplyOn && GameModeRefuseRepeatedChat(mode, GameModeChatFlood(mode).m_chatRepeatCount))
    return 0;
  GameModeChatFlood(mode).m_lastChatText = copy;
  const std::string name(target, strnlen(target, kChatNameBytes));
  GameModeWhispers(mode).m_lastWhisperTarget = name;
  if (name == playerState->GetCharacterName()) {
    ClearChatLine();
    return 0;
  }
  const std::string& line = InstanceUIWindows()->GetChatInputText();
  const std::string text =
      CutChat(ClientInfo.CharsetPrefixOption ? ChatFontPrefix() + CutChat(line, kWhisperPrefixedBytes) : line,
              kWhisperTextBytes);
  GameModeWhispers(mode).m_lastWhisperText = text;
  ClearChatLine();
  if (text.empty() || text.size() > kWhisperMaxSent) return 0;
  GameModeRecordWhisperEvent(mode, name.c_str(), text);
  std::vector<uint8_t> packet(28 + text.size(), 0);
  StoreLE16(packet.data(), kPacketWhisper0096);
  StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  for (size_t i = 0; i < name.size(); ++i) packet[4 + i] = static_cast<uint8_t>(name[i]);
  for (size_t i = 0; i < text.size(); ++i) packet[28 + i] = static_cast<uint8_t>(text[i]);
  requests::SendVariable(packet);
  return 0;
}

A ReqBroadcast(CGameMode&, A a1, A, A, A) {
  const std::string line = InstanceUIWindows()->GetChatInputText();
  if (a1 >= 0 && a1 <= 5 && !line.empty()) {
    std::string text = line;
    if (a1 <= 1) text = ContextPlayer()->GetCharacterName() + " : " + line;
    if (a1 >= 4) text = "blue" + line;
    const uint16_t id = a1 % 2 == 0 ? kPacketBroadcastRequest0099 : kPacketBroadcastRequest019C;
    SendChatPacket(id, CutChat(text, kBroadcastBytes), true);
  }
  ClearChatLine();
  return 0;
}

A ReqChatCommand(CGameMode& mode, A a1, A a2, A, A) {
  GameModeHandleChatInput(mode, static_cast<uint32_t>(a1), reinterpret_cast<const ChatCommandArgs*>(a2));
  if (UIWindow* list = InstanceUIWindows()->GetOpenWindow(kWindowIdCommandList)) list->Invalidate();
  return 0;
}

// Line k of a phrase file: the text after the k-th carriage return, without line feeds and tabs,
// cut at 255 bytes; false when the file has no such line.
bool PhraseLine(const uint8_t* bytes, size_t size, int32_t k, std::string& line) {
  size_t at = 0;
  for (int32_t seen = 0; seen < k; ++at) {
    if (at >= size) return false;
    if (bytes[at] == '\r') ++seen;
  }
  line.clear();
  for (; at < size && bytes[at] != '\r'; ++at) {
    if (bytes[at] == '\n' || bytes[at] == '\t') continue;
    if (line.size() < kPhraseLineBytes) line.push_back(static_cast<char>(bytes[at]));
  }
  return true;
}

A ReqRandomPhrase(CGameMode&, A a1, A, A, A) {
  if (a1 != 0 && a1 != 1) return 0;
  std::string name = a1 == 0 ? "DC_scream.txt" : "BA_frostjoke.txt";
  if (ClientInfo.ServiceType == kPhraseServiceEnglish) name = "english\\" + name;
  CFile file;
  if (!file.Open(name.c_str(), 0)) return 0;
  const int32_t k = a1 == 0 ? Rand() % 114 + 1 : Rand() % 117 + 1;
  std::string line;
  if (!PhraseLine(file.GetBuffer(), file.GetSize(), k, line)) return 0;
  std::vector<char> scrambled(line.begin(), line.end());
  scrambled.push_back('\0');
  ScrambleName(scrambled.data());
  const std::string text = CutChat(ContextPlayer()->GetCharacterName() + " : " + scrambled.data(), kBroadcastBytes);
  ClearChatLine();
  SendChatPacket(kPacketPublicChatRequest, text, true);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(Chatrequests, {
                                         {kReqPublicChat, &ReqPublicChat},
                                         {kReqBroadcast, &ReqBroadcast},
                                         {kReqWhisper, &ReqWhisper},
                                         {kReqChatCommand, &ReqChatCommand},
                                         {kReqPartyChat, &ReqPartyChat},
                                         {kReqGuildChat, &ReqGuildChat},
                                         {kReqRandomPhrase, &ReqRandomPhrase},
                                         {kReqBattleChat, &ReqBattleChat},
                                         {kReqClanChat, &ReqClanChat},
                                     });
