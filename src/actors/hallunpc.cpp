// The standing image of an NPC or monster: it holds, launches its vanishing effect, then fades.
#include "actors/hallunpc.h"

#include "actors/actorcopy.h"
#include "actors/actorstates.h"

CHalluNPC::CHalluNPC(const CGameActor& source) {
  actorcopy::StartFrom(*this, source);
  CopyPoseOf(source);
  m_option = source.m_option;
  m_bodyPalette = 0;
  m_guildId = source.GetGuildId();
  m_gid = 0;
  m_isUnpickable = 1;
}

intptr_t CHalluNPC::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                  intptr_t a4) {
  const auto tint = [this](int r, int g, int b) { SetArgb(actorcopy::kTintAlpha, r, g, b); };
  if (actorcopy::TakeMessage(*this, message, a1, a2, a3, tint)) return 0;
  return CNpc::HandleMessage(sender, message, a1, a2, a3, a4);
}

bool CHalluNPC::Update() { return actorcopy::LiveStandingImage(*this); }

void CHalluNPC::Render(const CMatrix& view) {
  if (actorcopy::DrawsNothing(*this, view)) return;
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
