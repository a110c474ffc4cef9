#pragma once
// The shop, storage and party notices the demo map server sends once a player has loaded the map.
#include "demoserver/connection.h"

namespace demoserver {

void SendShopAndPartyNotices(Connection& client);

}  // namespace demoserver
