#include "actors/grannygameactor.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "resources/emblemres.h"
#include "resources/grannymodelres.h"
#include "resources/resourcecache.h"
#include "world/view.h"
#include "world/weathermgr.h"

namespace {

constexpr int kAnimationStand = 0;
constexpr int kAnimationAttack = 2;
constexpr int kLoopForever = 0;
constexpr int kPlayOnce = 1;
constexpr int kFlagEmblemMesh = 1;
// Kinds 0 and 1 stand 2 world units off their position in x and z.
constexpr float kModelOffset = 2.0f;
constexpr int kTurnStep = 6;
constexpr int kTurnDeadZone = 12;

// The integer part of a float that may come from a packet: bounded, and 0 for one that is not a
// number, so that no conversion leaves the range of int.
int Whole(float v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::fmax(-1.0e9f, std::fmin(1.0e9f, v)));
}

}  // namespace

C3dGrannyGameActor::C3dGrannyGameActor(std::string modelName) : m_modelName(std::move(modelName)) {}

C3dGrannyGameActor::~C3dGrannyGameActor() {
  FreeControls();
  m_model.Free();
  delete m_emblemTexture;
}

void C3dGrannyGameActor::FreeControls() {
  for (granny::Control*& control : m_controls) {
    C3dGrannyModelRes::FreeControl(control);
    control = nullptr;
  }
}

int C3dGrannyGameActor::AnimationForAction(int action) {
  switch (action) {
    case 8: return 1;
    case 24: return 5;
    case 32: return 11;
    case 40: return 12;
    case 48: return 4;
    case 64: return 3;
    case 80:
    case 88: return 2;
    default: return 0;
  }
}

void C3dGrannyGameActor::SetJobAndSex(int32_t job, int32_t sex, int32_t) {
  SetJob(job);
  SetSex(sex);
  // The controls play on the instance that is replaced.
  FreeControls();
  m_model.Load(m_modelName);
  m_model.RestartClock();
  C3dGrannyModelRes* res = m_model.GetRes();
  if (job == kJobWithEffect || job == kJobLarge2) {
    m_modelKind = kKindLarge;
    if (res) res->m_radius1 = res->m_radius2 = kLargeRadius;
  } else if (job == kJobGuildFlag) {
    m_modelKind = kKindGuildFlag;
  } else {
    m_modelKind = kKindOrdinary;
  }
}

void C3dGrannyGameActor::SetAction(int action, int ignored, int motionType) {
  // The action, its frame and the motion type are kept as for any actor; the state stays the one
  // ChangeState sets (the animation index is not a state: index 3 would read as dead).
  CGameActor::SetAction(action, ignored, motionType);
  m_animIndex = AnimationForAction(action);
  FreeControls();
  m_model.m_animClock = 0;
  if (C3dGrannyModelRes* res = m_model.GetRes()) {
    m_controls[m_animIndex] =
        res->PlayAnimation(m_animIndex, m_model.GetInstance(), nullptr, motionType == 1 ? kPlayOnce : kLoopForever);
  }
}

bool C3dGrannyGameActor::SampleAndSettle(float divisor) {
  C3dGrannyModelRes* res = m_model.GetRes();
  if (!res) return false;
  m_model.Sample(divisor);
  granny::Control* attack = m_controls[kAnimationAttack];
  if (m_animIndex != kAnimationAttack || !attack || !(granny::Runtime().GetControlDurationLeft(attack) <= 0)) {
    return false;
  }
  m_animIndex = kAnimationStand;
  m_controls[kAnimationStand] =
      res->PlayAnimation(kAnimationStand, m_model.GetInstance(), m_controls[kAnimationStand], kLoopForever);
  return true;
}

void C3dGrannyGameActor::ProcessMotion() {
  m_isMotionFinished = m_state != kActorStateAttack ? 1 : 0;
  if (m_state != kActorStateAttack) return;
  // A factor of 0 or less (a motion time of 0 from the server) plays at normal speed.
  const float factor = m_attackSpeedFactor > 0 ? m_attackSpeedFactor : 1.0f;
  if (factor < 1.0f && SampleAndSettle(factor)) m_attackSpeedFactor = 1.0f;
}

bool C3dGrannyGameActor::Update() {
  ProcessMotion();
  UpdateOptionEffects();
  ProcessDelayedMessages();
  UpdateGauge();
  const bool keep = ProcessState();
  if (m_direction > 360) m_direction = static_cast<float>(Whole(m_direction) % 360);
  if (m_isFirstUpdate) {
    m_modelAngle = 180.0f - m_direction;
    m_isFirstUpdate = 0;
    return keep;
  }
  TurnModel();
  return keep;
}

void C3dGrannyGameActor::TurnModel() {
  const int target = Whole(180.0f - static_cast<float>(Whole(m_direction)));
  if (m_modelAngle > 360) m_modelAngle = static_cast<float>(Whole(m_modelAngle) % 360);
  if (m_modelAngle < 0) m_modelAngle += 360;
  int diff = Whole(m_modelAngle - static_cast<float>(target));
  if (std::abs(diff) > 360) diff %= 360;
  if (diff < 0) diff += 360;
  if (diff > kTurnDeadZone) m_modelAngle += static_cast<float>(diff < 180 ? -kTurnStep : kTurnStep);
}

CTexture* C3dGrannyGameActor::EmblemTexture() {
  const int32_t guild = GetGuildId();
  // Not there yet (its download is queued): the flag keeps what it showed.
  const std::string name = guild != 0 ? ActorHooks.emblemResName(guild) : std::string();
  CResourceCache* cache = InstanceCResourceCache();
  auto* emblem = !name.empty() && cache ? dynamic_cast<CEmblemRes*>(cache->GetRes(name.c_str())) : nullptr;
  if (!emblem) return m_emblemTexture;
  const CGifRes& picture = emblem->GetPicture();
  if (!picture.GetData() || picture.GetWidth() < kEmblemSize || picture.GetHeight() < kEmblemSize) {
    return m_emblemTexture;
  }
  if (!m_emblemTexture) {
    m_emblemTexture = CreateTextureByDetail(kEmblemSize, kEmblemSize, nullptr, kTextureA1R5G5B5, 0, 0);
    if (!m_emblemTexture) return nullptr;
  }
  m_emblemTexture->Upload(0, 0, kEmblemSize, kEmblemSize, picture.GetData(), false, picture.GetWidth());
  return m_emblemTexture;
}

bool C3dGrannyGameActor::InspectMesh(void* context, CGrannyModelHolder::MeshView& mesh) {
  auto* self = static_cast<C3dGrannyGameActor*>(context);
  // Job 1181 carries one effect at vertex 64 of mesh 28: launched only while none is attached, and
  // only when the mesh has that vertex.
  if (self->m_job == kJobWithEffect && mesh.index == kEffectMesh && mesh.vertexCount > kEffectVertex &&
      !self->HasEffect(kMeshEffect)) {
    const granny::PNT332Vertex& v = mesh.vertices[kEffectVertex];
    self->LaunchEffect(kMeshEffect, {v.position[0], v.position[1], v.position[2]}, -self->m_modelAngle);
  }
  if (self->m_modelKind == kKindGuildFlag && mesh.index == kFlagEmblemMesh) {
    mesh.texture = self->EmblemTexture();
    return mesh.texture != nullptr;
  }
  return true;
}

void C3dGrannyGameActor::Render(const CMatrix& view) {
  SampleAndSettle(1.0f);
  if (m_gid == -1) return;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  float screenX = 0, screenY = 0, rhw = 0;
  renderer->ProjectPoint(m_pos, view, screenX, screenY, rhw);
  C3dGrannyModelRes* res = m_model.GetRes();
  if (!res) {
    // Nothing to draw: the anchor stays, for what is placed over the actor.
    SetOffset2d(screenX, screenY);
    return;
  }
  const bool flag = m_modelKind == kKindGuildFlag;
  CVec3 position = m_pos;
  if (!flag) {
    position.x -= kModelOffset;
    position.z -= kModelOffset;
  }
  CGrannyModelHolder::DrawParams params;
  params.model = CGrannyModelHolder::ModelMatrix(m_modelName, m_modelAngle, position);
  params.view = view;
  if (flag) {
    params.light = Normalize(view.Transform(renderer->GetViewDirection()));
    params.shadeBase = 155.0f;
    params.shadeRange = 100.0f;
    params.needsTexture = false;
  } else {
    CMatrix inverse;
    inverse.Invert(view);
    params.light = Normalize(inverse.Transform(CWeatherMgr::GetLightDirection()));
  }
  params.alpha = m_alpha;
  params.inspect = &C3dGrannyGameActor::InspectMesh;
  params.context = this;
  m_model.Draw(params);
  const CView* camera = ActorHooks.view();
  CGrannyScreenRect rect;
  if (res->GetScreenRect(rect, view, params.model, camera ? camera->m_eye : CVec3{})) {
    ObjectBounds bounds;
    bounds.left = rect.left;
    bounds.top = rect.top;
    bounds.right = rect.right;
    bounds.bottom = rect.bottom;
    bounds.extra = rect.w;
    AddToPickTree(bounds, screenX, screenY);
  } else {
    SetOffset2d(screenX, screenY);
  }
}

void C3dGrannyGameActor::CreateCorpse() { ActorHooks.createGrannyCorpse(m_pos, m_modelAngle, m_modelName); }
