#include "modes/game/attackdecision.h"

#include "actors/gameactor.h"
#include "actors/mercenaryai.h"
#include "context/contextaccess.h"
#include "context/guildinfo.h"
#include "context/interfacestate.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "data/skillinforecord.h"
#include "modes/game/gamemode.h"
#include "modes/game/worldinputnames.h"
#include "world/actorpicknode.h"
#include "world/world.h"

namespace objectrules {

namespace {

bool PropertySet(const int32_t* property) { return property && *property != 0; }

bool IsPartyMember(int32_t id) {
  const bool context = HasClientContext();
  return context && ContextIsPartyMemberAccount(id, 1);
}

bool IsCompanionType(const CGameActor& actor) {
  return actor.m_objectType == kObjectTypeHomunculus || actor.m_objectType == kObjectTypeMercenary ||
         actor.m_objectType == kObjectTypeOther;
}

// On team-battle maps: a character of another team than the player's. A team that is not known
// (-1) matches no other, so an actor whose team is unknown counts as of another team.
bool OfAnotherTeam(const CGameActor& actor) {
  const int32_t own = MercenaryAIHooks.playerBattleTeam();
  return own == -1 || MercenaryAIHooks.actorBattleTeam(actor) != own;
}

}  // namespace

MapFlags FlagsOf(const CWorld* world) {
  if (!world) return {};
  return {world->m_mapRuleFlags[0] != 0, world->m_mapRuleFlags[1] != 0, world->m_mapRuleFlags[2] != 0,
          world->m_mapRuleFlags[3] != 0};
}

bool MapProperty7() {
  const bool context = HasClientContext();
  return context && PropertySet(ContextInterface()->GetMapProperty7());
}

bool MapProperty8() {
  const bool context = HasClientContext();
  return context && PropertySet(ContextInterface()->GetMapProperty8());
}

bool MapProperty16() {
  const bool context = HasClientContext();
  return context && PropertySet(ContextInterface()->GetMapProperty16());
}

bool IsTargeting(int32_t targetingMode) { return targetingMode == 2 || targetingMode == 4; }

int32_t StartValue(bool monster, const Targeting& targeting) {
  const bool shift = CGameMode::IsShiftHeld();
  const bool turned = IsTargeting(targeting.mode) && IsShiftInvertedSkill(targeting.skillId);
  const bool wantsShift = monster == turned;
  return shift == wantsShift ? 1 : 0;
}

int32_t FriendlyValue(const Targeting& targeting) {
  if (!IsTargeting(targeting.mode)) return 0;
  if (IsShiftInvertedSkill(targeting.skillId)) return 1;
  const bool shift = CGameMode::IsShiftHeld() || worldinput::SwitchOn(worldinput::kSwitchNoShift);
  return shift && IsFriendlyShiftSkill(targeting.skillId) ? 1 : 0;
}

bool IsOfPlayersGuild(const CGameActor& actor) {
  const SocialState* context = ContextSocial();
  return actor.GetGuildId() != 0 && context && actor.GetGuildId() == context->m_guildId;
}

bool IsOfAlliedGuild(const CGameActor& actor) {
  return actor.GetGuildId() != 0 && GuildInfo.IsAlliedGuild(actor.GetGuildId());
}

int32_t OwnerIdOf(const CGameActor& companion) { return companion.m_entryExtra; }

Owner JudgeOwner(const CGameActor& companion, const CWorld* world) {
  const int32_t ownerId = OwnerIdOf(companion);
  const CGameActor* owner = world && ownerId != 0 ? world->FindActor(ownerId) : nullptr;
  if (owner) return IsOfPlayersGuild(*owner) || IsOfAlliedGuild(*owner) ? Owner::kFriendly : Owner::kHostile;
  const PlayerState* context = ContextPlayer();
  return context && ownerId != 0 && static_cast<uint32_t>(ownerId) == context->m_accountId ? Owner::kFriendly
                                                                                           : Owner::kUnknown;
}

int32_t CharacterAttackable(const PickEntry* node, int32_t id, const CGameActor* actor, bool byOwner,
                            const Targeting& targeting, const CWorld* world) {
  int32_t value = StartValue(false, targeting);
  if (!node) return value;
  const MapFlags flags = FlagsOf(world);
  if (flags.teamBattle) return actor && OfAnotherTeam(*actor) ? 1 : 0;
  if (MapProperty7()) {
    if (!IsPartyMember(id)) value = 1;
  } else if (MapProperty8()) {
    if (actor && !IsOfPlayersGuild(*actor)) value = 1;
  }
  if (flags.guildWar) {
    if (!actor) return value;
    if (byOwner && IsCompanionType(*actor)) {
      switch (JudgeOwner(*actor, world)) {
        case Owner::kFriendly: return FriendlyValue(targeting);
        case Owner::kHostile: return 1;
        case Owner::kUnknown: return value;
      }
    }
    return IsOfPlayersGuild(*actor) || IsOfAlliedGuild(*actor) ? FriendlyValue(targeting) : 1;
  }
  if ((node->value != 0 || flags.pvp || flags.type2 || MapProperty16()) && !IsPartyMember(id)) value = 1;
  return value;
}

}  // namespace objectrules
