#pragma once
// The ring strip: a ring (or arc) of light walls made of a run of particles, one per column, each
// drawing the quad between its own column and the column placed just before it; and the camera
// turn of a flat square that the sparks and flat figures of several effects share.
//
// A strip particle keeps its column in its third tag and its ring in its fourth, the radius of its
// bottom edge in its scale, the full length of its wall in its speed scale, the angle of column 0
// in its angle, and the wall's tilt and the strip's arc (whole degrees) in its first two effect
// values. Its corners are relative to its position, so a strip follows the effect that places it.
#include <cstdint>
#include <span>

#include "core/math3d.h"

class CParticle;

// The bottom and top points of the column placed last in one particle list.
struct RingStripCursor {
  CVec3 bottom{};
  CVec3 top{};
};

inline constexpr int kRingStripColumnTag = 2;
inline constexpr int kRingStripRingTag = 3;
inline constexpr int kRingStripTiltValue = 0;
inline constexpr int kRingStripArcValue = 1;
// Columns 0 to 20: twenty quads, and with an arc of 360 a closed ring.
inline constexpr int kRingStripColumns = 21;
inline constexpr int32_t kRingStripFullArc = 360;
inline constexpr int32_t kRingStripUpright = 90;

// What one column of a strip is, written into its particle.
struct RingStripColumn {
  int32_t column = 0;
  int32_t ring = 0;
  float radius = 0.0f;
  float height = 0.0f;
  float startAngle = 0.0f;
  int32_t tilt = kRingStripUpright;
  int32_t arc = kRingStripFullArc;
};
void SetRingStripColumn(CParticle& particle, const RingStripColumn& column);

// The column's wall of the given length placed from the particle's values (a negative length reads
// 0 unless clamp is off); column 0 only seeds the cursor, every later column joins the point pair
// the cursor holds. The cursor then holds this column's points. Columns go in list order in one pass.
void PlaceRingStripColumn(RingStripCursor& cursor, CParticle& particle, float height, bool clamp = true);

// A column whose points its class works out itself, joined to the cursor's as above.
void PlaceRingStripPoints(RingStripCursor& cursor, CParticle& particle, const CVec3& bottom, const CVec3& top);

// Every column from 1 on drawn with its slice of the texture, (c - 1) / 21 to c / 21 along the
// ring and top to bottom across it; column 0 is never drawn.
void DrawRingStrip(std::span<CParticle* const> particles, uint8_t polygonFlag = 0);

// Four points of a flat square turned in place toward a camera of that pitch and yaw (degrees), or
// toward the game's camera (no camera: pitch and yaw 0).
void TurnQuadToCamera(CVec3 (&points)[4], float pitch, float yaw);
void TurnQuadToCamera(CVec3 (&points)[4]);
