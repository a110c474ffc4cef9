#include "effects/scripted/builders/launchsteps.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "3dlib/texturecache.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/builderargs.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"

namespace kesbuild {

namespace {

constexpr int32_t kVecCount = 4;
constexpr int32_t kVecWidth = 3;

bool VecIndexOk(int32_t i) { return i >= 0 && i < kVecCount; }

}  // namespace

CEffectPrim* LaunchUsual(CKesEffect& effect, int32_t type) {
  CEffectPrim* prim = kessteps::Launch(effect, type);
  if (!prim) return nullptr;
  prim->m_renderFlags = kUsualRenderFlags;
  prim->m_duration = effect.GetDuration();
  for (PrimLayer& layer : prim->m_layers) layer = PrimLayer{};
  return prim;
}

CEffectPrim* LaunchUsual(CKesEffect& effect, int32_t type, const char* texture) {
  CEffectPrim* prim = LaunchUsual(effect, type);
  if (prim) kessteps::Texture(*prim, texture);
  return prim;
}

CEffectPrim* LaunchUsual(CKesEffect& effect, int32_t type, std::initializer_list<const char*> textures) {
  CEffectPrim* prim = LaunchUsual(effect, type);
  if (prim) kessteps::Textures(*prim, textures);
  return prim;
}

namespace {

// Follows the master and tells whether this is the frame the builders launch on.
bool FollowOnFirstFrame(CKesEffect& effect) {
  effect.FollowMaster();
  return effect.m_frame == 0;
}

}  // namespace

CEffectPrim* LaunchOnFirstFrame(CKesEffect& effect, int32_t type) {
  return FollowOnFirstFrame(effect) ? LaunchUsual(effect, type) : nullptr;
}

CEffectPrim* LaunchOnFirstFrame(CKesEffect& effect, int32_t type, const char* texture) {
  return FollowOnFirstFrame(effect) ? LaunchUsual(effect, type, texture) : nullptr;
}

CEffectPrim* LaunchOnFirstFrame(CKesEffect& effect, int32_t type, std::initializer_list<const char*> textures) {
  return FollowOnFirstFrame(effect) ? LaunchUsual(effect, type, textures) : nullptr;
}

void NumberedTextures(CEffectPrim& prim, const char* stem, int32_t count, const char* ext) {
  constexpr int32_t kMostNumbered = 99;
  const int32_t n = count < 1 ? 1 : count > kMostNumbered ? kMostNumbered : count;
  NumberedFrom(prim, stem, 1, n, ext);
}

void NumberedFrom(CEffectPrim& prim, const char* stem, int32_t first, int32_t last, const char* ext) {
  CTextureCache* cache = InstanceCTextureCache();
  prim.m_texList.clear();
  for (int32_t i = first; i <= last; ++i) {
    char number[12];
    std::snprintf(number, sizeof(number), "%02d", static_cast<int>(i));
    const std::string name = std::string(stem) + number + ext;
    prim.m_texList.push_back(cache ? cache->GetTexture(name.c_str(), 0, 0) : nullptr);
  }
  prim.m_texCount = static_cast<int32_t>(prim.m_texList.size());
}

PrimLayer& On(PrimLayer& layer) {
  layer = PrimLayer{};
  layer.active = 1;
  return layer;
}

CVec3 Vec(const PrimLayer& layer, int32_t i) {
  if (!VecIndexOk(i)) return {};
  const float* p = &layer.points[i * kVecWidth];
  return {p[0], p[1], p[2]};
}

void SetVec(PrimLayer& layer, int32_t i, const CVec3& value) {
  if (!VecIndexOk(i)) return;
  float* p = &layer.points[i * kVecWidth];
  p[0] = value.x;
  p[1] = value.y;
  p[2] = value.z;
}

void SetVecY(PrimLayer& layer, int32_t i, float y) {
  if (VecIndexOk(i)) layer.points[i * kVecWidth + 1] = y;
}

int16_t DirectionDegrees(const CVec3& from, const CVec3& to) {
  int16_t out = 0;
  CEffectPrim::GetAngleIndex(to.x - from.x, to.z - from.z, out);
  return static_cast<int16_t>(out % kTurn);
}

int16_t ToInt16(float value) {
  if (std::isnan(value)) return 0;
  if (value <= -32768.0f) return INT16_MIN;
  if (value >= 32767.0f) return INT16_MAX;
  return static_cast<int16_t>(value);
}

uint8_t LowByte(int32_t value) { return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu); }

uint8_t Byte(const BuilderArgs& args, int32_t index) { return LowByte(args.Int(index)); }

int16_t Angle(int32_t degrees) { return static_cast<int16_t>(((degrees % kTurn) + kTurn) % kTurn); }

int16_t RandomAngle() { return static_cast<int16_t>(kessteps::R(kTurn)); }

float Draw(int32_t n) { return static_cast<float>(kessteps::R(n)); }

float ParamOr(const KesParam& param, float least, float fallback) {
  const float value = param.AsFloat();
  return std::isfinite(value) && value >= least ? value : fallback;
}

int16_t AngleParamOr(const KesParam& param, float from, int16_t fallback) {
  const float value = param.AsFloat();
  return std::isfinite(value) && value >= from && value < kTurn ? static_cast<int16_t>(value) : fallback;
}

}  // namespace kesbuild
