#include "effects/scripted/buildersteps.h"

#include <algorithm>

#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "actors/effectsceneview.h"
#include "context/interfacestate.h"
#include "core/shell/gamerequestids.h"
#include "core/syslib/random.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primdegrees.h"
#include "effects/scripted/keseffect.h"
#include "resources/attrres.h"
#include "world/view.h"
#include "world/world.h"

namespace kessteps {

namespace {

constexpr uint32_t kAnchorDiffuse = 0xFF000000u;

}  // namespace

void FadeIn(CEffectPrim& prim, float frames) {
  prim.m_alpha = 0;
  prim.m_alphaSpeed = prim.m_maxAlpha / frames;
}

void FadeInOut(CEffectPrim& prim, float most, float fadeIn, int32_t fadeOut) {
  prim.m_maxAlpha = most;
  FadeIn(prim, fadeIn);
  prim.m_fadeOutFrame = prim.m_duration - fadeOut;
}

float Life(int32_t frames) { return static_cast<float>(frames > 0 ? frames : 1); }

CTexture* TextureNamed(const char* name) {
  CTextureCache* cache = InstanceCTextureCache();
  return cache && name ? cache->GetTexture(name, 0, 0) : nullptr;
}

int32_t R(int32_t n) {
  const int32_t value = Rand();
  return n > 0 ? value % n : 0;
}

CEffectPrim* Launch(CKesEffect& effect, int32_t type) {
  effect.m_prim = effect.LaunchEffectPrim(type, 0, 0, 0);
  return effect.m_prim;
}

void Texture(CEffectPrim& prim, const char* name) {
  prim.m_texList.assign(static_cast<size_t>(std::max(prim.m_texCount, 1)), nullptr);
  prim.m_texList[0] = TextureNamed(name);
}

void Textures(CEffectPrim& prim, std::initializer_list<const char*> names) {
  prim.m_texCount = static_cast<int32_t>(names.size());
  prim.m_texList.clear();
  for (const char* name : names) prim.m_texList.push_back(TextureNamed(name));
}

void Sprite(CEffectPrim& prim, const char* sprName, const char* actName) {
  prim.SetSprRes(sprName);
  prim.SetActRes(actName);
}

void Segments(CEffectPrim& prim) { prim.InitSegments(); }

void Yaw(CEffectPrim& prim, float degrees) { prim.m_matrix.MakeYRotation(DegreeRadians(degrees)); }

void Tilt(CEffectPrim& prim, float degrees) { prim.m_matrix.MakeXRotation(DegreeRadians(degrees)); }

float Radians(float degrees) { return DegreeRadians(degrees); }

void TiltThenYaw(CEffectPrim& prim, float tilt, float yaw) {
  prim.m_matrix.MakeXRotation(DegreeRadians(tilt));
  prim.m_matrix.RotateY(DegreeRadians(yaw));
}

void YawThenTilt(CEffectPrim& prim, float yaw, float tilt) {
  prim.m_matrix.MakeYRotation(DegreeRadians(yaw));
  prim.m_matrix.RotateX(DegreeRadians(tilt));
}

CVec3 Point(const CEffectPrim& prim, float x, float y, float z) { return prim.m_matrix.Transform({x, y, z}); }

int32_t FacingAngle(const CRenderObject& master) { return WholeDegree(180.0 - master.m_direction); }

void FollowPlayer(CKesEffect& effect) { LocalPlayerPos(effect.m_pos); }

void ScreenAnchor(CKesEffect& effect) {
  const CRenderObject* master = effect.GetMaster();
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  const CView* view = SceneCamera();
  if (!master || !renderer || !view) return;
  ScreenVertex vertex{0, 0, 0, 0, 0, kAnchorDiffuse, 0, 0};
  renderer->ProjectVertex(master->m_pos, view->m_viewMatrix, vertex);
  effect.m_screenPos.x = vertex.x;
  effect.m_screenPos.y = vertex.y;
}

float GroundHeight(float x, float z) {
  const CWorld* world = SceneWorld();
  return world && world->m_attr ? world->m_attr->GetHeight(x, z) : 0.0f;
}

intptr_t MasterMessage(CKesEffect& effect, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  CRenderObject* master = effect.GetMaster();
  return master ? master->HandleMessage(nullptr, message, a1, a2, a3, a4) : 0;
}

void CameraShake(int32_t a1) { AskGameMode(kReqCameraShake, a1, 0, 0, 0); }

bool AnimationStep(CKesEffect& effect) { return effect.PlayStrAnimation(0.0f, CKesEffect::kStrLift, 0.0f); }

bool MinimalEffects() {
  const InterfaceState* options = ContextInterface();
  return options && options->m_isMinEffect != 0;
}

bool MinimalEffectsOne() {
  const InterfaceState* options = ContextInterface();
  return options && options->m_isMinEffect == 1;
}

}  // namespace kessteps
