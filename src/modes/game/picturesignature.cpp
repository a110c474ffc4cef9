// What the game frame's picture is made of, as a signature the frame loop compares with the last
// drawn frame's (core/shell/frameredraw.h): each place that changes what is drawn gives the values
// its drawing reads, so that a frame with the same values shows the same picture.
#include <algorithm>
#include <bit>
#include <initializer_list>

#include "actors/gameactor.h"
#include "actors/renderobject.h"
#include "core/shell/frameredraw.h"
#include "core/shell/framewake.h"
#include "core/shell/shellstate.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/gamemode.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "world/ground.h"
#include "world/view.h"
#include "world/weathermgr.h"
#include "world/world.h"

namespace {

void MixMatrix(FrameSignature& signature, const CMatrix& m) {
  for (float v : {m.m00, m.m01, m.m02, m.m10, m.m11, m.m12, m.m20, m.m21, m.m22, m.tx, m.ty, m.tz}) {
    signature.MixFloat(v);
  }
}

// Two 32-bit values as one mix: lossless, so one of them changed still changes the signature,
// and a crowd's objects cost half the mixes in one chain.
uint64_t SignaturePair(uint32_t low, uint32_t high) { return low | static_cast<uint64_t>(high) << 32; }
uint32_t SignatureBits(float v) { return std::bit_cast<uint32_t>(v); }
uint32_t SignatureBits(int32_t v) { return static_cast<uint32_t>(v); }

// What an object's drawing reads from its own fields: its place, state, action and frame, colour,
// size and effect bits.
void MixRenderObject(FrameSignature& signature, const CRenderObject& object) {
  signature.Mix(object.GetObjectId());
  signature.Mix(SignaturePair(SignatureBits(object.m_pos.x), SignatureBits(object.m_pos.z)));
  signature.Mix(SignaturePair(SignatureBits(object.m_pos.y), SignatureBits(object.m_direction)));
  signature.Mix(SignaturePair(SignatureBits(object.m_scale), SignatureBits(object.m_shadowFactor)));
  signature.Mix(SignaturePair(SignatureBits(object.m_screenZoom), SignatureBits(object.m_state)));
  signature.Mix(SignaturePair(SignatureBits(object.m_curAction), SignatureBits(object.m_curMotion)));
  signature.Mix(SignaturePair(SignatureBits(object.m_offsetY), SignatureBits(object.m_rotation)));
  signature.Mix(SignaturePair(SignatureBits(object.m_depthBias), SignatureBits(object.m_renderJob)));
  signature.Mix(SignaturePair(SignatureBits(object.m_bodyPalette), SignatureBits(object.m_effectTick)));
  signature.Mix(SignaturePair(object.m_color, object.m_overrideColor));
  signature.Mix(SignaturePair(object.m_renderFlags, static_cast<uint32_t>(object.m_extraPolyFlags)));
  signature.Mix(static_cast<uint64_t>(object.m_isVisible) | static_cast<uint64_t>(object.m_isShown) << 8 |
                static_cast<uint64_t>(object.m_useOverrideColor) << 16 |
                static_cast<uint64_t>(object.m_hasShadow) << 24);
  signature.Mix(reinterpret_cast<uintptr_t>(object.GetSprRes()));
  signature.Mix(reinterpret_cast<uintptr_t>(object.GetActRes()));
}

void MixWindows(FrameSignature& signature) {
  const UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  for (UIWindow* w : windows->Windows()) {
    signature.Mix(reinterpret_cast<uintptr_t>(w));
    // A shown window whose canvas is to be drawn again changes its picture; a hidden one, or a
    // hidden child, is not drawn until it is shown, which the signature or its parent's walk tells.
    // A frame already kept awake needs no walk through the children.
    if (!FrameWake.awake && w->GetShow() != 0 && w->HasShownDirt()) KeepFrameAwake();
    signature.Mix(static_cast<uint32_t>(w->GetX()) | static_cast<uint64_t>(static_cast<uint32_t>(w->GetY())) << 32);
    signature.Mix(static_cast<uint32_t>(w->GetWidth()) | static_cast<uint64_t>(static_cast<uint32_t>(w->GetHeight()))
                                                             << 32);
    signature.Mix(static_cast<uint32_t>(w->GetShow()) | static_cast<uint64_t>(w->GetBlendColor()) << 32);
  }
}

}  // namespace

bool CGameMode::ChangesAtEveryFrame() const {
  if (m_view && m_view->m_shakeActive) return true;
  if (m_world && m_world->GetPendingCount() > 0) return true;
  if (const CEffectMgr* effects = InstanceCEffectMgr(); effects && effects->EffectCount() > 0) return true;
  const CWeatherMgr* weather = InstanceCWeatherMgr();
  return weather && weather->m_isDarkening;
}

uint64_t CGameMode::PictureSignature() const {
  FrameSignature signature;
  if (m_view) {
    MixMatrix(signature, m_view->m_viewMatrix);
    // A shaking camera moves by the clock at every frame.
    if (m_view->m_shakeActive) KeepFrameAwake();
  }
  if (m_world) {
    for (const CGameObject* object : m_world->m_objectList) {
      if (object->DrawsNothing()) continue;
      // Actors, most of a crowded map's objects, are known by their list bit without a cast's search.
      const CRenderObject* drawn = (object->WorldLists() & kWorldListActor)
                                       ? static_cast<const CGameActor*>(object)
                                       : dynamic_cast<const CRenderObject*>(object);
      if (drawn) {
        MixRenderObject(signature, *drawn);
      } else {
        // Effects and the other objects drawn by themselves move on at every frame.
        KeepFrameAwake();
      }
    }
    signature.Mix(m_world->m_objectList.size());
    // Models come in from the loader while the map is shown.
    signature.Mix(m_world->GetModelCount());
    signature.Mix(static_cast<uint32_t>(m_world->GetInsertedCount()));
    if (m_world->GetPendingCount() > 0) KeepFrameAwake();
    // The water's texture steps and its waves rise and fall by the logic ticks.
    if (const C3dGround15* ground = m_world->GetGround()) {
      signature.Mix(static_cast<uint32_t>(ground->GetWaterFrameCounter() / std::max(ground->GetWaterPeriod(), 1)));
      if (ground->GetWaveHeight() != 0.0f) signature.Mix(static_cast<uint32_t>(ground->GetWavePhase()));
    }
  }
  if (const CEffectMgr* effects = InstanceCEffectMgr(); effects && effects->EffectCount() > 0) KeepFrameAwake();
  if (const CWeatherMgr* weather = InstanceCWeatherMgr(); weather && weather->m_isDarkening) KeepFrameAwake();
  MixWindows(signature);
  const CMouse& mouse = ShellState.Mouse;
  signature.Mix(static_cast<uint32_t>(mouse.GetXPos()) | static_cast<uint64_t>(static_cast<uint32_t>(mouse.GetYPos()))
                                                             << 32);
  signature.Mix(static_cast<uint32_t>(m_cursorKind) | static_cast<uint64_t>(static_cast<uint32_t>(m_cursorFrame))
                                                          << 32);
  // The cursor's frame follows the buttons; one between its steady states moves on at the next frame.
  for (uint32_t button : {mouse.GetLButton(), mouse.GetRButton()}) {
    signature.Mix(button);
    if (button != CMouse::BUTTON_UP && button != CMouse::BUTTON_HELD) KeepFrameAwake();
  }
  signature.MixFloat(m_cursorOffsetX);
  signature.MixFloat(m_cursorOffsetY);
  return signature.Value();
}
