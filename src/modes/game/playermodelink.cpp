// The local player's link to the game mode: each call goes to the mode's own service.
#include "modes/game/playermodelink.h"

#include <algorithm>
#include <vector>

#include "actors/playermodelink.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "navigation/navimgr.h"

namespace {

class CGameModePlayerLink final : public IPlayerModeLink {
 public:
  CGameMode* mode = nullptr;

  bool WorldToCell(float x, float z, int32_t& cellX, int32_t& cellY) const override {
    return GameModeWorldToCell(*mode, x, z, cellX, cellY);
  }
  bool CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const override {
    return GameModeCellToWorld(*mode, cellX, cellY, x, z);
  }
  bool StepTowardCell(int32_t originX, int32_t originY, int32_t& x, int32_t& y) const override {
    return GameModeStepTowardCell(*mode, originX, originY, x, y);
  }
  bool CellTowardPoint(float originX, float originZ, float targetX, float targetZ, int32_t& x, int32_t& y,
                       int32_t n) const override {
    return GameModeCellTowardPoint(*mode, originX, originZ, targetX, targetZ, x, y, n);
  }
  int32_t SkillAttackRange(int32_t skillId, int32_t level) const override {
    return GetSkillAttackRange(skillId, level);
  }
  bool IsPickUpListed(int32_t itemId) const override {
    const std::vector<int32_t>& pickups = GameModePickupList(*mode);
    return std::find(pickups.begin(), pickups.end(), itemId) != pickups.end();
  }
  void AddPickUp(int32_t itemId) override { GameModeAddPickup(*mode, itemId); }
  void CreateEffectLauncher(const CVec3& position, int32_t effectId, int32_t duration, int32_t value) override {
    GameModeCreateEffectLauncher(*mode, position, effectId, duration, value);
  }
  void CheckNaviArrival(int32_t cellX, int32_t cellY) override {
    if (CNaviMgr* navigation = InstanceCNaviMgr()) navigation->OnPlayerCell(cellX, cellY);
  }
};

}  // namespace

IPlayerModeLink* PlayerModeLinkOf(CGameMode* mode) {
  static CGameModePlayerLink link;
  if (!mode) return nullptr;
  link.mode = mode;
  return &link;
}
