// The player character's construction, its counted layer tables and the operator sprites, and the
// drawing entry points.
#include "actors/pc.h"

#include <algorithm>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/funcrenderbodylayer.h"
#include "core/config/clientinfo.h"
#include "data/msgstringtable.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "world/view.h"

namespace {

// Folder words of the operator sprites (인간족, 몸통, 운영자) and their file stems.
#define KES_HUMAN "\xC0\xCE\xB0\xA3\xC1\xB7"
#define KES_BODY "\xB8\xF6\xC5\xEB"
#define KES_OPERATOR "\xBF\xEE\xBF\xB5\xC0\xDA"
#define KES_FEMALE "\xBF\xA9"
#define KES_MALE "\xB3\xB2"
#define KES_SWORD "\xB0\xCB"

// [second look][sex]: sex 0 female, 1 male.
constexpr const char* kOperatorBodies[2][2] = {
    {KES_HUMAN "\\" KES_BODY "\\" KES_FEMALE "\\" KES_OPERATOR "_" KES_FEMALE,
     KES_HUMAN "\\" KES_BODY "\\" KES_MALE "\\" KES_OPERATOR "_" KES_MALE},
    {KES_HUMAN "\\" KES_BODY "\\" KES_FEMALE "\\" KES_OPERATOR "2_" KES_FEMALE,
     KES_HUMAN "\\" KES_BODY "\\" KES_MALE "\\" KES_OPERATOR "2_" KES_MALE},
};
constexpr const char* kOperatorWeapons[2][2] = {
    {KES_HUMAN "\\" KES_OPERATOR "\\" KES_OPERATOR "_" KES_FEMALE "_" KES_SWORD,
     KES_HUMAN "\\" KES_OPERATOR "\\" KES_OPERATOR "_" KES_MALE "_" KES_SWORD},
    {KES_HUMAN "\\" KES_OPERATOR "\\" KES_OPERATOR "2_" KES_FEMALE "_" KES_SWORD,
     KES_HUMAN "\\" KES_OPERATOR "\\" KES_OPERATOR "2_" KES_MALE "_" KES_SWORD},
};

#undef KES_HUMAN
#undef KES_BODY
#undef KES_OPERATOR
#undef KES_FEMALE
#undef KES_MALE
#undef KES_SWORD

template <class Res>
Res* TakeLayerRes(const std::string& name) {
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || name.empty()) return nullptr;
  Res* res = dynamic_cast<Res*>(cache->GetRes(name.c_str()));
  if (res) res->AddRef();
  return res;
}

bool IsLayer(int layer) { return layer >= 0 && layer < kPcLayerCount; }

}  // namespace

float PcCameraDistance() {
  const CView* view = ActorHooks.view();
  return view && view->m_distance > 0 ? view->m_distance : 300.0f;
}

float PcCameraLatitude() {
  const CView* view = ActorHooks.view();
  return view ? view->m_pitch : -45.0f;
}

CPc::CPc() {
  m_isCharacter = 1;
  m_guildId = 0;
}

CPc::~CPc() {
  for (int layer = 0; layer < kPcLayerCount; ++layer) ClearLayer(layer);
}

std::string CPc::OperatorName(int layer, const std::string& name, bool action) const {
  if ((layer != kPcLayerBody && layer != kPcLayerWeapon && layer != kPcLayerWeaponLight) || !IsYellowAccountId(m_gid)) {
    return name;
  }
  if (layer == kPcLayerWeaponLight) return std::string();
  const int second = IsSecondOperatorAccount(m_gid) ? 1 : 0;
  const int sex = m_sex == 0 ? 0 : 1;
  const char* stem = layer == kPcLayerBody ? kOperatorBodies[second][sex] : kOperatorWeapons[second][sex];
  return std::string(stem) + (action ? ".Act" : ".Spr");
}

void CPc::SetLayerAct(int layer, const std::string& name) {
  if (!IsLayer(layer)) return;
  CActRes*& slot = m_layerAct[static_cast<size_t>(layer)];
  CActRes* taken = TakeLayerRes<CActRes>(OperatorName(layer, name, true));
  if (slot) slot->Release();
  slot = taken;
  ++m_layerSerial;
}

void CPc::SetLayerSpr(int layer, const std::string& name) {
  if (!IsLayer(layer)) return;
  CSprRes*& slot = m_layerSpr[static_cast<size_t>(layer)];
  CSprRes* taken = TakeLayerRes<CSprRes>(OperatorName(layer, name, false));
  if (slot) slot->Release();
  slot = taken;
  ++m_layerSerial;
}

void CPc::SetLayerPair(int layer, const std::string& act, const std::string& spr) {
  SetLayerAct(layer, act);
  SetLayerSpr(layer, spr);
}

void CPc::ClearLayer(int layer) {
  const auto i = static_cast<size_t>(layer);
  if (m_layerAct[i]) m_layerAct[i]->Release();
  if (m_layerSpr[i]) m_layerSpr[i]->Release();
  m_layerAct[i] = nullptr;
  m_layerSpr[i] = nullptr;
  ++m_layerSerial;
}

void CPc::UseLayer(int layer, CSprRes* spr, CActRes* act) {
  if (!IsLayer(layer)) return;
  if (spr) spr->AddRef();
  if (act) act->AddRef();
  ClearLayer(layer);
  m_layerSpr[static_cast<size_t>(layer)] = spr;
  m_layerAct[static_cast<size_t>(layer)] = act;
  ++m_layerSerial;
}

void CPc::SetLayerActs(const std::array<std::string, kPcLayerCount>& names) {
  for (int layer = 0; layer < kPcLayerCount; ++layer) SetLayerAct(layer, names[static_cast<size_t>(layer)]);
}

void CPc::SetLayerSprs(const std::array<std::string, kPcLayerCount>& names) {
  for (int layer = 0; layer < kPcLayerCount; ++layer) SetLayerSpr(layer, names[static_cast<size_t>(layer)]);
}

std::string CPc::GetLayerActName(int layer) const {
  const CActRes* act = GetLayerAct(layer);
  return act ? act->GetName() : std::string();
}

std::string CPc::GetLayerSprName(int layer) const {
  const CSprRes* spr = GetLayerSpr(layer);
  return spr ? spr->GetName() : std::string();
}

std::array<std::string, kPcLayerCount> CPc::GetLayerActNames() const {
  std::array<std::string, kPcLayerCount> names;
  for (int layer = 0; layer < kPcLayerCount; ++layer) names[static_cast<size_t>(layer)] = GetLayerActName(layer);
  return names;
}

std::array<std::string, kPcLayerCount> CPc::GetLayerSprNames() const {
  std::array<std::string, kPcLayerCount> names;
  for (int layer = 0; layer < kPcLayerCount; ++layer) names[static_cast<size_t>(layer)] = GetLayerSprName(layer);
  return names;
}

int32_t CPc::LayerItemId(int layer) const {
  switch (layer) {
    case kPcLayerAccessoryBottom: return m_accessoryBottom;
    case kPcLayerAccessoryTop: return m_accessoryTop;
    case kPcLayerAccessoryMid: return m_accessoryMid;
    case kPcLayerHelmRobe: return m_robe;
    default: return 0;
  }
}

PcDrawPlan& CPc::DrawPlan() {
  if (!m_drawPlan) m_drawPlan = std::make_unique<PcDrawPlan>();
  return *m_drawPlan;
}

void CPc::RenderLayered(const CMatrix& view, int drawKind, int drawVariant) {
  FuncRenderBodyLayer drawer(this);
  drawer.Draw(view, drawKind, drawVariant);
}

void CPc::DrawPcQuad(const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette, uint32_t flags,
                     float cx, float cy) {
  if (IsAltRenderMode()) {
    RenderSpriteBillboardRotated(*this, quad, record, palette, flags, cx, cy);
  } else {
    RenderSpriteBillboard(*this, quad, record, palette, flags, 0, 0);
  }
  // Without these bits the copies draw nothing.
  if (m_renderFlags & (kRenderFxFlash | kRenderFxBlueTint | kRenderFxRedTint)) RenderFlashCopies(record, quad, palette);
}

void CPc::DrawPcLayer(int layer, LayerQuad quad, const CActDrawRecord& record, const uint32_t* palette, uint32_t flags,
                      float cx, float cy) {
  RenderLayerEffects(layer, quad, record, palette, flags, cx, cy);
  DrawPcQuad(quad, record, palette, flags, cx, cy);
}

void CPc::DrawDisguisedBody(const CMatrix&, float screenX, float screenY, float rhw, float scale) {
  constexpr int32_t kLayeredMonster = 1708;  // a monster of several clips, each its own depth step
  const int32_t disguise = GetAppearanceJob();
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (disguise < 0 || !renderer) return;
  ObjectBounds bounds{static_cast<float>(renderer->GetWidth()), static_cast<float>(renderer->GetHeight()), 0, 0, rhw};
  const CActRes* act = GetLayerAct(kPcLayerBody);
  const CSprRes* spr = GetLayerSpr(kPcLayerBody);
  if (act && (m_state == kActorStateDead || m_isStateLocked)) {
    m_curAction = MonsterActionForState(m_state);
    m_curMotion = std::max(0, act->GetMotionCount(m_curAction) - 1);
  }
  bool drawn = false;
  if (act && spr) {
    int action = m_curAction;
    if (act->GetMotion(action, m_curMotion).GetLayerCount() == 0) action = 0;
    const CActFrame& frame = act->GetMotion(action, m_curMotion);
    for (int c = 0; c < frame.GetLayerCount(); ++c) {
      const CSpriteLayer& clip = frame.GetSprClip(c);
      const CActDrawRecord* found = FindActLayerRecord(act, spr, action, m_curMotion, c);
      if (clip.m_sprIndex == -1 || !found) continue;
      const CActDrawRecord record = *found;
      LayerQuad quad;
      const int step = disguise == kLayeredMonster ? c : 0;
      if (!ComputeLayerQuad(record, clip, screenX, screenY, rhw, scale, step, false, quad)) continue;
      if (disguise == kLayeredMonster) {
        if (m_state == kActorStateStand && c == 1) {
          quad.topRhw += 8e-6f;
          quad.bottomRhw += 8e-5f;
        }
      } else if (PcCameraDistance() <= 320.0f) {
        quad.topRhw -= 2.5e-6f;
        quad.bottomRhw -= 2.5e-6f;
      }
      const float quarter = (quad.bottom - quad.top) / 4;
      if (m_disguiseHeight <= 0 || quarter > m_disguiseHeight) m_disguiseHeight = quarter;
      if (m_isPickable) {
        bounds.left = std::min({bounds.left, quad.left, quad.right});
        bounds.right = std::max({bounds.right, quad.left, quad.right});
        bounds.top = std::min(bounds.top, quad.top);
        bounds.bottom = std::max(bounds.bottom, quad.bottom);
      }
      DrawPcLayer(kPcLayerBody, quad, record, spr->m_pal, 0x101, screenX, screenY);
      drawn = true;
    }
  }
  if (drawn) {
    AddToPickTree(bounds, screenX, screenY);
  } else {
    SetOffset2d(screenX, screenY);
  }
  m_wasRendered = 1;
}
