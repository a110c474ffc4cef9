#pragma once
// The player's own buying store the chat lines "buying store setup" and "buying store" open
// (buyingstore.cpp).
#include "demoserver/connection.h"

namespace demoserver {

class DemoWorld;

inline constexpr const char* kBuyingStoreSetupLine = "buying store setup";
inline constexpr const char* kBuyingStoreLine = "buying store";

// Lets the player set up a buying store: the client opens its set-up window.
void OpenBuyingStoreSetup(DemoWorld& world, Connection& client);
// Lists the player's buying store as open with one wanted good, and a passer-by sells it some at
// once: the client's own-store window opens and its purchase log takes the trade.
void OpenOwnBuyingStore(DemoWorld& world, Connection& client);

}  // namespace demoserver
