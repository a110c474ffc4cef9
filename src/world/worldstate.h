#pragma once
// What the world shares with the game mode and the actors for the map that runs: the values that the
// game mode (and later the actors and the packet handlers) set for the world to read, and the
// process-wide values of the camera. One struct with Reset, so that every test starts clean.
#include <cstdint>
#include <vector>

struct WorldStateData {
  // The player's start cell on the map (attribute cells), sent by the server with the map; the map
  // load measures the distance of every model from its centre.
  int32_t StartCellX = 0;
  int32_t StartCellY = 0;
  // The four integers of the map description that the load copies for the game mode.
  int32_t GroundExtent[4] = {-500, 500, -500, 500};
  // The logic ticks of the current frame, published once per game frame before its logic steps;
  // everything that animates per tick (the camera's model animation, the actors' render flags)
  // advances only on a frame where it is above 0.
  int32_t g_logicTickCount = 0;
  // Frame skip on: a slow frame runs the ticks that fell due; off: every frame runs exactly one.
  // Switched by a chat command, not kept with the options.
  int32_t g_frameSkipEnabled = 1;
  // The local player carries the blindness status: the ground and the models are drawn dark.
  int32_t PlayerBlinded = 0;
  // The player has a homunculus (kept by the packet handlers), and the homunculus's target cell
  // (0, 0: none).
  int32_t HasHomunculus = 0;
  int32_t HomunTargetX = 0;
  int32_t HomunTargetY = 0;
  // The game mode's cell cursor: a half cell and its colour, drawn unless switched off.
  int32_t CursorCellX = 0;
  int32_t CursorCellY = 0;
  uint32_t CursorColor = 0x80FFFFFF;
  int32_t CursorOff = 1;
  // Cells the input step marks on the ground for this frame (the reported area, the stall's cell),
  // each in its colour; every input step fills them anew.
  struct GroundMark {
    int32_t x = 0, y = 0;
    uint32_t color = 0;
  };
  std::vector<GroundMark> GroundMarks;
  // The camera: the fixed-camera option (the look-at point jumps to the player) and the reference
  // distance of the sprite factors.
  int32_t FixedCamera = 0;
  float CameraReferenceDistance = 300.0f;
  // The shake's three alternating signs, kept from one shake to the next, and the flag that a frame
  // was drawn since the last shake step.
  float ShakeSigns[3] = {1.0f, 1.0f, 1.0f};
  bool FrameRendered = false;
  // The times of the logic step that runs (ActorStepClock, actors/actortime.h): the millisecond
  // clock and the server time, each read once for every object of the step.
  uint32_t StepTime = 0;
  uint32_t StepServerTime = 0;
  int32_t StepTimeHeld = 0;

  void Reset() { *this = WorldStateData(); }
};
extern WorldStateData WorldState;
