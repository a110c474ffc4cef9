// Filling the two name balloons from an actor's name card: the name (hidden on fighting maps when
// the actor asks for it), the emblem, and the colour of the name by the actor's kind and level.
#include <cstdio>

#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "modes/game/gamemode.h"
#include "ui/controls/balloontext.h"
#include "world/world.h"

namespace {

constexpr const char* kHiddenName = "??????";
// "유저인터페이스\group\group_%d.bmp" and "유저인터페이스\clan_system\clan_emblem%02d.bmp".
constexpr const char* kPartyEmblemPattern =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\group\\group_%d.bmp";
constexpr const char* kClanEmblemPattern =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\clan_system\\clan_emblem%02d.bmp";
constexpr uint32_t kYellowName = 0x00FFFF;
constexpr uint32_t kSameKindName = 0xF7B895;
constexpr uint32_t kMonsterName = 0xC3C3FF;
constexpr uint32_t kWhiteName = 0xFFFFFF;
constexpr uint32_t kWeakMonsterName = 0x9B9B9B;
constexpr uint32_t kStrongMonsterName = 0x0000FF;
constexpr int32_t kWeakFrom = 16;     // the player's level above the monster's by this much: grey
constexpr int32_t kStrongFrom = -10;  // the monster's above the player's by more than this: red
constexpr int32_t kEventMapKind = 12;
constexpr int32_t kEventIdFirst = 1610001;
constexpr int32_t kEventIdLast = 1610010;
constexpr uint32_t kEventNameBackground = 0x646464;

bool IsHiddenOnThisMap(const CGameActor& actor, const CWorld* world) {
  return actor.m_hideNameMode == 1 && world && (world->m_mapRuleFlags[0] != 0 || world->m_mapRuleFlags[1] != 0);
}

std::string EmblemOf(const CGameActor& actor, const CActorNameCard& card) {
  char path[128] = {};
  const int32_t job = actor.GetSpriteJob();
  if ((CGameActor::IsNpcSpriteJob(job) || CGameActor::IsMonsterJob(job)) && card.m_value != 0) {
    std::snprintf(path, sizeof path, kPartyEmblemPattern, card.m_value);
  } else if (actor.m_hasClanEmblem) {
    std::snprintf(path, sizeof path, kClanEmblemPattern, actor.m_clanEmblemId);
  }
  return path;
}

// The colour of the name and its background.
void ColourName(UINameBalloonText& balloon, const CGameActor& actor) {
  const int32_t job = actor.GetSpriteJob();
  uint32_t colour = CGameMode::GetNameColor(job, actor.m_gid);
  uint32_t background = 0;
  const PlayerState* playerState = ContextPlayer();
  const InterfaceState* interfaceState = ContextInterface();
  if (CGameActor::IsMonsterJob(job) && playerState) {
    const int32_t difference = playerState->m_baseLevel - int32_t{actor.m_level};
    if (difference >= kWeakFrom) colour = kWeakMonsterName;
    else if (difference < kStrongFrom) colour = kStrongMonsterName;
  }
  if (playerState && interfaceState->m_mapPropertyType == kEventMapKind && actor.m_gid >= kEventIdFirst &&
      actor.m_gid <= kEventIdLast && actor.m_gid != 1610005 && actor.m_gid != 1610008) {
    colour = kStrongMonsterName;
    background = kEventNameBackground;
  }
  balloon.m_textColor = colour;
  balloon.m_shadowColor = background;
}

}  // namespace

uint32_t CGameMode::GetNameColor(int32_t job, int32_t id) {
  if (IsYellowAccountId(id)) return kYellowName;
  const bool context = HasClientContext();
  if (context && ContextCompareActorKind(id, job)) return kSameKindName;
  if (CGameActor::IsMonsterJob(job)) return kMonsterName;
  return kWhiteName;
}

void CGameMode::GetActorName(std::string& out, uint32_t id) { out = m_nameCards.FindName(id); }

namespace {

// Fills the balloon of the slot (made when absent) from the card; false while the card is
// incomplete.
bool FillFromCard(CGameMode& mode, UINameBalloonText*& slot, CGameActor& actor) {
  CActorNameCard card = mode.m_nameCards.GetCard(static_cast<uint32_t>(actor.m_gid));
  if (!card.m_isComplete) return false;
  if (IsHiddenOnThisMap(actor, mode.GetWorld())) card.m_texts[CActorNameCard::kName] = kHiddenName;
  mode.CreateNameBalloon(slot);
  if (CGameActor::IsPlayerJob(actor.GetSpriteJob())) {
    slot->SetNameEx(card, false, UINameBalloonText::kMarkNone);
  } else {
    std::string name = card.m_texts[CActorNameCard::kName];
    if (const size_t at = name.find('#'); at != std::string::npos) name.resize(at);
    slot->SetNameText(name);
  }
  slot->SetName(EmblemOf(actor, card), 0);
  ColourName(*slot, actor);
  return true;
}

}  // namespace

void CGameMode::ShowNameBalloon(CGameActor* actor) {
  if (!actor || !FillFromCard(*this, m_hoverBalloon, *actor)) return;
  m_hoverBalloonWidth = m_hoverBalloon->GetWidth();
  m_hoverBalloonHeight = m_hoverBalloon->GetHeight();
  PlaceNameBalloon(m_hoverBalloon, *actor);
}

void CGameMode::ShowNameBalloon2(CGameActor* actor) {
  if (!actor || !FillFromCard(*this, m_hoverBalloon2, *actor)) return;
  m_hoverBalloon2Id = static_cast<uint32_t>(actor->m_gid);
  m_isHoverBalloon2Placed = 0;
  PlaceNameBalloon(m_hoverBalloon2, *actor);
}
