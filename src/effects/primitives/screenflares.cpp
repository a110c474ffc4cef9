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
  const uint32_t index = m_masters.Take(master);
  ScreenFlare& flare = m_flares.emplace_back();
  flare.master = index;
  flare.pos = master.m_pos;
  return &flare;
}

void CScreenFlareStore::MasterGone(CKesEffect& master) { m_masters.Gone(master); }

const CKesEffect* CScreenFlareStore::MasterOf(const ScreenFlare& flare) const {
  return m_masters.EffectAt(flare.master);
}

std::vector<const ScreenFlare*> CScreenFlareStore::FlaresOf(const CKesEffect& master) const {
  std::vector<const ScreenFlare*> flares;
  for (const ScreenFlare& flare : m_flares) {
    if (MasterOf(flare) == &master) flares.push_back(&flare);
  }
  return flares;
}

size_t CScreenFlareStore::CountOf(const CKesEffect& master) const { return m_masters.CountOf(master); }

void CScreenFlareStore::BeginStep() { m_walk.Begin(m_flares.size()); }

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
  StepRecordFade(flare, master);
  flare.alpha = std::min(kFlareMaxAlpha, std::max(0.0f, flare.alpha + flare.alphaSpeed));
  flare.argb = PackPrimArgb(ClampToInt32(flare.alpha), flare.red, flare.green, flare.blue);
}

void CScreenFlareStore::Step() {
  ++m_pass;
  StepStoreRecords(
      m_flares, m_walk.End(m_flares.size()), m_masters, WorldState.g_logicTickCount > 0,
      [this](ScreenFlare& flare, Master& master) { StepFlare(flare, master); }, [](ScreenFlare&) {});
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
  m_masters.Clear();
  m_flares.clear();
  m_walk.Clear();
}
