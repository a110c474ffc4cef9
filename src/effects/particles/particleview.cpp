#include "effects/particles/particleview.h"

#include <bit>
#include <cstdint>

#include "actors/effectsceneview.h"
#include "world/view.h"

namespace {

struct KeptCameraTurn {
  bool built = false;
  uint32_t angleBits = 0;
  CMatrix turn;

  // Compared bit for bit: the same angle always builds the same matrix.
  template <class Build>
  const CMatrix& For(float degrees, Build build) {
    const uint32_t bits = std::bit_cast<uint32_t>(degrees);
    if (!built || angleBits != bits) {
      build(turn, DegreesToRadians(degrees));
      angleBits = bits;
      built = true;
    }
    return turn;
  }
};

KeptCameraTurn& ParticleKeptHeading() {
  static KeptCameraTurn kept;
  return kept;
}

KeptCameraTurn& ParticleKeptLatitude() {
  static KeptCameraTurn kept;
  return kept;
}

}  // namespace

const CMatrix& HeadingTurn(float headingDegrees) {
  return ParticleKeptHeading().For(headingDegrees, [](CMatrix& m, float radians) { m.MakeYRotation(radians); });
}

const CMatrix& LatitudeTilt(float latitudeDegrees) {
  return ParticleKeptLatitude().For(latitudeDegrees, [](CMatrix& m, float radians) { m.MakeXRotation(radians); });
}

ParticleCamera CurrentParticleCamera() {
  const CView* view = SceneCamera();
  if (!view) return {};
  return {&view->m_viewMatrix, view->m_longitude, view->m_pitch, &HeadingTurn(view->m_longitude),
          &LatitudeTilt(view->m_pitch)};
}
