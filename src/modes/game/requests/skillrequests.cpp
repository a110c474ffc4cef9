// Skill use, ground targeting and skill shouts. Each request of the family has its entry here; one whose work has not
// been built yet answers 0 and sends nothing.
#include "modes/game/gamemode.h"
#include "modes/game/requests/gamerequests.h"

namespace {

using A = intptr_t;

A ReqSkillUp(CGameMode&, A, A, A, A) { return 0; }
A ReqUseSkill(CGameMode&, A, A, A, A) { return 0; }
A ReqUseGroundSkill(CGameMode&, A, A, A, A) { return 0; }
A ReqCancelTargeting(CGameMode&, A, A, A, A) { return 0; }
A ReqBeginTargeting(CGameMode&, A, A, A, A) { return 0; }
A ReqWarpChoice(CGameMode&, A, A, A, A) { return 0; }
A ReqSaveWarpPoint(CGameMode&, A, A, A, A) { return 0; }
A ReqSkillShout(CGameMode&, A, A, A, A) { return 0; }
A ReqTargetLevelUp(CGameMode&, A, A, A, A) { return 0; }
A ReqTargetLevelDown(CGameMode&, A, A, A, A) { return 0; }
A ReqGetTargetingMode(CGameMode&, A, A, A, A) { return 0; }
A ReqGetTargetingLevel(CGameMode&, A, A, A, A) { return 0; }
A ReqUseSkillFromList(CGameMode&, A, A, A, A) { return 0; }
A ReqSkillWithText(CGameMode&, A, A, A, A) { return 0; }
A ReqAutoSpell(CGameMode&, A, A, A, A) { return 0; }
A ReqSpellChoice(CGameMode&, A, A, A, A) { return 0; }

}  // namespace

REGISTER_GAME_REQUESTS(Skillrequests, {
                                          {67, &ReqSkillUp},
                                          {69, &ReqUseSkill},
                                          {70, &ReqUseGroundSkill},
                                          {71, &ReqCancelTargeting},
                                          {72, &ReqBeginTargeting},
                                          {74, &ReqWarpChoice},
                                          {75, &ReqSaveWarpPoint},
                                          {86, &ReqSkillShout},
                                          {93, &ReqTargetLevelUp},
                                          {94, &ReqTargetLevelDown},
                                          {95, &ReqGetTargetingMode},
                                          {97, &ReqGetTargetingLevel},
                                          {113, &ReqUseSkillFromList},
                                          {131, &ReqSkillWithText},
                                          {163, &ReqAutoSpell},
                                          {256, &ReqSpellChoice},
                                      });
