#pragma once
// What the copies of an actor share (the image a skill leaves of an NPC or monster, the copies of a
// player character): the start of a copy from its source, the four messages that tint, fade, mark
// and freeze a copy, the check its drawing starts with, and the life of the two standing images.
#include <cstdint>

class CGameActor;
class CMatrix;

namespace actorcopy {

// The alpha of the tint of message 0, and the fade step it sets.
inline constexpr int kTintAlpha = 180;
inline constexpr uint32_t kTintFadeStep = 0x08000000;
// The fade step a copy starts with: 16 of alpha a step.
inline constexpr uint32_t kFadeStep = 0x10000000;

// The standing images hold, launch their vanishing effect at this tick and from the fade tick on
// fade a step every four ticks.
inline constexpr int32_t kVanishEffect = 793;
inline constexpr int32_t kVanishTick = 110;
inline constexpr int32_t kFadeFromTick = 105;

// Shown without a shadow, its state started now, with the source's sex, job, baby flag and
// appearance job (the copy takes the source's pose itself).
void StartFrom(CGameActor& copy, const CGameActor& source);

// Option bits 1, 2 and 6 hide a copy; an invisible copy only takes its place on the screen. True
// when the drawing ends there.
bool DrawsNothing(CGameActor& copy, const CMatrix& view);

// Messages 0 to 3 of a copy: 0 tints (tint(r, g, b)) and slows the fade, 1 masks the alpha and sets
// the fade step, 2 stores the extra value, 3 freezes the motion. False for the others.
template <class Copy, class Tint>
bool TakeMessage(Copy& copy, int message, intptr_t a1, intptr_t a2, intptr_t a3, Tint tint) {
  switch (message) {
    case 0:
      tint(static_cast<int>(a1), static_cast<int>(a2), static_cast<int>(a3));
      copy.m_fadeStep = kTintFadeStep;
      return true;
    case 1:
      copy.m_color &= (static_cast<uint32_t>(a1) << 24) | 0x00FFFFFFu;
      copy.m_fadeStep = static_cast<uint32_t>(a2) << 24;
      return true;
    case 2: copy.m_extraValue = static_cast<int32_t>(a1); return true;
    case 3: copy.m_isMotionFrozen = 1; return true;
    default: return false;
  }
}

// One tick of a standing image's life (the NPC's and the player character's alike); false once its
// alpha has run out (the colour below one fade step).
template <class Image>
bool LiveStandingImage(Image& image) {
  ++image.m_tickCount;
  if (image.m_color < image.m_fadeStep) return false;
  if (image.m_tickCount == kVanishTick) image.LaunchEffect(kVanishEffect, {}, 0);
  if (image.m_tickCount > kFadeFromTick && image.m_tickCount % 4 == 0) image.m_color -= image.m_fadeStep;
  return true;
}

}  // namespace actorcopy
