#include "effects/particles/particleview.h"

#include "actors/actorhooks.h"
#include "world/view.h"

ParticleCamera CurrentParticleCamera() {
  const CView* view = ActorHooks.view();
  if (!view) return {};
  return {&view->m_viewMatrix, view->m_longitude, view->m_pitch};
}
