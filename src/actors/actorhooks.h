#pragma once
// What the actors ask of the game mode that runs them: its camera, its world and its conversion of
// cells to world points. The game mode is above the actors, so app sets these at start-up; unset,
// each answers as a client without a map would (no camera, no world, no conversion).
#include <cstdint>
#include <functional>
#include <string>

class CView;
class CWorld;

struct ActorHooksData {
  std::function<CView*()> view = []() -> CView* { return nullptr; };
  std::function<CWorld*()> world = []() -> CWorld* { return nullptr; };
  // The world x, z of a cell's middle; false (nothing written) without a map.
  std::function<bool(float cellX, float cellY, float& x, float& z)> cellToWorld = [](float, float, float&, float&) {
    return false;
  };
  // The game mode's numbered request (0 without a game mode).
  std::function<intptr_t(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4)> gameMessage =
      [](int, intptr_t, intptr_t, intptr_t, intptr_t) -> intptr_t { return 0; };

  // The game mode's name of an actor by server id (empty when unknown).
  std::function<std::string(int32_t gid)> actorName = [](int32_t) { return std::string(); };

  void Reset() { *this = ActorHooksData(); }
};
extern ActorHooksData ActorHooks;
