#include "effects/primitives/primstores.h"

#include "effects/primitives/groundrings.h"
#include "effects/primitives/hitsplinters.h"
#include "effects/primitives/lensrings.h"
#include "effects/primitives/orientedquadstore.h"
#include "effects/primitives/screenflares.h"
#include "effects/primitives/snowflakes.h"
#include "effects/primitives/spiralsprites.h"

namespace primstores {

void BeginStep() {
  GroundRings.BeginStep();
  SnowFlakes.BeginStep();
  LensRings.BeginStep();
  HitSplinters.BeginStep();
  SpiralSprites.BeginStep();
  ScreenFlares.BeginStep();
  OrientedQuads.BeginStep();
}

void Step() {
  GroundRings.Step();
  SnowFlakes.Step();
  LensRings.Step();
  HitSplinters.Step();
  SpiralSprites.Step();
  ScreenFlares.Step();
  OrientedQuads.Step();
}

void Render(const CMatrix& view) {
  GroundRings.Render(view);
  SnowFlakes.Render(view);
  LensRings.Render(view);
  HitSplinters.Render(view);
  SpiralSprites.Render(view);
  ScreenFlares.Render(view);
  OrientedQuads.Render(view);
}

void Clear() {
  GroundRings.Clear();
  SnowFlakes.Clear();
  LensRings.Clear();
  HitSplinters.Clear();
  SpiralSprites.Clear();
  ScreenFlares.Clear();
  OrientedQuads.Clear();
}

void MasterGone(CKesEffect& master) {
  GroundRings.MasterGone(master);
  SnowFlakes.MasterGone(master);
  LensRings.MasterGone(master);
  HitSplinters.MasterGone(master);
  SpiralSprites.MasterGone(master);
  ScreenFlares.MasterGone(master);
  OrientedQuads.MasterGone(master);
}

size_t CountOf(const CKesEffect& master) {
  return GroundRings.CountOf(master) + SnowFlakes.CountOf(master) + LensRings.CountOf(master) +
         HitSplinters.CountOf(master) + SpiralSprites.CountOf(master) + ScreenFlares.CountOf(master) +
         OrientedQuads.CountOf(master);
}

}  // namespace primstores
