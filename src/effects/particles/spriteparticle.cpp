#include "effects/particles/spriteparticle.h"

#include <algorithm>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "effects/particles/particleview.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

namespace {

template <class T>
void Hold(T*& held, const char* name) {
  if (held) static_cast<CRes*>(held)->Release();
  held = nullptr;
  CResourceCache* cache = InstanceCResourceCache();
  CRes* res = cache && name ? cache->GetRes(name) : nullptr;
  held = dynamic_cast<T*>(res);
  if (held) res->AddRef();
}

template <class T>
void HoldSame(T*& held, T* other) {
  if (other) static_cast<CRes*>(other)->AddRef();
  if (held) static_cast<CRes*>(held)->Release();
  held = other;
}

template <class T>
void GiveBack(T*& held) {
  if (held) static_cast<CRes*>(held)->Release();
  held = nullptr;
}

}  // namespace

void CSpriteParticle::Reset() {
  CParticle::Reset();
  // The resources of the last use go back: a parked particle that is handed out again holds none.
  ReleaseResources();
  for (float& value : m_spriteValues) value = 0.0f;
  m_spriteValue = 0.0f;
  m_frameDelay = 0.0f;
  m_actionIndex = 0;
  m_motionIndex = 0;
  m_playMode = kLoop;
}

void CSpriteParticle::SetSprName(const char* name) { Hold(m_sprRes, name); }

void CSpriteParticle::SetActName(const char* name) { Hold(m_actRes, name); }

void CSpriteParticle::HoldResourcesOf(const CSpriteParticle& other) {
  HoldSame(m_sprRes, other.m_sprRes);
  HoldSame(m_actRes, other.m_actRes);
}

void CSpriteParticle::ReleaseResources() {
  GiveBack(m_sprRes);
  GiveBack(m_actRes);
}

bool CSpriteParticle::AdvanceMotion() {
  if (m_playMode == kFrozen) return true;
  const int count = m_actRes->GetMotionCount(m_actionIndex);
  const int delay = static_cast<int>(m_frameDelay);
  if (delay == 0 || (m_age >= delay && m_age % delay == 0)) ++m_motionIndex;
  if (m_motionIndex < count) return true;
  switch (m_playMode) {
    case kLoop: m_motionIndex = 0; break;
    case kEndAfterLast: m_life = kEndedLife; return false;
    case kHoldLast: m_motionIndex = count - 1; break;
    default: break;
  }
  return true;
}

namespace {

constexpr float kLayerDepthStep = 0.00001f;

// The image's place in a texture: its own texture, else a cell of the renderer's sprite pages.
CTexture* ImageTexture(CFrameRenderer& renderer, const SprImg& image, const CSprRes& spr, SpriteTexCoords& rect) {
  if (CTexture* own = image.texture.get()) {
    const float w = static_cast<float>(std::max<uint32_t>(own->GetWidth(), 1));
    const float h = static_cast<float>(std::max<uint32_t>(own->GetHeight(), 1));
    rect = {0.0f, 0.0f, static_cast<float>(own->GetUsedWidth()) / w, static_cast<float>(own->GetUsedHeight()) / h};
    return own;
  }
  if (CTexture* page = renderer.FindSpriteTexture(&image, spr.m_pal, &rect)) return page;
  return renderer.GetSpriteTexture(&image, spr.m_pal, &rect);
}

}  // namespace

void CSpriteParticle::Render() {
  if (!m_sprRes || !m_actRes) return;
  if (!AdvanceMotion()) return;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  const ParticleCamera camera = CurrentParticleCamera();
  if (!renderer || !camera.view) return;
  float sx0 = 0.0f, sy0 = 0.0f, r = 0.0f;
  renderer->ProjectPoint(m_position, *camera.view, sx0, sy0, r);
  if (r == 0.0f || renderer->GetXScale() == 0.0f || renderer->GetYScale() == 0.0f) return;
  const float s = renderer->ScaleByScreen(r);
  // The particle's own turn, the camera's latitude and heading, its place and its local matrix.
  CMatrix world, step, part;
  world.MakeScale(m_scale, m_scale, 1.0f);
  step.MakeZRotation(DegreesToRadians(m_angle));
  part.Multiply(world, step);
  world.Multiply(part, *camera.latitudeTilt);
  part.Multiply(world, *camera.headingTurn);
  step.MakeTranslation(m_position.x, m_position.y, m_position.z);
  world.Multiply(part, step);
  part.Multiply(world, m_localMatrix);
  world = part;
  const CActFrame& motion = m_actRes->GetMotion(m_actionIndex, m_motionIndex);
  for (int i = 0; i < motion.GetLayerCount(); ++i) {
    const CSpriteLayer& clip = motion.GetSprClip(i);
    if (clip.m_sprIndex == -1) continue;
    const SprImg* image = m_sprRes->GetSprite(clip.m_sprType, clip.m_sprIndex);
    if (!image) continue;
    SpriteTexCoords rect;
    CTexture* texture = ImageTexture(*renderer, *image, *m_sprRes, rect);
    const bool mirrored = (clip.m_flags & 1) != 0;
    SetVertexColorAndUV(m_corners, rect.v1, rect.v0, mirrored ? rect.u1 : rect.u0, mirrored ? rect.u0 : rect.u1);
    RenderPoly* polygon = renderer->AllocRenderPoly();
    if (!polygon || polygon->vertexCount < 4) continue;
    for (int v = 0; v < 4; ++v) polygon->vertices[v] = m_corners[v];
    polygon->texture = texture;
    if (m_flags & kFlagOwnLayerColour) {
      const float a = static_cast<float>(m_alpha) / 255.0f * (static_cast<float>(clip.m_a) / 255.0f) * 255.0f;
      const uint32_t colour =
          (static_cast<uint32_t>(static_cast<int32_t>(a)) & 0xFFu) << 24 | (clip.GetArgb() & 0x00FFFFFFu);
      for (int v = 0; v < 4; ++v) polygon->vertices[v].diffuse = colour;
    }
    const float sx = clip.m_xScale * s / (renderer->GetXScale() * r);
    const float sy = clip.m_yScale * s / (renderer->GetYScale() * r);
    const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    CMatrix layer, turn, place, both;
    layer.MakeScale(sx * w / 2.0f, sy * h / 2.0f, 1.0f);
    turn.MakeZRotation(DegreesToRadians(static_cast<float>(clip.m_angle)));
    both.Multiply(layer, turn);
    place.MakeTranslation((static_cast<float>(clip.m_x) + w / 2.0f) * sx,
                          (static_cast<float>(clip.m_y) + h / 2.0f) * sy, 0.0f);
    layer.Multiply(both, place);
    both.Multiply(layer, world);
    const float bias = static_cast<float>(i) * kLayerDepthStep + m_depthBias;
    for (int v = 0; v < 4; ++v) {
      ScreenVertex& out = polygon->vertices[v];
      renderer->ProjectVertex(both.Transform(CVec3{m_corners[v].x, m_corners[v].y, m_corners[v].z}), *camera.view, out);
      if (bias != 0.0f) {
        out.rhw += bias;
        out.z = ComputeDepthFromRhw(out.rhw);
      }
    }
    polygon->srcBlend = kDefaultSrcBlend;
    polygon->destBlend = m_renderFlags == kEffectRenderFlags ? kDefaultDestBlend : kInverseSrcAlpha;
    m_submit(polygon, static_cast<uint32_t>(m_renderFlags));
  }
}
