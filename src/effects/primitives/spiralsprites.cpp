#include "effects/primitives/spiralsprites.h"

#include "actors/renderobject.h"
#include "effects/primitives/primdegrees.h"
#include "effects/primitives/spritetrails.h"

CSpiralSpriteStore SpiralSprites;

namespace {

constexpr int32_t kSpiralColour = 255;

}  // namespace

void CSpiralSpriteStore::StepSpiral(SpiralSprite& spiral, const Master& master) {
  spiral.vSpeed += spiral.vAccel;
  spiral.angle += spiral.angleSpeed;
  spiral.relPos.y += spiral.vSpeed;
  const CVec3 origin = master.effect->m_pos + spiral.relPos;
  // The primitive's own turn, made as it made it, so that the place is the same to the bit.
  CMatrix turn;
  turn.MakeYRotation(DegreeRadians(spiral.angle));
  spiral.pos = origin + turn.Transform({0, 0, spiral.radius});
  StepSpriteRecord(spiral, master);
}

void CSpiralSpriteStore::Step() {
  StepSprites([](SpiralSprite& spiral, const Master& master) { StepSpiral(spiral, master); });
}

void CSpiralSpriteStore::Render(const CMatrix& view) {
  m_drawn = 0;
  DrawShown([&](const SpiralSprite& spiral, const SpriteFrameDraw& draw) {
    const uint32_t argb = PackPrimArgb(ClampToInt32(spiral.alpha), kSpiralColour, kSpiralColour, kSpiralColour);
    m_drawn += DrawSpriteClips(draw, 0.0f, spiral.pos, spiral.scale, argb, view);
  });
}
