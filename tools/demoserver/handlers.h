#pragma once
// The demo server's packet handlers, one table per server (role), filled before main by
// REGISTER_DEMO_HANDLER lines in the features' own files. A packet reaches its handler only when it
// is a whole packet of the packet list's length (the connection checks the length field before the
// bytes are read); the handler reads its fields through PacketView, which never reads past it.
//
//   void HandleWalk(DemoWorld& world, Connection& client, const PacketView& packet) { ... }
//   REGISTER_DEMO_HANDLER(Role::kMap, kPacketWalkRequest, HandleWalk);
//
// A handler registered as an opening one also decides the role of a new connection: its first
// packet names the server it talks to (the first-stage login, the account login, the character
// server's login, the map server's).
#include <cstdint>
#include <string>
#include <vector>

#include "demoserver/connection.h"
#include "network/packetids.h"
#include "network/packetview.h"

namespace demoserver {

class DemoWorld;

using DemoHandler = void (*)(DemoWorld&, Connection&, const PacketView&);

struct DemoHandlerEntry {
  DemoHandler handler = nullptr;
  bool opens = false;
};

// REGISTER_DEMO_HANDLER's call; false (and a fault) for an id outside the packet list or one
// registered twice for the role.
bool RegisterDemoHandler(Role role, uint16_t id, DemoHandler handler, bool opens, const char* file, int line);
// The role's entry for the id (an empty one when it has none).
DemoHandlerEntry FindDemoHandler(Role role, uint16_t id);
// The role whose opening handler takes the id, or kNone.
Role RoleOpenedBy(uint16_t id);
// The registrations' faults, one line each (empty when the tables are sound).
std::vector<std::string> DemoHandlerFaults();

#define KES_DEMO_CONCAT_INNER(a, b) a##b
#define KES_DEMO_CONCAT(a, b) KES_DEMO_CONCAT_INNER(a, b)
#define KES_DEMO_REGISTER(role, id, handler, opens)                                          \
  [[maybe_unused]] static const bool KES_DEMO_CONCAT(kDemoHandlerRegistered_, __COUNTER__) = \
      ::demoserver::RegisterDemoHandler((role), (id), (handler), (opens), __FILE__, __LINE__)
#define REGISTER_DEMO_HANDLER(role, id, handler) KES_DEMO_REGISTER(role, id, handler, false)
#define REGISTER_DEMO_OPENING(role, id, handler) KES_DEMO_REGISTER(role, id, handler, true)

}  // namespace demoserver
