#include "demoserver/handlers.h"

#include <array>
#include <map>

#include "network/packethandlers.h"

namespace demoserver {

namespace {

// Filled before main, whatever the order of the files: function-local statics.
std::array<std::map<uint16_t, DemoHandlerEntry>, static_cast<size_t>(Role::kCount)>& Tables() {
  static std::array<std::map<uint16_t, DemoHandlerEntry>, static_cast<size_t>(Role::kCount)> tables;
  return tables;
}

std::vector<std::string>& Faults() {
  static std::vector<std::string> faults;
  return faults;
}

}  // namespace

bool RegisterDemoHandler(Role role, uint16_t id, DemoHandler handler, bool opens, const char* file, int line) {
  const std::string place = std::string(packetlist::SourcePath(file)) + ":" + std::to_string(line);
  if (packetlist::ListedMinimum(id, nullptr) < 0) {
    Faults().push_back("packet " + packetlist::Describe(id) + " registered at " + place + " is not in the packet list");
    return false;
  }
  auto [entry, added] = Tables()[static_cast<size_t>(role)].emplace(id, DemoHandlerEntry{handler, opens});
  if (!added) {
    Faults().push_back("packet " + packetlist::Describe(id) + " has a second " + RoleName(role) + " handler at " +
                       place);
    return false;
  }
  if (opens && RoleOpenedBy(id) != role) {
    Faults().push_back("packet " + packetlist::Describe(id) + " opens two servers, the second at " + place);
  }
  return true;
}

DemoHandlerEntry FindDemoHandler(Role role, uint16_t id) {
  const auto& table = Tables()[static_cast<size_t>(role)];
  const auto found = table.find(id);
  return found == table.end() ? DemoHandlerEntry{} : found->second;
}

Role RoleOpenedBy(uint16_t id) {
  for (size_t r = 0; r < Tables().size(); ++r) {
    const auto found = Tables()[r].find(id);
    if (found != Tables()[r].end() && found->second.opens) return static_cast<Role>(r);
  }
  return Role::kNone;
}

std::vector<std::string> DemoHandlerFaults() { return Faults(); }

}  // namespace demoserver
