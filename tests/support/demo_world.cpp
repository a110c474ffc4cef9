#include "support/demo_world.h"

#include <cstdio>

namespace kestest {

std::string DemoWorldFile() { return std::string(KES_SOURCE_DIR) + "/tools/demoserver/demoworld.tsv"; }

const demoserver::WorldData& DemoWorldData() {
  static const demoserver::WorldData data = [] {
    demoserver::WorldData read;
    std::string error;
    if (!demoserver::ReadWorldFile(DemoWorldFile(), read, error)) std::fprintf(stderr, "%s\n", error.c_str());
    return read;
  }();
  return data;
}

namespace {

std::unique_ptr<demoserver::DemoWorld> WorldOn(std::unique_ptr<demoserver::DemoMap> map, uint32_t now,
                                               std::vector<std::string>* log) {
  auto world = std::make_unique<demoserver::DemoWorld>(DemoWorldData(), std::move(map));
  if (log) world->SetLog([log](const std::string& line) { log->push_back(line); });
  world->SetNow(now);
  return world;
}

}  // namespace

std::unique_ptr<demoserver::DemoWorld> MakeDemoWorld(const std::vector<uint8_t>& gat, uint32_t now,
                                                     std::vector<std::string>* log) {
  auto map = std::make_unique<demoserver::DemoMap>();
  if (!map->LoadFromBytes(gat)) return nullptr;
  return WorldOn(std::move(map), now, log);
}

std::unique_ptr<demoserver::DemoWorld> MakeDemoWorldOnDemoMap(std::vector<std::string>* log) {
  auto map = std::make_unique<demoserver::DemoMap>();
  std::string error;
  if (!map->LoadFromPack(std::string(KES_DEMO_DIR) + "/data.hvf", DemoWorldData().mapName, error)) return nullptr;
  return WorldOn(std::move(map), 1000, log);
}

}  // namespace kestest
