// The casting circles under a caster (ids 12, 54 to 59: following the master, the spell's opening
// chime, then ring bursts or the circle) and the plain rings (172 to 179: one circle of kind 3 on
// frame 0, where they were launched). The builders are the ring routines' (ScriptForId12 and
// ScriptForId54); a script here only says which, with what.
#include <cstdint>
#include <span>

#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {

constexpr const char* kBeginSpellCue = "effect\\EF_BeginSpell.wav";
constexpr const char* kBurstBuilder = "ScriptForId12";
constexpr const char* kCircleBuilder = "ScriptForId54";
constexpr int32_t kBurstAlphaFirst = 45, kBurstAlphaSecond = 25;
constexpr int32_t kPlainRingKind = 3;

BuilderArgs TextureKind(const char* texture, int32_t kind) {
  BuilderArgs args;
  args.count = 2;
  args.arg[0] = {BuilderArgKind::kTexture, 0, 0.0f, texture};
  args.arg[1] = {BuilderArgKind::kInt, kind, static_cast<float>(kind), nullptr};
  return args;
}

BuilderArgs AlphaTextureKind(int32_t alpha, const char* texture, int32_t kind) {
  BuilderArgs args;
  args.count = 3;
  args.arg[0] = {BuilderArgKind::kInt, alpha, static_cast<float>(alpha), nullptr};
  args.arg[1] = {BuilderArgKind::kTexture, 0, 0.0f, texture};
  args.arg[2] = {BuilderArgKind::kInt, kind, static_cast<float>(kind), nullptr};
  return args;
}

// Follows the master; on frame 0 the chime, then the calls.
bool CastingCircle(CKesEffect& effect, const char* builder, std::span<const BuilderArgs> calls) {
  effect.FollowMaster();
  if (effect.m_frame != 0) return true;
  effect.SoundCue(kBeginSpellCue, 0.0f);
  for (const BuilderArgs& args : calls) CallBuilder(effect, builder, args);
  return true;
}

bool Circle(CKesEffect& effect, const char* texture, int32_t kind) {
  const BuilderArgs calls[] = {TextureKind(texture, kind)};
  return CastingCircle(effect, kCircleBuilder, calls);
}

bool Bursts(CKesEffect& effect, const char* texture, int32_t kind) {
  const BuilderArgs calls[] = {AlphaTextureKind(kBurstAlphaFirst, texture, kind),
                               AlphaTextureKind(kBurstAlphaSecond, texture, kind)};
  return CastingCircle(effect, kBurstBuilder, calls);
}

bool PlainRing(CKesEffect& effect, const char* texture) {
  if (effect.m_frame == 0) CallBuilder(effect, kCircleBuilder, TextureKind(texture, kPlainRingKind));
  return true;
}

}  // namespace

REGISTER_FRAME_SCRIPT(12, [](CKesEffect& e) { return Bursts(e, "effect\\ring_yellow.tga", 1); });
REGISTER_FRAME_SCRIPT(54, [](CKesEffect& e) { return Circle(e, "effect\\ring_blue.tga", 2); });
REGISTER_FRAME_SCRIPT(55, [](CKesEffect& e) { return Circle(e, "effect\\ring_yellow.tga", 1); });
REGISTER_FRAME_SCRIPT(56, [](CKesEffect& e) { return Circle(e, "effect\\Magic_Green.tga", 33); });
REGISTER_FRAME_SCRIPT(57, [](CKesEffect& e) { return Circle(e, "effect\\ring_yellow.tga", 0); });
REGISTER_FRAME_SCRIPT(58, [](CKesEffect& e) { return Bursts(e, "effect\\ring_white.tga", 0); });
REGISTER_FRAME_SCRIPT(59, [](CKesEffect& e) { return Circle(e, "effect\\Magic_Violet.tga", 33); });
REGISTER_FRAME_SCRIPT(172, [](CKesEffect& e) { return PlainRing(e, "effect\\ring_black.tga"); });
REGISTER_FRAME_SCRIPT(173, [](CKesEffect& e) { return PlainRing(e, "effect\\ring_red.tga"); });
REGISTER_FRAME_SCRIPT(174, [](CKesEffect& e) { return PlainRing(e, "effect\\ring_blue.tga"); });
REGISTER_FRAME_SCRIPT(175, [](CKesEffect& e) { return PlainRing(e, "effect\\ring_yellow.tga"); });
REGISTER_FRAME_SCRIPT(176, [](CKesEffect& e) { return PlainRing(e, "effect\\ring_jadu.tga"); });
REGISTER_FRAME_SCRIPT(177, [](CKesEffect& e) { return PlainRing(e, "effect\\ring_brown.tga"); });
REGISTER_FRAME_SCRIPT(178, [](CKesEffect& e) { return PlainRing(e, "effect\\ring_white.tga"); });
REGISTER_FRAME_SCRIPT(179, [](CKesEffect& e) { return PlainRing(e, "effect\\ring_purple.tga"); });
