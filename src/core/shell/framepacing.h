#pragma once
// The frame timer of the modes: one clock that paces the login loop's frames and hands out the game
// frame's logic ticks (16 ms at 60 a second; 62 in a real second, as the integer period makes it).
//
// The base time is the start of the first period not yet handed out. Asking for the due ticks
// advances it by whole periods and carries the remainder of a partial one to the next frame; the
// unsigned difference keeps the count right across the wrap of the millisecond clock. Loading a
// map, activating the window and returning from a modal loop reset it, so that time spent there
// yields no burst of ticks.
#include <cstdint>

// Sets the timer's base to now and its period to 1000 / fps milliseconds.
void SetFrameRate(int framesPerSecond);
// Sets the timer's base to now; answers now.
uint32_t ResetFrameClock();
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

// Ends a frame of the game mode's loop: waits until the next logic tick falls due (the end of the
// period the frame clock's base starts), or less when a message comes, which the next frame then
// takes at once. Without a period it yields a millisecond.
void WaitForNextLogicTick();

// A frame that stalled longer runs only this many ticks (10 s at 60 a second); the rest is dropped,
// so a stall never turns into minutes of catching up.
inline constexpr int32_t kMaxLogicTicksPerFrame = 625;
// The logic ticks that fell due since the last call (at most kMaxLogicTicksPerFrame); exactly 1 with
// frame skip off (the world's setting), though the base still advances by the due periods.
int32_t GetDueLogicTicks(bool frameSkipEnabled);
// Whether this frame draws the scene: every frame does, whatever its tick count.
int32_t IsFrameRenderDue();
