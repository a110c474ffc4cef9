#include "ui/funcdrawwndchar.h"

#include <algorithm>
#include <cmath>

#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/itempaths.h"
#include "context/jobrulesset.h"
#include "context/layerpriority.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "resources/actanchor.h"
#include "resources/actres.h"
#include "resources/paletteres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/spriteblit.h"
#include "ui/uiwindow.h"

namespace {

constexpr const char* kDoramOffsetFunction = "OffsetItemPos_GetOffsetForDoram";
// Slot kinds the priority script knows the headgear by.
constexpr int32_t kSlotKindMiddle = 4;
constexpr int32_t kSlotKindTop = 3;
constexpr int32_t kSlotKindBottom = 2;
// Top headgears drawn higher than their attach point says.
constexpr int32_t kTallTopHeadgearA = 181;
constexpr int32_t kTallTopHeadgearB = 197;
constexpr int32_t kTallTopHeadgearLift = 7;
constexpr int32_t kFemaleLiftedTopHeadgear = 200;
constexpr int32_t kFemaleLiftedTopHeadgearLift = 4;

CLuaBridge* WndCharBridge() {
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  return context ? luaBridge : nullptr;
}

template <class T>
T* LoadRes(const std::string& path) {
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || path.empty() || !cache->IsResExist(path)) return nullptr;
  return dynamic_cast<T*>(cache->GetResByString(path));
}

// A missing function leaves the default: -1, kept as a priority like any other.
int32_t LayerPriority(int32_t slotKind, int32_t viewId) { return QueryLayerPriority(0, slotKind, viewId); }

}  // namespace

FuncDrawWNDChar::FuncDrawWNDChar(UIWindow* target, int32_t x, int32_t y, uint8_t sex, int16_t job, int16_t bodyStyle,
                                 int16_t head, int16_t bottomHeadgear, int16_t topHeadgear, int16_t middleHeadgear,
                                 int32_t garment, uint8_t alternateJob, int32_t scaledAttach, int32_t bodyPalette,
                                 int32_t headPalette, int32_t action, int32_t motion, int32_t animationStart)
    : m_target(target),
      m_x(x),
      m_y(y),
      m_sex(sex),
      m_job(job),
      m_bodyStyle(bodyStyle),
      m_head(head),
      m_bottomHeadgear(bottomHeadgear),
      m_topHeadgear(topHeadgear),
      m_middleHeadgear(middleHeadgear),
      m_garment(garment),
      m_alternateJob(alternateJob),
      m_scaledAttach(scaledAttach),
      m_bodyPalette(bodyPalette),
      m_headPalette(headPalette),
      m_action(action),
      m_motion(motion),
      m_animationStart(animationStart) {
  bool helm = false;
  QueryIsHelmRobe(garment, helm);
  m_helmGarment = helm;
  if (HasClientContext()) {
    m_garmentInFront = ContextIsDrawOnTop(action, motion, alternateJob == 1);
  }
}

FuncDrawWNDChar::~FuncDrawWNDChar() = default;

const CSpriteResPair* FuncDrawWNDChar::GetLayerSprites(int32_t layer) const {
  auto it = m_layerSprites.find(layer);
  return it == m_layerSprites.end() ? nullptr : &it->second;
}

const std::vector<int32_t>& FuncDrawWNDChar::BuildLayerOrder() {
  // Headgear by priority: with equal priorities the first inserted wins.
  std::map<int32_t, int32_t> headgear;
  const struct {
    int32_t layer, viewId, slotKind;
    bool wanted;
  } candidates[] = {
      {kLayerMiddleHeadgear, m_middleHeadgear, kSlotKindMiddle, true},
      {kLayerTopHeadgear, m_topHeadgear, kSlotKindTop, true},
      {kLayerBottomHeadgear, m_bottomHeadgear, kSlotKindBottom, true},
      {kLayerHelmGarment, m_garment, kSlotKindBottom, m_helmGarment},
  };
  for (const auto& c : candidates) {
    if (!c.wanted || c.viewId < 1) continue;
    headgear.try_emplace(LayerPriority(c.slotKind, c.viewId), c.layer);
  }
  m_order.clear();
  if (m_garment >= 1 && !m_garmentInFront) m_order.push_back(kLayerGarmentBehind);
  m_order.push_back(kLayerBody);
  m_order.push_back(kLayerHead);
  for (const auto& [priority, layer] : headgear) m_order.push_back(layer);
  if (m_garment >= 1 && m_garmentInFront) m_order.push_back(kLayerGarmentFront);
  return m_order;
}

void FuncDrawWNDChar::LoadLayerSprites() {
  const bool context = HasClientContext();
  if (!context) return;
  for (int32_t layer : m_order) {
    std::string spr, act;
    switch (layer) {
      case kLayerBody: {
        const int32_t job = m_alternateJob == 1 ? JobRules::GetAlternateJobId(m_job) : m_job;
        ItemPaths::GetBodySprPath(spr, job, m_sex, m_bodyStyle, m_scaledAttach);
        ItemPaths::GetBodyActPath(act, job, m_sex, m_bodyStyle, m_scaledAttach);
        ItemPaths::GetBodyPalettePath(m_bodyPaletteName, job, m_sex, m_bodyPalette, m_bodyStyle, m_scaledAttach);
        break;
      }
      case kLayerHead: {
        int32_t head = m_head;
        ItemPaths::GetHeadSprPath(spr, m_job, m_sex, &head);
        head = m_head;
        ItemPaths::GetHeadActPath(act, m_job, m_sex, &head);
        m_head = static_cast<int16_t>(head);
        ItemPaths::GetHeadPalettePath(m_headPaletteName, m_head, m_job, m_sex, m_headPalette);
        break;
      }
      case kLayerMiddleHeadgear:
      case kLayerTopHeadgear:
      case kLayerBottomHeadgear:
      case kLayerHelmGarment: {
        const int32_t viewId = ViewIdOfLayer(layer);
        ItemPaths::GetAccessorySprPath(spr, m_job, m_sex, m_head, viewId);
        ItemPaths::GetAccessoryActPath(act, m_job, m_sex, m_head, viewId);
        break;
      }
      case kLayerGarmentBehind:
      case kLayerGarmentFront:
        if (m_scaledAttach != 0) continue;
        ItemPaths::GetRobeSprPath(spr, m_job, m_sex, m_garment, m_alternateJob);
        ItemPaths::GetRobeActPath(act, m_job, m_sex, m_garment, m_alternateJob);
        break;
      default: continue;
    }
    CSprRes* sprite = LoadRes<CSprRes>(spr);
    CActRes* action = LoadRes<CActRes>(act);
    if (sprite && action) m_layerSprites[layer] = CSpriteResPair{sprite, action};
  }
}

int32_t FuncDrawWNDChar::ViewIdOfLayer(int32_t layer) const {
  switch (layer) {
    case kLayerBottomHeadgear: return m_bottomHeadgear;
    case kLayerTopHeadgear: return m_topHeadgear;
    case kLayerMiddleHeadgear: return m_middleHeadgear;
    case kLayerHelmGarment: return m_garment;
    default: return 0;
  }
}

void FuncDrawWNDChar::SmallRaceOffset(int32_t layer, int32_t& ox, int32_t& oy) const {
  int32_t direction = m_action % 8;
  if (m_motion == 1) ++direction;
  if (m_motion == 2) --direction;
  direction = (direction % 8 + 8) % 8;  // -1 becomes 7, 8 becomes 0
  PlayerState* context = ContextPlayer();
  const int32_t sex = context ? context->GetSex() : 0;
  int32_t x = 0, y = 0;
  if (CallLuaFunction(WndCharBridge(), kDoramOffsetFunction, "ddd>dd", ViewIdOfLayer(layer), direction, sex, &x, &y)) {
    ox = x;
    oy = y;
  }
}

const uint32_t* FuncDrawWNDChar::PaletteOfLayer(int32_t layer, const CSpriteResPair& pair) const {
  const CPaletteRes* palette = nullptr;
  if (layer == kLayerBody && m_bodyPalette >= 1) palette = LoadRes<CPaletteRes>(m_bodyPaletteName);
  if (layer == kLayerHead && m_headPalette > 0) palette = LoadRes<CPaletteRes>(m_headPaletteName);
  return palette ? palette->m_palette : pair.m_sprRes->m_pal;
}

void FuncDrawWNDChar::Draw(bool asTextureQuads) {
  m_drawn.clear();
  BuildLayerOrder();
  LoadLayerSprites();
  for (int32_t layer : m_order) DrawLayer(layer, asTextureQuads);
}

void FuncDrawWNDChar::DrawLayer(int32_t layer, bool asTextureQuads) {
  auto it = m_layerSprites.find(layer);
  if (it == m_layerSprites.end() || !it->second.IsComplete()) return;
  const CSpriteResPair& pair = it->second;
  const bool headHidden =
      layer == kLayerHead && JobRules::IsSpecialHeadgearPair(m_topHeadgear, m_middleHeadgear, m_bottomHeadgear);

  int32_t ox = 0, oy = 0;
  if (JobRules::IsDoramJob(m_job)) SmallRaceOffset(layer, ox, oy);
  const CActFrame* motion = &pair.m_actRes->GetMotion(m_action, m_motion);

  if (layer == kLayerHead) {
    const CSpriteResPair* body = GetLayerSprites(kLayerBody);
    if (body && body->IsComplete()) {
      const CActFrame& bodyMotion = body->m_actRes->GetMotion(m_action, m_motion);
      if (FramesLineUp(*motion, bodyMotion)) {
        const CAttachPoint& b = bodyMotion.m_attachPoints[0];
        const CAttachPoint& h = motion->m_attachPoints[0];
        if (m_scaledAttach == 0) {
          m_headOffsetX = b.m_x - h.m_x;
          m_headOffsetY = b.m_y - h.m_y;
        } else {
          // A body clip without a scale would divide by zero: it counts as unscaled.
          const CSpriteLayer& clip = bodyMotion.GetSprClip(0);
          const float sx = clip.m_xScale != 0.0f ? clip.m_xScale : 1.0f;
          const float sy = clip.m_yScale != 0.0f ? clip.m_yScale : 1.0f;
          m_headOffsetX = static_cast<int32_t>(static_cast<float>(b.m_x) / sx - static_cast<float>(h.m_x));
          m_headOffsetY = static_cast<int32_t>(static_cast<float>(b.m_y) / sy - static_cast<float>(h.m_y));
        }
      }
    }
    ox += m_headOffsetX;
    oy += m_headOffsetY;
  } else if (layer >= kLayerMiddleHeadgear && layer <= kLayerHelmGarment) {
    const CSpriteResPair* head = GetLayerSprites(kLayerHead);
    const CActFrame* headMotion = head && head->IsComplete() ? &head->m_actRes->GetMotion(m_action, m_motion) : nullptr;
    if (head && head->IsComplete()) {
      int32_t animatedMotion = m_motion;
      const CActFrame* animated = ItemPaths::GetAnimatedAccessoryFrame(
          head->m_actRes, pair.m_actRes, m_action, m_motion, static_cast<uint32_t>(m_animationStart), &animatedMotion);
      if (animated && animatedMotion != m_motion) motion = animated;
    }
    int32_t ax = 0, ay = 0;
    if (headMotion) AnchorOffset(*headMotion, *motion, ax, ay);
    ox += ax + m_headOffsetX;
    oy += ay + m_headOffsetY;
    if (layer == kLayerTopHeadgear) {
      if (m_topHeadgear == kTallTopHeadgearA || m_topHeadgear == kTallTopHeadgearB) oy -= kTallTopHeadgearLift;
      PlayerState* context = ContextPlayer();
      if (m_topHeadgear == kFemaleLiftedTopHeadgear && context && context->GetSex() == 0) {
        oy -= kFemaleLiftedTopHeadgearLift;
      }
    }
  }
  if (headHidden) return;  // its offsets stay for the headgear

  const uint32_t* palette = PaletteOfLayer(layer, pair);
  const int clipIndex = layer == kLayerHead ? 1 : 0;
  const CSpriteLayer& clip = motion->GetSprClip(clipIndex);
  if (clip.m_sprIndex == -1) return;
  const SprImg* image = pair.m_sprRes->GetSprite(clip.m_sprType, clip.m_sprIndex);
  if (!image || !m_target) return;
  if (asTextureQuads) {
    const float scale = JobRules::GetSmallBodyScale(m_job);
    m_target->DrawSpriteLayer(m_x + ox, m_y + oy, image, &clip, scale, static_cast<float>(clip.m_angle),
                              m_target->GetBlendColor(), palette, 1.0f);
    m_drawn.push_back({layer, m_x + ox, m_y + oy, 0, clip.m_sprIndex, palette});
    return;
  }
  PutIntoSurface(layer, pair, *motion, clipIndex, ox, oy, palette);
}

void FuncDrawWNDChar::PutIntoSurface(int32_t layer, const CSpriteResPair& pair, const CActFrame& motion, int clipIndex,
                                     int32_t ox, int32_t oy, const uint32_t* palette) {
  const CSpriteLayer& clip = motion.GetSprClip(clipIndex);
  const SprImg* image = pair.m_sprRes->GetSprite(clip.m_sprType, clip.m_sprIndex);
  const int x = m_x + ox + clip.m_x;
  const int y = m_y + oy + clip.m_y;
  const int32_t cut = BlitSpriteImage(m_target->GetSurface(), x, y, *image, clip.m_sprType, palette, clip.m_flags != 0);
  m_drawn.push_back({layer, x, std::max(y, 0), cut, clip.m_sprIndex, palette});
}
