#include "ui/characterrender.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/itempaths.h"
#include "context/jobrulesset.h"
#include "context/layerpriority.h"
#include "context/playeroperations.h"
#include "context/startuptables.h"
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
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  return context ? luaBridge : nullptr;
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

struct CCharacterRender::WalkImage {
  const CActFrame* motion = nullptr;
  CSpriteLayer clip;
  const SprImg* image = nullptr;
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
  const float radius = ContextGetNpcLocationRadius(m_job, m_alternate);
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
  std::string actPath, sprPath;
  ItemPaths::GetRobeActPath(actPath, m_job, m_sex, m_garment, m_alternate);
  ItemPaths::GetRobeSprPath(sprPath, m_job, m_sex, m_garment, m_alternate);
  const CActRes* act = ResOf<CActRes>(actPath);
  const CSprRes* spr = ResOf<CSprRes>(sprPath);
  if (!act || !spr) return;
  const CActFrame& motion = act->GetMotion(m_action, m_frame);
  for (int i = 0; i < motion.GetLayerCount(); ++i) {
    CSpriteLayer clip = motion.GetSprClip(i);
    if (clip.m_sprIndex == -1) continue;
    const SprImg* image = spr->GetSprite(clip.m_sprType, clip.m_sprIndex);
    if (!image) continue;
    clip.m_a = static_cast<uint8_t>(ContextStartupTables()->GetPulseValue(m_garment));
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
  const int32_t headJob = world ? m_job : m_headJob;
  std::string act, spr;
  const int32_t bodyJob = m_alternate ? JobRules::GetAlternateJobId(m_job) : m_job;
  ItemPaths::GetBodyActPath(act, bodyJob, m_sex, m_costume, 0);
  ItemPaths::GetBodySprPath(spr, bodyJob, m_sex, m_costume, 0);
  slots[kSlotBody] = {ResOf<CActRes>(act), ResOf<CSprRes>(spr)};
  int32_t head = m_head;
  ItemPaths::GetHeadActPath(act, headJob, m_sex, &head);
  head = m_head;
  ItemPaths::GetHeadSprPath(spr, headJob, m_sex, &head);
  slots[kSlotHead] = {ResOf<CActRes>(act), ResOf<CSprRes>(spr)};
  for (int slot : {kSlotLowerHeadgear, kSlotMiddleHeadgear, kSlotUpperHeadgear, kSlotHelmGarment}) {
    if (slot == kSlotHelmGarment && m_helmGarment != 1) continue;
    const int32_t id = HeadgearIdOf(slot);
    if (id <= 0) continue;
    ItemPaths::GetAccessoryActPath(act, m_job, m_sex, m_head, id);
    ItemPaths::GetAccessorySprPath(spr, m_job, m_sex, m_head, id);
    slots[slot] = {ResOf<CActRes>(act), ResOf<CSprRes>(spr)};
  }
}

CharacterRenderView CCharacterRender::GameView() { return GetUIHooks().gameView(); }

bool CCharacterRender::SetUpWalkCamera(bool world, WalkCamera& camera) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return false;
  if (!world) {
    CMatrix rotation;
    rotation.MakeXRotation(m_cameraPitch * kDegreesToRadians);
    rotation.RotateY(m_cameraYaw * kDegreesToRadians);
    const CVec3 eye = rotation.Transform(CVec3{0, 0, -m_cameraDistance});
    camera.view.MakeLookAt(eye, m_position, m_up);
    renderer->ProjectPointInViewport(m_position, camera.view, camera.sx, camera.sy, camera.rhw,
                                     static_cast<float>(m_viewportWidth) + m_screenOffsetX,
                                     static_cast<float>(m_viewportHeight) + m_screenOffsetY);
  } else {
    camera.view = m_viewState.view;
    renderer->ProjectPoint(m_position, camera.view, camera.sx, camera.sy, camera.rhw);
    m_screenX = camera.sx;
    m_screenY = camera.sy;
    m_bounds[0] = static_cast<float>(renderer->GetWidth());
    m_bounds[1] = static_cast<float>(renderer->GetHeight());
    m_bounds[2] = m_bounds[3] = 0.0f;
    m_bounds[4] = camera.rhw;
  }
  camera.viewPoint = camera.view.Transform(m_position);
  camera.scale = renderer->GetXScale() * camera.rhw / 7.0f * JobRules::GetSmallBodyScale(m_job);
  return true;
}

void CCharacterRender::LoadWalkLayers(bool world, WalkLayers& layers) const {
  LoadSlots(world, layers.slots);
  std::string imfPath;
  ItemPaths::GetImfPath(imfPath, world ? m_job : m_headJob, m_sex, m_head);
  const CImfRes* imf = ResOf<CImfRes>(imfPath);
  layers.direction = DirectionOf(m_action);
  layers.headPriority = imf ? imf->GetDrawPriority(kSlotHead, m_action, m_frame) : -1;
  layers.bodyPriority = imf ? imf->GetDrawPriority(kSlotBody, m_action, m_frame) : -1;
  layers.headAct = layers.slots[kSlotHead].act;
  layers.headMotions = layers.headAct ? layers.headAct->GetMotionCount(m_action) : 0;
  layers.headOffset = world ? UIState.CharacterHeadOffset2 : UIState.CharacterHeadOffset;
}

int CCharacterRender::SlotWalked(int own, WalkLayers& layers) {
  // The file numbers the headgear the other way round, and a body named after the head moves to
  // the next position that named headgear 2.
  int slot = own;
  if (slot == kSlotHead) layers.headSeen = true;
  if (layers.headSeen && slot == kSlotBody) {
    ++layers.bodyCounter;
    slot = kSlotLowerHeadgear;
  }
  if (layers.bodyCounter == 1 && own == kSlotLowerHeadgear) {
    slot = kSlotBody;
    layers.bodyCounter = 2;
  } else if (slot == kSlotLowerHeadgear) {
    slot = kSlotUpperHeadgear;
  } else if (slot == kSlotUpperHeadgear) {
    slot = kSlotLowerHeadgear;
  }
  return slot;
}

bool CCharacterRender::PickWalkImage(int slot, const WalkLayers& layers, WalkImage& image) const {
  const Slot& files = layers.slots[slot];
  if (!files.act || !files.spr) return false;
  if (IsHeadgearSlot(slot) && slot != kSlotHelmGarment && !layers.headReached) return false;
  const int motions = files.act->GetMotionCount(m_action);
  if (m_frame >= motions) return false;
  int motionIndex = m_frame;
  const int headMotions = layers.headMotions;
  if (IsHeadgearSlot(slot) && headMotions > 0 && motions > 0 && headMotions < motions && motions % headMotions == 0) {
    motionIndex = m_frame * motions / headMotions;
  }
  image.motion = &files.act->GetMotion(m_action, motionIndex);
  image.clip = image.motion->GetSprClip(slot == kSlotHead ? 1 : 0);
  if (image.clip.m_sprIndex == -1) return false;
  image.image = files.spr->GetSprite(image.clip.m_sprType, image.clip.m_sprIndex);
  return image.image != nullptr;
}

void CCharacterRender::HeadOffset(const WalkLayers& layers, const WalkImage& image, int& x, int& y) const {
  if (const CActRes* bodyAct = layers.slots[kSlotBody].act) {
    int32_t dx = 0, dy = 0;
    if (AnchorOffset(bodyAct->GetMotion(m_action, m_frame), *image.motion, dx, dy)) {
      x += dx;
      y += dy;
    }
  }
  layers.headOffset[0] = x;
  layers.headOffset[1] = y;
}

void CCharacterRender::HeadgearOffset(int slot, const WalkLayers& layers, WalkImage& image, int& x, int& y) const {
  const Slot& files = layers.slots[slot];
  const CActRes* headAct = layers.headAct;
  int32_t animatedIndex = 0;
  const CActFrame* animated =
      ItemPaths::GetAnimatedAccessoryFrame(headAct, files.act, m_action, m_frame, 0, &animatedIndex);
  if (animated && animatedIndex != m_frame) {
    image.motion = animated;
    image.clip = animated->GetSprClip(0);
    if (image.clip.m_sprIndex != -1) {
      if (const SprImg* other = files.spr->GetSprite(image.clip.m_sprType, image.clip.m_sprIndex)) image.image = other;
    }
  }
  if (headAct) {
    int32_t dx = 0, dy = 0;
    if (AnchorOffset(headAct->GetMotion(m_action, m_frame), *image.motion, dx, dy)) {
      x += dx;
      y += dy;
    }
  }
  x += layers.headOffset[0];
  if (IgnoresRidingState(slot)) {
    // The head's place on the unmounted body.
    int32_t correction = 0;
    if (layers.slots[kSlotBody].act && headAct) {
      int32_t dx = 0;
      AnchorOffset(layers.slots[kSlotBody].act->GetMotion(m_action, m_frame), headAct->GetMotion(m_action, m_frame), dx,
                   correction);
    }
    y += correction;
  } else {
    y += layers.headOffset[1];
  }
  if (image.clip.m_xScale != 1.0f) x = static_cast<int>(static_cast<float>(x) / image.clip.m_xScale);
  if (image.clip.m_yScale != 1.0f) y = static_cast<int>(static_cast<float>(y) / image.clip.m_yScale);
}

void CCharacterRender::LayerOffset(int slot, const WalkLayers& layers, WalkImage& image, int& x, int& y) const {
  x = 0;
  y = 0;
  if (JobRules::IsDoramJob(m_job)) {
    int32_t ox = 0, oy = 0;
    CallLuaFunction(Bridge(), "OffsetItemPos_GetOffsetForDoram", "ddd>dd", HeadgearIdOf(slot), layers.direction, m_sex,
                    &ox, &oy);
    x = ox;
    y = oy;
  }
  if (slot == kSlotHead) {
    HeadOffset(layers, image, x, y);
  } else if (IsHeadgearSlot(slot)) {
    HeadgearOffset(slot, layers, image, x, y);
  }
}

void CCharacterRender::NoteWalkBounds(int slot, const ClipQuad& quad, Output& out) {
  if (out.boundsValid) *out.boundsValid = 1;
  if (!out.collectBounds || (slot != kSlotBody && slot != kSlotHead)) return;
  m_bounds[0] = std::min({m_bounds[0], quad.left, quad.right});
  m_bounds[1] = std::min(m_bounds[1], quad.top);
  m_bounds[2] = std::max({m_bounds[2], quad.left, quad.right});
  m_bounds[3] = std::max(m_bounds[3], quad.bottom);
}

const uint32_t* CCharacterRender::LayerPalette(int slot, bool world, const CSprRes& spr) const {
  std::string palettePath;
  if (slot == kSlotBody && m_bodyPalette > 0) {
    const int32_t job = !world && m_alternate ? JobRules::GetAlternateJobId(m_job) : m_job;
    ItemPaths::GetBodyPalettePath(palettePath, job, m_sex, m_bodyPalette, m_costume, 0);
  } else if (slot == kSlotHead && m_headPalette > 0) {
    ItemPaths::GetHeadPalettePath(palettePath, m_head, m_job, m_sex, m_headPalette);
  }
  if (!palettePath.empty()) {
    if (const CPaletteRes* own = ResOf<CPaletteRes>(palettePath)) return own->m_palette;
  }
  return spr.m_pal;
}

void CCharacterRender::DrawHeadgear(std::map<int, HeadgearEntry>& headgear, Output& out) const {
  // In ascending priority, just in front of the deepest of them.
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
}

void CCharacterRender::WalkPosition(int position, bool world, const WalkCamera& camera, WalkLayers& layers, int& layer,
                                    std::map<int, HeadgearEntry>& headgear, Output& out) {
  const int own = SlotAtPosition(position, layers.direction, layers.headPriority, layers.bodyPriority);
  const int slot = SlotWalked(own, layers);
  if (slot < 0 || slot >= kSlotCount || slot == 5 || slot == 6 || slot == 7) return;
  WalkImage image;
  if (!PickWalkImage(slot, layers, image)) return;
  if (slot == kSlotHead) layers.headReached = true;
  int x = 0, y = 0;
  LayerOffset(slot, layers, image, x, y);
  ClipQuad quad;
  if (!ComputeClipQuad(layer, camera.scale, image.clip, camera.sx, camera.sy, camera.viewPoint, *image.image, x, y,
                       quad)) {
    return;
  }
  ++layer;
  if (world) NoteWalkBounds(slot, quad, out);
  const auto [bottomNudge, topNudge] =
      DepthNudge(slot, m_middleHeadgear, m_viewState.present, m_viewState.cameraDistance);
  quad.bottomRhw += bottomNudge;
  quad.topRhw += topNudge;
  const uint32_t* palette = LayerPalette(slot, world, *layers.slots[slot].spr);
  const uint32_t flags = RenderFlagsOf(slot, m_upperHeadgear);
  if (IsHeadgearSlot(slot)) {
    const int32_t id = HeadgearIdOf(slot);
    if (id <= 0) return;
    const int32_t priority = QueryLayerPriority(layers.direction, slot, id);
    // A later headgear of the same priority does not replace the first.
    if (priority != -1) headgear.try_emplace(priority, HeadgearEntry{quad, image.image, palette, flags});
    return;
  }
  if (slot == kSlotHead && (m_lowerHeadgear == kHeadHidingLower1 || m_lowerHeadgear == kHeadHidingLower2)) return;
  out.Add(flags, MakeLayerPoly(quad, *image.image, palette));
  if (slot == kSlotBody) {
    m_bodyFlags = static_cast<int32_t>(flags);
    m_bodyX = image.clip.m_x;
    m_bodyY = image.clip.m_y;
    DrawGarment(true, world, camera.scale, camera.sx, camera.sy, camera.viewPoint, layer, out);
  }
}

void CCharacterRender::Walk(bool world, Output& out) {
  if (!InstanceCFrameRenderer() || !HasClientContext()) return;
  if (m_followGameView) m_viewState = GameView();
  WalkCamera camera;
  if (!SetUpWalkCamera(world, camera)) return;
  int layer = 0;
  if (m_shadow == 1) out.Add(kFlagsLayer, MakeShadowQuad(camera.view, 1.0f, world));
  DrawGarment(false, world, camera.scale, camera.sx, camera.sy, camera.viewPoint, layer, out);

  WalkLayers layers;
  LoadWalkLayers(world, layers);
  // Headgear is filed on the way and drawn after everything else.
  std::map<int, HeadgearEntry> headgear;
  for (int position = kPositions - 1; position >= 0; --position) {
    WalkPosition(position, world, camera, layers, layer, headgear, out);
  }
  DrawHeadgear(headgear, out);
  if (!world) {
    bool topLayer = false;
    if (CallLuaFunction(Bridge(), "IsTopLayer", "d>b", m_garment, &topLayer) && topLayer) {
      DrawGarment(true, world, camera.scale, camera.sx, camera.sy, camera.viewPoint, layer, out);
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

std::list<RenderPoly*> CCharacterRender::DrawLayersAt(float x, float y) {
  std::list<RenderPoly*> polys = DrawLayers();
  for (RenderPoly* poly : polys) {
    for (int32_t i = 0; poly->vertices && i < poly->vertexCount; ++i) {
      poly->vertices[i].x += x;
      poly->vertices[i].y += y;
    }
  }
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
