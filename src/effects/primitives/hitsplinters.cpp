#include "effects/primitives/hitsplinters.h"

#include <algorithm>

#include "actors/renderobject.h"
#include "effects/primitives/spritetrails.h"
#include "effects/scripted/buildersteps.h"

CHitSplinterStore HitSplinters;

namespace {

constexpr float kSplinterBounce = -1.5f;

}  // namespace

void CHitSplinterStore::StepSplinter(HitSplinter& splinter, const Master& master) {
  const CVec3 origin = master.effect->m_pos + splinter.relPos;
  if (splinter.falls) {
    splinter.vSpeed += splinter.vAccel;
    splinter.speed = std::max(0.0f, splinter.speed + splinter.speedAccel);
    splinter.offset.x += splinter.axis.x * splinter.speed;
    splinter.offset.z += splinter.axis.z * splinter.speed;
    splinter.offset.y += splinter.vSpeed;
    splinter.pos = origin + splinter.offset;
    splinter.scale += splinter.scaleSpeed;
    // Falling, and under the ground: it bounces back up with two thirds of its speed.
    if (splinter.vSpeed > 0.0f && splinter.pos.y > kessteps::GroundHeight(splinter.pos.x, splinter.pos.z)) {
      splinter.vSpeed /= kSplinterBounce;
    }
  } else {
    splinter.speed += splinter.speedAccel;
    splinter.offset = splinter.offset + CVec3{splinter.axis.x * splinter.speed, splinter.axis.y * splinter.speed,
                                              splinter.axis.z * splinter.speed};
    splinter.scale += splinter.scaleSpeed;
    splinter.pos = origin + splinter.offset;
  }
  StepSpriteRecord(splinter, master);
  ShiftSpriteTrail(splinter);
}

void CHitSplinterStore::Step() {
  StepSprites([](HitSplinter& splinter, const Master& master) { StepSplinter(splinter, master); });
}

void CHitSplinterStore::Render(const CMatrix& view) {
  m_drawn = 0;
  DrawShown([&](const HitSplinter& splinter, const SpriteFrameDraw& draw) {
    m_drawn += DrawSpriteTrail(draw, splinter.trail, 0.0f, view);
  });
}
