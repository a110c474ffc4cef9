// The chat commands that move the player's own body: stand, sit, turn the body by a quarter turn
// and shake the head; shaking it often enough while sitting asks for the head-shake reward.
#include <cmath>
#include <cstdint>

#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "platform/clock.h"
#include "world/world.h"

namespace {

constexpr int32_t kStatueStatus = 933;
// The six presses, first to last, must span more than 1.5 and less than 3 seconds.
constexpr uint32_t kShakeWindowLow = 1501;
constexpr uint32_t kShakeWindowHigh = 2999;

CPlayer* Player(CGameMode& mode) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->m_player : nullptr;
}

template <int Message>
void RunBodyMessage(CGameMode& mode, const ChatCommandArgs&) {
  if (CPlayer* player = Player(mode)) player->HandleMessage(nullptr, Message, 0, 0, 0, 0);
}

// The facing angle in the server's eight directions: the whole degrees from the back, in eighths.
int32_t DirectionCode(float angle) { return ((static_cast<int32_t>(angle) + 180) / 45) % 8; }

// A quarter turn of the body: step the direction by one eighth and face the new way.
template <int Step>
void RunTurn(CGameMode& mode, const ChatCommandArgs&) {
  CPlayer* player = Player(mode);
  if (!player) return;
  const int d = player->GetDirection8(player->m_direction);
  int32_t angle = (8 - d) * 45 + Step * 45;
  if (angle >= 360) angle -= 360;
  if (angle < 0) angle += 360;
  player->m_direction = static_cast<float>(angle);
  SendGameModeMsg(mode, kReqChangeDirection, DirectionCode(player->m_direction), 0, 0, 0);
}

// Times of 0 are presses not made yet.
void NoteHeadShake(CGameMode& mode, uint32_t now) {
  uint32_t* times = GameModeHeadShakeTimes(mode);
  for (int i = 0; i < 5; ++i) times[i] = times[i + 1];
  times[5] = now;
  if (times[0] == 0) return;
  const uint32_t span = times[5] - times[0];
  if (span < kShakeWindowLow || span > kShakeWindowHigh) return;
  SendGameModeMsg(mode, kReqRequest1E7, 0, 0, 0, 0);
  for (int i = 0; i < 6; ++i) times[i] = 0;
}

void RunHeadShake(CGameMode& mode, const ChatCommandArgs&) {
  CPlayer* player = Player(mode);
  const bool context = HasClientContext();
  if (!player || (context && IdRules::HasStatusIcon(kStatueStatus))) return;
  const int32_t head = player->m_curMotion == 2 ? 1 : 2;
  player->m_curMotion = head;
  player->m_direction = std::ceil(player->m_direction);
  SendGameModeMsg(mode, kReqChangeDirection, DirectionCode(player->m_direction), head, 0, 0);
  if (player->m_state == kActorStateSit) NoteHeadShake(mode, timeGetTime());
}

}  // namespace

REGISTER_CHAT_COMMANDS(Body, {
                                 {21, &RunBodyMessage<kActorMsgPlayerStandCommand>},
                                 {22, &RunBodyMessage<kActorMsgPlayerSitCommand>},
                                 {109, &RunTurn<1>},
                                 {110, &RunTurn<-1>},
                                 {108, &RunHeadShake},
                             });
