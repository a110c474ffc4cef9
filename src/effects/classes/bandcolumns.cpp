#include "effects/classes/bandcolumns.h"

#include "effects/particles/particle.h"

namespace {

constexpr float kBandSlices = 21.0f;

}  // namespace

void PlaceBandColumn(CParticle& particle, BandCursor& cursor, int column, const CVec3& bottom, const CVec3& top) {
  // Corners run top-left, top-right, bottom-left, bottom-right.
  CParticle::SetCornerPoint(particle.m_corners[1], top);
  CParticle::SetCornerPoint(particle.m_corners[3], bottom);
  if (column > 0) {
    CParticle::SetCornerPoint(particle.m_corners[0], cursor.top);
    CParticle::SetCornerPoint(particle.m_corners[2], cursor.bottom);
  }
  cursor.bottom = bottom;
  cursor.top = top;
}

void DrawBandColumns(const std::vector<CParticle*>& columns, int columnTag) {
  for (CParticle* particle : columns) {
    const int column = particle->m_tags[columnTag];
    if (column <= 0) continue;
    const float uA = static_cast<float>(column - 1) / kBandSlices;
    const float uB = static_cast<float>(column) / kBandSlices;
    particle->Render(false, 0.0f, 1.0f, uA, uB, 0, true);
  }
}
