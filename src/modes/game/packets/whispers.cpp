// Whispers (0x0097 and 0x09DE, the latter with the sender's code number). The sender's name picks
// the line's form: a friend, a flagged sender, a member of the shared list, or anyone else (told
// apart from names that only look like a friend's or a guild member's). The text passes the word
// filter like every other line a player writes.
#include "modes/game/packets/whispers.h"

#include <string>
#include <string_view>

#include "context/chatstate.h"
#include "context/mapservicestate.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "context/textrules.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/packets/chattext.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/tagmgr.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"

namespace {

constexpr size_t kWhisperNameAt = 4;
constexpr size_t kWhisperFlagAt = 28;
constexpr size_t kWhisperTextAt = 32;
constexpr size_t kCodedWhisperCodeAt = 4;
constexpr size_t kCodedWhisperNameAt = 8;
constexpr size_t kCodedWhisperFlagAt = 32;
constexpr size_t kCodedWhisperTextAt = 33;
constexpr size_t kWhisperNameBytes = 23;

constexpr uint32_t kIncomingWhisperWindowColour = 0x222222;
constexpr uint32_t kIncomingWhisperColour = 0xFFFF;
constexpr int kIncomingWhisperLineKind = 2;
constexpr int kFlaggedWhisperLineKind = 22;
constexpr int kWhisperWarningLineKind = 0;
constexpr int kWhisperBalloonLineBytes = 72;
constexpr int kWhisperBalloonY = 51;
// The marker that starts an automatic reply ("[자동응답] ").
constexpr int kMsgAutoReplyPrefix = 941;
constexpr std::string_view kItemLinkTag = "<ITEML>";

std::string WhisperCodePart(uint32_t code, const char* open, const char* close) {
  if (code == 0) return std::string();
  std::string digits;
  TextRules::FormatIdCode(digits, code);
  return open + digits + close;
}

void WhisperManagerLine(UIWindows& windows, int message, const char* text, uint32_t colour, int kind,
                        const std::string& name) {
  windows.OnManagerMessage(message, reinterpret_cast<intptr_t>(text), colour, kind,
                           reinterpret_cast<intptr_t>(name.c_str()));
}

void FillWhisperBalloon(CGameMode& mode, const std::string& text) {
  UITransBalloonText* balloon = BroadcastBalloon(mode);
  if (!balloon) return;
  DateBroadcastBalloon(mode, timeGetTime());
  balloon->SetText(text.c_str(), kWhisperBalloonLineBytes);
  balloon->m_textColor = kIncomingWhisperColour;
  balloon->m_shadowColor = 0;
  CentreNoticeBalloon(*balloon, kWhisperBalloonY);
}

// An automatic reply is never answered, so two away players do not whisper forever.
void SendAwayReply(CGameMode& mode, const std::string& name, const std::string& text) {
  const ChatState* chat = ContextChat();
  UIWindows* windows = InstanceUIWindows();
  if (!chat || !chat->m_isAutoReplyOn || !windows) return;
  const std::string prefix = GetMsgString(kMsgAutoReplyPrefix);
  if (text.compare(0, prefix.size(), prefix) == 0) return;
  windows->SetChatInputText((prefix + CharacterDialogs.autoReplyText).c_str());
  SendGameModeMsg(mode, kReqWhisper, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
}

// The chat window's line: the form by who the sender is, a warning first for a look-alike name.
std::string WhisperChatLine(UIWindows& windows, const SocialState& context, uint32_t code, const std::string& name,
                            const std::string& text, bool flagged) {
  const std::string tail = " ] : " + text;
  if (windows.IsFriend(name)) return "[ Friend " + name + WhisperCodePart(code, " (", ")") + tail;
  if (flagged) return "[ " + name + WhisperCodePart(code, " (", ")") + tail;
  if (context.IsNameInSharedList(name)) return "[ Member " + name + WhisperCodePart(code, " (", ")") + tail;
  int warning = 0;
  if (context.IsFriendNameLike(name)) {
    warning = kMsgWhisperLikeFriend;
  } else if (context.IsNameInGuildMemberCopy(name)) {
    warning = kMsgWhisperLikeGuildMember;
  }
  if (warning) {
    const char* said = GetMsgString(warning);
    const std::string none;
    WhisperManagerLine(windows, kMgrMsgChatLine, said, kIncomingWhisperColour, kWhisperWarningLineKind, none);
    WhisperManagerLine(windows, kMgrMsgChatLine2, said, kIncomingWhisperColour, kWhisperWarningLineKind, none);
  }
  return "( From " + name + WhisperCodePart(code, " [", "]") + " ) : " + text;
}

void HandleWhisper0097(CGameMode& mode, const PacketView& packet) {
  const std::string name(packet.FixedText(kWhisperNameAt, kWhisperNameBytes));
  const std::string text(packet.FixedText(kWhisperTextAt, packet.Length() - kWhisperTextAt));
  HandleWhisper(mode, 0, name, text, packet.U32(kWhisperFlagAt) != 0);
}

void HandleWhisperWithCode(CGameMode& mode, const PacketView& packet) {
  const std::string name(packet.FixedText(kCodedWhisperNameAt, kWhisperNameBytes));
  const std::string text(packet.FixedText(kCodedWhisperTextAt, packet.Length() - kCodedWhisperTextAt));
  HandleWhisper(mode, packet.U32(kCodedWhisperCodeAt), name, text, packet.U8(kCodedWhisperFlagAt) != 0);
}

}  // namespace

void HandleWhisper(CGameMode& mode, uint32_t code, const std::string& name, std::string text, bool flagged) {
  CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr();
  if (!flagged && blocks && blocks->IsBlocked(name)) return;
  plat::LogTrace("game: whisper from %s", name.c_str());
  const SocialState* context = ContextSocial();
  const PlayerState* player = ContextPlayer();
  const MapServiceState* mapServices = ContextMapServices();
  UIWindows* windows = InstanceUIWindows();
  if (!context || !windows) return;
  text.resize(std::string_view(text.c_str()).size());
  FilterChatWords(text);
  const std::string windowLine = name + " : " + text;
  if (windows->OnWhisper(name.c_str(), windowLine.c_str(), kIncomingWhisperWindowColour, static_cast<int32_t>(code))) {
    SendAwayReply(mode, name, text);
    if (flagged) {
      std::string shown = CTagMgr::ExpandNaviLinks(text);
      if (shown.find(kItemLinkTag) != std::string::npos) shown = ConvertChatTags(shown);
      FillWhisperBalloon(mode, "[ " + name + " ] : " + shown);
    }
    return;
  }
  const std::string line = WhisperChatLine(*windows, *context, code, name, text, flagged);
  if (name != player->GetCharacterName()) {
    windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
    WhisperManagerLine(*windows, kMgrMsgChatLine, line.c_str(), kIncomingWhisperColour,
                       flagged ? kFlaggedWhisperLineKind : kIncomingWhisperLineKind, name);
    windows->AddWhisperName(name);
    if (const UIWindow* chat = windows->FindWindowById(kWindowIdNewChat)) {
      plat::LogTrace("game: window %d at %d %d %d %d", kWindowIdNewChat, chat->GetX(), chat->GetY(), chat->GetWidth(),
                     chat->GetHeight());
    }
    if (flagged) {
      std::string shown = line.find(kItemLinkTag) != std::string::npos ? ConvertChatTags(line) : line;
      FillWhisperBalloon(mode, CTagMgr::ExpandNaviLinks(shown));
    }
    if (mapServices->m_isChatAutoSaveOn) GameModeAppendChatLogLine(mode, line.c_str());
  }
  SendAwayReply(mode, name, text);
}

REGISTER_PACKET_HANDLER(kPacketWhisper0097, HandleWhisper0097);
REGISTER_PACKET_HANDLER(kPacketWhisperSenderCode, HandleWhisperWithCode);
