#pragma once
// The culling of the hits' digits and signs (hitmarkboxes.cpp): a crowd's fight leaves thousands of
// them, most of them off the screen, and the store passes over those whose frame's box lies wholly
// off it without a draw. A frame's box is read of the records its last drawing left in the action
// file's draw index, while they hold.
#include <cstdint>
#include <vector>

class CActRes;
class CFrameRenderer;
class CRenderObject;
class CSprRes;
struct CActDrawRecord;

// A frame's drawn layers' box about the anchor at unit size, and where its drawn layers' records
// are among those kept with it. Held while the records it was read from hold for its sprite (the
// draw generation and the action file's build it was measured at).
struct HitFrameBox {
  bool held = false;
  float left = 0, top = 0, right = 0, bottom = 0;
  uint32_t firstRecord = 0, recordCount = 0;
  uint8_t generation = 0;
  uint64_t actions = 0;
};

// True when a box measured for the painter's files places its layers as its drawing does: the body
// alone (no shadow), no render effect, champion size, screen-fixed depth or offset of its own, and
// the scene's layers not turned about their centres.
bool HitBoxesFit(const CRenderObject& painter);

// The box of that frame as the painter draws it, its drawn layers' records appended to records.
// Not held when a drawn layer's record does not hold (the drawing works it out again) or is turned
// (its corners lie off the box).
HitFrameBox MeasureHitFrame(const CRenderObject& painter, int32_t action, int32_t motion,
                            std::vector<const CActDrawRecord*>& records);

// True while the records the box was measured from still hold for the painter's files.
bool HitFrameHolds(const CRenderObject& painter, const HitFrameBox& box);

// True only when none of the frame's layers could reach a screen of that size at the anchor x, y
// with the size k there (the sprite scale times the mark's own). Each layer is tested on its own in
// the drawing, with its own rounding: the margin is far wider than any rounding.
bool HitBoxSurelyOff(const HitFrameBox& box, float x, float y, float k, float width, float height);

// The frame's records used as its drawing's lookups use them (which keeps their images placed).
void UseHitFrame(const HitFrameBox& box, const std::vector<const CActDrawRecord*>& records,
                 const CFrameRenderer& renderer);
