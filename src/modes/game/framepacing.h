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
