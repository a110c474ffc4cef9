// The windows an actor carries over its head, placed each frame from where the last draw put the
// actor: the chat balloon (shown for five seconds), the title windows, the timed bar and the gauge.
#include <algorithm>
#include <cstdint>

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "actors/screenoffset.h"
#include "context/optionbits.h"
#include "platform/log.h"
#include "ui/controls/gage.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"

namespace {

constexpr uint32_t kChatBalloonMs = 5000;
constexpr int kTitleStep = 17;  // one title window's height above the next
constexpr int kGaugeDrop = 12;  // the gauge's distance below the feet, in screen units
// The bar's end: the actor is told (the bar-request flag clears) and the bar goes.

void DropOverheadWindow(UIWindow*& window) {
  if (!window) return;
  if (UIWindows* windows = InstanceUIWindows()) windows->PostDeleteWindow(window);
  window = nullptr;
}

}  // namespace

void CGameActor::UpdateStatusWindows() {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  const int screenW = renderer ? renderer->GetWidth() : 0, screenH = renderer ? renderer->GetHeight() : 0;
  // The head's height over the feet at the actor's zoom.
  // A zoom beyond any screen (a degenerate projection) places the windows at the feet.
  const int head = ScreenOffsetOf(m_screenZoom * static_cast<float>(screenH * 81 / 480));
  const uint32_t now = ActorNow();
  if (m_chatBalloon) {
    if (now - m_chatBalloonTime < kChatBalloonMs) {
      const int x = std::min(screenW - m_chatBalloon->GetWidth() + 3, std::max(-3, m_screenX - m_chatBalloonWidth / 2));
      const int y =
          std::min(screenH - m_chatBalloon->GetHeight() + 3, std::max(-3, m_screenY - head - m_chatBalloonLift));
      // Traced where it lands: once after each fill of a standing actor's balloon, each step of a
      // walking one's.
      if (x != m_chatBalloon->GetX() || y != m_chatBalloon->GetY()) {
        plat::LogTrace("game: balloon of %d at %d %d %d %d", m_gid, x, y, m_chatBalloon->GetWidth(),
                       m_chatBalloon->GetHeight());
      }
      m_chatBalloon->Move(x, y);
    } else {
      DropOverheadWindow(m_chatBalloon);
    }
  }
  if (m_titleWnd1) m_titleWnd1->Move(m_screenX - 70, m_screenY - head - kTitleStep);
  for (UIWindow* title : {m_titleWnd2, m_titleWnd3}) {
    if (!title) continue;
    const int x = m_screenX - 70, y = m_screenY - head - 2 * kTitleStep;
    // Traced where it lands, as the balloon: once for a standing vendor, each step of a walking one.
    if (x != title->GetX() || y != title->GetY())
      plat::LogTrace("game: shop sign of %d at %d %d %d %d", m_gid, x, y, title->GetWidth(), title->GetHeight());
    title->Move(x, y);
  }
  if (m_timedBar) {
    m_timedBar->Move(m_screenX - 30, m_screenY - head);
    if (auto* bar = dynamic_cast<UIRechargeGage*>(m_timedBar)) {
      // The part of the bar's time gone by; a bar past its end reads full.
      const uint32_t total = std::min<uint32_t>(m_castEndTime - m_castStartTime, INT32_MAX);
      const uint32_t elapsed = std::min<uint32_t>(now - m_castStartTime, total);
      const auto current = static_cast<int32_t>(elapsed), maximum = static_cast<int32_t>(total);
      if (bar->m_current != current || bar->m_max != maximum) bar->SetValues(current, maximum);
    }
    if (static_cast<int32_t>(now - m_castEndTime) >= 0) {
      HandleMessage(nullptr, kActorMsgProgressBarOff, 0, 0, 0, 0);
      // Whoever answers the message, the bar goes once: it never tells its end twice.
      DropOverheadWindow(m_timedBar);
      if (m_state == kActorStateFaceTarget) ChangeState(kActorStateStand, 1);
    }
  }
}

void CGameActor::UpdateGauge() {
  if (!m_gauge) return;
  // Hidden actors show no gauge, nor does the mirrored scene (display mode 2), where it would stand
  // away from its actor. Gauges are switched off by the actor's display switch; a gauge of stored
  // values that its owner never gave a maximum (none, or 0 or less from the server) has no value
  // to show and would be an empty frame: hidden until it has one.
  const auto* stored = dynamic_cast<const UIPcGage*>(m_gauge);
  const bool noValue = stored && stored->m_bar1Max <= 0;
  if (m_gaugeSwitch == 0 || noValue || IsOptionBit1(m_option) || IsOptionBit2(m_option) || IsOptionBit6(m_option) ||
      RenderOptions.Overlays.distortionMode == 2) {
    m_gauge->SetShow(0);
    return;
  }
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  const float drop = static_cast<float>(kGaugeDrop) * (renderer ? renderer->GetScreenRatioY() : 1.0f);
  m_gauge->SetShow(1);
  m_gauge->Move(m_screenX - m_gauge->GetWidth() / 2, m_screenY + static_cast<int>(m_screenZoom * drop));
  if (m_state == kActorStateDead) {
    if (auto* gauge = dynamic_cast<UIPcGage*>(m_gauge)) gauge->SetValues(0, gauge->m_bar1Max);
  }
}
