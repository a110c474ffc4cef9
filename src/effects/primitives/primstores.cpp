#include "effects/primitives/primstores.h"

#include "effects/primitives/driftsprites.h"
#include "effects/primitives/groundrings.h"
#include "effects/primitives/hitsplinters.h"
#include "effects/primitives/lensrings.h"
#include "effects/primitives/orientedquadstore.h"
#include "effects/primitives/screenflares.h"
#include "effects/primitives/snowflakes.h"
#include "effects/primitives/spiralsprites.h"

namespace primstores {

namespace {

// Every store, once, in the order they step and draw.
template <class Visit>
void ForEachStore(Visit&& visit) {
  visit(GroundRings);
  visit(SnowFlakes);
  visit(LensRings);
  visit(HitSplinters);
  visit(SpiralSprites);
  visit(ScreenFlares);
  visit(OrientedQuads);
  visit(DriftSprites);
}

}  // namespace

void BeginStep() {
  ForEachStore([](auto& store) { store.BeginStep(); });
}

void Step() {
  ForEachStore([](auto& store) { store.Step(); });
}

void Render(const CMatrix& view) {
  ForEachStore([&view](auto& store) { store.Render(view); });
}

void Clear() {
  ForEachStore([](auto& store) { store.Clear(); });
}

void MasterGone(CKesEffect& master) {
  ForEachStore([&master](auto& store) { store.MasterGone(master); });
}

size_t CountOf(const CKesEffect& master) {
  size_t count = 0;
  ForEachStore([&](const auto& store) { count += store.CountOf(master); });
  return count;
}

}  // namespace primstores
