#pragma once
// The player's achievements, which the demo map server sends once a player has loaded the map.
#include "demoserver/connection.h"

namespace demoserver {

void SendDemoAchievements(Connection& client);

}  // namespace demoserver
