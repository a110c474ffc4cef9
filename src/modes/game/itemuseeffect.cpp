// The look of an item that an actor used: the effects, the sound and, for one item, the player's
// chat line, as itemuseeffects.tsv gives them by item number.
#include <cstddef>
#include <cstdint>

#include "actors/abletomakeeffect.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemode.h"
#include "modes/game/itemuseeffects.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

// The experience potion that tells the player what it does, and the jobs of the smaller bonus.
constexpr int32_t kExperiencePotion = 12563;
constexpr int32_t kSmallBonusFirstJob = 4054;
constexpr int32_t kSmallBonusLastJob = 4112;
constexpr int kMsgExperienceSmallBonus = 1796;
constexpr int kMsgExperienceBonus = 1795;
constexpr uint32_t kItemUseLineColour = 0xFFFF00;
constexpr intptr_t kItemUseLineKind = 7;
// The sound plays at the listener: offset 0, far 250, near 40, factor 1.
constexpr int kItemSoundFar = 250;
constexpr int kItemSoundNear = 40;

void TellExperienceBonus(const CPlayer& player) {
  const int32_t job = player.GetSpriteJob();
  const int message =
      job >= kSmallBonusFirstJob && job <= kSmallBonusLastJob ? kMsgExperienceSmallBonus : kMsgExperienceBonus;
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)), kItemUseLineColour,
                              kItemUseLineKind, 0);
  }
}

size_t CountAttachedEffects(const CGameActor& actor, int32_t effectId) {
  size_t count = 0;
  for (const CKesEffect* effect : actor.m_effectList) {
    if (effect && effect->GetEffectId() == effectId) ++count;
  }
  return count;
}

// A running copy of the effect ends first, so that a quick repeated use shows one. An actor whose
// stop message ends nothing would keep the loop going: a pass that ends no copy ends the clean-up.
void EndRunningItemEffect(CGameActor& actor, int32_t effectId) {
  while (actor.HasEffect(effectId)) {
    const size_t before = CountAttachedEffects(actor, effectId);
    actor.HandleMessage(nullptr, kEffectMsgStop, effectId, 0, 0, 0);
    if (CountAttachedEffects(actor, effectId) >= before) break;
  }
}

void PlayItemEffect(CGameActor& actor, int32_t effectId) {
  if (effectId <= 0) return;
  EndRunningItemEffect(actor, effectId);
  CEffectMgr* manager = InstanceCEffectMgr();
  if (manager && manager->IsRegisteredKind(effectId)) {
    // A class effect follows its owner, found by the owner's server id.
    manager->CreateEffect(actor.m_gid, effectId, actor.m_pos, 0, CEffect::kNoParam, false);
    return;
  }
  actor.LaunchEffect(effectId, CVec3{}, 0.0f);
}

}  // namespace

void CGameMode::PlayItemUseEffect(int32_t itemNumber, uint32_t actorId) {
  if (!m_world) return;
  const PlayerState* context = ContextPlayer();
  CGameActor* actor = nullptr;
  if (context && actorId == context->m_accountId) {
    CPlayer* player = m_world->m_player;
    if (!player) return;
    if (itemNumber == kExperiencePotion) TellExperienceBonus(*player);
    actor = player;
  } else {
    actor = m_world->FindActor(static_cast<int32_t>(actorId));
    if (!actor) return;
  }
  const ItemUseLook look = ItemUseLookOf(itemNumber);
  for (int32_t effectId : look.atOnce) {
    if (effectId > 0) actor->LaunchEffect(effectId, CVec3{}, 0.0f);
  }
  if (look.sound) {
    if (CSoundMgr* sound = InstanceCSoundMgr())
      sound->PlaySound(look.sound, 0, 0, 0, kItemSoundFar, kItemSoundNear, 1.0f);
  }
  PlayItemEffect(*actor, look.effect);
  PlayItemEffect(*actor, look.second);
}
