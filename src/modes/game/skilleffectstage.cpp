// The game's side of the context's skill-effect playback: launched effects take their messages,
// class effects come from the effect manager, arrows, object launches and ground points from the
// running game mode.
#include "modes/game/skilleffectstage.h"

#include <memory>
#include <optional>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "resources/attrres.h"
#include "world/view.h"
#include "world/world.h"

namespace {

CVec3 ToVec(const EffectPlace& place) { return CVec3{place.x, place.y, place.z}; }

class GameStage : public SkillEffectStage {
 public:
  void Aim(LaunchedEffect effect, const EffectPlace& place) override {
    CVec3 at = ToVec(place);
    static_cast<CKesEffect*>(effect)->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&at), 0, 0, 0);
  }
  void SetValue(LaunchedEffect effect, int32_t value) override {
    static_cast<CKesEffect*>(effect)->HandleMessage(nullptr, kObjectMsgDisplayValues, value, 0, 0, 0);
  }
  bool IsClassKind(int32_t kind) const override {
    const CEffectMgr* manager = InstanceCEffectMgr();
    return manager && manager->IsRegisteredKind(kind);
  }
  ClassEffect CreateClassEffect(int32_t master, int32_t kind, const EffectPlace& at, int32_t positionSource,
                                int32_t parameter) override {
    CEffectMgr* manager = InstanceCEffectMgr();
    if (!manager) return nullptr;
    // The owner's id is how the effect is found again (HasClassEffect).
    return manager->CreateEffect(master, kind, ToVec(at), positionSource, parameter, false);
  }
  void SetClassParameter(ClassEffect effect, int32_t value) override {
    static_cast<CEffect*>(effect)->SetParameter(value);
  }
  bool HasClassEffect(int32_t master, int32_t kind) const override {
    const CEffectMgr* manager = InstanceCEffectMgr();
    return manager && manager->HasEffect(master, kind);
  }
  SkillEffectActor* Player() override {
    CGameMode* game = GetGameMode();
    CWorld* world = game ? GameModeWorld(*game) : nullptr;
    if (!world || !world->m_player) return nullptr;
    m_player.emplace(*world->m_player);
    return &*m_player;
  }
  void LaunchOnObject(int32_t effectId, SkillEffectActor& owner, SkillEffectActor& target) override {
    CGameMode* game = GetGameMode();
    auto* from = dynamic_cast<CGameActor*>(&static_cast<ActorEffectView&>(owner).Actor());
    auto* to = dynamic_cast<CGameActor*>(&static_cast<ActorEffectView&>(target).Actor());
    if (game && from && to) GameModeLaunchEffectOnObject(*game, effectId, from, to, -1);
  }
  void StartLauncher(const EffectPlace& place, int32_t effectId, int32_t duration) override {
    if (CGameMode* game = GetGameMode()) GameModeCreateEffectLauncher(*game, ToVec(place), effectId, duration, 0);
  }
  void ShootArrow(SkillEffectActor& from, SkillEffectActor& to, float speed) override {
    if (CGameMode* game = GetGameMode())
      GameModeCreateArrowEffect(*game, ToVec(from.Position()), to.ObjectId(), speed, 0);
  }
  void ShootArrowAt(SkillEffectActor& from, const EffectPlace& to, float speed) override {
    if (CGameMode* game = GetGameMode()) GameModeCreateArrowEffect2(*game, ToVec(from.Position()), ToVec(to), speed);
  }
  bool GroundPointNear(const EffectPlace& place, int32_t cellDx, int32_t cellDy, EffectPlace& out) override {
    CGameMode* game = GetGameMode();
    int32_t x = 0;
    int32_t y = 0;
    if (!game || !GameModeWorldToCell(*game, place.x, place.z, x, y)) return false;
    if (!GameModeCellToWorld(*game, x + cellDx, y + cellDy, out.x, out.z)) return false;
    // The ground of the attribute grid at the point; the target's own height without a grid.
    const CWorld* world = GameModeWorld(*game);
    out.y = world && world->m_attr ? world->m_attr->GetHeight(out.x, out.z) : place.y;
    return true;
  }
  float CameraAngle() const override {
    CGameMode* game = GetGameMode();
    const CView* view = game ? GameModeView(*game) : nullptr;
    return view ? view->m_longitude : 0.0f;
  }
  int32_t EffectDuration(int32_t effectId) const override { return GetEffectDuration(effectId); }

 private:
  std::optional<ActorEffectView> m_player;
};

}  // namespace

SkillEffectStage* GameSkillEffectStage() {
  static GameStage stage;
  return &stage;
}
