// The skill shout: the server reports that an actor used a skill, and the skill's name rises over
// the actor as a chat balloon.
#include <string>

#include "actors/actormessages.h"
#include "actors/actornamecardholder.h"
#include "actors/gameactor.h"
#include "context/jobrulesset.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/skilltargetingstate.h"
#include "platform/clock.h"

namespace {

using A = intptr_t;

constexpr int kMsgShoutPraise = 759;
// "♡" (CP949) after the name in the home service's shout of skill 336.
constexpr const char* kShoutHeart = " \xA2\xBD";

bool IsQuietShoutSkill(A skillId) { return skillId == 389 || skillId == 2290 || skillId == 2342; }
bool IsUnshoutedSkill(A skillId) { return skillId == 326 || skillId == 318 || skillId == 492; }

// The text over the actor; empty when this skill or actor shows none.
std::string SkillShoutText(CGameMode& mode, const CGameActor& actor, A skillId, A targetId, bool monster) {
  const auto skill = static_cast<int32_t>(skillId);
  if (skill == 334 || skill == 335) {
    const char* praise = GetMsgString(kMsgShoutPraise);
    return GameModeNameCards(mode).FindName(static_cast<uint32_t>(targetId)) + " !!  " + (praise ? praise : "");
  }
  if (skill == 336) {
    std::string text = GameModeTargeting(mode).m_shoutNameText + " !!  " + GetSkillName(skill);
    if (ClientInfo.ServiceType == 0) text += kShoutHeart;
    return text;
  }
  if (IsUnshoutedSkill(skillId) || (monster && actor.m_isVisible == 0)) return {};
  return GetSkillName(skill) + " !!";
}

A ReqSkillShout(CGameMode& mode, A a1, A a2, A a3, A) {
  GameModeTargeting(mode).m_lastSkillShoutTime = timeGetTime();
  auto* actor = reinterpret_cast<CGameActor*>(a2);
  if (!actor) return 0;
  const bool monster = JobRules::IsMonster(actor);
  const bool on = monster || !(a1 < 0 || a3 < 0 || IsQuietShoutSkill(a1));
  if (!on) return 0;
  const std::string text = SkillShoutText(mode, *actor, a1, a3, monster);
  if (text.empty()) return 0;
  actor->HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(SkillShoutRequests, {{kReqSkillShout, &ReqSkillShout}});
