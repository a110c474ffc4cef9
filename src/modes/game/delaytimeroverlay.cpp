#include "modes/game/delaytimeroverlay.h"

#include "3dlib/renderer.h"
#include "core/syslib/singleton.h"

void CDelayTimerOverlay::Flush() {
  if (CFrameRenderer* renderer = InstanceCFrameRenderer()) {
    for (RenderPoly* pie : m_pies) renderer->AddRenderPoly(pie, kRenderScreenQuad);
  }
  m_pies.clear();
}

CDelayTimerOverlay* InstanceCDelayTimerOverlay() { return CSingleton<CDelayTimerOverlay>::GetInstance(); }
