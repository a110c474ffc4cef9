// Which of a character's nearly coincident layer quads covers which: small depth offsets per layer,
// the two garment passes (behind everything, or over the body) the data scripts choose between, and
// the headgears of mounted characters placed against the unmounted body. A larger depth value lies
// in front; several offsets grow when the camera is near.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "3dlib/actdraw.h"
#include "actors/inrange.h"
#include "actors/pc.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/jobrulesset.h"
#include "context/layerpriority.h"
#include "context/optionbits.h"
#include "context/playeroperations.h"
#include "context/startuptables.h"
#include "context/uiresourcemgr.h"
#include "core/lua/luabridge.h"
#include "resources/actanchor.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

namespace {

constexpr float kNearCameraDistance = 320.0f;
constexpr float kRobeBehindNudge = 6.5e-6f;
constexpr float kTopRobeNear = 2.51e-4f;
constexpr float kTopRobeFar = 1.1e-4f;
constexpr float kFlatCameraLatitude = -40.0f;
constexpr int32_t kRidingMidHeadgears[] = {1582, 1656, 1669, 1705, 1715, 1741, 1754,
                                           1756, 1757, 1804, 1812, 1815, 1818};

void Lift(LayerQuad& quad, float top, float bottom) {
  quad.topRhw += top;
  quad.bottomRhw += bottom;
}

CLuaBridge* PcScripts() {
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  return context ? luaBridge : nullptr;
}

bool RobeFilesExist(const std::string& act, const std::string& spr) {
  CResourceCache* cache = InstanceCResourceCache();
  return cache && !act.empty() && !spr.empty() && cache->IsResExist(act) && cache->IsResExist(spr);
}

}  // namespace

bool PcCameraIsNear() { return PcCameraDistance() < kNearCameraDistance; }

void CPc::AdjustLayerDepth(int layer, LayerQuad& quad) const { AdjustLayerDepthAt(PcCameraIsNear(), layer, quad); }

void CPc::AdjustHeadgearDepth(int layer, LayerQuad& quad) const {
  AdjustHeadgearDepthAt(PcCameraIsNear(), layer, quad);
}

void CPc::AdjustLayerDepthAt(bool nearCamera, int layer, LayerQuad& quad) {
  if (layer == kPcLayerHead && nearCamera) Lift(quad, 6e-6f, 6e-6f);
  if (layer == kPcLayerWeapon) Lift(quad, 6e-5f, 6e-5f);
}

void CPc::AdjustHeadgearDepthAt(bool nearCamera, int layer, LayerQuad& quad) {
  switch (layer) {
    case kPcLayerAccessoryBottom:
      if (nearCamera) Lift(quad, 2.7e-5f, 2.7e-5f);
      break;
    case kPcLayerAccessoryTop:
      if (nearCamera) {
        Lift(quad, 4e-5f, 1e-4f);
      } else {
        Lift(quad, 0, 4.5e-5f);
      }
      break;
    case kPcLayerAccessoryMid:
      if (nearCamera) Lift(quad, 3e-5f, 3e-5f);
      break;
    default: break;
  }
}

bool CPc::IsRobeOnTop() const {
  CLuaBridge* bridge = PcScripts();
  bool onTop = true;
  int32_t unused = 0;
  const int32_t sprite = m_isBaby ? JobRules::GetAlternateJobId(GetSpriteJob()) : GetSpriteJob();
  // The newer direction tables answer where they are loaded; the older function otherwise.
  if (CallLuaFunction(bridge, "_New_DrawOnTop", "ddddd>bd", m_robe, m_sex, sprite, m_curAction, m_curMotion, &onTop,
                      &unused)) {
    return onTop;
  }
  onTop = true;
  if (!CallLuaFunction(bridge, "DrawOnTop", "ddddd>b", m_robe, m_sex, m_job, m_curAction, m_curMotion, &onTop)) {
    return true;
  }
  return onTop;
}

bool CPc::IsTopLayerRobe() const {
  bool top = false;
  if (!CallLuaFunction(PcScripts(), "IsTopLayer", "d>b", m_robe, &top)) return false;
  return top;
}

bool CPc::HasRobePass() const { return m_robe > 0 && !m_isHelmRobe && !InRange(m_curAction, 64, 71); }

void CPc::DrawRobePass(bool onTop, const RobePassPlace& place, int& layerCount) {
  if (!HasRobePass()) return;
  if (IsRobeOnTop() != onTop) {
    ++layerCount;
    return;
  }
  const int32_t sprite = GetSpriteJob();
  if (m_sex == 0 && (sprite == 4086 || sprite == 4087 || sprite == 4112)) return;
  const CUIResourceMgr* paths = InstanceCUIResourceMgr();
  if (!paths) return;
  std::string actName, sprName;
  paths->GetRobePath(actName, kSpritePathAct, sprite, m_sex, m_robe, m_isBaby ? 1 : 0);
  paths->GetRobePath(sprName, kSpritePathSpr, sprite, m_sex, m_robe, m_isBaby ? 1 : 0);
  if (!RobeFilesExist(actName, sprName)) return;
  CResourceCache* cache = InstanceCResourceCache();
  const auto* act = dynamic_cast<const CActRes*>(cache->GetRes(actName.c_str()));
  const auto* spr = dynamic_cast<const CSprRes*>(cache->GetRes(sprName.c_str()));
  if (!act || !spr) return;
  const bool context = HasClientContext();
  const int32_t pulse = context ? ContextStartupTables()->GetPulseValue(m_robe) : 255;
  const bool topLayer = onTop && IsTopLayerRobe();
  const CActFrame& frame = act->GetMotion(m_curAction, m_curMotion);
  for (int c = 0; c < frame.GetLayerCount(); ++c) {
    // The action file is shared by every character that wears the garment: the pulse goes into
    // this draw's copy of the clip, never into the file's.
    CSpriteLayer clip = frame.GetSprClip(c);
    if (clip.m_sprIndex == -1) continue;
    clip.m_a = static_cast<uint8_t>(std::clamp(pulse, 0, 255));
    const CActDrawRecord* found = FindActLayerRecord(act, spr, m_curAction, m_curMotion, c);
    if (!found) continue;
    const CActDrawRecord record = *found;
    LayerQuad quad;
    if (!ComputeLayerQuad(record, clip, place.screenX, place.screenY, place.rhw, place.scale, layerCount, false,
                          quad)) {
      continue;
    }
    if (topLayer) {
      const float lift = PcCameraIsNear() ? kTopRobeNear : kTopRobeFar;
      Lift(quad, lift, lift);
    } else {
      if (!onTop && PcCameraLatitude() >= kFlatCameraLatitude) Lift(quad, -kRobeBehindNudge, -kRobeBehindNudge);
      if (InRange(m_curAction, 58, 61)) Lift(quad, kRobeBehindNudge, kRobeBehindNudge);
    }
    DrawPcLayer(kPcLayerHelmRobe, quad, record, spr->m_pal, 1, place.screenX, place.screenY);
  }
  ++layerCount;
}

bool CPc::IsRidingHeadPose() const {
  const bool riding = m_isBaby || IsRidingOption(m_option);
  return riding && (m_baseAction == 0 || m_baseAction == 8 || m_baseAction == 16 || m_baseAction == 64);
}

bool CPc::IsRidingHeadLayer(int layer) const {
  if (!IsRidingHeadPose()) return false;
  const int32_t item = layer == kPcLayerAccessoryTop   ? m_accessoryTop
                       : layer == kPcLayerAccessoryMid ? m_accessoryMid
                                                       : m_accessoryBottom;
  bool ignored = false;
  if (CLuaBridge* bridge = PcScripts();
      bridge && bridge->CallFunction(kLayerPriorityTable, "IsIgnoredRidingState", "d>b", item, &ignored) && ignored) {
    return true;
  }
  return layer == kPcLayerAccessoryMid && std::find(std::begin(kRidingMidHeadgears), std::end(kRidingMidHeadgears),
                                                    m_accessoryMid) != std::end(kRidingMidHeadgears);
}

int32_t CPc::GetMountedHeadOffsetY(const CActFrame& headFrame) const {
  const CUIResourceMgr* paths = InstanceCUIResourceMgr();
  CResourceCache* cache = InstanceCResourceCache();
  if (!paths || !cache) return 0;
  std::string name;
  paths->GetBodySpritePathByRace(name, kSpritePathAct, JobRules::GetBaseJobForSprite(GetSpriteJob()), m_sex, m_costume,
                                 0);
  if (name.empty() || !cache->IsResExist(name)) return 0;
  const auto* base = dynamic_cast<const CActRes*>(cache->GetRes(name.c_str()));
  int32_t dx = 0, dy = 0;
  if (!base || !AnchorOffset(base->GetMotion(m_curAction, m_curMotion), headFrame, dx, dy)) return 0;
  return dy;
}

namespace {

// Jobs whose late rows show the head and headgears of a standing row on some frames.
constexpr int32_t kStandingHeadJobs[] = {4046, 4047, 4048, 4225, 4226, 4238, 4239, 4241, 4243, 4244};

// For actions 88..99: (frame of sex 0, frame of sex 1) -> row; later actions all as the last row.
struct StandingHeadRule {
  int action;     // the first of two actions (100: every action from there)
  int frame0[2];  // frames of sex 0 that remap
  int frame1[2];  // frames of sex 1 that remap
  int rows[2];    // the row each of the two frames shows
};
constexpr StandingHeadRule kStandingHeadRules[] = {
    {88, {4, 5}, {3, 4}, {6, 5}},    {90, {4, 5}, {3, 4}, {6, 7}},   {92, {4, 5}, {3, 4}, {2, 1}},
    {94, {4, 5}, {3, 4}, {2, 3}},    {96, {1, -1}, {1, -1}, {0, 0}}, {98, {1, -1}, {1, -1}, {6, 6}},
    {100, {1, -1}, {1, -1}, {2, 2}},
};

}  // namespace

const CActFrame& CPc::GetLayerMotion(int layer, const CActRes& act, int& action, int& frame, bool& remapped) const {
  remapped = false;
  action = m_curAction;
  frame = m_curMotion;
  const bool special = !m_isBaby && layer >= kPcLayerHead && layer <= kPcLayerAccessoryMid && m_curAction >= 88 &&
                       std::find(std::begin(kStandingHeadJobs), std::end(kStandingHeadJobs), GetSpriteJob()) !=
                           std::end(kStandingHeadJobs);
  if (special) {
    for (const StandingHeadRule& rule : kStandingHeadRules) {
      const bool matches =
          rule.action == 100 ? m_curAction >= 100 : m_curAction == rule.action || m_curAction == rule.action + 1;
      if (!matches) continue;
      const int(&frames)[2] = m_sex == 0 ? rule.frame0 : rule.frame1;
      for (int i = 0; i < 2; ++i) {
        if (frames[i] != m_curMotion) continue;
        remapped = true;
        action = rule.rows[i];
        frame = 0;
        return act.GetMotion(action, 0);
      }
      break;
    }
  }
  return act.GetMotion(m_curAction, m_curMotion);
}
