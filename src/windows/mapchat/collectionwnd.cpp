#include "windows/mapchat/collectionwnd.h"

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/spriteblit.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(CUICollectionSystemWnd::kWindowId, CUICollectionSystemWnd);

void CUICollectionSystemWnd::Step(int32_t motionCount, uint32_t now) {
  if (motionCount < 1) return;
  if (m_stopFrame >= motionCount) m_stopFrame = motionCount - 1;
  if (m_stopping || now - m_lastTick <= static_cast<uint32_t>(m_frameInterval)) return;
  m_frame = m_frame + 1 >= motionCount ? 0 : m_frame + 1;
  m_lastTick = now;
}

void CUICollectionSystemWnd::Process(uint32_t now) {
  if (m_action != 0 && !m_answered && now - m_clickTime >= kAnswerTimeoutMs) {
    Close("no answer to the spin came in 30 s");
    return;
  }
  if (m_frame != m_stopFrame) return;
  if (!m_stopping) {
    m_stopping = 1;
    m_lastTick = now;
    // The reels stand still from here: the one moment a look at the result is sure to see it.
    plat::LogTrace("game: collection stopped on motion %d", m_frame);
    return;
  }
  if (now - m_lastTick > kCloseAfterStopMs) Close(nullptr);
}

void CUICollectionSystemWnd::Close(const char* why) {
  if (why) plat::LogInfo("collection window: %s; closed", why);
  wndparts::CloseWindowOf(kWindowId);
}

void CUICollectionSystemWnd::OnProcess() {
  Invalidate();
  Process(plat::Clock().Milliseconds());
}

void CUICollectionSystemWnd::OnDraw() {
  CResourceCache* cache = InstanceCResourceCache();
  const auto* act = cache ? dynamic_cast<const CActRes*>(cache->GetRes(kActName)) : nullptr;
  const auto* sprite = cache ? dynamic_cast<const CSprRes*>(cache->GetRes(kSprName)) : nullptr;
  if (!act || !sprite) return;
  // The clips' places are offsets from the window's middle.
  BlitMotionClips(m_dc, m_w / 2, m_h / 2, act->GetMotion(m_action, m_frame), *sprite);
  Step(act->GetMotionCount(m_action), plat::Clock().Milliseconds());
}

void CUICollectionSystemWnd::OnLButtonDown(int, int) {
  if (m_action != 0) return;
  m_action = 1;
  m_clickTime = plat::Clock().Milliseconds();
  wndparts::SendToMode(kReqRequest8B5, m_requestValue);
}

int64_t CUICollectionSystemWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) {
  if (message != kWndMsgTakeTargetId) return 0;
  if (a1 == 0) {
    m_requestValue = static_cast<int32_t>(a2);
    return 0;
  }
  m_answered = true;
  m_stopFrame = static_cast<int32_t>(a2);
  m_frame = 0;
  m_frameInterval = kAnsweredIntervalMs;
  return 0;
}
