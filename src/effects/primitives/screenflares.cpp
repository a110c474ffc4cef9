#include "effects/primitives/screenflares.h"

#include <algorithm>

#include "3dlib/renderer.h"
#include "actors/effectsceneview.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/primrecords.h"
#include "effects/scripted/keseffect.h"
#include "world/worldstate.h"

CScreenFlareStore ScreenFlares;

namespace {

constexpr float kHalfPixel = 0.5f;
constexpr uint32_t kFlareRenderFlags = 1;
constexpr uint32_t kScreenSpecular = 0xFF000000u;
constexpr int32_t kRecordsPerFlare = 2;

// As the primitive's alpha step divides: 0 for a divisor of 0.
float SafeQuotient(float a, double b) { return b == 0.0 ? 0.0f : static_cast<float>(a / b); }

// A corner relative to the flare's place turned by its angle3 (clockwise on screen), on the screen.
CVec3 Turned(const ScreenFlare& flare, float x, float y, float shift) {
  const float c = DegreeCos(flare.angle3), s = DegreeSin(flare.angle3);
  return {x * c - y * s + flare.pos.x + shift, x * s + y * c + flare.pos.y + shift, 0};
}

PrimVertex ScreenVertexAt(const CVec3& at, float u, float v, uint32_t diffuse) {
  return PrimVertex{at.x, at.y, kPrimScreenZ, kPrimScreenRhw, diffuse, kScreenSpecular, u, v};
}

}  // namespace

ScreenFlare* CScreenFlareStore::Launch(CKesEffect& master) {
  // As a primitive: the world's end of its objects ends it.
  if (!SceneWorld()) return nullptr;
  if (master.m_flareMaster == 0) {
    uint32_t index = 0;
    if (!m_freeMasters.empty()) {
      index = m_freeMasters.back();
      m_freeMasters.pop_back();
      m_masters[index] = Master{};
    } else {
      index = static_cast<uint32_t>(m_masters.size());
      m_masters.emplace_back();
    }
    m_masters[index].effect = &master;
    master.m_flareMaster = index + 1;
  }
  const uint32_t index = master.m_flareMaster - 1;
  ++m_masters[index].flares;
  ScreenFlare& flare = m_flares.emplace_back();
  flare.master = index;
  flare.pos = master.m_pos;
  return &flare;
}

void CScreenFlareStore::MasterGone(CKesEffect& master) {
  if (master.m_flareMaster == 0) return;
  const uint32_t index = master.m_flareMaster - 1;
  master.m_flareMaster = 0;
  if (index >= m_masters.size()) return;
  m_masters[index].effect = nullptr;
  if (m_masters[index].flares == 0) m_freeMasters.push_back(index);
}

void CScreenFlareStore::Release(uint32_t index) {
  Master& master = m_masters[index];
  if (--master.flares != 0) return;
  // An effect that launches no more keeps no place; one that does takes a new one.
  if (master.effect) master.effect->m_flareMaster = 0;
  master.effect = nullptr;
  m_freeMasters.push_back(index);
}

const CKesEffect* CScreenFlareStore::MasterOf(const ScreenFlare& flare) const {
  return flare.master < m_masters.size() ? m_masters[flare.master].effect : nullptr;
}

std::vector<const ScreenFlare*> CScreenFlareStore::FlaresOf(const CKesEffect& master) const {
  std::vector<const ScreenFlare*> flares;
  for (const ScreenFlare& flare : m_flares) {
    if (MasterOf(flare) == &master) flares.push_back(&flare);
  }
  return flares;
}

size_t CScreenFlareStore::CountOf(const CKesEffect& master) const {
  const uint32_t index = master.m_flareMaster - 1;
  return master.m_flareMaster != 0 && index < m_masters.size() ? m_masters[index].flares : 0;
}

void CScreenFlareStore::BeginStep() {
  m_walkFirst = m_flares.size();
  m_walking = true;
}

void CScreenFlareStore::StepFlare(ScreenFlare& flare, Master& master) const {
  if (master.stepPass != m_pass) {
    master.stepPass = m_pass;
    master.anchor = master.effect->m_screenPos;
    master.framesLeft = static_cast<double>(master.effect->GetDuration()) - master.effect->m_frame;
  }
  flare.pos.x = master.anchor.x + flare.relPos.x;
  flare.pos.y = master.anchor.y + flare.relPos.y;
  flare.speed += flare.speedAccel;
  flare.angle3Speed += flare.angle3Accel;
  flare.heightSpeed += flare.heightAccel;
  flare.angle3 += flare.angle3Speed;
  flare.width += flare.widthSpeed;
  flare.height += flare.heightSpeed;
  flare.offset.x += DegreeSin(flare.angle) * flare.speed;
  flare.offset.y -= DegreeCos(flare.angle) * flare.speed;
  flare.pos.x += flare.offset.x;
  flare.pos.y += flare.offset.y;
  // The alpha: fading with the effect once it ends first, then the flare's own fade.
  if (!flare.fadingWithMaster) {
    const double left = static_cast<double>(flare.duration) - flare.frame;
    if (left > master.framesLeft + 1.0) {
      flare.fadingWithMaster = true;
      flare.alphaSpeed = -SafeQuotient(flare.alpha, master.framesLeft);
    }
  }
  if (flare.frame == flare.fadeOutFrame) {
    flare.alphaSpeed = -SafeQuotient(flare.alpha, static_cast<double>(flare.duration) - flare.frame);
  }
  flare.alpha = std::min(kFlareMaxAlpha, std::max(0.0f, flare.alpha + flare.alphaSpeed));
  flare.argb = PackPrimArgb(ClampToInt32(flare.alpha), flare.red, flare.green, flare.blue);
}

void CScreenFlareStore::Step() {
  const size_t walked = m_walking ? std::min(m_walkFirst, m_flares.size()) : m_flares.size();
  m_walking = false;
  ++m_pass;
  const bool ticked = WorldState.g_logicTickCount > 0;
  // One pass: each flare steps or goes, and those that stay close up in launch order.
  size_t kept = 0;
  for (size_t i = 0; i < m_flares.size(); ++i) {
    ScreenFlare& flare = m_flares[i];
    bool dead = false;
    if (i < walked) {
      Master& master = m_masters[flare.master];
      if (!master.effect) {
        dead = true;
      } else if (ticked) {
        StepFlare(flare, master);
        // Frames 0 .. duration, then it ends in the tick in which the frame passes it.
        dead = flare.frame >= flare.duration;
        if (!dead) ++flare.frame;
      }
    }
    if (dead) {
      Release(flare.master);
      continue;
    }
    if (kept != i) m_flares[kept] = flare;
    ++kept;
  }
  m_flares.resize(kept);
}

void CScreenFlareStore::DrawFlare(const ScreenFlare& flare, PrimTriangle* records) const {
  const float w = flare.width;
  const float top = flare.standsOnPos ? -2.0f * flare.height : -flare.height;
  const float bottom = flare.standsOnPos ? 0.0f : flare.height;
  const CVec3 bottomLeft = Turned(flare, -w, bottom, -kHalfPixel), topLeft = Turned(flare, -w, top, -kHalfPixel);
  const CVec3 bottomRight = Turned(flare, w, bottom, -kHalfPixel), topRight = Turned(flare, w, top, -kHalfPixel);
  const uint32_t argb = flare.argb;
  PrimTriangle& first = records[0];
  first.vertices[0] = ScreenVertexAt(bottomLeft, 0, 1, argb);
  first.vertices[1] = ScreenVertexAt(topLeft, 0, 0, argb);
  first.vertices[2] = ScreenVertexAt(bottomRight, 1, 1, argb);
  PrimTriangle& second = records[1];
  second.vertices[0] = ScreenVertexAt(bottomRight, 1, 1, argb);
  second.vertices[1] = ScreenVertexAt(topLeft, 0, 0, argb);
  second.vertices[2] = ScreenVertexAt(topRight, 1, 0, argb);
  for (PrimTriangle* record : {&first, &second}) {
    record->texture = flare.texture;
    record->srcBlend = kPrimBlendSrcAlpha;
    record->destBlend = kPrimBlendOne;
  }
}

void CScreenFlareStore::Render(const CMatrix&) {
  ++m_pass;
  m_drawn = 0;
  // Made before any is filed: the records filed last frame were drawn with it.
  m_records.resize(m_flares.size() * kRecordsPerFlare);
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  PrimTriangle* records = m_records.data();
  for (const ScreenFlare& flare : m_flares) {
    Master& master = m_masters[flare.master];
    if (master.drawPass != m_pass) {
      master.drawPass = m_pass;
      master.shown = CEffectPrim::MasterInView(master.effect);
    }
    // A flare not stepped yet has no place on the screen: its position is still the effect's
    // place in the world, which read as pixels would flash a white square in the corner.
    if (!master.shown || flare.frame == 0) continue;
    DrawFlare(flare, records);
    if (renderer) {
      renderer->AddVertexBatch(&records[0], kFlareRenderFlags);
      renderer->AddVertexBatch(&records[1], kFlareRenderFlags);
    }
    records += kRecordsPerFlare;
    ++m_drawn;
  }
}

void CScreenFlareStore::Clear() {
  for (Master& master : m_masters) {
    if (master.effect) master.effect->m_flareMaster = 0;
  }
  m_flares.clear();
  m_masters.clear();
  m_freeMasters.clear();
  m_walkFirst = 0;
  m_walking = false;
}
