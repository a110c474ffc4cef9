#pragma once
// The demo world of tools/demoserver as the tests use it: the committed world file
// (tools/demoserver/demoworld.tsv), read once, and worlds made on it, on the demo map the build
// packed or on a small map of the test's own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "demoserver/world.h"

namespace kestest {

// The committed world file's rows; the test stops (an empty world) when the file has a fault.
const demoserver::WorldData& DemoWorldData();
// The path of the committed world file.
std::string DemoWorldFile();
// A world of the committed file on the map whose cell attribute file is given (MakeGat's bytes),
// its clock at `now`, with the lines it logs kept in `log` when one is given.
std::unique_ptr<demoserver::DemoWorld> MakeDemoWorld(const std::vector<uint8_t>& gat, uint32_t now = 1000,
                                                     std::vector<std::string>* log = nullptr);
// The same on the demo map of the build's pack (null when the demo data is not built).
std::unique_ptr<demoserver::DemoWorld> MakeDemoWorldOnDemoMap(std::vector<std::string>* log = nullptr);

}  // namespace kestest
