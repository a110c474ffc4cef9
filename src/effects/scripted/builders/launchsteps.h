#pragma once
// The usual dressing of a builder's launch: render flags 5, the effect's duration, a texture list
// and the four part records cleared; and the part-record steps the builder tables repeat. The
// records' fields in the tables' words: on = active, style = angle, arc = spin, wallHeight = size,
// startAngle = code, heights = values, vertexFlags = bytes, tilt = phase, radius = scale,
// vec[i] = points[3i .. 3i + 2].
#include <cstdint>
#include <initializer_list>

#include "core/math3d.h"
#include "effects/primitives/effectprim.h"

class CKesEffect;
struct BuilderArgs;
struct KesParam;

namespace kesbuild {

inline constexpr int32_t kUsualRenderFlags = 5;
// The render bit of a primitive that sets its own blending, and the builders' additive flags.
inline constexpr int32_t kOwnRenderBit = 0x200;
inline constexpr int32_t kBlendAdd = kOwnRenderBit | 1;
// A primitive's part records, one ring or piece each.
inline constexpr int32_t kRecords = kPrimLayerCount;
// The sound most casting builders open with.
inline constexpr const char* kBeginSpell = "effect\\EF_BeginSpell.wav";
// A whole turn in degrees, and a ring's arc that closes it.
inline constexpr int32_t kTurn = 360;
inline constexpr int16_t kFullArc = 360;

// A launch of the type at (0, 0, 0) with flags 5, the effect's duration and every record cleared;
// null when no primitive could be made (the caller skips that launch and goes on).
CEffectPrim* LaunchUsual(CKesEffect& effect, int32_t type);
// The same with one texture, or with the textures in order (m_texCount their count).
CEffectPrim* LaunchUsual(CKesEffect& effect, int32_t type, const char* texture);
CEffectPrim* LaunchUsual(CKesEffect& effect, int32_t type, std::initializer_list<const char*> textures);
// The opening most builders share: the effect follows its master and, on frame 0 only, the usual
// launch above. Null on every other frame and when no primitive could be made: the builder then
// has nothing more to do that frame.
CEffectPrim* LaunchOnFirstFrame(CKesEffect& effect, int32_t type);
CEffectPrim* LaunchOnFirstFrame(CKesEffect& effect, int32_t type, const char* texture);
CEffectPrim* LaunchOnFirstFrame(CKesEffect& effect, int32_t type, std::initializer_list<const char*> textures);
// m_texCount = count and the textures "<stem>01<ext>" .. "<stem><count><ext>" (two digits).
void NumberedTextures(CEffectPrim& prim, const char* stem, int32_t count, const char* ext);
// m_texList the textures "<stem><first><ext>" .. "<stem><last><ext>" (two digits at least) and
// m_texCount their count.
void NumberedFrom(CEffectPrim& prim, const char* stem, int32_t first, int32_t last, const char* ext);
// The record cleared and switched on (counter 0, heights and flags cleared).
PrimLayer& On(PrimLayer& layer);
// The record's vector i (0..3) as a point, and the point into it.
CVec3 Vec(const PrimLayer& layer, int32_t i);
void SetVec(PrimLayer& layer, int32_t i, const CVec3& value);
void SetVecY(PrimLayer& layer, int32_t i, float y);
// The direction from a to b on the ground, in whole degrees 0..359 (180 when they meet).
int16_t DirectionDegrees(const CVec3& from, const CVec3& to);
// A 16-bit record field from a float, held to its bounds (a NaN gives 0).
int16_t ToInt16(float value);
// An 8-bit record byte from a whole value: its low 8 bits.
uint8_t LowByte(int32_t value);
// The low 8 bits of the builder's integer argument at the index.
uint8_t Byte(const BuilderArgs& args, int32_t index);
// Degrees wrapped into 0..359; a random one of them.
int16_t Angle(int32_t degrees);
int16_t RandomAngle();
// A random whole number 0..n-1 as a float.
float Draw(int32_t n);
// A value a message set, read as a float: the fallback when it is below the least or no number.
float ParamOr(const KesParam& param, float least, float fallback);
// A start angle a message set: its whole degrees when within from..359, else the fallback.
int16_t AngleParamOr(const KesParam& param, float from, int16_t fallback);

}  // namespace kesbuild
