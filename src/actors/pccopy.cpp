// The copies of a player character: built from the source's look and pose, tinted and faded by
// their messages, and drawn with the characters' layered draw.
#include "actors/pccopy.h"

#include "actors/actorcopy.h"
#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "data/msgstringtable.h"
#include "world/world.h"

namespace {

constexpr int32_t kCopyAdminServiceType = 4;

}  // namespace

CPcCopy::CPcCopy(const CPc& source) : m_source(&source), m_sourceObjectId(source.GetObjectId()) {
  actorcopy::StartFrom(*this, source);
  CopyPoseOf(source);
  m_headPalette = source.m_headPalette;
  m_option = source.m_option;
  m_headPaletteName = source.m_headPaletteName;
  SetLayerSprs(source.GetLayerSprNames());
  SetLayerActs(source.GetLayerActNames());
  m_imfName = source.m_imfName;
  m_guildId = source.GetGuildId();
  m_gid = source.m_gid;
  m_bodyPalette = source.m_bodyPalette;
  m_paletteName = source.m_paletteName;
  m_robe = 0;
  m_accessoryBottom = m_accessoryTop = m_accessoryMid = 0;
}

const CPc* CPcCopy::LiveSource() const {
  if (!m_source || m_sourceObjectId == 0) return nullptr;
  const CWorld* world = ActorHooks.world();
  if (!world) return nullptr;
  const auto same = [this](const CGameObject* object) { return object && object->GetObjectId() == m_sourceObjectId; };
  if (same(world->m_player)) return world->m_player;
  for (const CGameActor* actor : world->m_actorList) {
    if (same(actor)) return dynamic_cast<const CPc*>(actor);
  }
  return nullptr;
}

void CPcCopy::ShrinkWithSource() {
  if (const CPc* source = LiveSource(); source && (source->m_renderFlags & kRenderFxShrink)) {
    m_renderFlags = kRenderFxShrink;
    m_sizeClass = kShrunkSizeClass;
  }
}

void CPcCopy::Tint(int r, int g, int b) { SetArgb(actorcopy::kTintAlpha, r, g, b); }

intptr_t CPcCopy::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  const auto tint = [this](int r, int g, int b) { Tint(r, g, b); };
  if (actorcopy::TakeMessage(*this, message, a1, a2, a3, tint)) return 0;
  return CPc::HandleMessage(sender, message, a1, a2, a3, a4);
}

void CPcCopy::RenderCopy(const CMatrix& view, int variant) {
  if (actorcopy::DrawsNothing(*this, view)) return;
  const PlayerState* context = ContextPlayer();
  const bool own = context && m_gid == static_cast<int32_t>(context->m_accountId);
  if (ClientInfo.ServiceType == kCopyAdminServiceType && IsAdminAccountId(m_gid) && !own) return;
  if (m_state != kActorStateSit && m_state != kActorStateDead) RenderShadow(view, m_scale);
  if (!m_isShown) {
    ProjectToScreen(view);
  } else if (IsSecondOperatorAccount(m_gid)) {
    DrawBodyOnly(view, 1);
  } else if (m_useSingleSprite) {
    RenderBody(view, 0);
  } else {
    RenderLayered(view, 1, variant);
  }
}
