// The chat commands that print into the chat window: where the player stands, the data scripts'
// help lines with a tip, the emotion list and the build information.
#include <cstdint>
#include <string>

#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/startuptables.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "data/msgstringtable.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/requests/requestservices.h"
#include "ui/uiwindows.h"

namespace {

constexpr uint32_t kWhereColour = 0x64FFFF;
constexpr uint32_t kHelpColour = 0xFFFF64;
constexpr uint32_t kBuildColour = 0x00FFFF;
constexpr size_t kWhereLineBytes = 119;
constexpr int kMsgEmotionTitle = 605;
constexpr int kMsgEmotionFirstWord = 548;

void ShowChatWindow() {
  if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
}

// A remainder of the random number, a negative one taken as 0.
int RandomBelow(int n) {
  const int r = Rand() % n;
  return r < 0 ? 0 : r;
}

void RunWhere(CGameMode& mode, const ChatCommandArgs&) {
  int32_t x = 0;
  int32_t y = 0;
  const bool context = HasClientContext();
  UIWindows* windows = InstanceUIWindows();
  if (!context || !windows || !GameModePlayerCell(mode, x, y)) return;
  const std::string map = GameModeMapName(mode);
  const std::string shortName = map.size() > 4 ? map.substr(0, map.size() - 4) : map;
  std::string line = ContextStartupTables()->GetMapDisplayName(map) + "(" + shortName + ") : " + std::to_string(x) +
                     ", " + std::to_string(y);
  if (line.size() > kWhereLineBytes) line.resize(kWhereLineBytes);
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kWhereColour, 0, 0);
  if (ClientInfo.ServiceType != kServiceGermany) {
    windows->OnManagerMessage(kMgrMsgChatLine2, reinterpret_cast<intptr_t>(line.c_str()), kWhereColour, 0, 0);
  }
}

// The help lines are the data scripts'; without their table none are printed, the tip still is.
void RunHelp(CGameMode&, const ChatCommandArgs&) {
  ShowChatWindow();
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  CLuaBridge* bridge = context ? luaBridge : nullptr;
  int32_t count = 0;
  CallLuaFunction(bridge, "GetTableSizeForC", "s>d", "HelpMsgStr", &count);
  for (int32_t i = 1; i <= count; ++i) {
    const char* text = nullptr;
    if (!CallLuaFunction(bridge, "getHelpMsg", "d>s", i, &text) || !text || !*text) continue;
    const std::string line = text;  // the Lua state owns the text only until the next call
    requests::ChatLine(line.c_str(), kHelpColour);
  }
  if (RandomBelow(10) < 4) {
    requests::ChatMessage(921, kHelpColour);
    requests::ChatMessage(922, kHelpColour);
  } else if (RandomBelow(5) < 2) {
    requests::ChatMessage(760, kHelpColour);
  } else if (RandomBelow(3) < 2) {
    requests::ChatMessage(789, kHelpColour);
  }
}

void RunEmotionList(CGameMode&, const ChatCommandArgs&) {
  requests::ChatMessage(kMsgEmotionTitle, kHelpColour);
  requests::ChatMessage(kMsgEmotionFirstWord, kHelpColour);
  for (int message = 555; message <= 573; ++message) requests::ChatMessage(message, kHelpColour);
  for (int message = 772; message <= 783; ++message) requests::ChatMessage(message, kHelpColour);
}

void RunBuildInfo(CGameMode&, const ChatCommandArgs&) {
  const std::string build = std::string("build : ") + __DATE__ + " - " + __TIME__;
  requests::ChatLine(build.c_str(), kBuildColour);
  requests::ChatLine("ver : 14.2.3", kBuildColour);
}

}  // namespace

REGISTER_CHAT_COMMANDS(Info, {
                                 {9, &RunWhere},
                                 {14, &RunHelp},
                                 {86, &RunEmotionList},
                                 {205, &RunBuildInfo},
                             });
