// The jumping signs of the hits' mark store (hitsign.h): made at a place as the message effect of
// their kind is started there, stepped after the world's objects as that message effect steps
// (msgeffect_digits.cpp), drawn before the digits through their look's painter, and ended with
// their owner told through their handles.
#include <cmath>
#include <utility>

#include "3dlib/renderer.h"
#include "effects/classes/hitmarkstep.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "resources/actres.h"
#include "world/steptime.h"

namespace {

// As message 14 places a sign of the jumping kind: a little over the place, from its second frame.
constexpr float kHitSignRise = 12.0f;
constexpr int32_t kHitSignFirstFrame = 1;
// The holes of the signs gone are closed together once they are a third of the store.
constexpr size_t kSignHoleShare = 3;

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
  // The handles stay for the store's life: a freed one is handed to a later sign.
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

uint32_t CHitMarkStore::SignFrameKeyOf(uint16_t look, int32_t action, int32_t motion) {
  for (size_t i = 0; i < m_signFrameKeys.size(); ++i) {
    const SignFrameKey& key = m_signFrameKeys[i];
    if (key.motion == motion && key.action == action && key.look == look) return static_cast<uint32_t>(i);
  }
  m_signFrameKeys.push_back({look, action, motion});
  return static_cast<uint32_t>(m_signFrameKeys.size() - 1);
}

void CHitMarkStore::ReportSignEnd(CHitSignHandle& handle, HitSign* sign) {
  if (sign) sign->owner = nullptr;
  // Once: the owner forgets the sign on the report.
  if (CGameObject* owner = handle.m_owner) {
    handle.m_owner = nullptr;
    owner->HandleMessage(&handle, CMsgEffect::kMsgEnded, 0, 0, 0, 0);
  }
}

void CHitMarkStore::SignMessage(CHitSignHandle& handle, CGameObject* sender, int message) {
  if (!handle.m_live) return;
  HitSign& sign = m_signs[handle.m_sign];
  switch (message) {
    case CMsgEffect::kMsgFollow:
      handle.m_owner = sender;
      // It follows the place of a render object, of whatever kind; of any other sender, nothing.
      sign.owner = dynamic_cast<const CRenderObject*>(sender);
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

bool CHitMarkStore::StepSign(HitSign& sign, uint32_t now) {
  // It follows its owner's place, jumps off it sideways (away from where the owner faces), shrinks,
  // plays its frames once and fades.
  const float t = static_cast<float>(now - sign.startTime) / kHitMarkTickMs;
  if (const CRenderObject* owner = sign.owner) {
    sign.anchorX = owner->m_pos.x;
    sign.anchorZ = owner->m_pos.z;
    sign.extraPolyFlags = kHitMarkOverSceneList;
    if (sign.driftX == 0) HitJumpDrift(owner->m_direction, kJumpingSignDrift, sign.driftX, sign.driftZ);
  }
  HitJumpPlace(t, sign.anchorX, sign.anchorZ, sign.driftX, sign.driftZ, sign.baseHeight, sign.bounce, sign.pos);
  sign.scale = JumpingSignScale(sign.scale, sign.startZoom, t);
  const CActRes* act = m_signLooks[sign.look].painter->GetActRes();
  const int32_t motion = JumpingSignMotion(sign.motion, act ? act->GetMotionCount(sign.action) : 0, t);
  if (motion != sign.motion) {
    sign.motion = motion;
    sign.frame = SignFrameKeyOf(sign.look, sign.action, motion);
  }
  sign.color = HitMarkWithAlpha(sign.color, 255 - 3.45f * t);
  return t <= kJumpingSignTicks;
}

void CHitMarkStore::StepSigns(uint32_t now) {
  // A sign whose time is over leaves a hole (passed over as if it were not there), and its owner is
  // told once the store holds only the signs that go on: an owner may make another at the report.
  m_endedSignHandles.clear();
  for (size_t i = m_firstSign; i < m_signs.size(); ++i) {
    HitSign& sign = m_signs[i];
    if (sign.gone) continue;
    if (!sign.ended && StepSign(sign, now)) continue;
    m_endedSignHandles.push_back(sign.handle);
    sign.gone = 1;
    sign.ended = 1;
    sign.visible = 0;
    sign.owner = nullptr;
    ++m_goneSigns;
  }
  while (m_firstSign < m_signs.size() && m_signs[m_firstSign].gone) ++m_firstSign;
  if (m_goneSigns * kSignHoleShare > m_signs.size()) CloseSignHoles();
  for (const uint32_t index : m_endedSignHandles) {
    CHitSignHandle& handle = m_signHandles[index];
    handle.m_live = false;
    ReportSignEnd(handle, nullptr);
    m_freeSignHandles.push_back(index);
  }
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

const HitFrameBox& CHitMarkStore::SignFrameBox(uint32_t key) {
  if (key >= m_signFrames.size()) m_signFrames.resize(m_signFrameKeys.size());
  SignFrame& frame = m_signFrames[key];
  const SignFrameKey& shown = m_signFrameKeys[key];
  const CMsgEffect& painter = *m_signLooks[shown.look].painter;
  // Measured once a drawing while its records hold (a painter's draw may place an image).
  if (frame.pass != m_signPass || !HitFrameHolds(painter, frame.box)) {
    frame.box = MeasureHitFrame(painter, shown.action, shown.motion, m_signRecords);
    frame.pass = m_signPass;
  }
  return frame.box;
}

void CHitMarkStore::RenderSigns(const CMatrix& view, CFrameRenderer& renderer) {
  // A new drawing measures the frames again when first shown (their records kept anew).
  if (++m_signPass == 0) {
    m_signPass = 1;
    for (SignFrame& frame : m_signFrames) frame.pass = 0;
  }
  m_signRecords.clear();
  for (SignLook& look : m_signLooks) look.boxesFit = HitBoxesFit(*look.painter);
  for (size_t i = m_firstSign; i < m_signs.size(); ++i) {
    const HitSign& sign = m_signs[i];
    if (sign.gone || !sign.visible) continue;
    CMsgEffect& p = *m_signLooks[sign.look].painter;
    if (m_signLooks[sign.look].boxesFit) {
      float x = 0, y = 0, rhw = 0;
      renderer.ProjectPoint(sign.pos, view, x, y, rhw);
      // Nothing is drawn behind the eye.
      if (!(rhw > 0)) continue;
      const float s = m_spriteScale * rhw;
      const HitFrameBox& box = SignFrameBox(sign.frame);
      if (std::isfinite(s) && HitBoxSurelyOff(box, x, y, s * sign.scale, m_screenWidth, m_screenHeight)) {
        // Off the screen its drawing still looks its frame's records up.
        UseHitFrame(box, m_signRecords, renderer);
        continue;
      }
    }
    p.m_pos = sign.pos;
    p.m_scale = sign.scale;
    p.m_color = sign.color;
    p.m_baseAction = p.m_curAction = sign.action;
    p.m_curMotion = sign.motion;
    p.m_extraPolyFlags = sign.extraPolyFlags;
    p.Render(view);
    ++m_drawnSigns;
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
  m_signRecords.clear();
}
