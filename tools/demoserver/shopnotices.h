#pragma once
// The shop, storage and party notices the demo map server sends once a player has loaded the map.
#include "demoserver/connection.h"

namespace demoserver {

void SendShopAndPartyNotices(Connection& client);
// The guild storage's log, which the client shows in its log window (the answer to the chat line
// "storage log").
void SendGuildStorageLog(Connection& client);

}  // namespace demoserver
