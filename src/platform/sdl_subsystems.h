#pragma once
// Starts and stops SDL's subsystems under one lock. SDL keeps the count of each subsystem's users
// (and the event queue they share) without a lock of its own, and the audio output is opened on a
// thread of its own while the main thread starts the video: every start and stop goes through here.
#include <cstdint>

namespace plat {

// flags: SDL_INIT_* bits. False when SDL refuses (SDL_GetError on this thread says why).
bool StartSdlSubsystem(uint32_t flags);
void StopSdlSubsystem(uint32_t flags);

}  // namespace plat
