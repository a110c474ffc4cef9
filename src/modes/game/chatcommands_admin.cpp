// The administrators' chat commands: each posts its request; the server decides whether the account
// may use it. Numbers typed into them are read without overflow (clamped to 32 bits).
#include <string>

#include "context/chatstate.h"
#include "core/shell/gamerequestids.h"
#include "core/text/numbertext.h"
#include "modes/game/chatcommandrequests.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeapi.h"

namespace {

using chatcommands::RunRequest;
using chatcommands::RunRequestWithText;
using chatcommands::RunRequestWithValue;
using chatcommands::TextArg;

constexpr int kHideOption = 64;
constexpr int kLevelUps = 32;
constexpr int kSkillPointRounds = 5;

void RunMapMove(CGameMode& mode, const ChatCommandArgs& args) {
  SendGameModeMsg(mode, kReqMapMove, TextArg(args.arg1), TextToInt32(args.arg2), TextToInt32(args.arg3), 0);
}

void RunChangeMapType(CGameMode& mode, const ChatCommandArgs& args) {
  SendGameModeMsg(mode, kReqSetCellType, TextToInt32(args.arg1), TextToInt32(args.arg2), TextToInt32(args.arg3), 0);
}

void RunLevelUps(CGameMode& mode, const ChatCommandArgs&) {
  for (int i = 0; i < kLevelUps; ++i) SendGameModeMsg(mode, kReqItemCommand, TextArg("LEVEL"), 0, 0, 0);
}

void RunSkillPoints(CGameMode& mode, const ChatCommandArgs&) {
  for (int i = 0; i < kSkillPointRounds; ++i) {
    SendGameModeMsg(mode, kReqItemCommand, TextArg("SPPOINT"), 0, 0, 0);
    SendGameModeMsg(mode, kReqItemCommand, TextArg("JOBLEVEL"), 0, 0, 0);
  }
}

}  // namespace

REGISTER_CHAT_COMMANDS(Admin, {
                                  {4, &RunRequest<14>},
                                  {5, &RunRequest<15>},
                                  {48, &RunRequestWithText<kReqItemCommand>},
                                  {49, &RunMapMove},
                                  {61, &RunRequestWithValue<kReqByteRequest197, 0>},
                                  {62, &RunRequestWithValue<kReqByteRequest197, 1>},
                                  {63, &RunChangeMapType},
                                  {88, &RunRequestWithValue<kReqHideAccount, kHideOption>},
                                  {93, &RunRequestWithText<155>},
                                  {94, &RunRequestWithText<156>},
                                  {95, &RunRequestWithText<157>},
                                  {96, &RunRequestWithText<158>},
                                  {141, &RunRequestWithText<177>},
                                  {142, &RunRequestWithText<178>},
                                  {99, &RunRequest<161>},
                                  {147, &RunLevelUps},
                                  {148, &RunSkillPoints},
                                  {249, &RunRequestWithText<315>},
                              });
