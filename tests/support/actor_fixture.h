#pragma once
// The actors' tests: a world of the test's own with a camera looking down +z from the origin, the
// actors' hooks pointed at them (cells of 5 world units, the middle of cell (x, y) at world (5x + 2.5, 5y + 2.5)), a
// sound manager that notes every wave asked for, and sprite and action resources built from bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/gameactor.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "support/sprite_writers.h"
#include "support/world_fixture.h"
#include "world/view.h"
#include "world/world.h"

namespace kestest {

// A concrete actor: each update steps its state; the message families note what reaches them.
class TestActor : public CGameActor {
 public:
  struct Call {
    std::string family;
    int message = 0;
    intptr_t a1 = 0;
  };
  bool Update() override { return ProcessState(); }
  std::vector<Call> calls;

 protected:
  intptr_t OnEntryMessage(CGameObject*, int m, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    return Note("entry", m, a1);
  }
  intptr_t OnAttackMessage(CGameObject*, int m, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    return Note("attack", m, a1);
  }
  intptr_t OnStatusObjectMessage(CGameObject*, int m, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    return Note("statusObject", m, a1);
  }
  intptr_t OnStatusVisualMessage(CGameObject*, int m, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    return Note("statusVisual", m, a1);
  }
  intptr_t OnOverheadMessage(CGameObject*, int m, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    return Note("overhead", m, a1);
  }
  intptr_t OnSkillMessage(CGameObject*, int m, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    return Note("skill", m, a1);
  }

 private:
  intptr_t Note(const char* family, int message, intptr_t a1) {
    calls.push_back({family, message, a1});
    return 0;
  }
};

class ActorTest : public WorldTest {
 protected:
  static constexpr float kCellSize = 5.0f;

  void SetUp() override;
  void TearDown() override;

  // An action file read from the description's bytes; the fixture keeps it.
  CActRes* MakeAct(const ActFileDesc& desc);
  // A sprite of one palette image of that size (palette entry 0 as given).
  CSprRes* MakeSpr(int width, int height, uint32_t firstPaletteEntry = 0);
  // The waves asked for since the last call.
  std::vector<std::string> TakeSounds();
  // A new actor of that id, held by the world and listed among its actors.
  template <class T>
  T& AddWorldActor(int32_t gid) {
    auto* actor = new T();
    actor->m_gid = gid;
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    return *actor;
  }
  // A new player of that id, held by the world as its player.
  template <class T>
  T& AddWorldPlayer(int32_t gid) {
    auto* player = new T();
    player->m_gid = gid;
    world->m_objectList.push_back(player);
    world->m_player = player;
    return *player;
  }

  std::unique_ptr<CWorld> world;
  CView view;
  std::vector<std::string> sounds;

 private:
  std::vector<std::unique_ptr<CActRes>> m_acts;
  std::vector<std::unique_ptr<CSprRes>> m_sprs;
};

// An action file of one action per entry of frameEvents: each action has that many frames (one
// layer of sprite 0 each), frame i carrying event frameEvents[a][i] (-1 none); delays of 1 tick.
ActFileDesc SimpleAct(const std::vector<std::vector<int>>& frameEvents, const std::vector<std::string>& events,
                      float delay = 1.0f);

}  // namespace kestest
