#pragma once
// The placing of one sprite drawing's clips on the screen, shared by the sprite primitives and the
// stores that draw sprite records in one pass: what a drawing of one motion shares, found once,
// and the clips of one place and scale, each handed to the visit.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/spriteprims.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

inline constexpr uint32_t kSpriteClipMirrored = 0x1;
inline constexpr float kSpriteRhwLift = 0.0001f;

inline float SpriteDepthOf(const CVec3& p, const CMatrix& view) {
  return p.x * view.m02 + p.y * view.m12 + p.z * view.m22 + view.tz;
}

// What every segment of one drawing shares: the resources, the frame, the renderer, the screen and
// the motion's layer records, found once for all the segments.
struct SpriteFrameDraw {
  SpriteFrameDraw(const PrimSpriteFrame& found, int32_t action, int32_t motion)
      : spr(*found.spr),
        frame(*found.frame),
        renderer(*found.renderer),
        records(found.act, found.spr, action, motion),
        screenW(static_cast<float>(renderer.GetWidth())),
        screenH(static_cast<float>(renderer.GetHeight())) {}
  const CSprRes& spr;
  const CActFrame& frame;
  const CFrameRenderer& renderer;
  const ActLayerRecords records;
  const float screenW, screenH;
};

// Each clip with an image and on the screen at the world point and scale, turned by its own angle
// plus `angle3`.
template <class Visit>
void VisitSegmentClips(const SpriteFrameDraw& draw, float angle3, const CVec3& pos, float k, const CMatrix& view,
                       Visit&& visit) {
  const CFrameRenderer& renderer = draw.renderer;
  const CSprRes& spr = draw.spr;
  const CActFrame& frame = draw.frame;
  const float depth = SpriteDepthOf(pos, view);
  float sx = 0, sy = 0, rhw = 0;
  renderer.ProjectPoint(pos, view, sx, sy, rhw);
  const float g = renderer.ScaleByScreen(rhw);
  // A segment of no number (a script's NaN or overflow) has no place on the screen.
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(g * k) || !std::isfinite(depth)) return;
  const int64_t turn = ClampToInt32(angle3);
  for (int i = 0; i < frame.GetLayerCount(); ++i) {
    const CSpriteLayer& clip = frame.GetSprClip(i);
    if (clip.m_sprIndex == -1) continue;
    const SprImg* image = spr.GetSprite(clip.m_sprType, clip.m_sprIndex);
    const CActDrawRecord* record = draw.records.Layer(i);
    if (!image || !record) continue;
    const float width = static_cast<float>(image->width) * static_cast<float>(image->isHalfW + 1);
    const float height = static_cast<float>(image->height) * static_cast<float>(image->isHalfH + 1);
    const float x = static_cast<float>(clip.m_x), y = static_cast<float>(clip.m_y);
    SpriteClipPlace place{{}, &clip, record, spr.m_pal, sy, depth};
    LayerQuad& quad = place.quad;
    quad.top = y * k * clip.m_yScale * g + sy;
    quad.bottom = (y + height) * k * clip.m_yScale * g + sy;
    quad.left = x * k * clip.m_xScale * g + sx;
    quad.right = (x + width) * k * clip.m_xScale * g + sx;
    if (quad.top >= draw.screenH || quad.bottom <= 0 || quad.left >= draw.screenW || quad.right <= 0) continue;
    if (clip.m_flags & kSpriteClipMirrored) std::swap(quad.left, quad.right);
    SetSpriteClipRhw(place, kSpriteRhwLift);
    quad.color = clip.GetArgb();
    quad.angle = static_cast<int32_t>(std::clamp<int64_t>(int64_t{clip.m_angle} + turn, INT32_MIN, INT32_MAX));
    visit(place);
  }
}

// The sprite and action a sprite record draws, a use of each held by the record (the store drops
// them when the record ends).
struct PrimSpriteUse {
  CActRes* act = nullptr;
  CSprRes* spr = nullptr;

  // The resource cache's, by name.
  void Set(const char* sprName, const char* actName) {
    Drop();
    spr = Take<CSprRes>(sprName);
    act = Take<CActRes>(actName);
  }
  // Those at hand (tools and tests).
  void Use(CSprRes* sprRes, CActRes* actRes) {
    Drop();
    if (sprRes) sprRes->AddRef();
    if (actRes) actRes->AddRef();
    spr = sprRes;
    act = actRes;
  }
  void Drop() {
    if (spr) spr->Release();
    if (act) act->Release();
    Forget();
  }
  // At the process's end the resource cache may be gone: the uses die with it.
  void Forget() {
    act = nullptr;
    spr = nullptr;
  }

 private:
  template <class Res>
  static Res* Take(const char* name) {
    CResourceCache* cache = InstanceCResourceCache();
    Res* res = cache && name ? dynamic_cast<Res*>(cache->GetRes(name)) : nullptr;
    if (res) res->AddRef();
    return res;
  }
};

// The sprite and action the records of one launch share: the first record looks them up by name
// (Set) and the others take a use of what it found (Use), so that a launch of several records asks
// the resource cache once instead of once a record.
class PrimSpriteLookup {
 public:
  PrimSpriteLookup(const char* sprName, const char* actName) : m_sprName(sprName), m_actName(actName) {}
  void Give(PrimSpriteUse& use) {
    if (m_looked) {
      use.Use(m_found.spr, m_found.act);
      return;
    }
    use.Set(m_sprName, m_actName);
    m_found.act = use.act;
    m_found.spr = use.spr;
    m_looked = true;
  }

 private:
  const char* m_sprName;
  const char* m_actName;
  PrimSpriteUse m_found;  // held by the first record, not by the lookup
  bool m_looked = false;
};

// The drawings of one pass over a store's sprite records, one for each sprite and motion: the
// records of one sprite share a motion's layer records, found once a pass instead of once a record.
class SpriteMotionDraws {
 public:
  SpriteMotionDraws(const CFrameRenderer& renderer, int32_t action) : m_renderer(renderer), m_action(action) {
    m_known.reserve(kExpected);
  }
  // Null when the sprite or action is missing or the action does not hold the motion. The pointer
  // lasts until the next call.
  const SpriteFrameDraw* Find(const PrimSpriteUse& use, int32_t motion) {
    for (const Known& known : m_known) {
      if (known.act == use.act && known.spr == use.spr && known.motion == motion) {
        return known.draw ? &*known.draw : nullptr;
      }
    }
    Known& made = m_known.emplace_back(Known{use.act, use.spr, motion, std::nullopt});
    if (!use.act || !use.spr) return nullptr;
    const std::vector<CActFrame>& frames = use.act->GetAction(m_action);
    if (motion < 0 || static_cast<size_t>(motion) >= frames.size()) return nullptr;
    const PrimSpriteFrame found{use.act, use.spr, &m_renderer, &frames[static_cast<size_t>(motion)]};
    made.draw.emplace(found, m_action, motion);
    return &*made.draw;
  }

 private:
  static constexpr size_t kExpected = 8;
  struct Known {
    const CActRes* act;
    const CSprRes* spr;
    int32_t motion;
    std::optional<SpriteFrameDraw> draw;
  };
  const CFrameRenderer& m_renderer;
  const int32_t m_action;
  std::vector<Known> m_known;
};

// A looping animation's step, as a sprite primitive's: a motion more every `delay` frames.
inline void StepSpriteMotion(int32_t frame, int32_t delay, const CActRes* act, int32_t action, int32_t& motion) {
  if (frame % delay != 0) return;
  const int32_t motions = act ? act->GetMotionCount(action) : 1;
  if (motion < INT32_MAX) ++motion;
  motion = motion >= 0 ? motion % motions : 0;
}
