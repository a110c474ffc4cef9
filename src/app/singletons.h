#pragma once
// The manager singletons. One table (singletons.cpp) names every manager once, with the point of
// start-up that creates it and the point of shutdown that destroys it, so the creation order and
// the destruction order cannot drift apart.
#include <string>
#include <vector>

// The points of start-up that create managers, in their order.
enum class StartupStep {
  Process,        // before the entry function: what the whole client reaches from its first step
  Sound,          // the sound system, once the configuration is read
  Managers,       // CreateSingletons, once the graphics device exists
  FrameRenderer,  // right after CreateSingletons
  ByOwner,        // made by the manager that owns it; the table ends what is left
};

// The points of shutdown that destroy managers, in their order.
enum class ShutdownStep {
  BeforeUnload,  // before the resources and textures are unloaded
  Renderer,      // before the graphics device lets go of the display
  First,         // after the main window: the first singletons
  Remaining,     // after the wait for background work: the workers stop, then the other singletons go
  Sound,         // after the singletons
  Process,       // after the entry function
};

struct CreateSingletonsResult {
  bool ok = false;
  std::string text;  // the failing step's text, or "good"
};

// Creates the managers of that step in order and stops at the first failure.
CreateSingletonsResult CreateSingletons(StartupStep step);
// The managers of the entry function's singleton step.
inline CreateSingletonsResult CreateSingletons() { return CreateSingletons(StartupStep::Managers); }

// Destroys the managers of that step in their order (those that do not exist are passed over).
void DestroySingletons(ShutdownStep step);
// Shutdown's wait between its first and remaining singletons: at most 30 × 100 ms for background
// work such as an account-settings upload.
void WaitForBackgroundWork();
// Every step of shutdown in order, without the wait: the end of the process after the entry
// function, whether start-up failed half-way or shutdown has run.
void DestroyAllSingletons();

// The table's managers with whether each exists now (for checks that shutdown left none).
struct SingletonPresence {
  const char* name;  // the start-up step's text
  StartupStep createdAt;
  ShutdownStep destroyedAt;
  bool exists;
};
std::vector<SingletonPresence> SingletonPresences();
