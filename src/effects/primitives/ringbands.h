#pragma once
// The ring band families: one to four bands (the primitive's layers) round its position, each an
// arc of a flat circle from which a textured strip rises outward at a tilt, its height varying
// along the arc. The four drawings and the height profiles are shared by the plain bands
// (ringbandtypes.cpp) and the cycling, timed and coded ones (ringbandcycles.cpp).
#include <cstdint>

class CEffectPrim;
class CMatrix;
struct PrimLayer;

// 20 steps, lifted by 2 for a band height of 6.001 and by 1 for 24.001.
void RenderRingBand(CEffectPrim& prim, const CMatrix& view);
// 10 steps without a lift; a layer marked 1234.5 in points[1] is shifted by its offset turned by
// layer 2's angle.
void RenderRingBandCoarse(CEffectPrim& prim, const CMatrix& view);
// 9 steps leaning along the ring, shifted by the signed bytes 0 and 1.
void RenderRingSwirl(CEffectPrim& prim, const CMatrix& view);
// 21 steps lifted by the layer's size.
void RenderCloudBand(CEffectPrim& prim, const CMatrix& view);

// The profile factor of point j: the sine of 9j degrees, 0 at both ends, 1 in the middle.
float BandProfile(int32_t j);
// Points not yet risen rise with the counter n over 90 ticks toward size times the profile.
void RiseProfile(PrimLayer& layer, int32_t n);
// Every point: base (size times the profile, or size for an even band) plus share times size
// times the profile times the sine of the phase.
void WobbleProfile(PrimLayer& layer, float base, bool even, float share, int64_t phase);
// The standard phase of layer k at counter n.
int64_t StandardWobblePhase(int32_t k, int32_t n);
// All 21 heights to one value.
void EvenHeights(PrimLayer& layer, float height);

// The layer steps of the families: the counter advanced and stored, 16-bit alpha sums that stop
// at the 16-bit bounds, angle wraps.
int32_t AdvanceCounter(PrimLayer& layer);
void AddAlpha(PrimLayer& layer, int32_t delta);
// Adds, then holds at most `ceiling`.
void AddAlphaUpTo(PrimLayer& layer, int32_t delta, int32_t ceiling);
// Subtracts, then holds at least 0.
void FadeAlpha(PrimLayer& layer, int32_t delta);
// Adds the turn to the start angle, less 360 once it reached 360.
void TurnStart(PrimLayer& layer, int32_t turn);
// The master's position into the primitive.
void FollowMasterPos(CEffectPrim& prim);
