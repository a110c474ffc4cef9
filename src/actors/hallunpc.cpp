// The standing image of an NPC or monster: it holds, launches its vanishing effect, then fades.
#include "actors/hallunpc.h"

#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "context/optionbits.h"

namespace {

constexpr int kNpcCopyTintAlpha = 180;
constexpr uint32_t kNpcCopyTintFadeStep = 0x08000000;

}  // namespace

CHalluNPC::CHalluNPC(const CGameActor& source) {
  m_isVisible = 1;
  m_hasShadow = 0;
  m_stateStartTime = ActorNow();
  SetSex(source.m_sex);
  SetJob(source.GetSpriteJob());
  m_isBaby = source.m_isBaby;
  SetAppearanceJob4(source.GetAppearanceJob());
  CopyPoseOf(source);
  m_option = source.m_option;
  m_bodyPalette = 0;
  m_guildId = source.GetGuildId();
  m_gid = 0;
  m_isUnpickable = 1;
}

intptr_t CHalluNPC::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                  intptr_t a4) {
  switch (message) {
    case 0:
      SetArgb(kNpcCopyTintAlpha, static_cast<int>(a1), static_cast<int>(a2), static_cast<int>(a3));
      m_fadeStep = kNpcCopyTintFadeStep;
      return 0;
    case 1:
      m_color &= (static_cast<uint32_t>(a1) << 24) | 0x00FFFFFFu;
      m_fadeStep = static_cast<uint32_t>(a2) << 24;
      return 0;
    case 2: m_extraValue = static_cast<int32_t>(a1); return 0;
    case 3: m_isMotionFrozen = 1; return 0;
    default: return CNpc::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

bool CHalluNPC::Update() {
  ++m_tickCount;
  if (m_color < m_fadeStep) return false;
  if (m_tickCount == kVanishTick) LaunchEffect(kVanishEffect, {}, 0);
  if (m_tickCount > kFadeFromTick && m_tickCount % 4 == 0) m_color -= m_fadeStep;
  return true;
}

void CHalluNPC::Render(const CMatrix& view) {
  if (IsOptionBit1(m_option) || IsOptionBit2(m_option) || IsOptionBit6(m_option)) return;
  if (!m_isVisible) {
    ProjectToScreen(view);
    return;
  }
  const int32_t job = GetSpriteJob();
  if (IsMercenarySpriteJob(job)) {
    if ((m_color >> 24) == 0xFF) RenderShadow(view, m_scale);
    if (m_isShown) RenderMercenary(view, job);
    else ProjectToScreen(view);
    return;
  }
  if (m_state != kActorStateSit && m_state != kActorStateDead) RenderShadow(view, m_scale);
  if (m_isShown) RenderBody(view, IsMonsterJob(job) ? 1 : 0);
  else ProjectToScreen(view);
}
