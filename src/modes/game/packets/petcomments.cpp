#include "modes/game/packets/petcomments.h"

#include "context/combatvalues.h"
#include "context/companionstate.h"
#include "context/idrules.h"
#include "context/petoperations.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/gamemodeapi.h"
#include "world/world.h"

void OwnPetComments(CGameMode& mode, const CompanionState& context, int32_t row) {
  const CWorld* world = GameModeWorld(mode);
  if (context.m_petId == -1 || !world || !world->FindActor(context.m_petId)) return;
  const int32_t hungerLevel = IdRules::GetGaugeLevel(context.m_pet.fullness);
  const int32_t intimacyLevel = IdRules::GetGaugeLevelTenths(context.m_pet.intimacy);
  SendGameModeMsg(mode, kReqPetEmotion, ContextCombatValues()->PetComment(context.m_pet.job, row, hungerLevel), 0, 0,
                  0);
  SendGameModeMsg(mode, kReqPetEmotion, ContextGetIndexedValue(hungerLevel, intimacyLevel, row), 0, 0, 0);
}
