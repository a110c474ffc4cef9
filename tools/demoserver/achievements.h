#pragma once
// The player's achievements, which the demo map server sends once a player has loaded the map.
#include "demoserver/connection.h"

namespace demoserver {

struct Player;

void SendDemoAchievements(Connection& client, const Player& player);

}  // namespace demoserver
