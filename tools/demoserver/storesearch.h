#pragma once
// The store search the chat line "store search" opens (storesearch.cpp).
#include "demoserver/connection.h"

namespace demoserver {

class DemoWorld;

// Opens the client's store search window with the demo's number of searches.
void OpenStoreSearch(DemoWorld& world, Connection& client);

}  // namespace demoserver
