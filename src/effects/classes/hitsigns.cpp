// The jumping signs of the hits' mark store (hitsign.h): made at a place as the message effect of
// their kind is started there, stepped after the world's objects, drawn before the digits, and
// ended with their owner told through their handles.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "actors/actorframe.h"
#include "actors/actortime.h"
#include "actors/groundlight.h"
#include "actors/renderobject.h"
#include "effects/classes/hitjump.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "resources/actdrawindex.h"
#include "resources/actres.h"

namespace {

// As message 14 places a sign of the jumping kind: a little over the place, from its second frame.
constexpr float kHitSignRise = 12.0f;
constexpr int32_t kHitSignFirstFrame = 1;

}  // namespace

intptr_t CHitSignHandle::HandleMessage(CGameObject* sender, int message, intptr_t, intptr_t, intptr_t, intptr_t) {
  m_store.SignMessage(*this, sender, message);
  return 0;
}

uint16_t CHitMarkStore::SignLookOf(const char* sprName, const char* actName, CSprRes* spr, CActRes* act) {
  const bool named = sprName || actName;
  for (size_t i = 0; i < m_signLooks.size(); ++i) {
    const SignLook& look = m_signLooks[i];
    const bool same =
        named ? look.sprName == (sprName ? sprName : "") && look.actName == (actName ? actName : "") &&
                    !look.givenSpr && !look.givenAct
              : look.sprName.empty() && look.actName.empty() && look.givenSpr == spr && look.givenAct == act;
    if (same) return static_cast<uint16_t>(i);
  }
  SignLook look;
  look.painter = std::make_unique<CMsgEffect>();
  if (named) {
    // Taken as message 14 takes a sign's files, and held while the store holds the look.
    look.sprName = sprName ? sprName : "";
    look.actName = actName ? actName : "";
    look.painter->SetSprRes(look.sprName.c_str());
    look.painter->SetActRes(look.actName.c_str());
  } else {
    look.givenSpr = spr;
    look.givenAct = act;
    look.painter->UseResources(spr, act);
  }
  look.painter->m_depthBias = kJumpingSignDepthBias;
  m_signLooks.push_back(std::move(look));
  return static_cast<uint16_t>(m_signLooks.size() - 1);
}

CGameObject* CHitMarkStore::AddSign(const CVec3& at, const char* sprName, const char* actName, int32_t action) {
  return PlaceSign(at, SignLookOf(sprName ? sprName : "", actName ? actName : "", nullptr, nullptr), action);
}

CGameObject* CHitMarkStore::AddSign(const CVec3& at, CSprRes* spr, CActRes* act, int32_t action) {
  return PlaceSign(at, SignLookOf(nullptr, nullptr, spr, act), action);
}

CGameObject* CHitMarkStore::PlaceSign(const CVec3& at, uint16_t look, int32_t action) {
  HitSign sign;
  sign.look = look;
  sign.action = action;
  sign.motion = kHitSignFirstFrame;
  sign.pos = at;
  sign.pos.y -= kHitSignRise;
  sign.baseHeight = sign.pos.y;
  sign.anchorX = sign.pos.x;
  sign.anchorZ = sign.pos.z;
  sign.scale = sign.startZoom = kJumpingSignZoom;
  sign.color = kJumpingSignColor;
  sign.startTime = ActorNow();
  sign.frame = SignFrameKeyOf(look, action, sign.motion);
  if (m_freeSignHandles.empty()) {
    m_signHandles.emplace_back(*this);
    sign.handle = static_cast<uint32_t>(m_signHandles.size() - 1);
  } else {
    sign.handle = m_freeSignHandles.back();
    m_freeSignHandles.pop_back();
  }
  CHitSignHandle& handle = m_signHandles[sign.handle];
  handle.m_owner = nullptr;
  handle.m_live = true;
  handle.m_sign = static_cast<uint32_t>(m_signs.size());
  m_signs.push_back(sign);
  return &handle;
}

void CHitMarkStore::ReportSignEnd(CHitSignHandle& handle, HitSign* sign) {
  if (sign) sign->owner = nullptr;
  // Once: the owner forgets the sign on the report.
  if (CGameObject* owner = handle.m_owner) {
    handle.m_owner = nullptr;
    owner->HandleMessage(&handle, CMsgEffect::kMsgEnded, 0, 0, 0, 0);
  }
}

const CRenderObject* CHitMarkStore::FollowedObject(CGameObject* sender) {
  if (!sender) return nullptr;
  // An object of the type seen last is a render object as that one was (the cast depends on the
  // type alone: no object holds two game objects). Another type is looked up and kept.
  const std::type_info* type = &typeid(*sender);
  if (type == m_followType) return m_followRendered ? static_cast<const CRenderObject*>(sender) : nullptr;
  const auto* object = dynamic_cast<const CRenderObject*>(sender);
  m_followType = type;
  m_followRendered = object != nullptr;
  return object;
}

void CHitMarkStore::SignMessage(CHitSignHandle& handle, CGameObject* sender, int message) {
  if (!handle.m_live) return;
  HitSign& sign = m_signs[handle.m_sign];
  switch (message) {
    case CMsgEffect::kMsgFollow:
      handle.m_owner = sender;
      sign.owner = FollowedObject(sender);
      break;
    case CMsgEffect::kMsgOwnerGone:
    case CMsgEffect::kMsgDeleted:
      handle.m_owner = nullptr;
      sign.owner = nullptr;
      break;
    case CMsgEffect::kMsgEnd:
      sign.ended = 1;
      ReportSignEnd(handle, &sign);
      break;
    default: break;
  }
}

const HitSign* CHitMarkStore::SignOf(const CGameObject* object) const {
  for (const CHitSignHandle& handle : m_signHandles) {
    if (&handle == object) return handle.m_live ? &m_signs[handle.m_sign] : nullptr;
  }
  return nullptr;
}

void CHitMarkStore::CloseSignHoles() {
  size_t kept = 0;
  for (size_t i = 0; i < m_signs.size(); ++i) {
    if (m_signs[i].gone) continue;
    if (kept != i) {
      m_signs[kept] = m_signs[i];
      m_signHandles[m_signs[kept].handle].m_sign = static_cast<uint32_t>(kept);
    }
    ++kept;
  }
  m_signs.resize(kept);
  m_goneSigns = 0;
  m_firstSign = 0;
}

void CHitMarkStore::NewSignFrameEpoch() {
  m_signLayers.clear();
  m_signGroups.clear();
  if (++m_signFrameEpoch != 0) return;
  // Once in 2^32 epochs: no frame may pass for measured in the next.
  for (SignFrame& frame : m_signFrames) frame.epoch = frame.stamped = frame.directEpoch = 0;
  m_signFrameEpoch = 1;
}

const CHitMarkStore::SignFrame& CHitMarkStore::MeasureSignFrame(uint32_t key) {
  if (key >= m_signFrames.size()) m_signFrames.resize(m_signFrameKeys.size());
  SignFrame& frame = m_signFrames[key];
  const SignFrameKey& shown = m_signFrameKeys[key];
  frame = SignFrame{};
  frame.epoch = m_signFrameEpoch;
  frame.firstLayer = static_cast<uint32_t>(m_signLayers.size());
  const CMsgEffect& painter = *m_signLooks[shown.look].painter;
  const CActRes* act = painter.GetActRes();
  const CSprRes* spr = painter.GetSprRes();
  frame.direct = act && spr && m_signLookDraws[shown.look].plain;
  const CActDrawMotion found = frame.direct ? act->FindDrawMotion(shown.action, shown.motion) : CActDrawMotion{};
  frame.direct = found.records != nullptr;
  if (frame.direct) {
    // Filed by the store only while every drawn layer's record holds and no layer is turned: else
    // the painter's drawing works them out.
    const uint8_t generation = act->DrawGeneration(spr, g_spritePlacementEpoch);
    const CActDrawRecord& head = found.records[found.slot];
    const CActFrame& motion = act->GetMotion(shown.action, shown.motion);
    frame.direct = head.layerCount == static_cast<uint32_t>(motion.GetLayerCount());
    for (uint32_t i = 0; frame.direct && i < head.layerCount; ++i) {
      const CSpriteLayer& layer = motion.GetSprClip(static_cast<int>(i));
      if (layer.m_sprIndex == -1) continue;  // draws nothing
      const CActDrawRecord& record = i == 0 ? head : found.records[head.moreLayers + i - 1];
      frame.direct = record.generation == generation && layer.m_angle + painter.m_rotation == 0;
      m_signLayers.push_back({&record, layer.GetArgb(), static_cast<int32_t>(i)});
      const float x0 = record.extent[0] * record.xScale, x1 = record.extent[2] * record.xScale;
      const float y0 = record.extent[1] * record.yScale, y1 = record.extent[3] * record.yScale;
      frame.left = std::min({frame.left, x0, x1});
      frame.right = std::max({frame.right, x0, x1});
      frame.top = std::min({frame.top, y0, y1});
      frame.bottom = std::max({frame.bottom, y0, y1});
    }
  }
  if (!frame.direct) m_signLayers.resize(frame.firstLayer);
  frame.layerCount = static_cast<uint32_t>(m_signLayers.size()) - frame.firstLayer;
  // Its quads' templates, four layers at a time, for the signs the store files itself.
  frame.firstGroup = static_cast<uint32_t>(m_signGroups.size());
  const bool colorKeyed = m_signLookDraws[shown.look].draw.colorKeyed;
  const int32_t depthBias = m_signLookDraws[shown.look].screen.depthBias;
  for (uint32_t k = frame.firstLayer; k < frame.firstLayer + frame.layerCount; ++k) {
    const GlyphLayer& layer = m_signLayers[k];
    AddHitSignLayer(m_signGroups, frame.firstGroup, *layer.record, layer.argb, layer.index, colorKeyed, depthBias);
  }
  frame.groupCount = static_cast<uint32_t>(m_signGroups.size()) - frame.firstGroup;
  frame.directEpoch = frame.direct ? frame.epoch : 0;
  return frame;
}

void CHitMarkStore::StampSignFrame(uint32_t key, const CFrameRenderer& renderer) {
  SignFrame& frame = m_signFrames[key];
  frame.stamped = m_signFrameEpoch;
  const GlyphLayer* layers = m_signLayers.data() + frame.firstLayer;
  for (uint32_t k = 0; k < frame.layerCount; ++k) renderer.StampSpriteCell(layers[k].record->lastUse);
}

bool CHitMarkStore::SignSurelyOffScreen(const SignFrame& frame, float scale, float x, float y, float s, float width,
                                        float height) {
  const float k = s * scale;
  const float left = x + frame.left * k, right = x + frame.right * k;
  const float top = y + frame.top * k, bottom = y + frame.bottom * k;
  // Each layer is tested on its own in the drawing, with its own rounding: a margin far wider
  // than any rounding keeps every sign that might show a layer.
  const float margin = 2.0f + 1e-3f * (std::fabs(x) + std::fabs(y) + (right - left) + (bottom - top));
  if (std::isnan(left + right + top + bottom)) return false;
  return right + margin < 0 || left - margin > width || bottom + margin < 0 || top - margin > height;
}

void CHitMarkStore::RenderSigns(const CMatrix& view) {
  m_directSigns = 0;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  const ActorFrameValues& frameValues = ActorFrame();
  m_signLookDraws.resize(m_signLooks.size());
  for (size_t i = 0; i < m_signLooks.size(); ++i) {
    const CMsgEffect& painter = *m_signLooks[i].painter;
    SignLookDraw& look = m_signLookDraws[i];
    // A sign has no shadow: its body is all its drawing.
    look.plain = !painter.m_hasShadow && PlainLitPainter(painter);
    // Without a lit ground the light is white.
    look.lit = painter.m_isGroundLit && frameValues.litGround;
    look.draw = BeginDigitDraw(painter, *renderer);
    look.screen = {renderer, look.draw.width, look.draw.height, look.draw.depthSlope, painter.m_depthBias};
  }
  m_signFrames.resize(m_signFrameKeys.size());
  NewSignFrameEpoch();
  // The signs are filed a run at a time, up to one drawn through its painter.
  const size_t end = m_signs.size();
  size_t from = m_firstSign;
  while (from < end) {
    const size_t index = FileSignRun(from, view, *renderer, from);
    if (index >= end) break;
    const HitSign& sign = m_signs[index];
    CMsgEffect& p = *m_signLooks[sign.look].painter;
    p.m_pos = sign.pos;
    p.m_scale = sign.scale;
    p.m_color = sign.color;
    p.m_baseAction = p.m_curAction = sign.action;
    p.m_curMotion = sign.motion;
    p.m_extraPolyFlags = sign.extraPolyFlags;
    p.Render(view);
    // That draw may have placed an image, and so changed what the measured records hold: the
    // frames are measured again, and the signs after it filed by them.
    NewSignFrameEpoch();
  }
}

void CHitMarkStore::ClearSigns() {
  // The signs go as the world's deleting their objects ended them.
  std::vector<HitSign> signs;
  signs.swap(m_signs);
  m_goneSigns = 0;
  m_firstSign = 0;
  for (const HitSign& sign : signs) {
    if (sign.gone) continue;  // its handle went with it
    CHitSignHandle& handle = m_signHandles[sign.handle];
    handle.m_live = false;
    ReportSignEnd(handle, nullptr);
    m_freeSignHandles.push_back(sign.handle);
  }
  // The room stays for the next fight (no sign was made by the reports): it grows only once.
  if (m_signs.empty()) {
    signs.clear();
    m_signs.swap(signs);
  }
  m_signLooks.clear();
  // The frames' keys name the looks.
  m_signFrameKeys.clear();
  m_signFrames.clear();
  NewSignFrameEpoch();
}
