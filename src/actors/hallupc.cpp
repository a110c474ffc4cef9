// The standing image of a player character: built from the source's look and pose, fading out
// after it has held, and drawn with the copies' layered draw.
#include "actors/hallupc.h"

#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/actortime.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/optionbits.h"
#include "core/config/clientinfo.h"
#include "data/msgstringtable.h"
#include "world/world.h"

namespace {

constexpr uint8_t kShrunkSizeClass = 45;
constexpr int kTintAlpha = 180;
constexpr uint32_t kTintFadeStep = 0x08000000;
constexpr int32_t kAdminServiceType = 4;

}  // namespace

CHalluPC::CHalluPC(const CPc& source) : m_source(&source), m_sourceGid(source.m_gid) {
  m_isVisible = 1;
  m_hasShadow = 0;
  m_stateStartTime = ActorNow();
  SetSex(source.m_sex);
  SetJob(source.GetSpriteJob());
  SetIsBaby(source.m_isBaby);
  SetAppearanceJob4(source.GetAppearanceJob());
  m_pos = source.m_pos;
  m_screenZoom = source.m_screenZoom;
  m_offsetY = source.m_offsetY;
  m_scale = source.m_scale;
  m_baseAction = source.m_baseAction;
  m_curAction = source.m_curAction;
  m_curMotion = source.m_curMotion;
  if (const char* act = source.GetActName()) SetActRes(act);
  m_isScreenFixedDepth = source.m_isScreenFixedDepth;
  m_depthBias = source.m_depthBias;
  m_depthByPerspective = source.m_depthByPerspective;
  m_useOverrideColor = source.m_useOverrideColor;
  m_rotation = source.m_rotation;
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
  m_isUnpickable = 1;
  SetCostume(source.m_costume, 1);
}

const CPc* CHalluPC::LiveSource() const {
  if (!m_source) return nullptr;
  // The copy does not own its source: it reads it only while the world still has it.
  const CWorld* world = ActorHooks.world();
  if (!world) return nullptr;
  if (static_cast<const CGameActor*>(world->m_player) == m_source) return m_source;
  for (const CGameActor* actor : world->m_actorList) {
    if (actor == m_source && actor->m_gid == m_sourceGid) return m_source;
  }
  return nullptr;
}

bool CHalluPC::Update() {
  if (const CPc* source = LiveSource(); source && (source->m_renderFlags & kRenderFxShrink)) {
    m_renderFlags = kRenderFxShrink;
    m_sizeClass = kShrunkSizeClass;
  }
  ++m_tickCount;
  if (m_color < m_fadeStep) return false;
  if (m_tickCount == kVanishTick) LaunchEffect(kVanishEffect, {}, 0);
  if (m_tickCount > kFadeFromTick && m_tickCount % 4 == 0) m_color -= m_fadeStep;
  return true;
}

void CHalluPC::Render(const CMatrix& view) {
  if (IsOptionBit1(m_option) || IsOptionBit2(m_option) || IsOptionBit6(m_option)) return;
  if (!m_isVisible) {
    ProjectToScreen(view);
    return;
  }
  const CClientContext* context = InstanceCClientContext();
  const bool own = context && m_gid == static_cast<int32_t>(context->m_accountId);
  if (ClientInfo.ServiceType == kAdminServiceType && IsAdminAccountId(m_gid) && !own) return;
  if (m_state != 6 && m_state != 3) RenderShadow(view, m_scale);
  if (!m_isShown) {
    ProjectToScreen(view);
  } else if (IsSecondOperatorAccount(m_gid)) {
    DrawBodyOnly(view, 1);
  } else if (m_useSingleSprite) {
    RenderBody(view, 0);
  } else {
    RenderLayered(view, 1, 0);
  }
}

intptr_t CHalluPC::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case 0:
      SetArgb(kTintAlpha, static_cast<int>(a1), static_cast<int>(a2), static_cast<int>(a3));
      m_fadeStep = kTintFadeStep;
      return 0;
    case 1:
      m_color &= (static_cast<uint32_t>(a1) << 24) | 0x00FFFFFFu;
      m_fadeStep = static_cast<uint32_t>(a2) << 24;
      return 0;
    case 2: m_extraValue = static_cast<int32_t>(a1); return 0;
    case 3: m_isMotionFrozen = 1; return 0;
    default: return CPc::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
