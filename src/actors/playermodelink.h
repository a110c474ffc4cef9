#pragma once
// What the local player asks of the game mode that runs it beside its numbered requests: the cell
// conversions, the two approach helpers on the map's cell grid, skill ranges, the list of items a
// pick-up was asked for, the launcher of its death effect and the navigation's arrival check. The game mode is above
// the actors, so it hands the player an object of this kind through ActorHooks.playerMode.
#include <cstdint>

#include "core/math3d.h"

class IPlayerModeLink {
 public:
  virtual ~IPlayerModeLink() = default;
  // The cell of a world x, z; false (nothing written) without a map.
  virtual bool WorldToCell(float x, float z, int32_t& cellX, int32_t& cellY) const = 0;
  // The world x, z of a cell's middle; false (nothing written) without a map.
  virtual bool CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const = 0;
  // The cell (x, y) moved one step toward the origin cell, or its first walkable neighbour; false
  // (the cell unchanged) when none is usable.
  virtual bool StepTowardCell(int32_t originX, int32_t originY, int32_t& x, int32_t& y) const = 0;
  // The walkable cell n cell lengths from the target point toward the origin point, or a walkable
  // neighbour of it; false (the cell unchanged) when none is usable.
  virtual bool CellTowardPoint(float originX, float originZ, float targetX, float targetZ, int32_t& x, int32_t& y,
                               int32_t n) const = 0;
  virtual int32_t SkillAttackRange(int32_t skillId, int32_t level) const = 0;
  // The items a pick-up was asked for since the map was entered.
  virtual bool IsPickUpListed(int32_t itemId) const = 0;
  virtual void AddPickUp(int32_t itemId) = 0;
  // A timed effect launcher at a point (effect id, duration in ticks, value).
  virtual void CreateEffectLauncher(const CVec3& position, int32_t effectId, int32_t duration, int32_t value) = 0;
  // The cell the player walks to, for the route guidance.
  virtual void CheckNaviArrival(int32_t cellX, int32_t cellY) = 0;
};
