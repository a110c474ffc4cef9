#pragma once
// The world's load tests: a mode that names its map to the world, and a world over a test map
// written into the fixture's data folder.
#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"
#include "support/mapset_writers.h"
#include "support/world_fixture.h"
#include "world/world.h"

namespace kestest {

// Answers the world's question for the map's file name, as the game mode does.
class MapOwner : public CMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kReqGetMapName) return reinterpret_cast<intptr_t>(mapName.c_str());
    return CMode::HandleMessage(message, a1, a2, a3, a4);
  }
  std::string mapName;
};

class WorldLoadTest : public WorldTest {
 protected:
  void TearDown() override;
  // Writes the map, points the world at it and records the progress it shows.
  void Write(const TestMapSpec& spec);
  // Steps the world until every far model the loader built is in the scene tree.
  void UpdateUntilInserted(size_t models);
  // The message texts of the boxes shown since the last call.
  std::vector<std::string> TakeBoxTexts();

  MapOwner owner;
  CWorld world;
  std::vector<int32_t> progress;
};

}  // namespace kestest
