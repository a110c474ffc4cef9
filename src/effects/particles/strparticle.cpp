#include "effects/particles/strparticle.h"

#include <algorithm>
#include <cmath>

#include "3dlib/renderer.h"
#include "actors/effectsceneview.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "resources/ezeffectres.h"
#include "resources/resourcecache.h"

namespace {

[[maybe_unused]] const bool kStrPoolRegistered =
    CEffectMemoryMgr::SetPoolClass(CEffectMemoryMgr::kStrPool, PoolClassOf<CEZ2STRParticle>());

// The folder part of a name, with its trailing backslash; empty for a name without one.
std::string FolderOf(const std::string& name) {
  const size_t slash = name.find_last_of('\\');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

CEZ2STRParticle::CEZ2STRParticle(const CVec3& position, int32_t renderFlags) : CParticle(position, renderFlags) {}

CEZ2STRParticle::~CEZ2STRParticle() { ReleaseAnimation(); }

void CEZ2STRParticle::Reset() {
  CParticle::Reset();
  ReleaseAnimation();
  m_layers.Reset();
  std::fill(std::begin(m_anchor), std::end(m_anchor), 0.0f);
  m_frame = 0;
  m_loop = false;
  m_endArmed = false;
  m_endValue = 0;
  m_repeatsLeft = 0;
  m_startDelay = 0;
  m_extraRotation = 0.0f;
  m_scaleByMaster = false;
  m_masterId = 0;
  m_layerCallback = nullptr;
}

void CEZ2STRParticle::ReleaseAnimation() {
  if (m_animation) m_animation->Release();
  m_animation = nullptr;
}

void CEZ2STRParticle::LoadStr(std::string name) {
  ReleaseAnimation();
  // A name from a script may name a file of another kind: only an animation is taken.
  CResourceCache* cache = InstanceCResourceCache();
  m_animation = cache ? dynamic_cast<CEZeffectRes*>(cache->GetRes(name.c_str())) : nullptr;
  // One use per load, whatever number of runs it plays, given back when it goes.
  if (m_animation) m_animation->AddRef();
  m_folder = FolderOf(name);
  m_fileName = std::move(name);
  Restart();
}

void CEZ2STRParticle::Restart() {
  if (!m_animation) return;
  m_frame = 0;
  RestartStrLayers(m_layers, *m_animation);
}

bool CEZ2STRParticle::Update(float dx, float dy, float dz) {
  if (!m_animation) return false;
  if (m_startDelay >= 1) {
    m_startDelay -= kTickMs;
    return true;
  }
  if (m_endValue != 0) m_endArmed = true;
  if (m_endArmed && m_frame >= m_endValue) {
    m_life = kEndedLife;
    return false;
  }
  if (m_layers.IsRunOver()) {
    // An end value not yet reached restarts the run without using a repeat.
    if (!m_loop && m_frame >= m_endValue) {
      if (m_repeatsLeft < 1) {
        m_life = kEndedLife;
        return false;
      }
      --m_repeatsLeft;
    }
    Restart();
  }
  const ParticleCamera camera = CurrentParticleCamera();
  if (CFrameRenderer* renderer = InstanceCFrameRenderer(); renderer && camera.view) {
    ScreenVertex projected{};
    renderer->ProjectVertex(m_position, *camera.view, projected);
    m_anchor[0] = projected.x + dx;
    m_anchor[1] = projected.y + dy;
    m_anchor[2] = projected.z + dz;
  }
  StepStrLayers(m_layers, *m_animation, m_frame);
  // A run whose layers never finish goes on; its frame stops short of the int32 end.
  if (m_frame < INT32_MAX) ++m_frame;
  if (m_endArmed) m_endValue = m_endValue > INT32_MIN + kTickMs ? m_endValue - kTickMs : INT32_MIN;
  return true;
}

void CEZ2STRParticle::RenderLayers(const CMatrix& view) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!m_animation || !renderer) return;
  StrCanvas canvas;
  renderer->ProjectPoint(m_position, view, canvas.pointX, canvas.pointY, canvas.rhw);
  canvas.anchorX = m_anchor[0];
  canvas.anchorY = m_anchor[1];
  canvas.scale = renderer->ScaleByScreen(canvas.rhw);
  if (m_scaleByMaster) {
    if (const CRenderObject* master = DrawnObjectOf(CEffect::FindMasterActor(m_masterId)))
      canvas.scale = ScaleBySizeClass(*master, canvas.scale);
  }
  canvas.altRenderMode = IsAltRenderMode();
  canvas.extraRotation = m_extraRotation;
  RenderStrLayers(m_layers, *m_animation, canvas, m_folder.c_str(),
                  [this](RenderPoly* polygon) { FileLayer(polygon); });
}

void CEZ2STRParticle::FileLayer(RenderPoly* polygon) {
  if (m_layerCallback) m_layerCallback(polygon);
  else if (m_submit) m_submit(polygon, static_cast<uint32_t>(m_renderFlags));
}

void CEZ2STRParticle::SkipAhead(float fraction) {
  if (!m_animation) return;
  const int32_t frames = ClampToInt32(static_cast<double>(m_animation->GetFrameCount()) * fraction);
  for (int32_t i = 0, n = std::min(frames, kMostSkippedFrames); i < n; ++i) {
    if (!Update(0.0f, -80.0f, 0.0f)) break;
  }
}
