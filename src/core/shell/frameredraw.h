#pragma once
// Whether the game frame draws. Drawing a map costs a software rasteriser most of a core at every
// frame, though a player standing still sees the same picture for seconds. The frame is drawn when
// something in it moves or changes, told by the places that change, never by looking at the draws:
//
// - a signature of what decides the picture, mixed by the game mode from the scene, the windows and
//   the cursor before it draws (their places, states, actions and frames); a signature other than
//   the last drawn frame's draws;
// - the frame wake's notes (core/shell/framewake.h): something that changes at every frame (a
//   message, a packet, a fade) draws this frame and the next; a change noted for a time (a blinking
//   caret, the cursor's next step) draws the first frame at or after it.
//
// A frame left out shows the picture of the last drawn one, which the device still holds.
#include <bit>
#include <cstdint>

struct FrameRedrawState {
  // Off: every frame draws, as a loop without the skip does (tests compare the two).
  bool skipAllowed = true;
  bool drawnOnce = false;        // a frame was drawn since the reset
  uint64_t drawnSignature = 0;   // of the last drawn frame
  bool awakeAfterDrawn = false;  // the last drawn frame said the next changes
  bool due = false;              // a change is noted for dueAt since the last drawn frame
  uint32_t dueAt = 0;            // timeGetTime() milliseconds
  uint64_t skippedFrames = 0;
  uint64_t drawnFrames = 0;
  void Reset();
};

extern FrameRedrawState FrameRedraw;

// A signature of the values that decide a picture, mixed one value at a time.
class FrameSignature {
 public:
  // A multiply-rotate mix: one value that differs changes the whole signature. Inline: a frame
  // mixes some twenty values of every actor on the map.
  void Mix(uint64_t value) {
    m_value = (m_value ^ value) * 0x9E3779B97F4A7C15ull;
    m_value ^= m_value >> 29;
  }
  void MixFloat(float value) { Mix(std::bit_cast<uint32_t>(value)); }
  uint64_t Value() const { return m_value; }

 private:
  uint64_t m_value = 0x6A09E667F3BCC908ull;
};

// Whether the frame whose picture has this signature is drawn (the frame wake's notes so far
// counted).
bool IsFrameRedrawDue(uint64_t signature);
// The device shows something else than the last drawn frame (a map loaded, surfaces restored):
// the next frame draws.
void ForgetDrawnFrame();
// Ends a frame of the game loop, drawn or left out: keeps what the frame wake noted for the frames
// to come and starts the next frame's notes.
void EndFrameRedraw(bool drawn, uint64_t signature);
