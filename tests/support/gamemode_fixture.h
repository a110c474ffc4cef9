#pragma once
// The game mode's services on a map of the test's own: a grid of cells of 5 world units (types
// chosen per cell), the local player standing on a cell, the actors' hooks pointed at the mode.
#include <memory>
#include <utility>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "modes/game/gamemode.h"
#include "modes/game/playermodelink.h"
#include "resources/attrres.h"
#include "support/actor_fixture.h"
#include "support/map_writers.h"

namespace kestest {

class GameModeTest : public ActorTest {
 protected:
  struct CellType {
    int32_t x, y, type;
  };

  void SetUp() override {
    ActorTest::SetUp();
    mode = std::make_unique<CGameMode>();
    ActorHooks.world = [this] { return mode->GetWorld(); };
    ActorHooks.playerMode = [this] { return PlayerModeLinkOf(mode.get()); };
  }
  void TearDown() override {
    mode.reset();
    ActorTest::TearDown();
  }

  // A map of width x height walkable cells but for the given ones; the player on (px, py).
  void MakeMap(int32_t width, int32_t height, const std::vector<CellType>& types, int32_t px, int32_t py) {
    GatFile gat;
    gat.width = width;
    gat.height = height;
    gat.cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), {{0, 0, 0, 0}, 0});
    for (const CellType& c : types) gat.cells[static_cast<size_t>(c.x + width * c.y)].type = c.type;
    const Bytes bytes = MakeGat(gat);
    attr = std::make_unique<C3dAttr>();
    attr->Parse(bytes.data(), bytes.size());
    auto made = std::make_unique<CWorld>();
    made->m_attr = attr.get();
    mode->SetWorld(std::move(made));
    player = new CPlayer();
    mode->GetWorld()->m_objectList.push_back(player);
    mode->GetWorld()->m_player = player;
    PlaceOnCell(*player, px, py);
  }
  void PlaceOnCell(CGameActor& actor, int32_t x, int32_t y) { mode->CellToWorld(x, y, actor.m_pos.x, actor.m_pos.z); }
  // An actor of the world's actor list with that server id.
  TestActor* AddActor(int32_t gid) {
    auto* actor = new TestActor();
    actor->m_gid = gid;
    mode->GetWorld()->m_objectList.push_back(actor);
    mode->GetWorld()->m_actorList.push_back(actor);
    return actor;
  }

  std::unique_ptr<CGameMode> mode;
  std::unique_ptr<C3dAttr> attr;
  CPlayer* player = nullptr;
};

}  // namespace kestest
