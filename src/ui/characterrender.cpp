#include "ui/characterrender.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "context/clientcontext.h"
#include "context/layerpriority.h"
#include "core/lua/luabridge.h"
#include "platform/gfx_types.h"
#include "resources/actanchor.h"
#include "resources/actres.h"
#include "resources/imfres.h"
#include "resources/paletteres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/uihooks.h"
#include "ui/uistate.h"

namespace {

constexpr float kDegreesToRadians = 3.141592f / 180.0f;
constexpr int kPositions = 9;
constexpr const char* kShadowSprite = "shadow.spr";
constexpr const char* kShadowAction = "shadow.act";
constexpr float kShadowDepthLift = 1e-5f;

// Upper headgears that ignore the riding state for the plain motions.
constexpr int32_t kRidingUpperHeadgears[] = {1582, 1656, 1669, 1705, 1715, 1741, 1754,
                                             1756, 1757, 1804, 1812, 1815, 1818};

template <class T>
const T* ResOf(const std::string& path) {
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || path.empty() || !cache->IsResExist(path)) return nullptr;
  return dynamic_cast<const T*>(cache->GetRes(path.c_str()));
}

CLuaBridge* Bridge() {
  CClientContext* context = InstanceCClientContext();
  return context ? context->m_luaBridge.get() : nullptr;
}

int DirectionOf(int action) { return ((action % 8) + 8) % 8; }

bool IsHeadgearSlot(int slot) {
  return slot == CCharacterRender::kSlotLowerHeadgear || slot == CCharacterRender::kSlotMiddleHeadgear ||
         slot == CCharacterRender::kSlotUpperHeadgear || slot == CCharacterRender::kSlotHelmGarment;
}

}  // namespace

struct CCharacterRender::Output {
  bool world = false;
  bool collectBounds = false;
  uint8_t* boundsValid = nullptr;
  std::vector<std::pair<uint32_t, RenderPoly*>> polys;
  void Add(uint32_t flags, RenderPoly* poly) {
    if (poly) polys.emplace_back(flags, poly);
  }
};

CCharacterRender::CCharacterRender(int viewportWidth, int viewportHeight)
    : m_viewportWidth(viewportWidth), m_viewportHeight(viewportHeight) {}

void CCharacterRender::UpdateHelmRobeFlag(int32_t garment) {
  m_garment = garment;
  bool helm = m_helmGarment != 0;
  if (QueryIsHelmRobe(garment, helm)) m_helmGarment = helm ? 1 : 0;
}

int CCharacterRender::SlotAtPosition(int position, int direction, int headPriority, int bodyPriority) {
  // Positions 8 (drawn first) down to 0; a priority names the body or the head.
  static constexpr int kFront[kPositions] = {7, 6, 5, 8, 4, 3, 2, -2, -1};  // directions 0, 1, 6, 7
  static constexpr int kSide[kPositions] = {6, 5, 8, 4, 3, 2, -2, -1, 7};   // directions 2 to 5
  if (position < 0 || position >= kPositions) return -1;
  const bool side = direction >= 2 && direction <= 5;
  const int value = side ? kSide[position] : kFront[position];
  if (value == -1) return headPriority;
  if (value == -2) return bodyPriority;
  return value;
}

std::pair<float, float> CCharacterRender::DepthNudge(int slot, int32_t middleHeadgear, bool viewPresent,
                                                     float cameraDistance) {
  const bool near = viewPresent && cameraDistance < kNearCamera;
  switch (slot) {
    case kSlotHead:
      if (middleHeadgear == kMiddleUnderHead) {
        if (viewPresent && cameraDistance < 32.0f) return {-8e-6f, -8e-6f};
        return {-5e-7f, -5e-7f};
      }
      return near ? std::pair{2.5e-5f, 2.5e-5f} : std::pair{0.0f, 0.0f};
    case kSlotLowerHeadgear: return near ? std::pair{2.7e-5f, 2.7e-5f} : std::pair{0.0f, 0.0f};
    case kSlotMiddleHeadgear: return near ? std::pair{4e-5f, 1e-4f} : std::pair{0.0f, 4.5e-5f};
    case kSlotUpperHeadgear: return near ? std::pair{3e-5f, 3e-5f} : std::pair{0.0f, 0.0f};
    default: return {0.0f, 0.0f};
  }
}

uint32_t CCharacterRender::RenderFlagsOf(int slot, int32_t upperHeadgear) {
  if (slot == kSlotLowerHeadgear || slot == kSlotMiddleHeadgear || slot == kSlotHelmGarment) return kFlagsOverlay;
  if (slot == kSlotUpperHeadgear) return upperHeadgear == kUpperPlainFlags ? kFlagsUpperSpecial : kFlagsOverlay;
  return kFlagsLayer;
}

bool CCharacterRender::UpperIgnoresRidingState(int action, int32_t upperHeadgear) {
  const int base = action - DirectionOf(action);
  if (!(base == 0 || base == 8 || base == 16 || action == 64)) return false;
  return std::find(std::begin(kRidingUpperHeadgears), std::end(kRidingUpperHeadgears), upperHeadgear) !=
         std::end(kRidingUpperHeadgears);
}

int32_t CCharacterRender::HeadgearIdOf(int slot) const {
  switch (slot) {
    case kSlotLowerHeadgear: return m_lowerHeadgear;
    case kSlotMiddleHeadgear: return m_middleHeadgear;
    case kSlotUpperHeadgear: return m_upperHeadgear;
    case kSlotHelmGarment: return m_garment;
    default: return 0;
  }
}

bool CCharacterRender::IgnoresRidingState(int slot) const {
  const int base = m_action - DirectionOf(m_action);
  if (base != 0 && base != 8 && base != 16 && base != 64) return false;
  const int32_t id = slot == kSlotMiddleHeadgear  ? m_middleHeadgear
                     : slot == kSlotUpperHeadgear ? m_upperHeadgear
                                                  : m_lowerHeadgear;
  bool ignored = false;
  if (CLuaBridge* bridge = Bridge())
    bridge->CallFunction(kLayerPriorityTable, "IsIgnoredRidingState", "d>b", id, &ignored);
  if (ignored) return true;
  return slot == kSlotUpperHeadgear && UpperIgnoresRidingState(m_action, m_upperHeadgear);
}

bool CCharacterRender::ComputeClipQuad(int layer, float scale, const CSpriteLayer& clip, float sx, float sy,
                                       const CVec3& viewPoint, const SprImg& image, int offsetX, int offsetY,
                                       ClipQuad& out) const {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return false;
  const float ys = clip.m_yScale * scale, xs = clip.m_xScale * scale;
  const float w = static_cast<float>(image.width * (1 + image.isHalfW));
  const float h = static_cast<float>(image.height * (1 + image.isHalfH));
  const float cx = static_cast<float>(clip.m_x + offsetX), cy = static_cast<float>(clip.m_y + offsetY);
  ClipQuad q;
  q.top = cy * ys + sy;
  q.bottom = (h + cy) * ys + sy + 1;
  if (clip.m_flags & 1) {
    q.left = (w + cx) * xs + sx;
    q.right = cx * xs + sx + 1;
  } else {
    q.left = cx * xs + sx;
    q.right = (w + cx) * xs + sx + 1;
  }
  const float screenWidth = static_cast<float>(renderer->GetWidth());
  const float screenHeight = static_cast<float>(renderer->GetHeight());
  if (q.top >= screenHeight || q.bottom <= 0 || std::min(q.left, q.right) >= screenWidth ||
      std::max(q.left, q.right) <= 0) {
    return false;
  }
  const float lift =
      static_cast<float>(layer + 3) * m_depth.layerStep + scale / m_depth.scaleDivisor * m_depth.scaleDepthFactor;
  q.bottomRhw = 1.0f / ((q.bottom - sy) * m_depth.heightFactor + viewPoint.z) + lift;
  q.topRhw = 1.0f / ((q.top - sy) * m_depth.heightFactor + viewPoint.z) + lift;
  q.color = clip.GetArgb();
  q.angle = clip.m_angle;
  out = q;
  return true;
}

RenderPoly* CCharacterRender::MakeLayerPoly(const ClipQuad& q, const SprImg& image, const uint32_t* palette) const {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return nullptr;
  CTexture* texture = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (!image.texture) {
    SpriteTexCoords uv;
    texture = renderer->FindSpriteTexture(&image, palette, &uv);
    if (!texture) texture = renderer->GetSpriteTexture(&image, palette, &uv);
    u0 = uv.u0;
    v0 = uv.v0;
    u1 = uv.u1;
    v1 = uv.v1;
  } else {
    texture = image.texture.get();
    const float tw = static_cast<float>(texture->GetWidth() ? texture->GetWidth() : 1);
    const float th = static_cast<float>(texture->GetHeight() ? texture->GetHeight() : 1);
    u1 = static_cast<float>(image.width) / tw;
    v1 = static_cast<float>(image.height) / th;
  }
  RenderPolyQuad* poly = renderer->AllocQuad();
  poly->texture = texture;
  float xs[4] = {q.left, q.right, q.left, q.right};
  float ys[4] = {q.top, q.top, q.bottom, q.bottom};
  if (q.angle > 0) {
    const float mx = (q.left + q.right) * 0.5f, my = (q.top + q.bottom) * 0.5f;
    const float c = GetCosByDegree(q.angle), s = GetSinByDegree(q.angle);
    for (int i = 0; i < 4; ++i) {
      const float dx = xs[i] - mx, dy = ys[i] - my;
      xs[i] = dx * c - dy * s + mx;
      ys[i] = dx * s + dy * c + my;
    }
  }
  const float us[4] = {u0, u1, u0, u1};
  const float vs[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    ScreenVertex& v = poly->quad[i];
    v.x = xs[i] + 0.5f;
    v.y = ys[i] + 0.5f;
    v.rhw = i < 2 ? q.topRhw : q.bottomRhw;
    v.z = ComputeDepthFromRhw(v.rhw);
    v.diffuse = q.color;
    v.u = us[i];
    v.v = vs[i];
  }
  poly->srcBlend = gfx::BLEND_SRCALPHA;
  poly->destBlend = gfx::BLEND_INVSRCALPHA;
  return poly;
}

RenderPoly* CCharacterRender::MakeShadowQuad(const CMatrix& view, float sizeFactor, bool world) const {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  float ground = 0.0f;
  if (sizeFactor == 0.0f || !renderer || !m_viewState.groundHeight ||
      !m_viewState.groundHeight(m_position.x, m_position.z, ground)) {
    return nullptr;
  }
  const CVec3 point{m_position.x, ground, m_position.z};
  const CVec3 viewPoint = view.Transform(point);
  float sx = 0, sy = 0, rhw = 0;
  if (!world && (m_viewportWidth != 0 || m_viewportHeight != 0)) {
    renderer->ProjectPointInViewport(point, view, sx, sy, rhw, static_cast<float>(m_viewportWidth),
                                     static_cast<float>(m_viewportHeight));
  } else {
    renderer->ProjectPoint(point, view, sx, sy, rhw);
  }
  const CSprRes* spr = ResOf<CSprRes>(kShadowSprite);
  const CActRes* act = ResOf<CActRes>(kShadowAction);
  if (!spr || !act) return nullptr;
  const CSpriteLayer& clip = act->GetMotion(0, 0).GetSprClip(0);
  if (clip.m_sprIndex == -1) return nullptr;
  const SprImg* image = spr->GetSprite(clip.m_sprType, 0);
  if (!image) return nullptr;
  const float radius = InstanceCClientContext()->GetNpcLocationRadius(m_job, m_alternate);
  const float scale = renderer->GetXScale() * rhw / 7.0f * radius * sizeFactor;
  CSpriteLayer plain = clip;
  plain.m_flags = 0;
  ClipQuad q;
  if (!ComputeClipQuad(0, scale, plain, sx, sy, viewPoint, *image, 0, 0, q)) return nullptr;
  q.bottomRhw = 1.0f / (viewPoint.z - (q.bottom - sy) * m_depth.shadowHeightFactor) + kShadowDepthLift;
  q.topRhw = 1.0f / (viewPoint.z - (q.top - sy) * m_depth.shadowHeightFactor) + kShadowDepthLift;
  return MakeLayerPoly(q, *image, spr->m_pal);
}

bool CCharacterRender::IsGarmentOnTop() const {
  bool onTop = true;
  CallLuaFunction(Bridge(), "DrawOnTop", "ddddd>b", m_garment, m_sex, m_job, m_action, m_frame, &onTop);
  return onTop;
}

void CCharacterRender::DrawGarment(bool onTop, bool world, float scale, float sx, float sy, const CVec3& viewPoint,
                                   int& layer, Output& out) {
  if (m_garment < 1 || m_helmGarment == 1 || (m_action >= 64 && m_action <= 71)) return;
  if (m_bodyFlags == -1 && m_bodyX == -1 && m_bodyY == -1) return;
  if (IsGarmentOnTop() != onTop) {
    ++layer;
    return;
  }
  CClientContext* context = InstanceCClientContext();
  std::string actPath, sprPath;
  context->GetRobeActPath(actPath, m_job, m_sex, m_garment, m_alternate);
  context->GetRobeSprPath(sprPath, m_job, m_sex, m_garment, m_alternate);
  const CActRes* act = ResOf<CActRes>(actPath);
  const CSprRes* spr = ResOf<CSprRes>(sprPath);
  if (!act || !spr) return;
  const CActFrame& motion = act->GetMotion(m_action, m_frame);
  for (int i = 0; i < motion.GetLayerCount(); ++i) {
    CSpriteLayer clip = motion.GetSprClip(i);
    if (clip.m_sprIndex == -1) continue;
    const SprImg* image = spr->GetSprite(clip.m_sprType, clip.m_sprIndex);
    if (!image) continue;
    clip.m_a = static_cast<uint8_t>(context->GetPulseValue(m_garment));
    ClipQuad q;
    if (!ComputeClipQuad(layer, scale, clip, sx, sy, viewPoint, *image, 0, 0, q)) continue;
    if (!onTop && m_viewState.present && m_viewState.pitch >= -40.0f) {
      q.bottomRhw -= kGarmentNudge;
      q.topRhw -= kGarmentNudge;
    }
    if (m_action >= 58 && m_action <= 61) {
      q.bottomRhw += kGarmentNudge;
      q.topRhw += kGarmentNudge;
    }
    out.Add(world ? kFlagsOverlay : kFlagsLayer, MakeLayerPoly(q, *image, spr->m_pal));
  }
  ++layer;
}

void CCharacterRender::LoadSlots(bool world, Slot (&slots)[kSlotCount]) const {
  CClientContext* context = InstanceCClientContext();
  const int32_t headJob = world ? m_job : m_headJob;
  std::string act, spr;
  const int32_t bodyJob = m_alternate ? CClientContext::GetAlternateJobId(m_job) : m_job;
  context->GetBodyActPath(act, bodyJob, m_sex, m_costume, 0);
  context->GetBodySprPath(spr, bodyJob, m_sex, m_costume, 0);
  slots[kSlotBody] = {ResOf<CActRes>(act), ResOf<CSprRes>(spr)};
  int32_t head = m_head;
  context->GetHeadActPath(act, headJob, m_sex, &head);
  head = m_head;
  context->GetHeadSprPath(spr, headJob, m_sex, &head);
  slots[kSlotHead] = {ResOf<CActRes>(act), ResOf<CSprRes>(spr)};
  for (int slot : {kSlotLowerHeadgear, kSlotMiddleHeadgear, kSlotUpperHeadgear, kSlotHelmGarment}) {
    if (slot == kSlotHelmGarment && m_helmGarment != 1) continue;
    const int32_t id = HeadgearIdOf(slot);
    if (id <= 0) continue;
    context->GetAccessoryActPath(act, m_job, m_sex, m_head, id);
    context->GetAccessorySprPath(spr, m_job, m_sex, m_head, id);
    slots[slot] = {ResOf<CActRes>(act), ResOf<CSprRes>(spr)};
  }
}

CharacterRenderView CCharacterRender::GameView() { return GetUIHooks().gameView(); }

void CCharacterRender::Walk(bool world, Output& out) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  CClientContext* context = InstanceCClientContext();
  if (!renderer || !context) return;
  if (m_followGameView) m_viewState = GameView();
  CMatrix view;
  float sx = 0, sy = 0, rhw = 0;
  if (!world) {
    CMatrix rotation;
    rotation.MakeXRotation(m_cameraPitch * kDegreesToRadians);
    rotation.RotateY(m_cameraYaw * kDegreesToRadians);
    const CVec3 eye = rotation.Transform(CVec3{0, 0, -m_cameraDistance});
    view.MakeLookAt(eye, m_position, m_up);
    renderer->ProjectPointInViewport(m_position, view, sx, sy, rhw,
                                     static_cast<float>(m_viewportWidth) + m_screenOffsetX,
                                     static_cast<float>(m_viewportHeight) + m_screenOffsetY);
  } else {
    view = m_viewState.view;
    renderer->ProjectPoint(m_position, view, sx, sy, rhw);
    m_screenX = sx;
    m_screenY = sy;
    m_bounds[0] = static_cast<float>(renderer->GetWidth());
    m_bounds[1] = static_cast<float>(renderer->GetHeight());
    m_bounds[2] = m_bounds[3] = 0.0f;
    m_bounds[4] = rhw;
  }
  const CVec3 viewPoint = view.Transform(m_position);
  const float scale = renderer->GetXScale() * rhw / 7.0f * CClientContext::GetSmallBodyScale(m_job);
  int layer = 0;

  if (m_shadow == 1) out.Add(kFlagsLayer, MakeShadowQuad(view, 1.0f, world));
  DrawGarment(false, world, scale, sx, sy, viewPoint, layer, out);

  Slot slots[kSlotCount];
  LoadSlots(world, slots);
  std::string imfPath;
  context->GetImfPath(imfPath, world ? m_job : m_headJob, m_sex, m_head);
  const CImfRes* imf = ResOf<CImfRes>(imfPath);
  const int direction = DirectionOf(m_action);
  const int headPriority = imf ? imf->GetDrawPriority(kSlotHead, m_action, m_frame) : -1;
  const int bodyPriority = imf ? imf->GetDrawPriority(kSlotBody, m_action, m_frame) : -1;
  const CActRes* headAct = slots[kSlotHead].act;
  const int headMotions = headAct ? headAct->GetMotionCount(m_action) : 0;
  int32_t* headOffset = world ? UIState.CharacterHeadOffset2 : UIState.CharacterHeadOffset;

  struct HeadgearEntry {
    ClipQuad quad;
    const SprImg* image;
    const uint32_t* palette;
    uint32_t flags;
  };
  std::map<int, HeadgearEntry> headgear;
  bool headSeen = false, headReached = false;
  int counter = 0;

  for (int position = kPositions - 1; position >= 0; --position) {
    const int own = SlotAtPosition(position, direction, headPriority, bodyPriority);
    int slot = own;
    // The file numbers the headgear the other way round, and a body named after the head moves to
    // the next position that named headgear 2.
    if (slot == kSlotHead) headSeen = true;
    if (headSeen && slot == kSlotBody) {
      ++counter;
      slot = kSlotLowerHeadgear;
    }
    if (counter == 1 && own == kSlotLowerHeadgear) {
      slot = kSlotBody;
      counter = 2;
    } else if (slot == kSlotLowerHeadgear) {
      slot = kSlotUpperHeadgear;
    } else if (slot == kSlotUpperHeadgear) {
      slot = kSlotLowerHeadgear;
    }
    if (slot < 0 || slot >= kSlotCount || slot == 5 || slot == 6 || slot == 7) continue;
    const Slot& files = slots[slot];
    if (!files.act || !files.spr) continue;
    if ((slot == kSlotLowerHeadgear || slot == kSlotMiddleHeadgear || slot == kSlotUpperHeadgear) && !headReached) {
      continue;
    }
    const int motions = files.act->GetMotionCount(m_action);
    if (m_frame >= motions) continue;
    int motionIndex = m_frame;
    if (IsHeadgearSlot(slot) && headMotions > 0 && motions > 0 && headMotions < motions && motions % headMotions == 0) {
      motionIndex = m_frame * motions / headMotions;
    }
    const CActFrame* motion = &files.act->GetMotion(m_action, motionIndex);
    CSpriteLayer clip = motion->GetSprClip(slot == kSlotHead ? 1 : 0);
    if (clip.m_sprIndex == -1) continue;
    const SprImg* image = files.spr->GetSprite(clip.m_sprType, clip.m_sprIndex);
    if (!image) continue;
    if (slot == kSlotHead) headReached = true;

    int x = 0, y = 0;
    if (CClientContext::IsDoramJob(m_job)) {
      int32_t ox = 0, oy = 0;
      CallLuaFunction(Bridge(), "OffsetItemPos_GetOffsetForDoram", "ddd>dd", HeadgearIdOf(slot), direction, m_sex, &ox,
                      &oy);
      x = ox;
      y = oy;
    }
    if (slot == kSlotHead) {
      if (slots[kSlotBody].act) {
        const CActFrame& body = slots[kSlotBody].act->GetMotion(m_action, m_frame);
        int32_t dx = 0, dy = 0;
        if (AnchorOffset(body, *motion, dx, dy)) {
          x += dx;
          y += dy;
        }
      }
      headOffset[0] = x;
      headOffset[1] = y;
    } else if (IsHeadgearSlot(slot)) {
      int32_t animatedIndex = 0;
      const CActFrame* animated =
          CClientContext::GetAnimatedAccessoryFrame(headAct, files.act, m_action, m_frame, 0, &animatedIndex);
      if (animated && animatedIndex != m_frame) {
        motion = animated;
        clip = animated->GetSprClip(0);
        if (clip.m_sprIndex != -1) {
          if (const SprImg* other = files.spr->GetSprite(clip.m_sprType, clip.m_sprIndex)) image = other;
        }
      }
      if (headAct) {
        const CActFrame& headMotion = headAct->GetMotion(m_action, m_frame);
        int32_t dx = 0, dy = 0;
        if (AnchorOffset(headMotion, *motion, dx, dy)) {
          x += dx;
          y += dy;
        }
      }
      x += headOffset[0];
      if (IgnoresRidingState(slot)) {
        // The head's place on the unmounted body.
        int32_t correction = 0;
        if (slots[kSlotBody].act && headAct) {
          const CActFrame& body = slots[kSlotBody].act->GetMotion(m_action, m_frame);
          const CActFrame& headMotion = headAct->GetMotion(m_action, m_frame);
          int32_t dx = 0;
          AnchorOffset(body, headMotion, dx, correction);
        }
        y += correction;
      } else {
        y += headOffset[1];
      }
      if (clip.m_xScale != 1.0f) x = static_cast<int>(static_cast<float>(x) / clip.m_xScale);
      if (clip.m_yScale != 1.0f) y = static_cast<int>(static_cast<float>(y) / clip.m_yScale);
    }

    ClipQuad quad;
    if (!ComputeClipQuad(layer, scale, clip, sx, sy, viewPoint, *image, x, y, quad)) continue;
    ++layer;
    if (world) {
      if (out.boundsValid) *out.boundsValid = 1;
      if (out.collectBounds && (slot == kSlotBody || slot == kSlotHead)) {
        m_bounds[0] = std::min({m_bounds[0], quad.left, quad.right});
        m_bounds[1] = std::min(m_bounds[1], quad.top);
        m_bounds[2] = std::max({m_bounds[2], quad.left, quad.right});
        m_bounds[3] = std::max(m_bounds[3], quad.bottom);
      }
    }
    const auto [bottomNudge, topNudge] =
        DepthNudge(slot, m_middleHeadgear, m_viewState.present, m_viewState.cameraDistance);
    quad.bottomRhw += bottomNudge;
    quad.topRhw += topNudge;

    const uint32_t* palette = files.spr->m_pal;
    std::string palettePath;
    if (slot == kSlotBody && m_bodyPalette > 0) {
      const int32_t job = !world && m_alternate ? CClientContext::GetAlternateJobId(m_job) : m_job;
      context->GetBodyPalettePath(palettePath, job, m_sex, m_bodyPalette, m_costume, 0);
    } else if (slot == kSlotHead && m_headPalette > 0) {
      context->GetHeadPalettePath(palettePath, m_head, m_job, m_sex, m_headPalette);
    }
    if (!palettePath.empty()) {
      if (const CPaletteRes* own = ResOf<CPaletteRes>(palettePath)) palette = own->m_palette;
    }
    const uint32_t flags = RenderFlagsOf(slot, m_upperHeadgear);

    if (IsHeadgearSlot(slot)) {
      const int32_t id = HeadgearIdOf(slot);
      if (id <= 0) continue;
      const int32_t priority = QueryLayerPriority(direction, slot, id);
      // A later headgear of the same priority does not replace the first.
      if (priority != -1) headgear.try_emplace(priority, HeadgearEntry{quad, image, palette, flags});
      continue;
    }
    if (slot == kSlotHead && (m_lowerHeadgear == kHeadHidingLower1 || m_lowerHeadgear == kHeadHidingLower2)) continue;
    out.Add(flags, MakeLayerPoly(quad, *image, palette));
    if (slot == kSlotBody) {
      m_bodyFlags = static_cast<int32_t>(flags);
      m_bodyX = clip.m_x;
      m_bodyY = clip.m_y;
      DrawGarment(true, world, scale, sx, sy, viewPoint, layer, out);
    }
  }

  // Headgear after everything else, in ascending priority, just in front of the deepest of them.
  float deepestBottom = 0.0f, deepestTop = 0.0f;
  bool first = true;
  for (const auto& [priority, entry] : headgear) {
    deepestBottom = first ? entry.quad.bottomRhw : std::max(deepestBottom, entry.quad.bottomRhw);
    deepestTop = first ? entry.quad.topRhw : std::max(deepestTop, entry.quad.topRhw);
    first = false;
  }
  float step = 0.0f;
  for (auto& [priority, entry] : headgear) {
    entry.quad.bottomRhw = deepestBottom + step;
    entry.quad.topRhw = deepestTop + step;
    step += kHeadgearStep;
    out.Add(entry.flags, MakeLayerPoly(entry.quad, *entry.image, entry.palette));
  }
  if (!world) {
    bool topLayer = false;
    if (CallLuaFunction(Bridge(), "IsTopLayer", "d>b", m_garment, &topLayer) && topLayer) {
      DrawGarment(true, world, scale, sx, sy, viewPoint, layer, out);
    }
  }
}

std::list<RenderPoly*> CCharacterRender::DrawLayers() {
  Output out;
  Walk(false, out);
  std::list<RenderPoly*> polys;
  for (const auto& [flags, poly] : out.polys) polys.push_back(poly);
  return polys;
}

std::list<std::pair<uint32_t, RenderPoly*>> CCharacterRender::DrawLayers2(bool collectBounds, uint8_t& boundsValid) {
  boundsValid = 0;
  Output out;
  out.world = true;
  out.collectBounds = collectBounds;
  out.boundsValid = &boundsValid;
  Walk(true, out);
  return {out.polys.begin(), out.polys.end()};
}
