#include "platform/sdl_subsystems.h"

#include <SDL.h>

#include <mutex>

namespace plat {

namespace {

std::mutex g_subsystemLock;

}  // namespace

bool StartSdlSubsystem(uint32_t flags) {
  std::lock_guard<std::mutex> guard(g_subsystemLock);
  return SDL_InitSubSystem(flags) == 0;
}

void StopSdlSubsystem(uint32_t flags) {
  std::lock_guard<std::mutex> guard(g_subsystemLock);
  SDL_QuitSubSystem(flags);
}

}  // namespace plat
