#pragma once
// The seam of the map-server switch's connect: the switch connects through the client's one
// connection unless a test or a fuzzer puts its own connect here (one that connects nowhere).
#include <functional>

struct ServerAddress;

struct MapServerSwitchHooksData {
  // Null: the connection's own Connect.
  std::function<bool(const ServerAddress& address)> connect;
  void Reset() { *this = MapServerSwitchHooksData(); }
};
extern MapServerSwitchHooksData MapServerSwitchHooks;
