#pragma once
// The frame-pacing timer of the modes.
#include <cstdint>

// Sets the timer's clock to now and its period to 1000 / fps milliseconds.
void SetFrameRate(int framesPerSecond);
// Sets the timer's clock to now.
void ResetFrameClock();
// Milliseconds until the next frame is due (0 when it is due).
uint32_t FrameTimeLeft();
// Starts the next frame period.
void AdvanceFrameClock();
uint32_t FramePeriod();

// Ends a frame of a mode's loop: waits for the next frame slot. After a frame that changed nothing
// (no message, the same picture, nothing noted as changing at every frame: core/shell/framewake.h)
// it sleeps through the slots before the earliest noted change, or a quarter of a second at most,
// waking earlier when a message comes; the frame then runs at the slot it would have run at.
void WaitForNextFrame();
// The sleep of WaitForNextFrame alone: false (nothing waited) when the next frame must run at its
// slot; true when it slept to a later slot, whose time the frame clock then holds.
bool SleepAfterFrame();
