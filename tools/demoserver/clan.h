#pragma once
// The demo player's clan, sent once the map is loaded: its information and member counts, which
// the client's clan window (Ctrl+G) shows.
#include <string>

#include "demoserver/connection.h"

namespace demoserver {

// The clan's territory is the demo map (its name without ".gat").
void SendClanInfo(Connection& client, const std::string& mapName);

}  // namespace demoserver
