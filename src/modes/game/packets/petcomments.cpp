#include "modes/game/packets/petcomments.h"

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/gamemodeapi.h"
#include "world/world.h"

void OwnPetComments(CGameMode& mode, const CClientContext& context, int32_t row) {
  const CWorld* world = GameModeWorld(mode);
  if (context.m_petId == -1 || !world || !world->FindActor(context.m_petId)) return;
  const int32_t hungerLevel = CClientContext::GetGaugeLevel(context.m_pet.fullness);
  const int32_t intimacyLevel = CClientContext::GetGaugeLevelTenths(context.m_pet.intimacy);
  SendGameModeMsg(mode, kReqPetEmotion, context.GetTableCell3D(context.m_pet.job, row, hungerLevel), 0, 0, 0);
  SendGameModeMsg(mode, kReqPetEmotion, context.GetIndexedValue(hungerLevel, intimacyLevel, row), 0, 0, 0);
}
