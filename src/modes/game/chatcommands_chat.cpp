// The chat commands that send a line: the broadcasts (the chat window put the message into the
// outgoing text), guild and clan chat of a given text, and the greeting to every friend.
#include <string>

#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/playeroperations.h"
#include "context/socialstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/requestservices.h"
#include "ui/language.h"
#include "ui/uiwindows.h"

namespace {

constexpr uint32_t kHiColour = 0x1EFFFF;
constexpr const char* kHiToFriends = "[ To Friends ] : (Hi) ";
constexpr const char* kHiDefault = "*^_^*";

template <int Kind>
void RunBroadcast(CGameMode& mode, const ChatCommandArgs&) {
  SendGameModeMsg(mode, kReqBroadcast, Kind, 0, 0, 0);
}

template <int Request>
void RunChatOfText(CGameMode& mode, const ChatCommandArgs& args) {
  if (UIWindows* windows = InstanceUIWindows()) windows->SetChatInputText(args.arg1.c_str());
  SendGameModeMsg(mode, Request, 0, 0, 0, 0);
}

// The whispers change the outgoing text: the greeting's own text is copied first.
void RunHi(CGameMode&, const ChatCommandArgs& args) {
  const bool context = HasClientContext();
  UIWindows* windows = InstanceUIWindows();
  if (!context || !windows) return;
  std::string line = kHiToFriends;
  if (args.arg1.empty()) {
    ContextSocial()->BuildHiText(nullptr);
    line += kHiDefault;
  } else {
    const std::string text = windows->GetChatInputText();
    ContextSocial()->BuildHiText(text.c_str());
    if (ClientInfo.ServiceType != kServiceKorea) {
      CLanguage* language = CurrentLanguage();
      if (language) line += language->GetFontPrefix(false);
    }
    line += text;
  }
  requests::ChatLine(line.c_str(), kHiColour);
}

}  // namespace

REGISTER_CHAT_COMMANDS(ChatLines, {
                                      {1, &RunBroadcast<0>},
                                      {87, &RunBroadcast<1>},
                                      {90, &RunBroadcast<2>},
                                      {91, &RunBroadcast<3>},
                                      {100, &RunBroadcast<4>},
                                      {101, &RunBroadcast<5>},
                                      {57, &RunChatOfText<kReqGuildChat>},
                                      {212, &RunChatOfText<kReqClanChat>},
                                      {149, &RunHi},
                                  });
