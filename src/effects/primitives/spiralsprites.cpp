#include "effects/primitives/spiralsprites.h"

#include <algorithm>

#include "actors/renderobject.h"
#include "effects/primitives/primdegrees.h"

CSpiralSpriteStore SpiralSprites;

namespace {

constexpr uint32_t kSpiralRenderFlags = 1;
constexpr int32_t kSpiralAction = 0;
constexpr int32_t kSpiralFrameDelay = 4;
constexpr float kSpiralMinAlpha = 0.0f;
constexpr int32_t kSpiralColour = 255;

}  // namespace

CSpiralSpriteStore::~CSpiralSpriteStore() {
  for (SpiralSprite& spiral : Live()) spiral.sprites.Forget();
}

void CSpiralSpriteStore::StepSpiral(SpiralSprite& spiral, const Master& master) {
  spiral.vSpeed += spiral.vAccel;
  spiral.angle += spiral.angleSpeed;
  spiral.relPos.y += spiral.vSpeed;
  const CVec3 origin = master.effect->m_pos + spiral.relPos;
  // The primitive's own turn, made as it made it, so that the place is the same to the bit.
  CMatrix turn;
  turn.MakeYRotation(DegreeRadians(spiral.angle));
  spiral.pos = origin + turn.Transform({0, 0, spiral.radius});
  StepRecordFade(spiral, master);
  spiral.alpha = std::min(kSpiralMaxAlpha, std::max(kSpiralMinAlpha, spiral.alpha + spiral.alphaSpeed));
  StepSpriteMotion(spiral.frame, kSpiralFrameDelay, spiral.sprites.act, kSpiralAction, spiral.motion);
}

void CSpiralSpriteStore::Step() {
  StepRecords([](SpiralSprite& spiral, const Master& master) { StepSpiral(spiral, master); },
              [](SpiralSprite& spiral) { spiral.sprites.Drop(); });
}

void CSpiralSpriteStore::Render(const CMatrix& view) {
  BeginDraw();
  m_drawn = 0;
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  SpriteMotionDraws draws(*renderer, kSpiralAction);
  for (const SpiralSprite& spiral : Records()) {
    if (!Shown(spiral)) continue;
    const SpriteFrameDraw* draw = draws.Find(spiral.sprites, spiral.motion);
    if (!draw) continue;
    const uint32_t argb = PackPrimArgb(ClampToInt32(spiral.alpha), kSpiralColour, kSpiralColour, kSpiralColour);
    VisitSegmentClips(*draw, 0.0f, spiral.pos, spiral.scale, view, [&](SpriteClipPlace& place) {
      place.quad.color = argb;
      RenderSpriteBillboard(0, place.quad, *place.record, place.palette, kSpiralRenderFlags, 0, 0);
      ++m_drawn;
    });
  }
}

void CSpiralSpriteStore::Clear() {
  for (SpiralSprite& spiral : Live()) spiral.sprites.Drop();
  PrimRecordStore::Clear();
}
